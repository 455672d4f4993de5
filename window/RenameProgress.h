#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Clock.h"
#include "renaming/BatchRun.h"

class QProgressDialog;
class QWidget;

namespace tobrelk::window {

// What a long operation over files does, as its progress names it.
enum class ProgressOf { Renaming, Reading };

// Once a renaming run (or another long operation over files) has lasted half a second, shows
// how many files are done with of how many, with a button that stops it after the current
// file. Closed when it goes, so it lives no longer than the operation: a report box never
// shows above a stale count.
class RenameProgress {
  public:
    // Measures how long the operation lasts by `clock`, a monotonic one.
    RenameProgress(QWidget* window, platform::Clock clock, ProgressOf work = ProgressOf::Renaming);
    ~RenameProgress();
    RenameProgress(const RenameProgress&) = delete;
    RenameProgress& operator=(const RenameProgress&) = delete;

    // Called between two files; false once the user has asked to stop.
    bool step(std::size_t done, std::size_t total);
    // `step`, as a batch calls it between two files.
    renaming::StepCallback steps();
    // Runs `work` on a thread of its own while the window goes on repainting, and shows the
    // steps it reports as `step` does; they answer false once the user has asked to stop.
    // Returns when `work` has; what it throws is thrown again here.
    void runAside(const std::function<void(const renaming::StepCallback&)>& work);

  private:
    // Shows `done` of `total` once the operation has lasted long enough and the count shown
    // is old enough; whether it did.
    bool redraw(std::size_t done, std::size_t total);
    bool cancelled() const;
    // Whether this step reads the clock, which a fast run's steps do only every so often.
    bool clockDue();

    // Nanoseconds since the operation started.
    qint64 elapsed() const;

    QWidget* window_;
    platform::Clock clock_;
    ProgressOf work_;
    qint64 started_ = 0;
    // elapsed() when the count shown was last updated; none before the dialog shows.
    std::optional<qint64> updated_{};
    int stepsPerReading_ = 1;
    int stepsSinceReading_ = 0;
    // elapsed() at the last step that read the clock.
    qint64 lastReading_ = 0;
    std::unique_ptr<QProgressDialog> dialog_;
    // Set on the window's thread when the user asks to stop; read by work run aside.
    std::atomic<bool> stopAsked_ = false;
};

}  // namespace tobrelk::window
