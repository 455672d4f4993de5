/*
 * Presents a UniformListView to assistive technology as a list whose children are its rows. A
 * factory registered with QAccessible makes the list interface for such a view, and that interface
 * makes an entry when a row is first asked for and remembers its id. Entries store only the view
 * and a row number; they read text, place and state from the view and its model at each call, so
 * they follow changes in the list.
 */
#include "UniformListAccessible.h"

#include <map>

#include <QAccessibleWidget>
#include <QPointer>

#include "UniformListView.h"

namespace tobrelk::window {
namespace {

// One entry, known by its row; it stays valid while the list has that row.
class EntryAccessible : public QAccessibleInterface {
  public:
    EntryAccessible(UniformListView* view, int row) : view_(view), row_(row) {}

    // The guarded pointer turns null once the view is destroyed. An entry stands for a position,
    // not for an item: after rows are inserted above, the same entry reports whatever now sits at
    // its row.
    bool isValid() const override { return view_ && row_ < view_->model()->rowCount(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name) return {};
        return view_->model()->index(row_, 0).data(Qt::AccessibleTextRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect local = view_->visualRect(view_->model()->index(row_, 0));
        return {view_->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = view_->isRowSelected(row_);
        state.focused = view_->hasFocus() && view_->currentIndex().row() == row_;
        // A row that is only partly in sight still counts as on screen.
        state.offscreen = !view_->viewport()->rect().intersects(
            view_->visualRect(view_->model()->index(row_, 0)));
        return state;
    }

  private:
    QPointer<UniformListView> view_;
    int row_;
};

class UniformListAccessible : public QAccessibleWidget {
  public:
    explicit UniformListAccessible(UniformListView* view)
        : QAccessibleWidget(view, QAccessible::List) {}

    ~UniformListAccessible() override {
        // Registration hands the entries to QAccessible, so they are released through their ids
        // and not deleted directly.
        for (const auto& [row, id] : entries_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return view()->model()->rowCount(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        auto found = entries_.find(index);
        if (found == entries_.end()) {
            auto* entry = new EntryAccessible(view(), index);
            // Each row is registered once and its id reused, so asking again gives the same
            // interface; indexOfChild depends on this when it compares pointers.
            found = entries_.emplace(index, QAccessible::registerAccessibleInterface(entry)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [row, id] : entries_) {
            if (QAccessible::accessibleInterface(id) == child) return row;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // Assistive technology passes screen coordinates, while indexAt expects viewport ones. A
        // point below the last row gives no child.
        const QPoint point = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = view()->indexAt(point);
        return index.isValid() ? child(index.row()) : nullptr;
    }

  private:
    UniformListView* view() const { return static_cast<UniformListView*>(widget()); }

    // Entries are made when asked for; rows no longer in the list answer as invalid.
    mutable std::map<int, QAccessible::Id> entries_;
};

QAccessibleInterface* uniformListInterface(const QString&, QObject* object) {
    // Qt also offers objects of other classes to the factory; a null answer lets it look elsewhere
    // for an interface.
    auto* view = qobject_cast<UniformListView*>(object);
    return view != nullptr ? new UniformListAccessible(view) : nullptr;
}

}  // namespace

void describeUniformListsAccessibly() {
    // The initializer of a local static runs once, so every view's constructor can call this
    // without installing the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(uniformListInterface);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace tobrelk::window
