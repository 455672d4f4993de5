#include "DriveComboBox.h"

#include <QSignalBlocker>

#include "DriveBoxAccessible.h"
#include "ErrorReport.h"

namespace tobrelk::window {

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    describeDriveBoxesByName();
}

void TDriveComboBox::setVolumes(std::vector<platform::Volume> volumes) {
    const QSignalBlocker quiet(this);
    volumes_ = std::move(volumes);
    clear();
    for (const auto& volume : volumes_) {
        addItem(displayText(volume.mountPoint) + QStringLiteral("  [") +
                QString::fromStdString(volume.type) + ']');
    }
}

void TDriveComboBox::showVolumeOf(const std::string& path) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(platform::volumeContaining(volumes_, path));
}

}  // namespace tobrelk::window
