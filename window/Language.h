#pragma once

#include <optional>

#include <QLocale>
#include <QString>

namespace tobrelk::window {

// The window's texts are French, the program's own, in every locale; English is a translation
// the user asks for.
enum class Language { French, English };

// The language of a name given on the command line or kept in the settings: "fr" or "en".
std::optional<Language> languageNamed(const QString& name);

// How dates and numbers are written beside the texts of `language`: French as in France,
// English as the user's system writes it when that is English, else as in the United States.
QLocale localeOf(Language language);

// The language last chosen in the window; French when none was, whatever the locale.
Language rememberedLanguage();
void rememberLanguage(Language language);

// Every text translated from now on, the file-system and renaming messages' and Qt's own
// (standard buttons, text fields' menus, --help) too, comes out in `language`, its counts
// written by localeOf(language), which becomes the default locale. Needs only the core
// application object, so that the command line can be answered before any window.
void installLanguage(Language language);

}  // namespace tobrelk::window
