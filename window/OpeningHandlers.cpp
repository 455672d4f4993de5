/*
 * Opens directories and files from paths, whether passed in or dropped on the window, and rereads
 * the directory shown. Both ways in go through openingFor, which sorts the paths and reports those
 * left out; then openOn changes directory, or takeFiles marks files and adds them to the
 * processing list. A drop from another directory asks before a filled list is given up, while
 * openOnPaths goes ahead without that question.
 */
#include <algorithm>
#include <optional>

#include <QByteArray>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "ErrorReport.h"
#include "UTobrelk.h"
#include "platform/ShownName.h"
#include "platform/Translation.h"
#include "processing/OpeningPaths.h"
#include "processing/Rereading.h"

namespace tobrelk::window {
namespace {

// The local paths of the dropped URLs as bytes; none unless every URL is a local file.
std::optional<std::vector<std::string>> droppedPaths(const QMimeData& data) {
    if (!data.hasUrls()) return std::nullopt;
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        // One URL that is not local refuses the whole drop, not just that URL.
        if (!url.isLocalFile()) return std::nullopt;
        // Decoded from the encoded form: the bytes of a name that is not UTF-8 survive there.
        const QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
        paths.push_back(QByteArray::fromPercentEncoding(encoded).toStdString());
    }
    return paths;
}

// Never a move: the program the files come from could then delete them.
bool acceptAsCopy(QDropEvent& event) {
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
        if (event.possibleActions() & action) {
            event.setDropAction(action);
            // acceptProposedAction would not do here: the proposed action may be the move. A
            // source that offers nothing but a move is refused below.
            event.accept();
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<processing::Opening> TFormTobrelk::openingFor(const std::vector<std::string>& paths) {
    processing::Opening opening = processing::sortPathsToOpen(fileSystem_, paths);
    if (!opening.leftOut.empty()) {
        messages_.showError(kApplicationTitle,
                            displayText(processing::leftOutMessage(opening.leftOut)));
    }
    // The paths left out are reported even when the others can be opened; an empty directory means
    // there is nothing to open.
    if (opening.directory.empty()) return std::nullopt;
    return opening;
}

void TFormTobrelk::openOnPaths(const std::vector<std::string>& paths) {
    guarded([&] {
        const auto opening = openingFor(paths);
        if (opening) openOn(opening->directory, opening->namesToMark);
    });
}

void TFormTobrelk::takeDroppedPaths(const std::vector<std::string>& paths) {
    const auto opening = openingFor(paths);
    if (!opening) return;
    if (opening->directory != DirectoryListBox1->directory()) {
        // An empty list has nothing to lose, so no question is asked; a refusal changes neither
        // directory nor list.
        if (ListBox1->count() == 0 || emptyingConfirmed(opening->directory)) {
            openOn(opening->directory, opening->namesToMark);
        }
    } else if (opening->namesToMark.empty()) {
        rereadDirectory();
    } else {
        takeFiles(opening->namesToMark);
    }
}

bool TFormTobrelk::emptyingConfirmed(const std::string& directory) {
    const std::string question =
        platform::fillIn(tr("Vider la liste et ouvrir «\u00a0%1\u00a0»\u00a0?").toStdString(),
                         {platform::escapedName(directory)});
    // The enumerators follow the order of the choices below, because ask answers with a choice's
    // place: 0 for the first.
    enum Choice { EmptyAndOpen, DoNothing };
    // Enter and Escape alike keep the list: its order may have cost the user some work.
    return messages_.ask(kApplicationTitle, displayText(question),
                         {tr("Vider et ouvrir"), tr("Ne rien faire")},
                         DefaultChoice::Last) == EmptyAndOpen;
}

void TFormTobrelk::openOn(const std::string& directory,
                          const std::vector<platform::FileName>& files) {
    // The directory comes first: takeFiles looks the names up among the files then shown.
    openDirectory(directory);
    if (!files.empty()) takeFiles(files);
}

void TFormTobrelk::takeFiles(const std::vector<platform::FileName>& files) {
    auto& shown = FileListBox1->files();
    // Worked out before the append, against the entries listed so far, so that files already there
    // are counted apart.
    processing::FilesTaken taken =
        processing::filesToTake(files, shown.names(), ListBox1->entries());
    shown.markNamed(files);
    const auto firstMarked = std::find(shown.marks().begin(), shown.marks().end(), 1);
    if (firstMarked != shown.marks().end()) {
        FileListBox1->scrollTo(shown.index(int(firstMarked - shown.marks().begin())));
    }
    forgetStoppedNumberingIfEmpty();
    const auto added = static_cast<int>(taken.names.size());
    ListBox1->items().append(std::move(taken.names));
    showProcessingCount();
    QString note = tr("%Ln fichier(s) ajouté(s) à la liste", nullptr, added);
    if (taken.alreadyListed > 0) {
        note += tr(", %Ln y était (étaient) déjà", nullptr, static_cast<int>(taken.alreadyListed));
    }
    showNote(note);
}

void TFormTobrelk::mnuActualiserClick(QObject*) {
    rereadDirectory();
}

void TFormTobrelk::rereadDirectory() {
    DirectoryListing listing = readDirectory(DirectoryListBox1->directory());
    const auto& shown = FileListBox1->files();
    // Compares the old names and marks with the files just read, so it has to come before
    // showListing, which is handed the listing by move.
    processing::KeptAcrossReread kept = processing::keepAcrossReread(
        shown.names(), shown.marks(), listing.files, ListBox1->entries());
    const auto dropped = static_cast<int>(ListBox1->entries().size() - kept.entriesKept.size());
    showListing(std::move(listing));
    FileListBox1->files().setMarks(std::move(kept.marks));
    // entriesKept serves as the order, so entries left out of it go: 5 entries with 3 kept drop 2.
    // When all are kept, the model's reset is spared.
    if (dropped > 0) {
        ListBox1->reorder(kept.entriesKept);
        showProcessingCount();
    }
    showNote(dropped > 0 ? tr("Répertoire relu\u00a0: %Ln entrée(s) retirée(s), son (leurs) "
                              "fichier(s) a (ont) disparu",
                              nullptr, dropped)
                         : tr("Répertoire relu"));
}

void TFormTobrelk::dragEnterEvent(QDragEnterEvent* event) {
    // Qt sends no drop to a widget that has not accepted the drag's entry, so the same test runs
    // here and at the drop.
    if (droppedPaths(*event->mimeData())) acceptAsCopy(*event);
}

void TFormTobrelk::dropEvent(QDropEvent* event) {
    const auto paths = droppedPaths(*event->mimeData());
    if (paths && acceptAsCopy(*event)) guarded([&] { takeDroppedPaths(*paths); });
}

}  // namespace tobrelk::window
