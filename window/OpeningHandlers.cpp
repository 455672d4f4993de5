#include <algorithm>
#include <optional>

#include <QByteArray>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "ErrorReport.h"
#include "UTobrelk.h"
#include "processing/OpeningPaths.h"
#include "processing/Rereading.h"

namespace tobrelk::window {
namespace {

// The local paths of the dropped URLs as bytes; none unless every URL is a local file.
std::optional<std::vector<std::string>> droppedPaths(const QMimeData& data) {
    if (!data.hasUrls()) return std::nullopt;
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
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
            event.accept();
            return true;
        }
    }
    return false;
}

}  // namespace

void TFormTobrelk::openOnPaths(const std::vector<std::string>& paths) {
    guarded([&] {
        const processing::Opening opening = processing::sortPathsToOpen(fileSystem_, paths);
        if (!opening.leftOut.empty()) {
            messages_.showError(kApplicationTitle,
                                displayText(processing::leftOutMessage(opening.leftOut)));
        } else if (!opening.directory.empty()) {
            openOn(opening.directory, opening.namesToMark);
        }
    });
}

void TFormTobrelk::openOn(const std::string& directory,
                          const std::vector<platform::FileName>& namesToMark) {
    openDirectory(directory);
    auto& files = FileListBox1->files();
    files.markNamed(namesToMark);
    const auto firstMarked = std::find(files.marks().begin(), files.marks().end(), 1);
    if (firstMarked != files.marks().end()) {
        FileListBox1->scrollTo(files.index(int(firstMarked - files.marks().begin())));
    }
}

void TFormTobrelk::mnuActualiserClick(QObject*) {
    rereadDirectory();
}

void TFormTobrelk::rereadDirectory() {
    DirectoryListing listing = readDirectory(DirectoryListBox1->directory());
    const auto& shown = FileListBox1->files();
    processing::KeptAcrossReread kept = processing::keepAcrossReread(
        shown.names(), shown.marks(), listing.files, ListBox1->entries());
    const auto dropped = static_cast<int>(ListBox1->entries().size() - kept.entriesKept.size());
    showListing(std::move(listing));
    FileListBox1->files().setMarks(std::move(kept.marks));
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
    if (droppedPaths(*event->mimeData())) acceptAsCopy(*event);
}

void TFormTobrelk::dropEvent(QDropEvent* event) {
    const auto paths = droppedPaths(*event->mimeData());
    if (paths && acceptAsCopy(*event)) openOnPaths(*paths);
}

}  // namespace tobrelk::window
