/*
 * Shows file names with a mark on each and lets mouse and keyboard change the marks as an extended
 * selection would. Input ends in clickRow(), which picks a marking method of the model from the
 * modifier keys and moves the anchor. The model then changes its flags and sends one dataChanged
 * for the whole list, on which the views repaint. Names, marks and program flags are parallel
 * vectors indexed by row, so they must be replaced together.
 */
#include "FileListBox.h"

#include <algorithm>
#include <optional>

#include <QKeyEvent>
#include <QMouseEvent>

#include "ErrorReport.h"
#include "processing/FileNames.h"
#include "processing/Marking.h"
#include "views/Glyphs.h"

namespace tobrelk::window {
namespace {

bool isProgram(std::string_view name) {
    std::string extension(processing::extractFileExt(name));
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which bytes above 0x7F would be where char is signed.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".exe" || extension == ".com" || extension == ".bat" || extension == ".pif";
}

}  // namespace

void FileListModel::setNames(std::vector<std::string> names) {
    // All three vectors change between the begin and end of the reset, so no view can read a row
    // while their lengths differ.
    beginResetModel();
    names_ = std::move(names);
    marks_.assign(names_.size(), 0);
    programs_.resize(names_.size());
    // Worked out once here, because data() is asked for the icon at each repaint of a row.
    std::transform(names_.begin(), names_.end(), programs_.begin(),
                   [](const std::string& name) { return isProgram(name); });
    endResetModel();
}

void FileListModel::markByExtension(std::string_view extension) {
    processing::markByExtension(names_, marks_, extension);
    marksChanged();
}

void FileListModel::markNamed(const std::vector<std::string>& names) {
    processing::markNamed(names_, marks_, names);
    marksChanged();
}

void FileListModel::setMarks(processing::Marks marks) {
    marks_ = std::move(marks);
    marksChanged();
}

void FileListModel::markAll() {
    std::fill(marks_.begin(), marks_.end(), 1);
    marksChanged();
}

void FileListModel::clearMarks() {
    std::fill(marks_.begin(), marks_.end(), 0);
    marksChanged();
}

// `row` is not checked: it must be a row of the list, as it is when it comes from a valid index.
void FileListModel::toggleMark(int row) {
    char& mark = marks_[static_cast<std::size_t>(row)];
    mark = mark ? 0 : 1;
    marksChanged();
}

void FileListModel::markRange(int from, int to) {
    const auto [first, last] = std::minmax(from, to);
    // std::fill stops before its end, hence the + 1: from 5 to 2 gives first 2 and last 5, and
    // marks the four rows 2, 3, 4 and 5.
    std::fill(marks_.begin() + first, marks_.begin() + last + 1, 1);
    marksChanged();
}

void FileListModel::markOnly(int from, int to) {
    const auto [first, last] = std::minmax(from, to);
    std::fill(marks_.begin(), marks_.end(), 0);
    std::fill(marks_.begin() + first, marks_.begin() + last + 1, 1);
    marksChanged();
}

// The flags are no role of the data: views ask isMarked(), and repaint on this signal.
void FileListModel::marksChanged() {
    // An empty list has no first or last row to build the signal's range from.
    if (!names_.empty()) emit dataChanged(index(0), index(rowCount() - 1));
}

int FileListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto row = static_cast<std::size_t>(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return displayName(names_[row]);
        case Qt::DecorationRole:
            return programs_[row] ? programGlyph() : fileGlyph();
        default:
            return {};
    }
}

TFileListBox::TFileListBox(FileListModel& files, QWidget* parent)
    : UniformListView(parent), files_(files) {
    setModel(&files_);
    // Qt's own selection is switched off, as it would be a second selection beside the model's
    // marks.
    setSelectionMode(QAbstractItemView::NoSelection);
}

void TFileListBox::setNames(std::vector<std::string> names) {
    files_.setNames(std::move(names));
    // The old anchor may lie beyond the new names, and a Shift+click would then mark past the end
    // of the flags.
    anchor_ = 0;
}

// Shift extends from the anchor and leaves it in place; other clicks move it to `row`. After a
// click on row 3, Shift+click on 7 marks 3 to 7, and a further Shift+click on 1 marks 1 to 3. With
// Ctrl as well, the range is added to the marks already there.
void TFileListBox::clickRow(int row, Qt::KeyboardModifiers modifiers) {
    const bool control = modifiers & Qt::ControlModifier;
    if (modifiers & Qt::ShiftModifier) {
        if (control) {
            files_.markRange(anchor_, row);
        } else {
            files_.markOnly(anchor_, row);
        }
    } else if (control) {
        files_.toggleMark(row);
        anchor_ = row;
    } else {
        files_.markOnly(row, row);
        anchor_ = row;
    }
}

void TFileListBox::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !index.isValid()) {
        UniformListView::mousePressEvent(event);
        return;
    }
    // The current row follows the click, so that the arrow keys go on from there.
    setCurrentIndex(index);
    clickRow(index.row(), event->modifiers());
}

// With Ctrl held, the two clicks toggle the row twice and leave its mark as it was before.
void TFileListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second click selects as a single click does before the double-click is handled.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton) emit doubleClickedList();
}

std::optional<QAbstractItemView::CursorAction> TFileListBox::cursorActionFor(int key) {
    switch (key) {
        case Qt::Key_Up:
            return QAbstractItemView::MoveUp;
        case Qt::Key_Down:
            return QAbstractItemView::MoveDown;
        case Qt::Key_Home:
            return QAbstractItemView::MoveHome;
        case Qt::Key_End:
            return QAbstractItemView::MoveEnd;
        case Qt::Key_PageUp:
            return QAbstractItemView::MovePageUp;
        case Qt::Key_PageDown:
            return QAbstractItemView::MovePageDown;
        default:
            return std::nullopt;
    }
}

void TFileListBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll)) {
        files_.markAll();
        return;
    }
    // -1 when there is no current row, which Space must not pass on to clickRow().
    const int current = currentIndex().row();
    if (event->key() == Qt::Key_Space && current >= 0) {
        // Shift is dropped, so Space acts on the current row alone: it marks only that row, or
        // toggles it with Ctrl.
        clickRow(current, event->modifiers() & ~Qt::ShiftModifier);
        return;
    }
    const auto action = cursorActionFor(event->key());
    if (!action) {
        UniformListView::keyPressEvent(event);
        return;
    }
    const QModelIndex next = moveCursor(*action, event->modifiers());
    if (!next.isValid()) return;
    // NoUpdate moves the current row without touching the selection model, since marking is left
    // to clickRow() below.
    selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
    scrollTo(next);
    // Ctrl moves without marking, as in any extended-selection list.
    if (event->modifiers() & Qt::ShiftModifier) {
        clickRow(next.row(), event->modifiers());
    } else if (!(event->modifiers() & Qt::ControlModifier)) {
        clickRow(next.row(), Qt::NoModifier);
    }
}

}  // namespace tobrelk::window
