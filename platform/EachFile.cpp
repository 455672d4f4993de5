#include "EachFile.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include <fcntl.h>

#include "Descriptor.h"
#include "ErrorText.h"

namespace tobrelk::platform {
namespace {

constexpr unsigned kMostReaders = 8;
// How often the reading tells its progress.
constexpr std::chrono::milliseconds kProgressEvery{50};

}  // namespace

bool readEachFile(const std::string& directory, std::size_t count, const FileReader& read,
                  const ReadProgress& progress) {
    const Descriptor opened(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.get() < 0) {
        fail(QT_TRANSLATE_NOOP("FileSystem", "Impossible de lire le répertoire"), directory, errno,
             Subject::Directory);
    }
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable allRead;
    std::size_t done = 0;
    // Each reader takes the next file until none is left, or until its thread is asked to stop,
    // as it is when the threads are let go.
    const auto readFiles = [&](const std::stop_token& stop) {
        const StopAsked stopAsked = [&stop] { return stop.stop_requested(); };
        for (std::size_t i = 0; !stop.stop_requested() && (i = next++) < count;) {
            read(opened.get(), i, stopAsked);
            const std::lock_guard lock(mutex);
            if (++done == count) allRead.notify_one();
        }
    };
    std::vector<std::jthread> readers;
    const auto threads = std::min<std::size_t>(
        std::clamp(std::thread::hardware_concurrency(), 1U, kMostReaders), count);
    while (readers.size() < threads) readers.emplace_back(readFiles);
    std::unique_lock lock(mutex);
    for (std::size_t reported = 0; reported < count;) {
        allRead.wait_for(lock, kProgressEvery, [&] { return done == count; });
        reported = done;
        lock.unlock();
        if (!progress(reported, count)) return false;
        lock.lock();
    }
    return true;
}

}  // namespace tobrelk::platform
