#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include "platform/Translation.h"

namespace tobrelk::window {
namespace {

const QString kLanguageKey = QStringLiteral("interface/language");
const QString kEnglishTranslation = QStringLiteral(":/i18n/tobrelk_en.qm");
const QString kFrenchPlurals = QStringLiteral(":/i18n/tobrelk_fr.qm");

QString nameOf(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("fr");
}

std::string coreText(const char* context, const char* text, int count) {
    return QCoreApplication::translate(context, text, nullptr, count).toStdString();
}

// A translator owned by the application, loaded once from `file` in `directory`; a missing file
// leaves those texts in the language they are written in, and says so.
QTranslator& translatorOf(QPointer<QTranslator>& translator, const QString& file,
                          const QString& directory) {
    if (!translator) {
        translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(file, directory)) {
            qWarning("Tobrelk: %s is missing", qPrintable(directory + u'/' + file));
        }
    }
    return *translator;
}

// Our own texts are written in French: English is the translation.
QTranslator& englishTranslator() {
    static QPointer<QTranslator> translator;
    return translatorOf(translator, kEnglishTranslation, QString());
}

// Our texts are written with both forms of a plural, "%n fichier(s)": French chooses its own
// forms (0 and 1 take the singular) from this translation.
QTranslator& frenchPlurals() {
    static QPointer<QTranslator> translator;
    return translatorOf(translator, kFrenchPlurals, QString());
}

// Qt's own texts (the boxes' buttons and details, the text fields' menus, --help) are written
// in English: French is the translation, which Debian ships in qt6-translations-l10n.
QTranslator& qtFrenchTranslator() {
    static QPointer<QTranslator> translator;
    return translatorOf(translator, QStringLiteral("qtbase_fr.qm"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

std::optional<Language> languageNamed(const QString& name) {
    for (const Language language : {Language::French, Language::English}) {
        if (name == nameOf(language)) return language;
    }
    return std::nullopt;
}

QLocale localeOf(Language language) {
    return language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                         : QLocale(QLocale::French, QLocale::France);
}

Language rememberedLanguage() {
    return languageNamed(QSettings().value(kLanguageKey).toString()).value_or(Language::French);
}

void rememberLanguage(Language language) {
    QSettings().setValue(kLanguageKey, nameOf(language));
}

void installLanguage(Language language) {
    for (QTranslator* translator :
         {&englishTranslator(), &frenchPlurals(), &qtFrenchTranslator()}) {
        QCoreApplication::removeTranslator(translator);
    }
    if (language == Language::English) {
        QCoreApplication::installTranslator(&englishTranslator());
    } else {
        QCoreApplication::installTranslator(&frenchPlurals());
        QCoreApplication::installTranslator(&qtFrenchTranslator());
    }
    platform::setTranslator(&coreText);
}

}  // namespace tobrelk::window
