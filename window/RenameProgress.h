#pragma once

#include <cstddef>
#include <memory>

#include <QElapsedTimer>

#include "renaming/BatchRun.h"

class QProgressDialog;
class QWidget;

namespace tobrelk::window {

// Once a renaming run has lasted half a second, shows how many files are done with of how
// many, with a button that stops the run after the current file. Closed when it goes, so it
// lives no longer than the batch: a report box never shows above a stale count.
class RenameProgress {
  public:
    explicit RenameProgress(QWidget* window);
    ~RenameProgress();
    RenameProgress(const RenameProgress&) = delete;
    RenameProgress& operator=(const RenameProgress&) = delete;

    // Called between two files; false once the user has asked to stop.
    bool step(std::size_t done, std::size_t total);
    // `step`, as a batch calls it between two files.
    renaming::StepCallback steps();

  private:
    QWidget* window_;
    QElapsedTimer running_;
    QElapsedTimer sinceUpdate_;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace tobrelk::window
