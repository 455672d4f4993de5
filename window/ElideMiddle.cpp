/*
 * Shortens a text by walking inwards from both ends until the limits on characters and lines are
 * used up, then joins the two parts with an ellipsis. Positions are counted in whole characters
 * and turned into byte offsets only for the final cut.
 */
#include "ElideMiddle.h"

#include <algorithm>
#include <vector>

#include "Utf8Bytes.h"

namespace tobrelk::window {
namespace {

// Where each character starts: a lead byte takes up to three continuation bytes with it.
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size();) {
        starts.push_back(i);
        const bool lead = static_cast<unsigned char>(text[i]) >= 0xC0;
        std::size_t end = i + 1;
        // At most four bytes form one character. "é" (C3 A9) counts once, while a continuation
        // byte without a lead counts by itself.
        while (lead && end < text.size() && end - i < 4 &&
               isContinuation(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        i = end;
    }
    return starts;
}

}  // namespace

std::string elideMiddle(std::string_view text, std::size_t characters, std::size_t lines) {
    const auto newlines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    const std::vector<std::size_t> starts = characterStarts(text);
    // A text with n newlines has n + 1 lines, hence the strict comparison.
    if (starts.size() <= characters && newlines < lines) return std::string(text);

    // The ellipsis takes one character and joins the last line kept at the start to the
    // first line kept at the end.
    const std::size_t kept = characters > 0 ? characters - 1 : 0;
    const std::size_t keptNewlines = lines > 0 ? lines - 1 : 0;
    // The start gets the odd one. Limits of 800 characters and 12 lines leave 799 and 11 newlines:
    // 400 and 6 for the start, 399 and 5 for the end.
    std::size_t headCharacters = kept - kept / 2;
    std::size_t headNewlines = keptNewlines - keptNewlines / 2;
    std::size_t head = 0;
    while (head < starts.size() && headCharacters > 0) {
        if (text[starts[head]] == '\n') {
            // The newline over the limit is left out, so the ellipsis stays on the last line kept.
            if (headNewlines == 0) break;
            --headNewlines;
        }
        --headCharacters;
        ++head;
    }
    std::size_t tailCharacters = kept / 2;
    std::size_t tailNewlines = keptNewlines / 2;
    std::size_t tail = starts.size();
    // Stopping at `head` keeps the two parts from overlapping.
    while (tail > head && tailCharacters > 0) {
        if (text[starts[tail - 1]] == '\n') {
            if (tailNewlines == 0) break;
            --tailNewlines;
        }
        --tailCharacters;
        --tail;
    }
    // An index past the last character has no offset in `starts`; it stands for the end of the
    // text.
    const std::size_t headEnd = head < starts.size() ? starts[head] : text.size();
    const std::size_t tailStart = tail < starts.size() ? starts[tail] : text.size();
    return std::string(text.substr(0, headEnd)) + "…" + std::string(text.substr(tailStart));
}

}  // namespace tobrelk::window
