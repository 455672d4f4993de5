#pragma once

#include <vector>

#include <QDialog>

#include "platform/FileSystem.h"
#include "renaming/RenameList.h"
#include "renaming/RunPreview.h"

class QLabel;
class QPushButton;
class QTableView;

namespace tobrelk::window {

class PreviewModel;

// Shows what a run will do to each entry before anything is touched. It renames nothing
// itself: "Renommer" closes it accepted, and the run follows once it is gone.
class PreviewDialog : public QDialog {
    Q_OBJECT
  public:
    // `notNumbered`: the entries after those of `renames`, which the numbers do not reach.
    PreviewDialog(renaming::RenameList renames, std::vector<platform::FileName> notNumbered,
                  renaming::RunPreview preview, QWidget* parent);

    QLabel* summary;
    QTableView* table;
    QPushButton* renameButton;
    QPushButton* closeButton;

  private:
    PreviewModel* model_;
};

}  // namespace tobrelk::window
