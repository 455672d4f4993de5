#include "RenameProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "ErrorReport.h"

namespace tobrelk::window {
namespace {

constexpr qint64 kShowAfterMilliseconds = 500;
// Between updates the run goes on undisturbed: redrawing after every file of a fast run
// would cost more than the renames.
constexpr qint64 kUpdateEveryMilliseconds = 50;

}  // namespace

RenameProgress::RenameProgress(QWidget* window) : window_(window) {
    running_.start();
}

RenameProgress::~RenameProgress() = default;

bool RenameProgress::step(std::size_t done, std::size_t total) {
    if (!dialog_) {
        if (running_.elapsed() < kShowAfterMilliseconds) return true;
        dialog_ = std::make_unique<QProgressDialog>(window_);
        dialog_->setWindowTitle(kApplicationTitle);
        dialog_->setCancelButtonText(QCoreApplication::translate("RenameProgress", "Annuler"));
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setMinimumDuration(0);
        dialog_->show();
    } else if (sinceUpdate_.isValid() && sinceUpdate_.elapsed() < kUpdateEveryMilliseconds) {
        return !dialog_->wasCanceled();
    }
    const int files = static_cast<int>(total);
    dialog_->setMaximum(files);
    dialog_->setValue(static_cast<int>(done));
    // Files done with, renamed or failed: how many were renamed only the report after the run
    // can tell.
    dialog_->setLabelText(QCoreApplication::translate(
                              "RenameProgress", "%1 sur %n fichier(s) traité(s)", nullptr, files)
                              .arg(done));
    QCoreApplication::processEvents();
    sinceUpdate_.restart();
    return !dialog_->wasCanceled();
}

renaming::StepCallback RenameProgress::steps() {
    return [this](std::size_t done, std::size_t total) { return step(done, total); };
}

}  // namespace tobrelk::window
