#include <QCoreApplication>

#include "ErrorReport.h"
#include "UTobrelk.h"
#include "processing/SizeReport.h"

namespace tobrelk::window {
namespace {

// The size report's findings as the window shows them.
class WindowSizeReport : public processing::SizeReportOutput {
  public:
    WindowSizeReport(TListBox& list, UserMessages& messages) : list_(list), messages_(messages) {}

    void appendLine(const std::string& line) override { list_.items().append({line}); }
    void showError(const std::string& text) override {
        messages_.showError(QCoreApplication::translate("SizeReport", "Erreur"), displayText(text));
    }
    void showOk() override {
        messages_.showMessage(kApplicationTitle, QCoreApplication::translate("SizeReport", "Ok"));
    }

  private:
    TListBox& list_;
    UserMessages& messages_;
};

}  // namespace

void TFormTobrelk::Button7Click(QObject*) {
    // Copies: the boxes run event loops of their own while the report goes down the list.
    const auto names = FileListBox1->files().names();
    const auto marks = FileListBox1->files().marks();
    WindowSizeReport report(*ListBox1, messages_);
    processing::reportSizes(names, marks, fileSystem_, report);
}

}  // namespace tobrelk::window
