#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QWidget>

#include "BoxText.h"
#include "DirectoryListBox.h"
#include "DriveComboBox.h"
#include "FileListBox.h"
#include "Language.h"
#include "ListBox.h"
#include "RunSession.h"
#include "SpinEdit.h"
#include "UserMessages.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "processing/OpeningPaths.h"
#include "renaming/BatchRun.h"
#include "renaming/Run.h"
#include "renaming/rules/Fields.h"

class QAction;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace tobrelk::window {

// The program's one window. Its controls hold the whole state; its handlers read them, call
// the processing, renaming and history logic, and write them back.
class TFormTobrelk : public QWidget, private RunWindow {
    Q_OBJECT
  public:
    // Lists the process's current directory; raises no change event while being built. Shows
    // its texts in `language`, or else in the one last chosen in the window.
    TFormTobrelk(platform::FileSystem& fileSystem, UserMessages& messages,
                 std::optional<Language> language = std::nullopt, QWidget* parent = nullptr);

    void centreOnScreen();
    // Opens the window where paths given on the command line point: on a directory, or on the
    // directory of files with exactly those files in the processing list (OpeningHandlers.cpp).
    // When that cannot be done, one box says which paths were left out and why, and the window
    // stays as it is.
    void openOnPaths(const std::vector<std::string>& paths);
    // Takes up what the journals of earlier runs hold: asks what to do with each run an
    // interruption left unfinished, and offers the undo of the last finished one.
    void takeUpJournals();
    // The monotonic clock the progress of long operations goes by, which tests set.
    void setProgressClock(platform::Clock clock) { progressClock_ = std::move(clock); }

    // The controls, from the top left, each with its label, followed by the handlers of its
    // events and the file that holds them. Every handler runs inside guarded() (UTobrelk.cpp).

    // The status bar: the version, and a note on the processing list's last change (how many
    // files an opening or a re-read took or dropped, how many a sort by date taken found
    // undated), which goes at the list's next change.
    QStatusBar* StatusBar1;
    // The frame of the whole window, and the banner above the lists (Banner.cpp).
    QFrame* Panel1;
    QFrame* Panel5;
    QLabel* Image1;

    // The left half: "Choix du répertoire contenant les Fichiers à Renommer".
    QFrame* Panel3;
    QFrame* Panel4;
    QLabel* Label5;
    // The volumes; choosing one opens the directory last shown there (chooseDrive, UTobrelk.cpp).
    TDriveComboBox* DriveComboBox1;
    // The directory list; opening a line lists it (openDirectory, UTobrelk.cpp), then empties the
    // processing list (EditingHandlers.cpp). Opening the line of the directory shown re-reads it
    // as F5 does (mnuActualiserClick).
    TDirectoryListBox* DirectoryListBox1;
    void DirectoryListBox1Change(QObject* Sender);
    // The file list; a double-click marks its .mp3 files and adds the marked ones to the
    // processing list (FillingHandlers.cpp).
    TFileListBox* FileListBox1;
    void Button8Click(QObject* Sender);

    // The column "Traitement", right of the processing list.
    QFrame* Panel6;
    QFrame* Panel7;
    QFrame* Panel8;
    QLabel* Label7;
    // "Extension des Fichiers à Traiter :"; a change clears the file list's marks
    // (FillingHandlers.cpp).
    QLabel* Label6;
    QComboBox* CBoxExtension;
    void CBoxExtensionChange(QObject* Sender);
    // "Remplir la Boite de Selection": adds the files of that extension to the processing list
    // (FillingHandlers.cpp).
    QPushButton* Button1;
    void Button1Click(QObject* Sender);
    // "Supprimer Une Ligne" (EditingHandlers.cpp).
    QPushButton* Button6;
    void Button6Click(QObject* Sender);
    // "Vider la Sélection" (EditingHandlers.cpp).
    QPushButton* Button5;
    void Button5Click(QObject* Sender);
    // "Tri Numérique": sorts the processing list by the numbers in its names
    // (EditingHandlers.cpp).
    QPushButton* Button4;
    void Button4Click(QObject* Sender);
    // "Size Selected Files": the sizes of the files marked, added to the processing list
    // (SizeReportHandler.cpp).
    QPushButton* Button7;
    void Button7Click(QObject* Sender);
    // "Saisir une chaîne de caractères :" and the text to place or erase.
    QLabel* Label1;
    QLineEdit* Edit2;
    // "A Placer :", "Avant le Nom" and "Apres le Nom"; "A Effacer :" and "Effacer du Nom".
    QLabel* Label2;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLabel* Label3;
    QRadioButton* RadioButton3;
    // "Nommage Texte" (RenamingHandlers.cpp).
    QPushButton* Button2;
    void Button2Click(QObject* Sender);

    // The processing list, "Liste des Fichiers à Traiter"; a double-click deletes the entry and
    // Delete the selected ones (EditingHandlers.cpp), Alt+Up, Alt+Down and a drag move the
    // selected ones (moveSelectedEntries and dropEntries, SortingHandlers.cpp).
    QFrame* Panel9;
    QFrame* Panel10;
    QLabel* Label4;
    TListBox* ListBox1;
    void ListBox1DblClick(QObject* Sender);
    // Below it: "Nombre de Fichiers :", "Numéro de Départ :" and "Nombre de Chiffres :".
    QFrame* Panel2;
    QLabel* Label8;
    QLineEdit* eNbreFichiers;
    QLabel* NumDepart;
    TSpinEdit* spinNbreDepart;
    QLabel* Label9;
    QLineEdit* eNbreChiffres;
    // "Nommage Numérique", the default button (RenamingHandlers.cpp).
    QPushButton* Button3;
    void Button3Click(QObject* Sender);

    // The context menus' entries, in groups between separators.
    // "Aperçu du nommage numérique…" and "Aperçu du nommage texte…", in the processing list's
    // context menu, with F7 and F8 (PreviewHandlers.cpp).
    QAction* mnuApercuNumerique;
    void mnuApercuNumeriqueClick(QObject* Sender);
    QAction* mnuApercuTexte;
    void mnuApercuTexteClick(QObject* Sender);
    // "Renommer selon des règles…", in both lists' context menus after the previews, with
    // Ctrl+R: a chain of rules for the processing list, with its live preview and its presets
    // (RulesHandler.cpp, the dialog in RulesDialog.cpp).
    QAction* mnuRegles;
    void mnuReglesClick(QObject* Sender);
    // "Trier la liste", in the processing list's context menu after the previews, and its
    // entries: by name, by date taken, by album and track number, by modification date, by size,
    // and the reversed order (SortingHandlers.cpp).
    QMenu* mnuTrier;
    QAction* mnuTriNom;
    void mnuTriNomClick(QObject* Sender);
    QAction* mnuTriPriseDeVue;
    void mnuTriPriseDeVueClick(QObject* Sender);
    QAction* mnuTriAlbum;
    void mnuTriAlbumClick(QObject* Sender);
    QAction* mnuTriModification;
    void mnuTriModificationClick(QObject* Sender);
    QAction* mnuTriTaille;
    void mnuTriTailleClick(QObject* Sender);
    QAction* mnuInverser;
    void mnuInverserClick(QObject* Sender);
    // "Annuler le dernier renommage", in the context menus of both lists, with Ctrl+Z: takes
    // back the newest run not yet taken back, and at each press the one before (UndoHandler.cpp,
    // through the run session).
    QAction* mnuAnnuler;
    void mnuAnnulerClick(QObject* Sender);
    // "Rétablir le renommage annulé", right after it, with Ctrl+Shift+Z and Ctrl+Y: redoes the
    // run most recently taken back (UndoHandler.cpp, through the run session).
    QAction* mnuRetablir;
    void mnuRetablirClick(QObject* Sender);
    // "Historique des renommages…", right after it, with Ctrl+H: the runs kept, and the undo of
    // the one chosen (HistoryHandler.cpp, the dialog in HistoryDialog.cpp).
    QAction* mnuHistorique;
    void mnuHistoriqueClick(QObject* Sender);
    // "Actualiser", last in the file list's context menu, with F5: reads the directory shown
    // again, keeping the marks and the processing list but for the files gone
    // (OpeningHandlers.cpp).
    QAction* mnuActualiser;
    void mnuActualiserClick(QObject* Sender);
    // "English interface" or "Interface en français", last in the processing list's context
    // menu: switches every text of the window at once, and for the next start (UTobrelk.cpp).
    QAction* mnuLangue;
    void mnuLangueClick(QObject* Sender);

  protected:
    // Enter that the focused control left unused clicks the default button, as in a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Building the form (FormDescription.cpp; the controls' accessible names in
    // AccessibleNames.cpp).
    void createComponents();
    // Gives every control its text in the installed language, then fits the texts.
    void retranslateUi();
    void fitTexts();
    void nameControls();
    void setTabOrders();

    // Binding the handlers to their events, and what guards them (UTobrelk.cpp).
    void bindEvents();
    // Runs a handler; whatever it throws goes to the general error report.
    void guarded(const std::function<void()>& handler);
    // The general error report of a message's bytes.
    void reportError(std::string_view message) override;

    // The directory chain (UTobrelk.cpp): enters `path`, lists it in the directory and file
    // lists, then raises the directory list's change event. Leaves everything as it was on
    // failure.
    void openDirectory(const std::string& path);
    void showDirectory(const std::string& path);
    // A directory entered, as the lists show it: its absolute path, its subdirectories and
    // its files, each sorted.
    struct DirectoryListing {
        std::string directory;
        std::vector<std::string> subdirectories;
        std::vector<platform::FileName> files;
    };
    // Enters `path` and lists it, changing no control; throws when it cannot.
    DirectoryListing readDirectory(const std::string& path);
    void showListing(DirectoryListing listing);
    void chooseDrive(int row);
    // Re-reads the file list from the chosen directory; every selection flag goes off. Where the
    // listing holds exactly the names `expected`, in the lists' order, they are shown as they
    // are rather than sorted again.
    void readFileList(std::optional<std::vector<platform::FileName>> expected = std::nullopt);
    // Reads the directory shown again, keeping the marks by name and the processing list, less
    // the entries whose file left, and notes how many those were (OpeningHandlers.cpp).
    void rereadDirectory();

    // Opening on paths and taking dropped ones (OpeningHandlers.cpp). Where `paths` lead; none,
    // after the box that says why, when they cannot be opened.
    std::optional<processing::Opening> openingFor(const std::vector<std::string>& paths);
    // Files dropped from the directory shown join the processing list; the directory shown
    // dropped is read again; another directory opens, once the user agrees to empty the list.
    void takeDroppedPaths(const std::vector<std::string>& paths);
    // Opens `directory` as the user opens one, then puts the named files into the processing
    // list.
    void openOn(const std::string& directory, const std::vector<platform::FileName>& files);
    // Marks the named files and adds those the processing list lacks, in the order given, then
    // shows the count as a fill does and notes how many were added.
    void takeFiles(const std::vector<platform::FileName>& files);
    // Whether the user agrees to empty the processing list to open `directory`.
    bool emptyingConfirmed(const std::string& directory);

    // The runs the controls ask for, read without changing any control (RunRequests.cpp).
    renaming::PlannedRun plannedNumbering() const;
    renaming::PlannedRun plannedTextRun() const;
    // The run of `chain` over the processing list, in its order, `fields` giving the values of
    // the fields from files.
    renaming::PlannedRun plannedChainRun(const renaming::rules::RuleChain& chain,
                                         const renaming::rules::FieldSource* fields) const;
    // Before numbering `entries` entries: an empty digits field receives their number, any
    // other text must be an integer (RenamingHandlers.cpp).
    void consultDigitsField(std::size_t entries);
    // Throws the conversion error of a digits field that holds text other than an integer.
    void checkDigitsField() const;
    // Carries out a run through the run session; none when the run was taken back, else the
    // processing list keeps the entries the run did not reach.
    std::optional<renaming::BatchResult> performRun(const renaming::PlannedRun& run);
    // Carries out `run` as performRun does, then reports what became of its files.
    void performAndReport(renaming::PlannedRun run);
    // Runs `chain` over the processing list, unless a journal cannot hold it (RulesHandler.cpp).
    void runChain(const renaming::rules::RuleChain& chain,
                  const renaming::rules::FieldSource* fields);

    // The previews and the context menus (PreviewHandlers.cpp). Shows what the run `plan`
    // makes will do, with one listing of its directory; "Renommer" there clicks `runButton`,
    // so that the run is the one the button makes.
    void showPreview(renaming::PlannedRun (TFormTobrelk::*plan)() const, QPushButton* runButton);
    // The previews, the rules and the sorts are offered when there are entries to work on.
    void offerEntryActions();
    // Shift+F10 asks the focused control for its context menu, as the Menu key does.
    void openContextMenuOfFocus();

    // What the run session asks of the form. The report after a run (RunReport.cpp): the
    // reports are made first and the names given up, so that a million of them need not stay
    // beside the directory read again.
    void reportRun(RunOutcome outcome) override;
    // Re-reads the file list, which shows `filesAfter` when the listing holds exactly those
    // names, unless another program moved the run's directory away from `runDirectory` while
    // the run went on: then shows that directory, the current one, where it is now, and
    // returns the notice to show.
    BoxText showRunDirectory(const std::string& runDirectory,
                             std::optional<std::vector<platform::FileName>> filesAfter);
    // Ctrl+Z, the redo and the start number after an undo (UndoHandler.cpp).
    void offerUndo(bool offered) override;
    void offerRedo(bool offered) override;
    // The start number the run had before or after it, unless the user typed another since.
    void startNumberMoved(std::int32_t from, std::int32_t to) override;

    // The status bar's note, shown whole; the processing list's changes clear it (UTobrelk.cpp).
    void showNote(const QString& note, const QString& tip = {});
    void clearNote();
    // Runs `read` on a copy of the processing list's entries, off the window's thread, with the
    // progress of its steps and their Cancel (SortingHandlers.cpp). Whether the list is still the
    // one it read: a drop of files may have changed it meanwhile.
    bool readEntriesAside(const std::function<void(const std::vector<std::string>& entries,
                                                   const renaming::StepCallback& steps)>& read);

    // The processing list's count and entries (FillingHandlers.cpp, EditingHandlers.cpp).
    // Writes the processing list's entry count and its digit width into their fields.
    void showProcessingCount();
    // Before filling the processing list: a stopped numbering's width holds only for the
    // entries it left, until the list is emptied and filled anew.
    void forgetStoppedNumberingIfEmpty();
    // Deletes the processing list's selected entries, if any, makes the entry that took the
    // place of the first current and shows the new count.
    void deleteSelectedEntries();

    // The order of the processing list (SortingHandlers.cpp). Alt+Up and Alt+Down: the selected
    // entries go one place up (-1) or down (1).
    void moveSelectedEntries(int places);
    // Entries dragged within the processing list: those at `moved` go before the entry at
    // `before`.
    void dropEntries(const std::vector<std::uint32_t>& moved, std::size_t before);

    platform::FileSystem& fileSystem_;
    UserMessages& messages_;
    Language language_;
    // The status bar's first panel, which shows the version.
    QLabel* versionPanel_ = nullptr;
    // The second panel, which holds the note on the processing list's last change.
    QLabel* notePanel_ = nullptr;
    // The last directory shown on each volume, by mount point.
    std::map<std::string, std::string> lastDirectoryOnVolume_;
    // The lists' models, which the form owns and the lists show (FormDescription.cpp).
    DirectoryListModel* directoryLines_ = nullptr;
    FileListModel* fileNames_ = nullptr;
    ProcessingListModel* entries_ = nullptr;
    // The numbering run the user stopped last, if any.
    std::optional<renaming::StoppedNumbering> stoppedNumbering_;
    platform::Clock progressClock_ = platform::steadyClock();
    RunSession runSession_;
};

}  // namespace tobrelk::window
