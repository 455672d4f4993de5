#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Spelt as Qt spells it, so that both definitions may meet.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tobrelk::platform {

// The texts these layers give the user are French. The window may hand them a translator; they
// never depend on Qt for it. Each text is written `translate("Context", "texte")`, or marked
// QT_TRANSLATE_NOOP("Context", "texte") where it is translated later: Qt's lupdate finds both
// by name. A text that counts is written `translate("Context", "%Ln fichier(s)", nullptr, count)`,
// which lupdate takes for a plural; its forms are the translations' (French ones included), and
// the translator groups the count's digits as the chosen language does.
// `count` is negative for a text that does not count.
using Translator = std::string (*)(const char* context, const char* text, int count);

// Every later `translate` goes through `translator`; none keeps the texts French.
void setTranslator(Translator translator);

// `text`, UTF-8, in the language the user chose.
std::string translate(const char* context, const char* text);

// `text` in the form that the chosen language gives `count`, with `count` in place of %Ln.
std::string translate(const char* context, const char* text, std::nullptr_t, std::size_t count);

// `pattern` with %1, %2, ... replaced by the arguments in order, in one pass: a "%2" inside an
// argument (a file name may hold one) stays as it is.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace tobrelk::platform
