/*
 * Drives the window's Button7 report, which appends a "name: size" line to the processing list for
 * each marked file it can measure and shows an Ok box per listed file, marked or not. The tests
 * write files into a temporary directory, open the window, mark entries, click, then compare the
 * recorded boxes with the list. Files must exist before the window opens, and a mishap is applied
 * only after marking, so the report meets a file that changed since it was listed. Two kinds of
 * trouble are told apart: a file that can't be opened is reported and passed over, while a disk
 * error ends the report.
 */
#include <cerrno>
#include <functional>
#include <memory>

#include <fcntl.h>

#include <QLineEdit>

#include "FaultyFileSystem.h"
#include "HeldLock.h"
#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;
using Box = RecordingMessages::Box;
using Boxes = std::vector<Box>;

Box ok() {
    return {RecordingMessages::Kind::Message, "Tobrelk", "Ok"};
}

// The "Erreur" title marks errors the report survives; the disk error that stops it is titled
// "Tobrelk" instead.
Box sizeError(const QString& text) {
    return {RecordingMessages::Kind::Error, "Erreur", text};
}

class SizeReportTest : public WindowTest {
  protected:
    // The number of processing-list entries while each box was open.
    std::vector<std::size_t> entriesAtEachBox() {
        std::vector<std::size_t> counts;
        // Runs while a box is open, so the counts show whether a line was added before its box or
        // after it.
        messages.onShow = [this, &counts](const Box&) {
            counts.push_back(processingList().size());
        };
        click(form().Button7);
        // The handler refers to the local `counts`, so it must be gone before this method returns.
        messages.onShow = nullptr;
        return counts;
    }
};

TEST_F(SizeReportTest, AppendsALinePerMarkedFileBeforeItsOkBox) {
    directory.write("a.txt");
    directory.write("b.txt", std::string(1234, 'b'));
    directory.write("big.bin");
    // 3 × 2^30 = 3221225472 bytes, more than a signed 32-bit size can hold.
    directory.resize("big.bin", 3LL << 30);
    directory.write("notes", "abc");
    directory.write("z\xff.bin", "12345");
    openWindow();
    markFiles({"a.txt", "b.txt", "big.bin", "z\xff.bin"});

    // The repeated 3 is the unmarked "notes": it gets a box but no line.
    EXPECT_EQ(entriesAtEachBox(), (std::vector<std::size_t>{1, 2, 3, 3, 4}));
    EXPECT_EQ(messages.boxes, Boxes(5, ok()));
    EXPECT_EQ(processingList(),
              (Names{"a.txt: 0", "b.txt: 1234", "big.bin: 3221225472", "z\xff.bin: 5"}));
    EXPECT_EQ(markedFiles(), (Names{"a.txt", "b.txt", "big.bin", "z\xff.bin"}));
    EXPECT_EQ(form().eNbreFichiers->text(), "");
}

TEST_F(SizeReportTest, WithNothingMarkedShowsOnlyAnOkBoxPerEntry) {
    for (const char* name : {"a", "b", "c", "d", "e"}) directory.write(name);
    openWindow();
    click(form().Button7);
    EXPECT_EQ(messages.boxes, Boxes(5, ok()));
    EXPECT_EQ(processingList(), Names{});
}

TEST_F(SizeReportTest, PressingTwiceAppendsTheLinesTwiceAfterTheFilledNames) {
    directory.write("a.txt", "ab");
    openWindow();
    chooseExtension(".txt");
    click(form().Button1);
    click(form().Button7);
    click(form().Button7);
    EXPECT_EQ(processingList(), (Names{"a.txt", "a.txt: 2", "a.txt: 2"}));
    EXPECT_EQ(form().eNbreFichiers->text(), "1");
}

// Whatever a mishap holds (a lock) until the report is done.
using Kept = std::shared_ptr<void>;

// What happens to the marked file "f.txt" between listing and the report.
struct Mishap {
    const char* label;
    std::function<Kept(const TempDirectory&)> happen;
    QString error;
};

// GoogleTest finds this by argument lookup and names the parameter by its label in its output.
void PrintTo(const Mishap& mishap, std::ostream* out) {
    *out << mishap.label;
}

const QString kRefused = "File: f.txt cannot be opened with access mode fmOpenWrite.";
const QString kNotFound = "File: f.txt not found";

Kept readOnly(const TempDirectory& dir) {
    dir.makeReadOnly("f.txt");
    return nullptr;
}

Kept locked(const TempDirectory& dir) {
    // The lock lasts as long as the returned pointer, which still destroys it as a HeldLock
    // although its type is void.
    return std::make_shared<HeldLock>(dir.pathOf("f.txt"), HeldLock::Kind::Flock);
}

Kept deleted(const TempDirectory& dir) {
    dir.remove("f.txt");
    return nullptr;
}

Kept replacedByAFifo(const TempDirectory& dir) {
    dir.remove("f.txt");
    dir.makeFifo("f.txt");
    return nullptr;
}

Kept replacedByADirectory(const TempDirectory& dir) {
    dir.remove("f.txt");
    dir.makeDirectory("f.txt");
    return nullptr;
}

class SizeReportMishapTest : public SizeReportTest, public ::testing::WithParamInterface<Mishap> {};

TEST_P(SizeReportMishapTest, ShowsItsErrorBoxAndGoesOn) {
    directory.write("f.txt", "abc");
    directory.write("g.txt", "abc");
    openWindow();
    markFiles({"f.txt", "g.txt"});
    // Must stay a named variable: a discarded result would release the lock before the click.
    const auto kept = GetParam().happen(directory);
    click(form().Button7);
    // The failed "f.txt" still gets its Ok box after the error, but no line.
    EXPECT_EQ(messages.boxes, (Boxes{sizeError(GetParam().error), ok(), ok()}));
    EXPECT_EQ(processingList(), Names{"g.txt: 3"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, SizeReportMishapTest,
    ::testing::Values(Mishap{"ReadOnly", readOnly, kRefused}, Mishap{"Locked", locked, kRefused},
                      Mishap{"Deleted", deleted, kNotFound},
                      Mishap{"ReplacedByAFifo", replacedByAFifo, kNotFound},
                      Mishap{"ReplacedByADirectory", replacedByADirectory, kNotFound}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SizeReportTest, AMeasuringFailureShowsItsOkBoxThenStopsWithTheError) {
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) directory.write(name, "x");
    // Measuring "b.txt" fails as a disk error would.
    FaultyFileSystem fileSystem;
    // Only a read-write open of "b.txt" fails; O_ACCMODE strips the other flags before the
    // comparison.
    fileSystem.openError = [](const auto& name, int flags) {
        return name == "b.txt" && (flags & O_ACCMODE) == O_RDWR ? EIO : 0;
    };
    openWindow(fileSystem);
    markFiles({"a.txt", "b.txt", "c.txt"});
    click(form().Button7);
    // The second Ok box belongs to "b.txt"; "c.txt" gets neither box nor line.
    EXPECT_EQ(
        messages.boxes,
        (Boxes{ok(),
               ok(),
               {RecordingMessages::Kind::Error, "Tobrelk",
                "Impossible de mesurer «\u00a0b.txt\u00a0»\u00a0: erreur d'entrée/sortie."}}));
    EXPECT_EQ(processingList(), Names{"a.txt: 1"});
}

}  // namespace
}  // namespace tobrelk::testing
