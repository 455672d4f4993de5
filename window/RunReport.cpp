#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "BoxText.h"
#include "ErrorReport.h"
#include "FailureReport.h"
#include "HiddenNamesNotice.h"
#include "UTobrelk.h"
#include "platform/HeapRetention.h"
#include "platform/ShownName.h"
#include "platform/Translation.h"
#include "processing/ListAfterChange.h"
#include "renaming/NameChanges.h"

namespace tobrelk::window {

void TFormTobrelk::reportRun(RunOutcome outcome) {
    const renaming::BatchEntries entries = outcome.entries();
    const FailureReport failures = failureReport(entries, outcome.outcomes);
    const std::string hidden = hiddenNamesNotice(entries, outcome.outcomes);
    // What the file list shows of the directory it shows, once the run's changes are made to it.
    // Not for a huge run: the names would be held twice beside the run's, and the directory is
    // read again once they are gone.
    std::optional<std::vector<platform::FileName>> filesAfter;
    if (outcome.directory == DirectoryListBox1->directory() &&
        !platform::isHugeBatch(entries.size())) {
        renaming::NameChanges changes = renaming::nameChanges(entries, outcome.outcomes);
        filesAfter = processing::namesAfterChange(FileListBox1->files().names(), changes.left,
                                                  std::move(changes.came));
    }
    platform::freeNow(outcome.renames);
    platform::freeNow(outcome.outcomes);
    // The reports are shown first should the directory no longer be readable.
    std::exception_ptr readFailure;
    BoxText moved;
    try {
        moved = showRunDirectory(outcome.directory, std::move(filesAfter));
    } catch (...) {
        readFailure = std::current_exception();
    }
    if (!failures.summary.empty()) {
        messages_.showError(kApplicationTitle, displayText(failures.summary),
                            displayText(failures.details));
    }
    if (!hidden.empty()) messages_.showMessage(kApplicationTitle, displayText(hidden));
    if (!moved.text.isEmpty()) messages_.showMessage(kApplicationTitle, moved.text, moved.details);
    if (readFailure) std::rethrow_exception(readFailure);
}

BoxText TFormTobrelk::showRunDirectory(const std::string& runDirectory,
                                       std::optional<std::vector<platform::FileName>> filesAfter) {
    if (fileSystem_.leadsToCurrentDirectory(runDirectory)) {
        readFileList(std::move(filesAfter));
        return {};
    }
    std::string present;
    try {
        present = fileSystem_.currentDirectory();
    } catch (const platform::FileSystemError&) {
        // Removed: all there is to show is the directory shown, if it can be read.
        readFileList();
        return fittedText(platform::fillIn(tr("Le répertoire a été supprimé pendant le "
                                              "renommage\u00a0: «\u00a0%1\u00a0» ne mène plus à ce "
                                              "répertoire.")
                                               .toStdString(),
                                           {platform::escapedName(runDirectory)}));
    }
    showDirectory(present);
    if (present == runDirectory) return {};
    // The undo goes back to the directory the run renamed in, wherever it is now.
    runSession_.relocate(runDirectory, present);
    return fittedText(platform::fillIn(
        tr("Le répertoire a été déplacé pendant le renommage. Les fichiers renommés sont dans "
           "«\u00a0%1\u00a0», qui est maintenant affiché\u00a0; «\u00a0%2\u00a0» ne mène plus à ce "
           "répertoire.")
            .toStdString(),
        {platform::escapedName(present), platform::escapedName(runDirectory)}));
}

}  // namespace tobrelk::window
