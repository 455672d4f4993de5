/*
 * Finds the volume holding a path by comparing text alone.
 */
#include "Volume.h"

namespace tobrelk::platform {

int volumeContaining(const std::vector<Volume>& volumes, const std::string& path) {
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        const std::string& mountPoint = volumes[i].mountPoint;
        // The added "/" keeps "/mnt/a" from holding "/mnt/ab"; the root is tested apart, as adding
        // one would give "//".
        const bool holds =
            mountPoint == "/" || path == mountPoint || path.starts_with(mountPoint + "/");
        if (holds && (best < 0 || mountPoint.size() > bestLength)) {
            best = static_cast<int>(i);
            bestLength = mountPoint.size();
        }
    }
    return best;
}

}  // namespace tobrelk::platform
