#pragma once

#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "renaming/rules/ChainNaming.h"
#include "renaming/rules/Presets.h"

namespace tobrelk::window {

// The words of the rules' dialog for the engine's values.
class RuleTexts {
    Q_DECLARE_TR_FUNCTIONS(tobrelk::window::RuleTexts)

  public:
    // The kinds, in the order of RuleKind's alternatives, as the menu that adds a rule offers them.
    static QStringList kinds();
    // Each choice's values, in the order of their enumeration.
    static QStringList targets();
    static QStringList occurrences();
    static QStringList caseStyles();
    static QStringList insertPlaces();
    static QStringList removals();
    static QStringList countsFrom();
    static QStringList numberPlaces();
    static QStringList extensionChanges();
    // A field, as the menu that puts it into a text names it.
    static QString field(renaming::rules::FieldKind kind);

    // What a rule does, in one line.
    static QString description(const renaming::rules::RuleKind& rule);
    // Why a rule cannot run.
    static QString problem(const renaming::rules::RuleKind& rule,
                           const renaming::rules::RuleProblem& problem);
    // Why the rules leave an entry's name as it is.
    static QString entryProblem(const renaming::rules::EntryProblem& problem);
    // Why a rules file was not read, as the end of a sentence about the file.
    static QString fileProblem(const renaming::rules::PresetProblem& problem);
    // Why a preset was not saved or removed.
    static QString callProblem(const renaming::rules::PresetProblem& problem);
};

// The file of the preset `name`, and that of the last chain used, where Presets keeps them.
std::string presetFile(std::string_view name);
std::string lastChainFile();

}  // namespace tobrelk::window
