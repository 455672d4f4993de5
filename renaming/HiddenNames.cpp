/*
 * Tells when a completed rename turns a visible name into a dot name, from the first byte alone.
 */
#include "HiddenNames.h"

namespace tobrelk::renaming {
namespace {

bool isHidden(std::string_view name) {
    return name.starts_with('.');
}

}  // namespace

bool becomesHidden(RenameList::View entry, const Outcome& outcome) {
    return outcome.status == Status::Done && isHidden(entry.to) && !isHidden(entry.from);
}

}  // namespace tobrelk::renaming
