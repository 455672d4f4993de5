#pragma once

#include <string>
#include <vector>

#include <QComboBox>

#include "platform/Volume.h"

namespace tobrelk::window {

// The drive box: one line per mounted volume, showing its mount point.
class TDriveComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit TDriveComboBox(QWidget* parent);

    void setVolumes(std::vector<platform::Volume> volumes);
    const std::string& mountPointAt(int row) const { return volumes_[row].mountPoint; }
    // Shows the volume that holds `path`.
    void showVolumeOf(const std::string& path);

  private:
    std::vector<platform::Volume> volumes_;
};

}  // namespace tobrelk::window
