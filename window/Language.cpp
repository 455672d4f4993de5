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
const QString kQtFrenchMended = QStringLiteral(":/i18n/tobrelk_qt_fr.qm");
const QString kQtEnglishMended = QStringLiteral(":/i18n/tobrelk_qt_en.qm");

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

// Our texts are written with both forms of a plural, "%Ln fichier(s)": French chooses its own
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

// Where Qt's own French is wrong or mixed (the spaces before colons of --help, straight quotes,
// three dots), our own wording of those texts, looked up before Qt's.
QTranslator& qtFrenchMended() {
    static QPointer<QTranslator> translator;
    return translatorOf(translator, kQtFrenchMended, QString());
}

// The same for Qt's English, written with three dots and straight quotes.
QTranslator& qtEnglishMended() {
    static QPointer<QTranslator> translator;
    return translatorOf(translator, kQtEnglishMended, QString());
}

}  // namespace

std::optional<Language> languageNamed(const QString& name) {
    for (const Language language : {Language::French, Language::English}) {
        if (name == nameOf(language)) return language;
    }
    return std::nullopt;
}

QLocale localeOf(Language language) {
    if (language == Language::French) return QLocale(QLocale::French, QLocale::France);
    // The user's own English, with its clock and its order of day and month; American English
    // for a user whose system speaks another language.
    const QLocale system = QLocale::system();
    return system.language() == QLocale::English ? system
                                                 : QLocale(QLocale::English, QLocale::UnitedStates);
}

Language rememberedLanguage() {
    return languageNamed(QSettings().value(kLanguageKey).toString()).value_or(Language::French);
}

void rememberLanguage(Language language) {
    QSettings().setValue(kLanguageKey, nameOf(language));
}

void installLanguage(Language language) {
    for (QTranslator* translator : {&englishTranslator(), &frenchPlurals(), &qtFrenchTranslator(),
                                    &qtFrenchMended(), &qtEnglishMended()}) {
        QCoreApplication::removeTranslator(translator);
    }
    // The translator installed last is asked first.
    if (language == Language::English) {
        QCoreApplication::installTranslator(&englishTranslator());
        QCoreApplication::installTranslator(&qtEnglishMended());
    } else {
        QCoreApplication::installTranslator(&frenchPlurals());
        QCoreApplication::installTranslator(&qtFrenchTranslator());
        QCoreApplication::installTranslator(&qtFrenchMended());
    }
    // %Ln and %L1 group a count's digits as the language does: 17 872 in French (a narrow
    // no-break space), 17,872 in English.
    QLocale::setDefault(localeOf(language));
    platform::setTranslator(&coreText);
}

}  // namespace tobrelk::window
