#include <memory>
#include <string>
#include <vector>

#include <QTest>

#include "FuseMount.h"
#include "HostileTest.h"

namespace tobrelk::testing {
namespace {

// The window on a FAT card mounted through FUSE, as cameras' cards often are: the file system
// knows neither the no-replace flag nor hard links, and one name in any case is one name.
class FatCardTest : public HostileTest {
  protected:
    void SetUp() override {
        if (const auto reason = fatUnavailable(); !reason.empty()) GTEST_SKIP() << reason;
        shown = "card";
        directory.makeDirectory(shown);
        mount = mountFatImage(images.pathOf("card.img"), directory.pathOf(shown));
        ASSERT_TRUE(mount && mount->mounted());
    }

    TempDirectory images;
    std::unique_ptr<FuseMount> mount;
};

// A numeric renaming whose new names go round in a circle and in a chain, and one new name
// held by a file of another case outside the batch.
TEST_F(FatCardTest, RenamesABatchWithoutReplacingAnyFile) {
    createFiles({"1.jpg", "2.jpg", "3.jpg", "4.jpg", "IMG_7.jpg", "5.JPG"}, shown);
    openWindow();
    openDirectory(directory.pathOf(shown));
    fillInOrder({"2.jpg", "3.jpg", "1.jpg", "IMG_7.jpg", "4.jpg"});
    remember();
    run({Renaming::Numeric, "1"});
    const Renames intended{{"2.jpg", "1.jpg"},
                           {"3.jpg", "2.jpg"},
                           {"1.jpg", "3.jpg"},
                           {"IMG_7.jpg", "4.jpg"},
                           {"4.jpg", "5.jpg"}};
    expectSafeRenaming(intended, true);
    // "5.JPG" holds the name 5.jpg, and 4.jpg, staying, holds its own.
    EXPECT_EQ(notRenamed(intended), (Names{"IMG_7.jpg", "4.jpg"}));
}

// The card lists every file with one inode number: Ctrl+Z knows the files of a circle by name
// and size, says that it could not check their identity, and gives each its old name back.
TEST_F(FatCardTest, UndoSaysItCouldNotCheckIdentity) {
    createFiles({"1.jpg", "22.jpg", "333.jpg"}, shown);
    openWindow();
    openDirectory(directory.pathOf(shown));
    fillInOrder({"22.jpg", "333.jpg", "1.jpg"});
    remember();
    run({Renaming::Numeric, "1"});
    ASSERT_EQ(directory.read(shown + "/1.jpg"), "22.jpg");
    messages.boxes.clear();
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    form().FileListBox1->setFocus();
    QTest::keyClick(form().FileListBox1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(messages.boxes,
              (std::vector<RecordingMessages::Box>{
                  {RecordingMessages::Kind::Message, "Tobrelk",
                   "Ce système de fichiers ne permet pas de vérifier l'identité des "
                   "fichiers\u00a0: ils sont reconnus à leur nom et à leur taille."}}));
    expectNothingLost();
    for (const std::string name : {"1.jpg", "22.jpg", "333.jpg"}) {
        EXPECT_EQ(directory.read(shown + "/" + name), name);
    }
}

}  // namespace
}  // namespace tobrelk::testing
