#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractListModel>

#include "processing/Marking.h"
#include "views/UniformListView.h"

namespace tobrelk::window {

// The file list's entries: bare names as bytes, each with its selection flag. The flags live
// here rather than in a QItemSelectionModel so that marking thousands of scattered entries
// costs one pass, not one selection range each.
class FileListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the entries; every flag is off.
    void setNames(std::vector<std::string> names);
    const std::vector<std::string>& names() const { return names_; }
    const processing::Marks& marks() const { return marks_; }
    bool isMarked(int row) const { return marks_[static_cast<std::size_t>(row)] != 0; }

    // Each change below tells the views once, however many flags it turns.

    // Turns on the flags of the names with that extension, "*.*" standing for all of them.
    void markByExtension(std::string_view extension);
    // Turns on the flags of exactly these names, compared byte for byte.
    void markNamed(const std::vector<std::string>& names);
    // Replaces every flag: `marks` holds one per name.
    void setMarks(processing::Marks marks);
    void markAll();
    void clearMarks();
    void toggleMark(int row);
    // Turns on the flags from `from` to `to`, both included, in either order.
    void markRange(int from, int to);
    // The same, every other flag turned off.
    void markOnly(int from, int to);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    void marksChanged();

    std::vector<std::string> names_;
    processing::Marks marks_;
    std::vector<char> programs_;
};

// The file list control: extended multiple selection (click, Ctrl+click, Shift+click and the
// same with the arrow keys) kept in the model's flags. It shows a model that its owner made.
class TFileListBox : public UniformListView {
    Q_OBJECT
  public:
    TFileListBox(FileListModel& files, QWidget* parent);

    FileListModel& files() { return files_; }
    const FileListModel& files() const { return files_; }
    int count() const { return static_cast<int>(files_.names().size()); }
    bool selected(int row) const { return files_.isMarked(row); }
    bool isRowSelected(int row) const override { return selected(row); }
    void setNames(std::vector<std::string> names);

  signals:
    // Any double-click on the list, after its clicks have changed the selection.
    void doubleClickedList();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void clickRow(int row, Qt::KeyboardModifiers modifiers);
    static std::optional<CursorAction> cursorActionFor(int key);

    FileListModel& files_;
    int anchor_ = 0;
};

}  // namespace tobrelk::window
