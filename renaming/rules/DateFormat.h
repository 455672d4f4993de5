#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tobrelk::renaming::rules {

// A date format offered by name, for a date field's argument ("{modified:datetime}").
struct NamedDateFormat {
    std::string_view name;
    // As dateFormatOf reads a format of one's own.
    std::string_view format;
};

// The formats a date field offers by name, in the order a menu offers them; the first is what a
// date field without an argument gives.
const std::vector<NamedDateFormat>& dateFormats();

// The format a date field's argument stands for: a name of dateFormats(), or a format of its
// own, text in which %Y (year), %y (its last two digits), %m (month), %d (day), %H (hour, 00 to
// 23), %M (minute), %S (second), %j (day of the year) and %% (a "%") stand for their values, as
// in strftime, never in the words of a locale. None for a name that is no format (a text
// without "%") or a format with another code.
std::optional<std::string> dateFormatOf(std::string_view argument);

// `time` written in `format`, a format dateFormatOf gave.
std::string formatDate(const std::tm& time, std::string_view format);

}  // namespace tobrelk::renaming::rules
