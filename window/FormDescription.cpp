// The window's components: their layout in pixels, texts, fonts, colours and settings.

#include <algorithm>
#include <limits>

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "Banner.h"
#include "UTobrelk.h"

namespace tobrelk::window {
namespace {

const QColor clMoneyGreen(192, 220, 192);
const QColor clSkyBlue(166, 202, 240);
const QColor clNavy(0, 0, 128);

// The designed faces, then metric-compatible and common look-alikes where they are missing.
const QStringList kSansSerif = {"MS Sans Serif", "Liberation Sans", "Arial", "Nimbus Sans",
                                "DejaVu Sans"};
const QStringList kSerif = {"MS Serif", "Liberation Serif", "Times New Roman", "Nimbus Roman",
                            "DejaVu Serif"};

// The size is in pixels, not points, so that text keeps its proportion to a layout given in pixels
// whatever the screen's resolution setting.
QFont face(const QStringList& families, int pixelHeight, bool bold = false) {
    QFont result;
    result.setFamilies(families);
    result.setPixelSize(pixelHeight);
    result.setBold(bold);
    return result;
}

// Returns the widget with its own type, so that a control can be made, named, placed and stored in
// its typed member in one expression. The geometry is relative to the widget's parent.
template <typename Widget>
Widget* place(Widget* widget, const char* name, QRect geometry) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

// A default-made QColor is invalid and stands for "no colour of its own": the palette is then left
// alone.
QFrame* panel(QWidget* parent, const char* name, QRect geometry, const QColor& colour = QColor()) {
    auto* frame = place(new QFrame(parent), name, geometry);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    if (colour.isValid()) {
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, colour);
        frame->setPalette(palette);
        // A child widget doesn't paint its own background unless told to, so the palette's colour
        // alone would not show.
        frame->setAutoFillBackground(true);
    }
    return frame;
}

QLabel* label(QWidget* parent, const char* name, QRect geometry, const QFont& face) {
    auto* result = place(new QLabel(parent), name, geometry);
    result->setFont(face);
    return result;
}

QPushButton* button(QWidget* parent, const char* name, QRect geometry, const QFont& face) {
    auto* result = place(new QPushButton(parent), name, geometry);
    result->setFont(face);
    // A focused button takes Enter as a click on itself.
    result->setAutoDefault(true);
    return result;
}

QLineEdit* edit(QWidget* parent, const char* name, QRect geometry) {
    return place(new QLineEdit(parent), name, geometry);
}

QRadioButton* radio(QWidget* parent, const char* name, QRect geometry) {
    return place(new QRadioButton(parent), name, geometry);
}

// Smaller than this a text is hard to read; one still too wide at this size is cut instead.
constexpr int kSmallestPixelSize = 8;

// Where the chosen face or the language runs wider than the designed text, a smaller size keeps
// the whole text inside the control's fixed width. Each fit starts again from the designed size,
// kept on the control at its first fit, so that a shorter text gets its size back.
void shrinkToFit(QWidget* widget) {
    // Name of the dynamic property that holds the designed font; being on the widget, it lasts as
    // long as the widget does.
    static constexpr char kDesignedFont[] = "designedFont";
    const QVariant designed = widget->property(kDesignedFont);
    // Valid from the second fit on. Without going back to the designed font, each change of
    // language could only make the text smaller.
    if (designed.isValid()) {
        widget->setFont(designed.value<QFont>());
    } else {
        widget->setProperty(kDesignedFont, widget->font());
    }
    QFont shrunk = widget->font();
    // sizeHint() follows the font just set, so the width is measured again at each step. A text
    // designed at 13 pixels that fits at 11 takes two steps; one that never fits stops at 8. The
    // font needs a size in pixels: one set in points reports -1 and is never shrunk.
    while (widget->sizeHint().width() > widget->width() &&
           shrunk.pixelSize() > kSmallestPixelSize) {
        shrunk.setPixelSize(shrunk.pixelSize() - 1);
        widget->setFont(shrunk);
    }
}

// Controls seen as one group keep one size: the largest at which every one of them fits.
void shrinkAlike(std::initializer_list<QWidget*> group) {
    // Starts above any real size, so the first member's size always replaces it.
    int pixelSize = std::numeric_limits<int>::max();
    for (QWidget* member : group) {
        // Each member is first fitted on its own, from its designed size. If the three end at 13,
        // 11 and 12, the second loop gives them all 11.
        shrinkToFit(member);
        pixelSize = std::min(pixelSize, member->font().pixelSize());
    }
    for (QWidget* member : group) {
        QFont alike = member->font();
        alike.setPixelSize(pixelSize);
        member->setFont(alike);
    }
}

}  // namespace

// Needs the texts in place, since it measures them, and can be run again after each change of
// them.
void TFormTobrelk::fitTexts() {
    for (QLabel* text : findChildren<QLabel*>()) {
        // A label that wraps uses more lines instead of a smaller font, and one that shows a
        // picture has no text to fit.
        if (!text->wordWrap() && text->pixmap().isNull()) shrinkToFit(text);
    }
    for (QAbstractButton* control : findChildren<QAbstractButton*>()) shrinkToFit(control);
    // Comes after the loop over the buttons, which fits the radio buttons one by one and would
    // undo their common size.
    shrinkAlike({RadioButton1, RadioButton2, RadioButton3});
}

// Makes each control once, with its place, font, fixed settings and menus, but leaves nearly all
// wording to retranslateUi(), which therefore needs this to have run first. Parents are made
// before their children, and Qt deletes the children with them.
void TFormTobrelk::createComponents() {
    setObjectName(QStringLiteral("FormTobrelk"));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    // CustomizeWindowHint drops the default title bar, and the hints after it bring back the
    // title, the system menu and the close button. No hint asks for a minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The geometries below are absolute and no layout moves them, so the window must not change
    // size.
    setFixedSize(878, 659);
    // Controls that get no font of their own inherit this one from the form.
    setFont(face(kSansSerif, 11));

    const QFont small = face(kSansSerif, 13);
    const QFont heading = face(kSerif, 16, true);

    // Takes the last 19 pixels: 640 + 19 is the form's height of 659, and Panel1 ends where it
    // begins.
    StatusBar1 = place(new QStatusBar(this), "StatusBar1", {0, 640, 878, 19});
    StatusBar1->setSizeGripEnabled(false);
    // The first pass finds versionPanel_ null and fills it, the second then fills notePanel_. Both
    // members must be null beforehand, and the order of the widths decides which panel gets which.
    for (const int width : {200, 50}) {
        auto* statusPanel = new QLabel(StatusBar1);
        statusPanel->setFixedWidth(width);
        statusPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar1->addWidget(statusPanel);
        (versionPanel_ ? notePanel_ : versionPanel_) = statusPanel;
    }
    // The note widens its panel, from its 50 pixels, as far as it needs: cut short, "1 sans
    // date" read "1 sans da".
    notePanel_->setMaximumWidth(QWIDGETSIZE_MAX);

    Panel1 = panel(this, "Panel1", {0, 0, 878, 640});
    // Panels sit one pixel inside their parent, to leave its frame visible: 876 is Panel1's 878
    // less one pixel on each side. The same holds for the nested panels below, so a change to one
    // size has to be carried through to its neighbours.
    Panel5 = panel(Panel1, "Panel5", {1, 1, 876, 56});
    Image1 = place(new QLabel(Panel5), "Image1", {1, 1, 874, 54});
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Panel3 = panel(Panel1, "Panel3", {1, 57, 424, 582});
    Panel4 = panel(Panel3, "Panel4", {1, 1, 422, 35}, clMoneyGreen);
    Label5 = label(Panel4, "Label5", {8, 9, 409, 19}, heading);
    DriveComboBox1 = place(new TDriveComboBox(Panel3), "DriveComboBox1", {1, 36, 422, 19});
    // The form owns the lists' models; the lists only show them. Made after the panels, the
    // models outlive the lists that show them.
    directoryLines_ = new DirectoryListModel(this);
    // The two lists share the panel's width without a gap: 1 + 186 is 187, where the file list
    // starts, and 187 + 236 is 423, one pixel short of Panel3's 424.
    DirectoryListBox1 = place(new TDirectoryListBox(*directoryLines_, Panel3), "DirectoryListBox1",
                              {1, 55, 186, 526});
    fileNames_ = new FileListModel(this);
    FileListBox1 =
        place(new TFileListBox(*fileNames_, Panel3), "FileListBox1", {187, 55, 236, 526});

    // Starts where Panel3 ends, at 1 + 424, and its 452 pixels reach 877, inside Panel1's right
    // edge.
    Panel6 = panel(Panel1, "Panel6", {425, 57, 452, 582});
    // The right-hand column: 248 is where Panel9, made further down at 1 with a width of 247,
    // comes to an end.
    Panel7 = panel(Panel6, "Panel7", {248, 1, 203, 580}, clMoneyGreen);
    Panel8 = panel(Panel7, "Panel8", {1, 1, 201, 33});
    Label7 = label(Panel8, "Label7", {64, 8, 80, 19}, heading);
    Label6 = label(Panel7, "Label6", {6, 40, 193, 16}, small);
    CBoxExtension = place(new QComboBox(Panel7), "CBoxExtension", {60, 64, 73, 24});
    CBoxExtension->setEditable(true);
    // Without this, pressing Enter in the field would add the typed text to the items.
    CBoxExtension->setInsertPolicy(QComboBox::NoInsert);
    // Typed text is used exactly as typed, never completed from the items.
    CBoxExtension->setCompleter(nullptr);
    CBoxExtension->setFont(face(kSansSerif, 13, true));
    // "*.*" stands for all names when marking, and the last item lets the user go back to an empty
    // field.
    CBoxExtension->addItems({".jpg", ".jpeg", ".png", ".txt", ".jif", ".mp3", ".mp4", ".avi",
                             ".doc", ".dpr", ".dll", ".exe", ".com", ".pas", ".dfm", "*.*", ""});
    // Adding items to an empty combo box makes the first one current and shows its text, so the
    // field has to be emptied after addItems().
    CBoxExtension->setEditText(QString());
    Button1 = button(Panel7, "Button1", {6, 102, 192, 40}, small);
    Button6 = button(Panel7, "Button6", {6, 145, 193, 40}, small);
    Button5 = button(Panel7, "Button5", {6, 188, 193, 40}, small);
    Button4 = button(Panel7, "Button4", {6, 231, 193, 40}, small);
    Button7 = button(Panel7, "Button7", {6, 274, 193, 40}, small);
    Label1 = label(Panel7, "Label1", {16, 334, 177, 45}, face(kSansSerif, 16, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Edit2 = edit(Panel7, "Edit2", {68, 380, 73, 21});
    Label2 = label(Panel7, "Label2", {20, 420, 78, 20}, face(kSansSerif, 16, true));
    // The three radio buttons have the same parent and so exclude one another, though a label
    // stands between the second and the third: the two places and the erasing are one choice of
    // three.
    RadioButton1 = radio(Panel7, "RadioButton1", {44, 438, 109, 17});
    RadioButton1->setChecked(true);
    RadioButton2 = radio(Panel7, "RadioButton2", {44, 456, 101, 17});
    Label3 = label(Panel7, "Label3", {20, 482, 87, 20}, face(kSansSerif, 16, true));
    RadioButton3 = radio(Panel7, "RadioButton3", {44, 501, 101, 17});
    Button2 = button(Panel7, "Button2", {1, 535, 201, 44}, face(kSansSerif, 19, true));
    // Works on a copy of the button's palette, so its other colours stay as they are.
    QPalette navyText = Button2->palette();
    navyText.setColor(QPalette::ButtonText, clNavy);
    Button2->setPalette(navyText);

    Panel9 = panel(Panel6, "Panel9", {1, 1, 247, 580});
    Panel10 = panel(Panel9, "Panel10", {1, 1, 245, 33}, clMoneyGreen);
    Label4 = label(Panel10, "Label4", {26, 8, 199, 19}, heading);
    // Owned by the form like the two models above, and handed to the list by reference, so it has
    // to exist before the list does.
    entries_ = new ProcessingListModel(this);
    ListBox1 = place(new TListBox(*entries_, Panel9), "ListBox1", {1, 34, 245, 414});
    Panel2 = panel(Panel9, "Panel2", {1, 448, 245, 131}, clSkyBlue);
    Label8 = label(Panel2, "Label8", {6, 12, 169, 16}, small);
    eNbreFichiers = edit(Panel2, "eNbreFichiers", {179, 9, 54, 21});
    NumDepart = label(Panel2, "NumDepart", {6, 37, 168, 16}, small);
    spinNbreDepart = place(new TSpinEdit(Panel2), "spinNbreDepart", {180, 34, 53, 22});
    spinNbreDepart->setValue(1);
    Label9 = label(Panel2, "Label9", {6, 63, 169, 16}, small);
    eNbreChiffres = edit(Panel2, "eNbreChiffres", {179, 60, 54, 21});
    Button3 = button(Panel2, "Button3", {1, 86, 243, 44}, face(kSansSerif, 19, true));
    Button3->setDefault(true);

    // Separators between the groups of a context menu: a separator belongs to one place.
    const auto separate = [this](QWidget* list) {
        // Each call makes a new separator. The form owns it, and the list only refers to it.
        auto* separator = new QAction(this);
        separator->setSeparator(true);
        list->addAction(separator);
    };
    // Actions are made without a text, which retranslateUi() gives them in the current language.
    // Their object names don't change with the language.
    mnuApercuNumerique = new QAction(this);
    mnuApercuNumerique->setObjectName(QStringLiteral("mnuApercuNumerique"));
    // Function keys: no text field nor list of the window claims them.
    mnuApercuNumerique->setShortcut(QKeySequence(Qt::Key_F7));
    mnuApercuTexte = new QAction(this);
    mnuApercuTexte->setObjectName(QStringLiteral("mnuApercuTexte"));
    mnuApercuTexte->setShortcut(QKeySequence(Qt::Key_F8));
    mnuRegles = new QAction(this);
    mnuRegles->setObjectName(QStringLiteral("mnuRegles"));
    // No text field of the window claims Ctrl+R.
    mnuRegles->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Added in the order the menu shows them. A disabled action ignores its shortcut too, so these
    // keys do nothing until the actions are enabled.
    for (QAction* preview : {mnuApercuNumerique, mnuApercuTexte, mnuRegles}) {
        // Some platforms and styles hide shortcuts in context menus unless an action asks for
        // them.
        preview->setShortcutVisibleInContextMenu(true);
        preview->setEnabled(false);
        ListBox1->addAction(preview);
    }
    // A submenu, which enters the list's menu through its menuAction(). Disabling the menu greys
    // out that entry as well, so the six actions inside need no state of their own here.
    mnuTrier = new QMenu(this);
    mnuTrier->setObjectName(QStringLiteral("mnuTrier"));
    mnuTrier->setEnabled(false);
    mnuTriNom = mnuTrier->addAction(QString());
    mnuTriPriseDeVue = mnuTrier->addAction(QString());
    mnuTriAlbum = mnuTrier->addAction(QString());
    mnuTriModification = mnuTrier->addAction(QString());
    mnuTriTaille = mnuTrier->addAction(QString());
    mnuInverser = mnuTrier->addAction(QString());
    // An ActionsContextMenu shows a widget's actions in the order they were added, so the order of
    // these calls is the order of the menu. ListBox1 gets the previews and rules, sorting, the
    // history group, then the language, with a separator between groups.
    separate(ListBox1);
    ListBox1->addAction(mnuTrier->menuAction());
    separate(ListBox1);
    mnuAnnuler = new QAction(this);
    mnuAnnuler->setObjectName(QStringLiteral("mnuAnnuler"));
    // Text fields take Ctrl+Z for themselves before a window shortcut sees it.
    mnuAnnuler->setShortcut(QKeySequence::Undo);
    mnuAnnuler->setEnabled(false);
    mnuRetablir = new QAction(this);
    mnuRetablir->setObjectName(QStringLiteral("mnuRetablir"));
    // Both keys other programs redo with, Ctrl+Shift+Z shown, then the platform's own if other.
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                 QKeySequence(Qt::CTRL | Qt::Key_Y)};
    // Only keys not yet in the list are added: where the platform redoes with Ctrl+Y alone, the
    // list stays at two.
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo)) {
        if (!redoKeys.contains(key)) redoKeys.append(key);
    }
    mnuRetablir->setShortcuts(redoKeys);
    mnuRetablir->setEnabled(false);
    mnuHistorique = new QAction(this);
    mnuHistorique->setObjectName(QStringLiteral("mnuHistorique"));
    mnuHistorique->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    for (QAction* history : {mnuAnnuler, mnuRetablir, mnuHistorique}) {
        history->setShortcutVisibleInContextMenu(true);
    }
    // The rules work on the processing list's entries, which the file list's marks fill.
    FileListBox1->addAction(mnuRegles);
    separate(FileListBox1);
    // The element type is spelled out because the two lists are of different classes, from which
    // no common type would be deduced.
    for (QWidget* list : std::initializer_list<QWidget*>{FileListBox1, ListBox1}) {
        // Makes Qt build the menu from the widget's own actions, with no handler for the right
        // click.
        list->setContextMenuPolicy(Qt::ActionsContextMenu);
        // Must come after the groups added above and before those added below, or the history
        // entries would change place in both menus.
        list->addActions({mnuAnnuler, mnuRetablir, mnuHistorique});
    }
    mnuActualiser = new QAction(this);
    mnuActualiser->setObjectName(QStringLiteral("mnuActualiser"));
    mnuActualiser->setShortcut(QKeySequence(Qt::Key_F5));
    mnuActualiser->setShortcutVisibleInContextMenu(true);
    separate(FileListBox1);
    FileListBox1->addAction(mnuActualiser);
    // Belongs to the form and to no menu, so it needs no text. Adding it to the form is what makes
    // its shortcut work in the window.
    auto* contextMenuKey = new QAction(this);
    contextMenuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    addAction(contextMenuKey);
    connect(contextMenuKey, &QAction::triggered, this, &TFormTobrelk::openContextMenuOfFocus);
    mnuLangue = new QAction(this);
    mnuLangue->setObjectName(QStringLiteral("mnuLangue"));
    separate(ListBox1);
    ListBox1->addAction(mnuLangue);
}

// Sets the wording from scratch each time, so it serves for the first display and for each change
// of language alike. language_ must already hold the new language, as the banner and the language
// entry are chosen by it.
void TFormTobrelk::retranslateUi() {
    setWindowTitle(tr("Tobrelk Version %1 - 2021").arg(QStringLiteral(TOBRELK_VERSION)));
    // Made anew here because the picture depends on the language, and also on the screen's pixel
    // ratio.
    Image1->setPixmap(bannerPicture(devicePixelRatioF(), language_));
    versionPanel_->setText(tr("Vasquel Version %1 - 2021").arg(QStringLiteral(TOBRELK_VERSION)));
    Label5->setText(tr("Choix du répertoire contenant les Fichiers à Renommer"));
    Label7->setText(tr("Traitement"));
    Label6->setText(tr("Extension des Fichiers à Traiter :"));
    CBoxExtension->setToolTip(tr("Laisser à blanc si Sélection manuelle "));
    Button1->setText(tr("Remplir la Boite de Selection"));
    Button6->setText(tr("Supprimer Une Ligne"));
    Button5->setText(tr("Vider la Sélection"));
    Button4->setText(tr("Tri Numérique"));
    Button7->setText(tr("Size Selected Files"));
    Label1->setText(tr("Saisir une chaîne de caractères :"));
    Edit2->setToolTip(tr("texte a rajouter"));
    Label2->setText(tr("A Placer :"));
    RadioButton1->setText(tr("Avant le Nom"));
    RadioButton2->setText(tr("Apres le Nom"));
    Label3->setText(tr("A Effacer :"));
    RadioButton3->setText(tr("Effacer du Nom"));
    Button2->setText(tr("Nommage Texte"));
    Label4->setText(tr("Liste des Fichiers à Traiter"));
    Label8->setText(tr("Nombre de Fichiers : .............."));
    // The same French hint on two fields, each told apart for its English.
    eNbreFichiers->setToolTip(tr("nom de base", "Nombre de Fichiers"));
    NumDepart->setText(tr("Numéro de Départ : ................"));
    spinNbreDepart->setToolTip(tr("numero de base"));
    Label9->setText(tr("Nombre de Chiffres : ..............."));
    eNbreChiffres->setToolTip(tr("nom de base", "Nombre de Chiffres"));
    Button3->setText(tr("Nommage Numérique"));
    Button3->setToolTip(tr("Les nouveaux nom ne doivent pas exister dans le répertoire"));
    mnuApercuNumerique->setText(tr("Aperçu du nommage numérique…"));
    mnuApercuTexte->setText(tr("Aperçu du nommage texte…"));
    mnuRegles->setText(tr("Renommer selon des règles…"));
    mnuTrier->setTitle(tr("Trier la liste"));
    mnuTriNom->setText(tr("par nom"));
    mnuTriPriseDeVue->setText(tr("par date de prise de vue"));
    mnuTriAlbum->setText(tr("par album et numéro de piste"));
    mnuTriModification->setText(tr("par date de modification"));
    mnuTriTaille->setText(tr("par taille"));
    mnuInverser->setText(tr("inverser l'ordre"));
    mnuAnnuler->setText(tr("Annuler le dernier renommage"));
    mnuRetablir->setText(tr("Rétablir le renommage annulé"));
    mnuHistorique->setText(tr("Historique des renommages…"));
    mnuActualiser->setText(tr("Actualiser"));
    // Each entry is worded in the language it leads to, for a user who cannot read the other.
    mnuLangue->setText(language_ == Language::French ? QStringLiteral("English interface")
                                                     : QStringLiteral("Interface en français"));
    nameControls();
    // Last, because the sizes are fitted to the texts just set.
    fitTexts();
}

// Sets the order in which Tab visits the controls, which differs from the order they were made in:
// the directory list comes first and the processing list last.
void TFormTobrelk::setTabOrders() {
    QWidget* const order[] = {DirectoryListBox1, FileListBox1,  DriveComboBox1, CBoxExtension,
                              Button1,           Button6,       Button5,        Button4,
                              Button7,           Edit2,         RadioButton1,   RadioButton2,
                              RadioButton3,      Button2,       Button3,        eNbreChiffres,
                              spinNbreDepart,    eNbreFichiers, ListBox1};
    // Links each control to the one before it, so 19 controls take 18 calls. The pairs have to be
    // set from first to last, since each call moves its second widget to just behind the first.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

}  // namespace tobrelk::window
