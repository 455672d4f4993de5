#pragma once

#include <string>
#include <vector>

#include <QComboBox>

#include "platform/Volume.h"

namespace tobrelk::window {

// The drive box: one line per mounted volume, showing its mount point. Choosing the volume
// already shown changes nothing, so that it does not re-open the directory.
class TDriveComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit TDriveComboBox(QWidget* parent);

    void setVolumes(std::vector<platform::Volume> volumes);
    const std::string& mountPointAt(int row) const { return volumes_[row].mountPoint; }
    // Shows the volume that holds `path`.
    void showVolumeOf(const std::string& path);

  signals:
    // The user chose a volume other than the one shown.
    void volumeChosen(int row);

  private:
    std::vector<platform::Volume> volumes_;
    int shownRow_ = -1;
};

}  // namespace tobrelk::window
