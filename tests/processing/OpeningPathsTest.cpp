/*
 * Checks the way from paths given at opening to what the window shows. sortPathsToOpen turns the
 * paths into a directory, the names to mark in it and the paths left out; it is all or nothing, so
 * one bad path leaves the directory and the names empty. filesToTake then picks which of the names
 * given go into the processing list, and leftOutMessage words the refusals in French. The first
 * part runs on real temporary directories, as links, pipes and ".." need a file system to resolve
 * them.
 */
#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "TempDirectory.h"
#include "platform/PosixFileSystem.h"
#include "processing/OpeningPaths.h"

namespace tobrelk::processing {
namespace {

using Names = std::vector<std::string>;
using testing::TempDirectory;

// A photo directory with a subdirectory of its own, on the real file system.
class OpeningPaths : public ::testing::Test {
  protected:
    OpeningPaths() {
        photos.write("a.jpg");
        photos.write("b.jpg");
        photos.write("caf\xe9.jpg");
        photos.write(".hidden.jpg");
        photos.makeDirectory("sub");
        photos.write("sub/c.jpg");
        photos.makeFifo("pipe");
        // symlink does not need its target, which is written just after. The target lies in the
        // other directory, so following the link would make the files look spread over two
        // directories.
        EXPECT_EQ(symlink(others.pathOf("d.jpg").c_str(), photos.pathOf("link.jpg").c_str()), 0);
        others.write("d.jpg");
    }

    Opening sort(const Names& paths) { return sortPathsToOpen(fileSystem, paths); }
    std::string in(const std::string& name) const { return photos.pathOf(name); }

    TempDirectory photos;
    TempDirectory others;
    platform::PosixFileSystem fileSystem;
};

// An empty directory means there is nothing to open.
TEST_F(OpeningPaths, NothingGivenLeavesTheWindowWhereItIs) {
    const Opening opening = sort({});
    EXPECT_EQ(opening.directory, "");
    EXPECT_TRUE(opening.namesToMark.empty());
    EXPECT_TRUE(opening.leftOut.empty());
}

TEST_F(OpeningPaths, OpensADirectoryGivenAloneByItsAbsolutePath) {
    const std::string absolute = fileSystem.absoluteDirectory(photos.path());
    // Three spellings of one directory, plain, with a final slash and through "sub/..", must give
    // the same absolute path.
    for (const std::string& path : {photos.path(), photos.path() + "/", in("sub/..")}) {
        const Opening opening = sort({path});
        EXPECT_EQ(opening.directory, absolute) << path;
        EXPECT_TRUE(opening.namesToMark.empty()) << path;
        EXPECT_TRUE(opening.leftOut.empty()) << path;
    }
}

// A link is marked where it lies, not where it points; names are bytes, not text.
TEST_F(OpeningPaths, OpensTheDirectoryOfFilesGivenTogetherToMarkThem) {
    const Opening opening = sort({in("b.jpg"), in("caf\xe9.jpg"), in("sub/../a.jpg"),
                                  in("link.jpg"), photos.path() + "//b.jpg"});
    EXPECT_EQ(opening.directory, fileSystem.absoluteDirectory(photos.path()));
    // b.jpg is given twice, under two spellings, and comes out twice in the order given: repeats
    // are not dropped here but in filesToTake.
    EXPECT_EQ(opening.namesToMark, (Names{"b.jpg", "caf\xe9.jpg", "a.jpg", "link.jpg", "b.jpg"}));
    EXPECT_TRUE(opening.leftOut.empty());
}

TEST_F(OpeningPaths, ResolvesRelativePathsAgainstTheCurrentDirectory) {
    const std::string before = fileSystem.currentDirectory();
    // Relative paths depend on the current directory at the time of the call, so both sorts must
    // run before the change back.
    fileSystem.changeDirectory(in("sub"));
    const Opening files = sort({"c.jpg", "./c.jpg", "../sub/c.jpg"});
    const Opening parent = sort({".."});
    // Restored before the checks, since the current directory belongs to the whole process and
    // later tests share it.
    fileSystem.changeDirectory(before);

    EXPECT_EQ(files.directory, fileSystem.absoluteDirectory(in("sub")));
    EXPECT_EQ(files.namesToMark, (Names{"c.jpg", "c.jpg", "c.jpg"}));
    EXPECT_EQ(parent.directory, fileSystem.absoluteDirectory(photos.path()));
}

TEST_F(OpeningPaths, LeavesEverythingOutWhenAnyPathCannotBeOpened) {
    // 300 bytes exceed the 255 that usual Linux file systems allow for one name, hence
    // ENAMETOOLONG below.
    const std::string tooLong = in(std::string(300, 'x'));
    struct Case {
        Names paths;
        std::vector<LeftOutPath> leftOut;
    };
    // A path through a file, "a.jpg/x", counts as missing, not as unreachable. Where one path is
    // at fault, it alone is reported: a.jpg beside absent.jpg is not listed, though it is not
    // opened either. Files of several directories are all at fault, even a.jpg and b.jpg, which
    // share one. The last case shows two reasons side by side, in the order of the paths.
    const std::vector<Case> cases = {
        {{in("a.jpg"), in("absent.jpg")}, {{in("absent.jpg"), LeftOutReason::Missing}}},
        {{in("a.jpg/x")}, {{in("a.jpg/x"), LeftOutReason::Missing}}},
        {{""}, {{"", LeftOutReason::Missing}}},
        {{tooLong}, {{tooLong, LeftOutReason::Unreachable, platform::SystemError(ENAMETOOLONG)}}},
        {{in("pipe"), in("a.jpg")}, {{in("pipe"), LeftOutReason::NeitherFileNorDirectory}}},
        {{"/dev/null"}, {{"/dev/null", LeftOutReason::NeitherFileNorDirectory}}},
        {{in(".hidden.jpg")}, {{in(".hidden.jpg"), LeftOutReason::HiddenFile}}},
        {{in("sub"), in("a.jpg")}, {{in("sub"), LeftOutReason::DirectoryAmongOthers}}},
        {{in("sub"), photos.path()},
         {{in("sub"), LeftOutReason::DirectoryAmongOthers},
          {photos.path(), LeftOutReason::DirectoryAmongOthers}}},
        {{in("a.jpg"), in("sub/c.jpg"), in("b.jpg")},
         {{in("a.jpg"), LeftOutReason::FilesOfSeveralDirectories},
          {in("sub/c.jpg"), LeftOutReason::FilesOfSeveralDirectories},
          {in("b.jpg"), LeftOutReason::FilesOfSeveralDirectories}}},
        {{in("a.jpg"), others.pathOf("d.jpg"), in("gone")},
         {{in("a.jpg"), LeftOutReason::FilesOfSeveralDirectories},
          {others.pathOf("d.jpg"), LeftOutReason::FilesOfSeveralDirectories},
          {in("gone"), LeftOutReason::Missing}}},
    };
    for (const Case& each : cases) {
        const Opening opening = sort(each.paths);
        EXPECT_EQ(opening.leftOut, each.leftOut) << each.paths.front();
        // Holds even where some of the paths could have been opened by themselves.
        EXPECT_EQ(opening.directory, "") << each.paths.front();
        EXPECT_TRUE(opening.namesToMark.empty()) << each.paths.front();
    }
}

// What an opening or a drop puts into the processing list: files the file list shows, each
// once, in the order given, and none the list holds already.
TEST(FilesToTake, TakesEachFileShownOnceInTheOrderGiven) {
    // Stands for the file list on screen; a name that is not in it is never taken.
    const Names listed = {"a.jpg", "b.jpg", "c.jpg", "README"};
    struct Case {
        const char* title;
        Names given;
        Names entries;
        Names taken;
        std::size_t alreadyListed;
    };
    // `alreadyListed` counts distinct names: a.jpg given twice and held twice counts as 1.
    // gone.jpg is in the entries but no longer in the file list, so it is neither taken nor
    // counted. An entry such as "size: 3" matches no file and changes nothing.
    const std::vector<Case> cases = {
        {"into an empty list", {"c.jpg", "a.jpg"}, {}, {"c.jpg", "a.jpg"}, 0},
        {"a name given twice", {"b.jpg", "a.jpg", "b.jpg"}, {}, {"b.jpg", "a.jpg"}, 0},
        {"beside entries",
         {"c.jpg", "a.jpg", "b.jpg"},
         {"b.jpg", "size: 3"},
         {"c.jpg", "a.jpg"},
         1},
        {"all listed already", {"a.jpg", "a.jpg"}, {"a.jpg", "a.jpg"}, {}, 1},
        {"gone since", {"gone.jpg", "README"}, {"gone.jpg"}, {"README"}, 0},
        {"bytes, not text", {"A.JPG", "a.jpg"}, {}, {"a.jpg"}, 0},
    };
    for (const Case& each : cases) {
        const FilesTaken taken = filesToTake(each.given, listed, each.entries);
        EXPECT_EQ(taken.names, each.taken) << each.title;
        EXPECT_EQ(taken.alreadyListed, each.alreadyListed) << each.title;
    }
}

// The message is an introduction and then one line per path, with no line break after the last.
// Paths go in as raw bytes, so \xe9 stays as it is, and an unreachable path is explained by its
// system error, here EACCES.
TEST(LeftOutMessage, SaysWhyForEachPathAndCountsThoseNotListed) {
    EXPECT_EQ(
        leftOutMessage({{"/p/absent.jpg", LeftOutReason::Missing},
                        {"/p/x", LeftOutReason::Unreachable, platform::SystemError(EACCES)},
                        {"/p/.cache", LeftOutReason::HiddenFile},
                        {"/dev/null", LeftOutReason::NeitherFileNorDirectory},
                        {"/p", LeftOutReason::DirectoryAmongOthers},
                        {"/q/caf\xe9.jpg", LeftOutReason::FilesOfSeveralDirectories}}),
        "Tobrelk s'ouvre sur un répertoire seul ou sur des fichiers d'un même répertoire\u00a0; "
        "il reste dans le répertoire affiché. Laissés de côté\u00a0:\n"
        "«\u00a0/p/absent.jpg\u00a0»\u00a0: introuvable\n"
        "«\u00a0/p/x\u00a0»\u00a0: accès refusé\n"
        "«\u00a0/p/.cache\u00a0»\u00a0: fichier caché, que la liste des fichiers ne montre pas\n"
        "«\u00a0/dev/null\u00a0»\u00a0: ni un fichier ni un répertoire\n"
        "«\u00a0/p\u00a0»\u00a0: répertoire donné avec d'autres chemins\n"
        "«\u00a0/q/caf\xe9.jpg\u00a0»\u00a0: fichiers de plusieurs répertoires");

    std::vector<LeftOutPath> many;
    // 25 paths exceed what the message lists: 10 get a line and the other 25 - 10 = 15 are
    // counted.
    for (int k = 1; k <= 25; ++k)
        many.push_back({"/p/" + std::to_string(k), LeftOutReason::Missing});
    const std::string message = leftOutMessage(many);
    // The text sought runs from the tenth path into the count, so nothing may stand between them.
    EXPECT_NE(message.find("«\u00a0/p/10\u00a0»\u00a0: introuvable\n… et 15 autres"),
              std::string::npos);
    EXPECT_EQ(message.find("/p/11"), std::string::npos);
}

}  // namespace
}  // namespace tobrelk::processing
