/*
 * Checks date formats and writes times in them. dateFormatOf looks an argument up among the named
 * formats first, then accepts it as a format if it holds codes and knows them all; formatDate goes
 * through such a format once, replacing codes by zero-padded numbers and copying the rest.
 */
#include "DateFormat.h"

#include <algorithm>
#include <cstdio>

namespace tobrelk::renaming::rules {
namespace {

// A letter added here needs a case in formatDate as well, or it would be written out as itself.
// "%" has no case there and relies on just that.
constexpr std::string_view kCodes = "YymdHMSj%";

}  // namespace

const std::vector<NamedDateFormat>& dateFormats() {
    // Dots rather than colons between hours, minutes and seconds: other systems refuse colons
    // in names.
    static const std::vector<NamedDateFormat> formats{
        {"date", "%Y-%m-%d"},               // 2026-12-18
        {"datetime", "%Y-%m-%d %H.%M.%S"},  // 2026-12-18 15.30.00
        {"compact", "%Y%m%d_%H%M%S"},       // 20261218_153000
        {"ymd", "%Y%m%d"},                  // 20261218
        {"dmy", "%d.%m.%Y"},                // 18.12.2026
        {"time", "%H.%M.%S"},               // 15.30.00
    };
    return formats;
}

std::optional<std::string> dateFormatOf(std::string_view argument) {
    const auto& formats = dateFormats();
    const auto named = std::find_if(formats.begin(), formats.end(), [argument](const auto& format) {
        return format.name == argument;
    });
    if (named != formats.end()) return std::string(named->format);
    if (argument.find('%') == std::string_view::npos) return std::nullopt;
    // Stepping by two passes over the code's letter, so the second "%" of "%%" does not start a
    // code. In "100%%" the search would otherwise stop at the last "%" and refuse the format.
    for (std::size_t at = argument.find('%'); at != std::string_view::npos;
         at = argument.find('%', at + 2)) {
        if (at + 1 == argument.size() || kCodes.find(argument[at + 1]) == std::string_view::npos) {
            return std::nullopt;
        }
    }
    return std::string(argument);
}

std::string formatDate(const std::tm& time, std::string_view format) {
    std::string text;
    const auto digits = [&text](long value, int width) {
        char buffer[24];
        // The width is a minimum: 5 at width 2 gives "05", while a longer number keeps all its
        // digits. The buffer has room for a 64-bit number with its sign.
        const int length = std::snprintf(buffer, sizeof buffer, "%0*ld", width, value);
        text.append(buffer, static_cast<std::size_t>(length));
    };
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%' || at + 1 == format.size()) {
            text += format[at];
            continue;
        }
        switch (format[++at]) {
            case 'Y':
                digits(time.tm_year + 1900L, 4);
                break;
            case 'y':
                // tm_year counts from 1900, so 2005 is held as 105 and comes out as "05".
                digits((time.tm_year + 1900L) % 100, 2);
                break;
            case 'm':
                digits(time.tm_mon + 1L, 2);
                break;
            case 'd':
                digits(time.tm_mday, 2);
                break;
            case 'H':
                digits(time.tm_hour, 2);
                break;
            case 'M':
                digits(time.tm_min, 2);
                break;
            case 'S':
                digits(time.tm_sec, 2);
                break;
            case 'j':
                digits(time.tm_yday + 1L, 3);
                break;
            default:
                text += format[at];
        }
    }
    return text;
}

}  // namespace tobrelk::renaming::rules
