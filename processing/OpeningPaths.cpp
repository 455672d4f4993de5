/*
 * Decides what a set of paths given for opening leads to. Each path is examined alone and gets
 * either a reason to be left out or an absolute directory; the usable ones are then compared with
 * each other, since they must share one directory. A single reason is enough for nothing to be
 * opened, and the paths left out can then be turned into a message for the user. Apart from this,
 * names given are matched against the files listed and the entries already present, to find which
 * ones to add.
 */
#include "OpeningPaths.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/ErrorText.h"
#include "platform/ShownName.h"
#include "platform/Translation.h"

namespace tobrelk::processing {
namespace {

using platform::PathKind;

// The box lists this many paths at most, then how many more there are.
constexpr std::size_t kListedAtMost = 10;

// Without a `reason` the path is usable and `directory` is set. `error` is filled in only along
// with Unreachable, and `name` only for a regular file.
struct Examined {
    std::optional<LeftOutReason> reason;
    platform::SystemError error{};
    bool isFile = false;
    std::string directory;
    platform::FileName name;
};

// Splits a file's path at its last slash into its directory and its bare name.
std::pair<std::string, platform::FileName> splitPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {".", path};
    // "/a.txt" gives "/" and "a.txt", as cutting at slash 0 would leave an empty directory;
    // "/d/a.txt" gives "/d", and "a.txt" alone took "." above.
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// A failure here is recorded as the path's reason rather than thrown on, so the other paths are
// still examined.
void resolveDirectory(const platform::FileSystem& fileSystem, const std::string& path,
                      Examined& examined) {
    try {
        examined.directory = fileSystem.absoluteDirectory(path);
    } catch (const platform::FileSystemError& error) {
        examined.reason = LeftOutReason::Unreachable;
        examined.error = error.error();
    }
}

Examined examine(const platform::FileSystem& fileSystem, const std::string& path, bool givenAlone) {
    Examined examined;
    const platform::PathStatus status = fileSystem.examinePath(path);
    switch (status.kind) {
        case PathKind::Missing:
            examined.reason = LeftOutReason::Missing;
            break;
        case PathKind::Unreachable:
            examined.reason = LeftOutReason::Unreachable;
            examined.error = status.error;
            break;
        case PathKind::Other:
            examined.reason = LeftOutReason::NeitherFileNorDirectory;
            break;
        case PathKind::Directory:
            // A directory can be opened only as the sole path; beside others, even files inside
            // it, it is left out.
            if (givenAlone) {
                resolveDirectory(fileSystem, path, examined);
            } else {
                examined.reason = LeftOutReason::DirectoryAmongOthers;
            }
            break;
        case PathKind::RegularFile: {
            examined.isFile = true;
            auto [directory, name] = splitPath(path);
            examined.name = std::move(name);
            // The hidden file gets its reason before its directory is resolved, so it takes no
            // part in the later comparison of directories.
            if (platform::isHidden(examined.name)) {
                examined.reason = LeftOutReason::HiddenFile;
            } else {
                resolveDirectory(fileSystem, directory, examined);
            }
            break;
        }
    }
    return examined;
}

std::string reasonText(const LeftOutPath& leftOut) {
    switch (leftOut.reason) {
        case LeftOutReason::Missing:
            return platform::translate("OpeningPaths", "introuvable");
        case LeftOutReason::Unreachable:
            return platform::describeError(leftOut.error);
        case LeftOutReason::HiddenFile:
            return platform::translate("OpeningPaths",
                                       "fichier caché, que la liste des fichiers ne montre pas");
        case LeftOutReason::NeitherFileNorDirectory:
            return platform::translate("OpeningPaths", "ni un fichier ni un répertoire");
        case LeftOutReason::DirectoryAmongOthers:
            return platform::translate("OpeningPaths", "répertoire donné avec d'autres chemins");
        case LeftOutReason::FilesOfSeveralDirectories:
            return platform::translate("OpeningPaths", "fichiers de plusieurs répertoires");
    }
    // Reached only for a value that is none of the cases above.
    return {};
}

}  // namespace

Opening sortPathsToOpen(const platform::FileSystem& fileSystem,
                        const std::vector<std::string>& paths) {
    std::vector<Examined> examined;
    examined.reserve(paths.size());
    for (const std::string& path : paths) {
        examined.push_back(examine(fileSystem, path, paths.size() == 1));
    }

    const auto usable = [](const Examined& each) { return !each.reason; };
    // The first usable path gives the directory the others are held against. What is compared is
    // the directory as absoluteDirectory returned it, not the text of the path.
    const auto firstUsable = std::find_if(examined.begin(), examined.end(), usable);
    const bool severalDirectories =
        firstUsable != examined.end() &&
        std::any_of(firstUsable, examined.end(), [&](const Examined& each) {
            return usable(each) && each.directory != firstUsable->directory;
        });
    // No directory is preferred: with /a/x, /b/y and /a/z, all three are left out, the first
    // included. Paths that already have a reason keep it, as it says more about them.
    if (severalDirectories) {
        for (Examined& each : examined) {
            if (usable(each)) each.reason = LeftOutReason::FilesOfSeveralDirectories;
        }
    }

    Opening opening;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        if (examined[k].reason) {
            opening.leftOut.push_back({paths[k], *examined[k].reason, examined[k].error});
        }
    }
    // One path left out leaves `directory` and `namesToMark` unfilled, even when others were
    // usable. The test for no paths at all also protects front() below.
    if (!opening.leftOut.empty() || examined.empty()) return opening;
    opening.directory = examined.front().directory;
    // A directory given alone has `isFile` false and so leaves no name to mark. A file given twice
    // has its name here twice.
    for (Examined& each : examined) {
        if (each.isFile) opening.namesToMark.push_back(std::move(each.name));
    }
    return opening;
}

// Each distinct name given moves through the fates in step with the loops: found in `listed` it
// becomes ToTake, then found in `entries` too, AlreadyListed. The order of the loops matters, as
// an entry changes only a name already at ToTake. Given a, b, a, c, with a and b listed and b
// among the entries, the result is the name a and an `alreadyListed` of 1.
FilesTaken filesToTake(const std::vector<platform::FileName>& given,
                       const std::vector<std::string>& listed,
                       const std::vector<std::string>& entries) {
    // Only the names given are looked up: both lists may hold a million names.
    enum class Fate { NotListed, ToTake, AlreadyListed, Counted };
    std::unordered_map<std::string_view, Fate> fates;
    // The keys are views of the strings in `given`, which must stay unchanged while the map is
    // used. emplace ignores a repeated name.
    for (const platform::FileName& name : given) fates.emplace(name, Fate::NotListed);
    for (const std::string& name : listed) {
        if (const auto found = fates.find(name); found != fates.end()) found->second = Fate::ToTake;
    }
    for (const std::string& entry : entries) {
        const auto found = fates.find(entry);
        if (found != fates.end() && found->second == Fate::ToTake) {
            found->second = Fate::AlreadyListed;
        }
    }
    FilesTaken taken;
    // Going through `given` again, not the map, keeps the names taken in the order they were
    // given.
    for (const platform::FileName& name : given) {
        Fate& fate = fates.at(name);
        if (fate == Fate::ToTake) taken.names.push_back(name);
        if (fate == Fate::AlreadyListed) ++taken.alreadyListed;
        // Marks the name as dealt with, so that a repeat is neither taken nor counted a second
        // time. A name not listed stays as it is and adds to neither result.
        if (fate != Fate::NotListed) fate = Fate::Counted;
    }
    return taken;
}

std::string leftOutMessage(const std::vector<LeftOutPath>& leftOut) {
    std::string message = platform::translate(
        "OpeningPaths",
        "Tobrelk s'ouvre sur un répertoire seul ou sur des fichiers d'un même répertoire\u00a0; "
        "il reste dans le répertoire affiché. Laissés de côté\u00a0:");
    // Translated once, then filled in for each path with its escaped name and its reason.
    const std::string line = platform::translate("OpeningPaths", "«\u00a0%1\u00a0»\u00a0: %2");
    const std::size_t listed = std::min(leftOut.size(), kListedAtMost);
    for (std::size_t k = 0; k < listed; ++k) {
        message += '\n' + platform::fillIn(line, {platform::escapedName(leftOut[k].path),
                                                  reasonText(leftOut[k])});
    }
    // With 12 paths left out, ten have their own line and this one gives the remaining 2.
    if (leftOut.size() > listed) {
        message += '\n' + platform::translate("OpeningPaths", "… et %Ln autre(s)", nullptr,
                                              leftOut.size() - listed);
    }
    return message;
}

}  // namespace tobrelk::processing
