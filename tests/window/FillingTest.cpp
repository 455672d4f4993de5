#include <QComboBox>
#include <QLineEdit>

#include "WindowTest.h"

namespace tobrelk::testing {
namespace {

using Names = std::vector<std::string>;

class FillingTest : public WindowTest {
  protected:
    void SetUp() override {
        for (const char* name : {"b.jpg", "A.jpg", "c.JPG", "notes", "archive.tar.gz", "d.txt",
                                 ".profile", "song.mp3", "tune.mp3", "x.MP3"}) {
            directory.write(name);
        }
        openWindow();
    }
};

TEST_F(FillingTest, FillsByExtensionInFileListOrderAndShowsTheCounts) {
    chooseExtension(".jpg");
    click(form().Button1);
    EXPECT_EQ(processingList(), (Names{"A.jpg", "b.jpg"}));
    EXPECT_EQ(markedFiles(), (Names{"A.jpg", "b.jpg"}));
    EXPECT_EQ(form().eNbreFichiers->text(), "2");
    EXPECT_EQ(form().eNbreChiffres->text(), "1");

    click(form().Button1);
    EXPECT_EQ(processingList(), (Names{"A.jpg", "b.jpg", "A.jpg", "b.jpg"}));
    EXPECT_EQ(form().eNbreFichiers->text(), "4");
}

}  // namespace
}  // namespace tobrelk::testing
