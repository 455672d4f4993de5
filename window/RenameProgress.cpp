#include "RenameProgress.h"

#include <exception>
#include <utility>

#include <QCoreApplication>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include "ErrorReport.h"

namespace tobrelk::window {
namespace {

constexpr qint64 kShowAfterNanoseconds = 500'000'000;
// The clock is read at every step while steps are slow, and every few hundred steps once they
// take microseconds, as a run's renames do: between two readings at most a few milliseconds.
constexpr qint64 kQuickStepsNanoseconds = 2'000'000;
constexpr qint64 kSlowStepsNanoseconds = 10'000'000;
constexpr int kMostStepsPerReading = 256;
// Between updates the run goes on undisturbed: redrawing after every file of a fast run
// would cost more than the renames.
constexpr qint64 kUpdateEveryNanoseconds = 50'000'000;

// The label of `done` files of `files`. A run counts files done with, renamed or failed: how
// many were renamed only the report after it can tell.
QString countText(ProgressOf work, std::size_t done, int files) {
    const QString label =
        work == ProgressOf::Renaming
            ? QCoreApplication::translate("RenameProgress", "%L1 sur %Ln fichier(s) traité(s)",
                                          nullptr, files)
            : QCoreApplication::translate("RenameProgress", "%L1 sur %Ln fichier(s) lu(s)", nullptr,
                                          files);
    return label.arg(qulonglong{done});
}

}  // namespace

RenameProgress::RenameProgress(QWidget* window, platform::Clock clock, ProgressOf work)
    : window_(window), clock_(std::move(clock)), work_(work), started_(clock_()) {}

qint64 RenameProgress::elapsed() const {
    return clock_() - started_;
}

RenameProgress::~RenameProgress() = default;

bool RenameProgress::step(std::size_t done, std::size_t total) {
    if (clockDue() && redraw(done, total)) QCoreApplication::processEvents();
    return !cancelled();
}

bool RenameProgress::clockDue() {
    if (++stepsSinceReading_ < stepsPerReading_) return false;
    stepsSinceReading_ = 0;
    const qint64 now = elapsed();
    const qint64 between = now - lastReading_;
    lastReading_ = now;
    if (between < kQuickStepsNanoseconds && stepsPerReading_ < kMostStepsPerReading) {
        stepsPerReading_ *= 2;
    } else if (between > kSlowStepsNanoseconds && stepsPerReading_ > 1) {
        stepsPerReading_ /= 2;
    }
    return true;
}

bool RenameProgress::redraw(std::size_t done, std::size_t total) {
    if (!dialog_) {
        if (elapsed() < kShowAfterNanoseconds) return false;
        dialog_ = std::make_unique<QProgressDialog>(window_);
        dialog_->setWindowTitle(kApplicationTitle);
        dialog_->setCancelButtonText(QCoreApplication::translate("RenameProgress", "Annuler"));
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setMinimumDuration(0);
        // At once, so that work run aside stops after the file it is at, not a tick later.
        QObject::connect(dialog_.get(), &QProgressDialog::canceled, [this] { stopAsked_ = true; });
        dialog_->show();
    } else if (updated_ && elapsed() - *updated_ < kUpdateEveryNanoseconds) {
        return false;
    }
    const int files = static_cast<int>(total);
    dialog_->setMaximum(files);
    dialog_->setValue(static_cast<int>(done));
    dialog_->setLabelText(countText(work_, done, files));
    updated_ = elapsed();
    return true;
}

bool RenameProgress::cancelled() const {
    return dialog_ && dialog_->wasCanceled();
}

void RenameProgress::runAside(const std::function<void(const renaming::StepCallback&)>& work) {
    std::atomic<std::size_t> done = 0;
    std::atomic<std::size_t> total = 0;
    std::exception_ptr thrown;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work([&](std::size_t doneNow, std::size_t totalNow) {
                total = totalNow;
                done = doneNow;
                return !stopAsked_;
            });
        } catch (...) {
            thrown = std::current_exception();
        }
    }));
    bool finished = false;
    QObject::connect(worker.get(), &QThread::finished, window_, [&finished] { finished = true; });
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        redraw(done, total);
        // A cancel made without the button or its key raises no signal.
        if (cancelled()) stopAsked_ = true;
    });
    ticks.start(static_cast<int>(kUpdateEveryNanoseconds / 2'000'000));
    worker->start();
    while (!finished) {
        // Until the dialog shows, the window takes no click or key: the list must stay as the
        // work found it. Then the dialog, modal, takes them all.
        QCoreApplication::processEvents(
            QEventLoop::WaitForMoreEvents |
            (dialog_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents));
    }
    worker->wait();
    if (thrown) std::rethrow_exception(thrown);
}

renaming::StepCallback RenameProgress::steps() {
    return [this](std::size_t done, std::size_t total) { return step(done, total); };
}

}  // namespace tobrelk::window
