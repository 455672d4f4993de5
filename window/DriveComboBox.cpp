/*
 * Lists the mounted volumes and reports when the user picks another one. `shownRow_` follows
 * showVolumeOf, not the user's choice, so the owner has to call that once the directory has
 * changed.
 */
#include "DriveComboBox.h"

#include <QSignalBlocker>

#include "DriveBoxAccessible.h"
#include "ErrorReport.h"

namespace tobrelk::window {

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    describeDriveBoxesByName();
    // `activated` comes from the user's choice, not from setCurrentIndex.
    connect(this, &QComboBox::activated, this, [this](int row) {
        if (row != shownRow_) emit volumeChosen(row);
    });
}

void TDriveComboBox::setVolumes(std::vector<platform::Volume> volumes) {
    const QSignalBlocker quiet(this);
    volumes_ = std::move(volumes);
    // Old row numbers mean nothing in the new list. Until showVolumeOf is called, any choice
    // counts as a new one.
    shownRow_ = -1;
    clear();
    for (const auto& volume : volumes_) {
        // A chroot's root is listed without the type the kernel does not give for it.
        const QString type =
            volume.type.empty() ? QString()
                                : QStringLiteral("  [") + QString::fromStdString(volume.type) + ']';
        addItem(displayName(volume.mountPoint) + type);
    }
}

void TDriveComboBox::showVolumeOf(const std::string& path) {
    const QSignalBlocker quiet(this);
    shownRow_ = platform::volumeContaining(volumes_, path);
    setCurrentIndex(shownRow_);
}

}  // namespace tobrelk::window
