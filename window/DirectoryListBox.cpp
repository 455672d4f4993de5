/*
 * Shows the path from "/" to the chosen directory, then its subdirectories, as a flat list drawn
 * like a tree. The model finds what a line stands for from its row alone: ancestors first, then
 * the chosen directory, then the subdirectories. It also gives each line's level, which the
 * delegate turns into an indent. The view fills the model, highlights the chosen directory, and
 * turns a double-click or Space into a request for its owner, without changing directory itself.
 */
#include "DirectoryListBox.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

#include "ErrorReport.h"
#include "views/Glyphs.h"

namespace tobrelk::window {
namespace {

constexpr int kIndentPerLevel = 8;

// Indents each line by its depth below "/", as a tree would.
class IndentingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The option is constant, so a copy is moved. Only the left edge shifts: a line at level 3
        // starts 24 pixels further right and still ends at the same place.
        QStyleOptionViewItem indented(option);
        indented.rect.adjust(index.data(DirectoryListModel::kLevelRole).toInt() * kIndentPerLevel,
                             0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

// "/home/ana" gives "/home"; "/home" has its only slash at 0 and gives "/" rather than an empty
// path.
std::string parentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

// "/" already ends in a slash, and adding another would give "//home".
std::string childOf(const std::string& directory, const std::string& name) {
    return directory == "/" ? "/" + name : directory + "/" + name;
}

std::string lastComponent(const std::string& path) {
    return path == "/" ? path : path.substr(path.find_last_of('/') + 1);
}

}  // namespace

void DirectoryListModel::setDirectory(const std::string& directory,
                                      std::vector<std::string> subdirectories) {
    beginResetModel();
    directory_ = directory;
    ancestors_.clear();
    // `directory` must be an absolute path, as the loop ends only on reaching "/". From
    // "/home/ana" it inserts "/home", then "/" before it; "/" itself has no ancestors.
    for (std::string path = directory; path != "/";) {
        path = parentOf(path);
        ancestors_.insert(ancestors_.begin(), path);
    }
    subdirectories_ = std::move(subdirectories);
    endResetModel();
}

// With "/home/ana" chosen there are two ancestors: rows 0 and 1 are "/" and "/home", row 2 is the
// directory itself, and row 3 is `subdirectories_[0]`.
std::string DirectoryListModel::pathAt(int row) const {
    const auto index = static_cast<std::size_t>(row);
    if (index < ancestors_.size()) return ancestors_[index];
    if (index == ancestors_.size()) return directory_;
    return childOf(directory_, subdirectories_[index - ancestors_.size() - 1]);
}

int DirectoryListModel::rowCount(const QModelIndex& parent) const {
    // Before the first setDirectory there is no chosen directory, and its line must not be
    // counted.
    if (parent.isValid() || directory_.empty()) return 0;
    return static_cast<int>(ancestors_.size() + 1 + subdirectories_.size());
}

QVariant DirectoryListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const int row = index.row();
    const int current = currentRow();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return row > current ? displayName(subdirectories_[row - current - 1])
                                 : displayName(lastComponent(pathAt(row)));
        case Qt::DecorationRole:
            if (row < current) return openFolderGlyph();
            return row == current ? currentFolderGlyph() : closedFolderGlyph();
        case kLevelRole:
            // Subdirectories all sit one level below the chosen directory. If that is row 2, rows
            // 0 to 2 have levels 0 to 2, and every later row has level 3.
            return std::min(row, current + 1);
        default:
            return {};
    }
}

TDirectoryListBox::TDirectoryListBox(DirectoryListModel& lines, QWidget* parent)
    : QListView(parent), model_(lines) {
    setModel(&model_);
    setItemDelegate(new IndentingDelegate(this));
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { requestOpen(index.row()); });
}

// With no line highlighted the row is -1, which matches neither case, so nothing is asked for.
void TDirectoryListBox::requestOpen(int row) {
    if (row == model_.currentRow()) {
        emit rereadRequested();
    } else if (row >= 0) {
        emit openRequested(row);
    }
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        requestOpen(currentIndex().row());
        // The view has its own use for Space, which must not run as well.
        return;
    }
    QListView::keyPressEvent(event);
}

void TDirectoryListBox::setDirectory(const std::string& directory,
                                     std::vector<std::string> subdirectories) {
    model_.setDirectory(directory, std::move(subdirectories));
    // The reset dropped the highlight, and the chosen row moves with the depth of the path, so
    // both are set again once the model is filled.
    const QModelIndex current = model_.index(model_.currentRow());
    setCurrentIndex(current);
    scrollTo(current);
}

}  // namespace tobrelk::window
