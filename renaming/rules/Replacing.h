#pragma once

// A Replace rule made ready to run. Private to the rules' own sources, as NameEdits.h.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "RuleProblems.h"
#include "Rules.h"

namespace tobrelk::renaming::rules {

// Runs on PCRE2 itself, the library behind QRegularExpression, which allocates a match context
// and its match data at every match: over a list of 100 000 names that cost seven times the
// matching.
class Replacing {
  public:
    // Sets `problem` (its rule left to the caller) when the rule cannot run.
    Replacing(const Replace& rule, std::optional<RuleProblem>& problem);
    ~Replacing();
    Replacing(Replacing&&) noexcept;
    Replacing& operator=(Replacing&&) noexcept;

    Target target() const { return target_; }
    // Replaces within the first `end` code units of `text`, which are what the expression sees.
    // Leaves `text` as it is, composition of accents included, when nothing is found. False when
    // the expression gave up on the text, too long to match.
    bool apply(QString& text, qsizetype end) const;

  private:
    // A stretch of the replacement: text as it stands, or what a group matched.
    struct Piece {
        QString text;
        int group = -1;
    };
    struct Expression;

    void readReplacement(const std::string& replacement, std::optional<RuleProblem>& problem);
    // Adds the replacement for the match `offsets` gives in `subject` to the result.
    void addReplacement(QStringView subject, const std::size_t* offsets) const;

    std::unique_ptr<Expression> expression_;
    std::vector<Piece> replacement_;
    Occurrence occurrence_;
    Target target_;
    // Where the new text is made, its memory kept from one name to the next: cheaper to add to
    // than a QString.
    mutable std::u16string result_;
};

}  // namespace tobrelk::renaming::rules
