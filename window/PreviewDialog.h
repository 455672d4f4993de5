#pragma once

#include <QDialog>
#include <vector>

#include "platform/FileSystem.h"
#include "renaming/Rename.h"
#include "renaming/RunPreview.h"

class QLabel;
class QPushButton;
class QTableView;

namespace tobrelk::window {

class PreviewModel;

// Shows what a run will do to each entry before anything is touched. It renames nothing
// itself: "Renommer" asks for the run with renameRequested, then the dialog closes.
class PreviewDialog : public QDialog {
    Q_OBJECT
  public:
    // `notNumbered`: the entries after those of `renames`, which the numbers do not reach.
    PreviewDialog(std::vector<renaming::Rename> renames,
                  std::vector<platform::FileName> notNumbered, renaming::RunPreview preview,
                  QWidget* parent);

    QLabel* summary;
    QTableView* table;
    QPushButton* renameButton;
    QPushButton* closeButton;

  signals:
    void renameRequested();

  private:
    PreviewModel* model_;
};

}  // namespace tobrelk::window
