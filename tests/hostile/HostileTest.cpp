/*
 * Holds the checks the hostile tests share, comparing the real directory, the message boxes and
 * the window's lists. A test calls remember() before its run; the checks afterwards compare the
 * disk with that snapshot. Files are recognised by content, not by name, so each file of a test
 * needs a content of its own. Names in the snapshot are relative to the test directory, and pathOf
 * puts the shown subdirectory in front of bare names.
 */
#include "HostileTest.h"

#include <algorithm>

#include <QRegularExpression>

#include "window/ErrorReport.h"

namespace tobrelk::testing {
namespace {

std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Names are dropped but equal contents are kept as often as they occur, so a lost or doubled copy
// still shows.
std::vector<std::string> contentsOf(const Files& files) {
    std::vector<std::string> contents;
    for (const auto& [name, content] : files) contents.push_back(content);
    return sorted(contents);
}

QString quoted(const std::string& name) {
    return "«\u00a0" + window::displayText(name) + "\u00a0»";
}

}  // namespace

void HostileTest::remember() {
    remembered = directory.files();
}

// Compares contents as a sorted list, so renames do not matter but a lost, overwritten or extra
// file does. The contents in added are those another program wrote during the run.
void HostileTest::expectNothingLost(const std::vector<std::string>& added) {
    std::vector<std::string> expected = contentsOf(remembered);
    expected.insert(expected.end(), added.begin(), added.end());
    EXPECT_EQ(contentsOf(directory.files()), sorted(expected));
}

Names HostileTest::notRenamed(const Renames& intended) {
    const Files files = directory.files();
    Names failed;
    for (const auto& [from, to] : intended) {
        const auto before = remembered.find(pathOf(from));
        const auto after = files.find(pathOf(to));
        // Finding the new name is not enough: in a swap of 1.jpg and 2.jpg both names exist before
        // and after. The content under the new name must be what the old name held.
        const bool renamed =
            before != remembered.end() && after != files.end() && after->second == before->second;
        if (!renamed) failed.push_back(from);
    }
    return failed;
}

QString HostileTest::renamingReport() const {
    // Matches both the singular "1 fichier n'a pas été renommé" and the plural "2 fichiers n'ont
    // pas été renommés".
    static const QRegularExpression header("^\\d+ fichiers? n'(a|ont) pas été renommés?\u00a0:");
    for (const auto& box : messages.boxes) {
        // The details, when there are any, list every file the summary leaves out.
        if (box.kind == RecordingMessages::Kind::Error && header.match(box.text).hasMatch()) {
            return box.details.isEmpty() ? box.text : box.details;
        }
    }
    return {};
}

void HostileTest::expectFailuresReported(const Names& oldNames) {
    const QString report = renamingReport();
    if (oldNames.empty()) {
        EXPECT_EQ(report, QString()) << "a failure reported for a file that was renamed";
        return;
    }
    EXPECT_TRUE(report.startsWith(QString::number(oldNames.size()) + " fichier"))
        << report.toStdString();
    for (const auto& name : oldNames) {
        // The line break before and the arrow after tie the match to an old name at the start of
        // its line; the same name given as another file's new name does not count.
        EXPECT_TRUE(report.contains("\n" + quoted(name) + " → "))
            << name << " in " << report.toStdString();
    }
}

void HostileTest::expectEveryFileUnderItsOwnName(const Renames& intended, bool strict) {
    std::map<std::string, std::string> whereIs;
    for (const auto& [name, content] : directory.files()) whereIs[content] = name;
    for (const auto& [name, content] : remembered) {
        const auto found = whereIs.find(content);
        // A missing content is left to expectNothingLost, so it is not reported twice.
        if (found == whereIs.end()) continue;
        const std::string& now = found->second;
        // Both ends of one entry must match, so a file sitting under the new name meant for
        // another file is not accepted.
        const bool intendedName = std::any_of(intended.begin(), intended.end(), [&](const auto& r) {
            return pathOf(r.from) == name && pathOf(r.to) == now;
        });
        if (now == name || intendedName) continue;
        // A file under any third name fails a strict check. Otherwise it is tolerated as long as
        // the report gives that name.
        EXPECT_FALSE(strict) << name << " left as " << now;
        EXPECT_TRUE(renamingReport().contains("le nom " + quoted(now)))
            << name << " left as " << now << " unreported";
    }
}

// expectUsable comes last because it may open another directory and refills the processing list,
// while expectFileListReread needs the list as the run left it.
void HostileTest::expectSafeRenaming(const Renames& intended, bool strict,
                                     const std::vector<std::string>& added) {
    expectNothingLost(added);
    expectFailuresReported(notRenamed(intended));
    expectEveryFileUnderItsOwnName(intended, strict);
    expectFileListReread();
    expectUsable();
}

void HostileTest::expectFileListReread() {
    Names visible;
    for (const auto& [name, content] : directory.files()) {
        // With shown "card", "card/1.jpg" is cut to "1.jpg"; hidden files and files in deeper
        // directories are skipped. visible is not sorted here, so it relies on the files coming in
        // name order.
        if (name.starts_with(shown.empty() ? "" : shown + "/")) {
            const std::string bare = name.substr(shown.empty() ? 0 : shown.size() + 1);
            if (bare[0] != '.' && bare.find('/') == std::string::npos) visible.push_back(bare);
        }
    }
    EXPECT_EQ(sorted(fileList()), visible);
}

void HostileTest::expectUsable() {
    if (form().DirectoryListBox1->directory() != directory.path()) openDirectory(directory.path());
    ASSERT_EQ(form().DirectoryListBox1->directory(), directory.path());
    // Counted after the directory is open, so boxes from the tested run do not matter and only a
    // new one fails.
    const std::size_t boxes = messages.boxes.size();
    click(form().Button5);
    chooseExtension("*.*");
    click(form().Button1);
    EXPECT_EQ(processingList(), fileList());
    EXPECT_EQ(messages.boxes.size(), boxes);
}

std::string HostileTest::pathOf(const std::string& bareName) const {
    return shown.empty() ? bareName : shown + "/" + bareName;
}

}  // namespace tobrelk::testing
