/*
 * Describes the drive box to assistive technology as a combo box with a value, a drop-down list as
 * its child, an expanded state and an action that opens it. Whatever it does not answer goes to
 * Qt's general widget interface. A factory registered with Qt makes one such interface for a drive
 * box.
 */
#include "DriveBoxAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

#include "DriveComboBox.h"

namespace tobrelk::window {
namespace {

class DriveBoxAccessible : public QAccessibleWidget {
  public:
    explicit DriveBoxAccessible(TDriveComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        // Only the value is answered here; the name comes from the base class, which reads the
        // widget's accessible name.
        if (kind == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // Its one child is the list that drops down.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    // Must agree with child(): the list is 0, and anything else, null included, is -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == box()->view() ? 0 : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction()) {
            box()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    // The cast holds because the constructor accepts only a drive box.
    TDriveComboBox* box() const { return static_cast<TDriveComboBox*>(widget()); }
};

// Null for other objects lets Qt go on to its other factories.
QAccessibleInterface* driveBoxInterface(const QString&, QObject* object) {
    auto* box = qobject_cast<TDriveComboBox*>(object);
    return box != nullptr ? new DriveBoxAccessible(box) : nullptr;
}

}  // namespace

void describeDriveBoxesByName() {
    // A static's initialiser runs once, so the factory is registered once however many boxes are
    // made.
    static const bool installed = [] {
        QAccessible::installFactory(driveBoxInterface);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace tobrelk::window
