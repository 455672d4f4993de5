#include "BoxText.h"

#include "ElideMiddle.h"
#include "ErrorReport.h"

namespace tobrelk::window {
namespace {

// Several long names, each wrapped over a few lines, still fit on the smallest screen.
constexpr std::size_t kBoxCharacters = 800;
constexpr std::size_t kBoxLines = 12;

}  // namespace

BoxText fittedText(std::string_view message) {
    const std::string shortened = elideMiddle(message, kBoxCharacters, kBoxLines);
    if (shortened.size() == message.size()) return {displayText(message), {}};
    return {displayText(shortened), displayText(message)};
}

}  // namespace tobrelk::window
