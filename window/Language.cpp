#include "Language.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include "platform/Translation.h"

namespace tobrelk::window {
namespace {

const QString kLanguageKey = QStringLiteral("interface/language");
const QString kEnglishTranslation = QStringLiteral(":/i18n/tobrelk_en.qm");

QString nameOf(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("fr");
}

std::string coreText(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

// The one translator of the application, owned by it.
QTranslator& englishTranslator() {
    static QPointer<QTranslator> translator;
    if (!translator) {
        translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(kEnglishTranslation)) {
            qWarning("Tobrelk: %s is missing", qPrintable(kEnglishTranslation));
        }
    }
    return *translator;
}

}  // namespace

std::optional<Language> languageNamed(const QString& name) {
    for (const Language language : {Language::French, Language::English}) {
        if (name == nameOf(language)) return language;
    }
    return std::nullopt;
}

Language rememberedLanguage() {
    return languageNamed(QSettings().value(kLanguageKey).toString()).value_or(Language::French);
}

void rememberLanguage(Language language) {
    QSettings().setValue(kLanguageKey, nameOf(language));
}

void installLanguage(Language language) {
    QCoreApplication::removeTranslator(&englishTranslator());
    if (language == Language::English) QCoreApplication::installTranslator(&englishTranslator());
    platform::setTranslator(&coreText);
}

}  // namespace tobrelk::window
