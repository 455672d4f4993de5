#pragma once

#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QListView>

namespace tobrelk::window {

// The directory list's lines: the path from "/" down to the chosen directory, then the chosen
// directory's subdirectories.
class DirectoryListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    static constexpr int kLevelRole = Qt::UserRole + 1;

    // `subdirectories` are bare names, already in display order.
    void setDirectory(const std::string& directory, std::vector<std::string> subdirectories);
    const std::string& directory() const { return directory_; }
    // The full path a line stands for.
    std::string pathAt(int row) const;
    // Row of the chosen directory itself.
    int currentRow() const { return static_cast<int>(ancestors_.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    std::string directory_;
    std::vector<std::string> ancestors_;  // "/" first, up to the chosen directory's parent
    std::vector<std::string> subdirectories_;
};

// The directory list control. A double-click opens the line under the pointer; Space opens the
// highlighted line, for those who work from the keyboard (Enter belongs to the default button).
// Opening the chosen directory's own line asks to read it again. It shows a model that its
// owner made.
class TDirectoryListBox : public QListView {
    Q_OBJECT
  public:
    TDirectoryListBox(DirectoryListModel& lines, QWidget* parent);

    void setDirectory(const std::string& directory, std::vector<std::string> subdirectories);
    const std::string& directory() const { return model_.directory(); }
    const DirectoryListModel& lines() const { return model_; }

  signals:
    // The user asked to open the directory of a line other than the chosen one.
    void openRequested(int row);
    // The user opened the chosen directory's own line.
    void rereadRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void requestOpen(int row);

    DirectoryListModel& model_;
};

}  // namespace tobrelk::window
