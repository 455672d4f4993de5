// The three text renamings for any bytes: placing is concatenation, erasing is checked
// against a plain find-and-erase loop on ASCII and by properties everywhere else.

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include <QLocale>

#include "renaming/TextNaming.h"

namespace {

using tobrelk::renaming::TextPlacement;

std::string erased(const std::string& name, const std::string& text) {
    return tobrelk::renaming::textName(TextPlacement::Erase, text, name);
}

bool isAscii(const std::string& text) {
    for (const unsigned char c : text) {
        if (c >= 0x80) return false;
    }
    return true;
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Left to right, without overlap.
std::string asciiModel(const std::string& name, const std::string& text) {
    if (text.empty()) return name;
    const std::string sought = upper(text);
    const std::string upperName = upper(name);
    std::string result;
    std::size_t at = 0;
    for (std::size_t found; (found = upperName.find(sought, at)) != std::string::npos;) {
        result += name.substr(at, found - at);
        at = found + sought.size();
    }
    return result + name.substr(at);
}

bool isSubsequence(const std::string& part, const std::string& whole) {
    std::size_t at = 0;
    for (const char c : whole) {
        if (at < part.size() && part[at] == c) ++at;
    }
    return at == part.size();
}

// No upper case holds a "/", so a match never spans one: each piece is erased on its own.
std::string erasedPieceByPiece(const std::string& name, const std::string& text) {
    std::string result;
    std::size_t start = 0;
    for (std::size_t slash; (slash = name.find('/', start)) != std::string::npos;) {
        result += erased(name.substr(start, slash - start), text) + "/";
        start = slash + 1;
    }
    return result + erased(name.substr(start), text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Upper case as in English, whatever the machine's language.
    QLocale::setDefault(QLocale::c());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string text = input.ConsumeRandomLengthString(24);
    const std::string name = input.ConsumeRemainingBytesAsString();
    using tobrelk::renaming::textName;

    if (textName(TextPlacement::Before, text, name) != text + name) std::abort();
    if (textName(TextPlacement::After, text, name) != name + text) std::abort();

    const std::string result = erased(name, text);
    if (text.empty() && result != name) std::abort();
    if (result.size() > name.size() || !isSubsequence(result, name)) std::abort();
    if (isAscii(name) && isAscii(text) && result != asciiModel(name, text)) std::abort();
    if (text.find('/') == std::string::npos && result != erasedPieceByPiece(name, text)) {
        std::abort();
    }
    if (!name.empty() && !erased(name, name).empty()) std::abort();
    return 0;
}
