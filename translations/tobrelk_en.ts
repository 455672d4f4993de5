<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Renomme en une seule opération de nombreux fichiers d&apos;un même répertoire.</source>
        <translation>Renames many files of one directory in a single operation.</translation>
    </message>
    <message>
        <source>langue</source>
        <translation>language</translation>
    </message>
    <message>
        <source>[CHEMIN...]</source>
        <translation>[PATH...]</translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>Langue de la fenêtre&#xa0;: fr (français, la langue d&apos;origine) ou en (anglais). Sans cette option, la dernière choisie dans la fenêtre.</source>
        <translation>Language of the window: fr (French, its original language) or en (English). Without this option, the one last chosen in the window.</translation>
    </message>
    <message>
        <source>Un répertoire&#xa0;: Tobrelk s&apos;ouvre dessus. Ou des fichiers d&apos;un même répertoire&#xa0;: Tobrelk s&apos;ouvre sur ce répertoire, ces fichiers marqués.</source>
        <translation>A directory: Tobrelk opens on it. Or files of one directory: Tobrelk opens on that directory, with those files marked.</translation>
    </message>
    <message>
        <source>Langue inconnue «&#xa0;%1&#xa0;»&#xa0;: fr ou en.</source>
        <translation>Unknown language “%1”: fr or en.</translation>
    </message>
</context>
<context>
    <name>FailureReport</name>
    <message>
        <source>nom en double</source>
        <translation>duplicate name</translation>
    </message>
    <message>
        <source>existe déjà</source>
        <translation>already exists</translation>
    </message>
    <message>
        <source>nom refusé</source>
        <translation>name refused</translation>
    </message>
    <message>
        <source>hors de la plage des numéros</source>
        <translation>beyond the last possible number</translation>
    </message>
    <message>
        <source>remplacé par un autre fichier</source>
        <translation>replaced by another file</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>&#xa0;; il porte maintenant le nom %1</source>
        <translation>; it is now named %1</translation>
    </message>
    <message>
        <source>%1 → %2&#xa0;: %3</source>
        <translation>%1 → %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n fichier(s) n&apos;a (n&apos;ont) pas été renommé(s)&#xa0;:</source>
        <translation>
            <numerusform>%n file was not renamed:</numerusform>
            <numerusform>%n files were not renamed:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… et %n autre(s)</source>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>un fichier de ce nom existe déjà</source>
        <translation>a file of that name already exists</translation>
    </message>
    <message>
        <source>le répertoire n&apos;existe plus</source>
        <translation>the directory no longer exists</translation>
    </message>
    <message>
        <source>le fichier n&apos;existe plus</source>
        <translation>the file no longer exists</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>nom trop long</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>fichier en cours d&apos;utilisation</source>
        <translation>file in use</translation>
    </message>
    <message>
        <source>c&apos;est un répertoire</source>
        <translation>it is a directory</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un répertoire</source>
        <translation>it is not a directory</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée/sortie</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>nom refusé</source>
        <translation>name refused</translation>
    </message>
    <message>
        <source>Impossible de lire le répertoire</source>
        <translation>Cannot read the directory</translation>
    </message>
    <message>
        <source>Impossible de connaître le répertoire courant</source>
        <translation>Cannot find out the current directory</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le répertoire</source>
        <translation>Cannot open the directory</translation>
    </message>
    <message>
        <source>Impossible de mesurer</source>
        <translation>Cannot read the size of</translation>
    </message>
    <message>
        <source>Impossible de trouver le répertoire</source>
        <translation>Cannot find the directory</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le journal</source>
        <translation>Cannot write the journal</translation>
    </message>
    <message>
        <source>Impossible de lire le journal</source>
        <translation>Cannot read the journal</translation>
    </message>
    <message>
        <source>Impossible de supprimer le journal</source>
        <translation>Cannot delete the journal</translation>
    </message>
    <message>
        <source>Impossible de renommer le journal</source>
        <translation>Cannot rename the journal</translation>
    </message>
    <message>
        <source>%1 «&#xa0;%2&#xa0;»&#xa0;: %3</source>
        <translation>%1 “%2”: %3</translation>
    </message>
    <message>
        <source>Impossible de créer le répertoire des journaux</source>
        <translation>Cannot create the journals&apos; directory</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>not a regular file</translation>
    </message>
</context>
<context>
    <name>GraphicalStart</name>
    <message>
        <source>aucun affichage graphique&#xa0;: définissez DISPLAY ou WAYLAND_DISPLAY, ou lancez Tobrelk dans une session de bureau</source>
        <translation>no graphical display: set DISPLAY or WAYLAND_DISPLAY, or start Tobrelk in a desktop session</translation>
    </message>
    <message>
        <source>l&apos;affichage graphique ne répond pas (%1)&#xa0;: donnez à DISPLAY ou WAYLAND_DISPLAY un affichage en marche, ou lancez Tobrelk dans une session de bureau</source>
        <translation>the graphical display is not responding (%1): point DISPLAY or WAYLAND_DISPLAY at a running one, or start Tobrelk in a desktop session</translation>
    </message>
</context>
<context>
    <name>HiddenNames</name>
    <message numerus="yes">
        <source>%n fichier(s) porte(nt) maintenant un nom caché (commençant par un point) et n&apos;apparai(ssen)t plus dans la liste des fichiers. Ctrl+Z (Annuler le dernier renommage) lui (leur) rend son (leur) nom.</source>
        <translation>
            <numerusform>%n file now has a hidden name (starting with a dot) and no longer appears in the file list. Ctrl+Z (Undo the last renaming) gives it its name back.</numerusform>
            <numerusform>%n files now have a hidden name (starting with a dot) and no longer appear in the file list. Ctrl+Z (Undo the last renaming) gives them their names back.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IntegerConversion</name>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une valeur entière correcte</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>ce n&apos;est pas un journal de Tobrelk</source>
        <translation>this is not a Tobrelk journal</translation>
    </message>
    <message>
        <source>un journal inachevé ne peut pas contenir d&apos;échecs</source>
        <translation>an unfinished journal cannot hold failures</translation>
    </message>
    <message>
        <source>des données suivent la fin du journal</source>
        <translation>data follows the end of the journal</translation>
    </message>
    <message>
        <source>le journal s&apos;arrête avant sa fin</source>
        <translation>the journal stops before its end</translation>
    </message>
    <message>
        <source>octet inattendu</source>
        <translation>unexpected byte</translation>
    </message>
    <message>
        <source>nombre de champs inattendu</source>
        <translation>unexpected number of fields</translation>
    </message>
    <message>
        <source>version %1 du journal inconnue</source>
        <translation>unknown journal version %1</translation>
    </message>
    <message>
        <source>valeur inconnue</source>
        <translation>unknown value</translation>
    </message>
    <message>
        <source>nombre invalide ou hors limites</source>
        <translation>invalid or out-of-range number</translation>
    </message>
    <message>
        <source>plus de %1 entrées annoncées</source>
        <translation>more than %1 entries announced</translation>
    </message>
    <message>
        <source>le nombre annoncé ne correspond pas aux lignes qui suivent</source>
        <translation>the announced number does not match the lines that follow</translation>
    </message>
    <message>
        <source>encodage %HH invalide</source>
        <translation>invalid %HH encoding</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» attendu</source>
        <translation>“%1” expected</translation>
    </message>
    <message>
        <source>nom de fichier invalide (vide, «&#xa0;.&#xa0;», «&#xa0;..&#xa0;», avec «&#xa0;/&#xa0;» ou NUL, ou trop long)</source>
        <translation>invalid file name (empty, “.”, “..”, holding “/” or NUL, or too long)</translation>
    </message>
    <message>
        <source>répertoire invalide&#xa0;: il faut un chemin absolu, sans octet NUL</source>
        <translation>invalid directory: it must be an absolute path with no NUL byte</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne mène plus au répertoire du renommage&#xa0;: un autre répertoire a pris sa place</source>
        <translation>“%1” no longer leads to the directory of the renaming: another directory has taken its place</translation>
    </message>
    <message>
        <source>Le journal «&#xa0;%1&#xa0;» n&apos;a pas pu être lu&#xa0;: %2</source>
        <translation>The journal “%1” could not be read: %2</translation>
    </message>
    <message>
        <source>ligne trop longue</source>
        <translation>line too long</translation>
    </message>
    <message>
        <source>Chaque fichier a été renommé&#xa0;; seul le journal du renommage n&apos;a pas pu être marqué terminé&#xa0;: %1</source>
        <translation>Every file was renamed; only the renaming&apos;s journal could not be marked finished: %1</translation>
    </message>
    <message>
        <source>Le journal du renommage n&apos;a pas pu être marqué terminé&#xa0;: %1</source>
        <translation>The renaming&apos;s journal could not be marked finished: %1</translation>
    </message>
    <message>
        <source>un journal inachevé ne peut pas contenir de pas annulés</source>
        <translation>an unfinished journal cannot hold steps taken back</translation>
    </message>
    <message>
        <source>Le renommage «&#xa0;%1&#xa0;» n&apos;est plus dans l&apos;historique</source>
        <translation>The renaming “%1” is no longer in the history</translation>
    </message>
</context>
<context>
    <name>Numbering</name>
    <message>
        <source>Numérotation arrêtée avant «&#xa0;%1&#xa0;»&#xa0;: le numéro de départ ne peut pas dépasser %2</source>
        <translation>Numbering stopped before “%1”: the start number cannot go beyond %2</translation>
    </message>
</context>
<context>
    <name>OpeningPaths</name>
    <message>
        <source>introuvable</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>fichier caché, que la liste des fichiers ne montre pas</source>
        <translation>hidden file, which the file list does not show</translation>
    </message>
    <message>
        <source>ni un fichier ni un répertoire</source>
        <translation>neither a file nor a directory</translation>
    </message>
    <message>
        <source>répertoire donné avec d&apos;autres chemins</source>
        <translation>directory given with other paths</translation>
    </message>
    <message>
        <source>fichiers de plusieurs répertoires</source>
        <translation>files of several directories</translation>
    </message>
    <message>
        <source>Tobrelk s&apos;ouvre sur un répertoire seul ou sur des fichiers d&apos;un même répertoire&#xa0;; il reste dans le répertoire affiché. Laissés de côté&#xa0;:</source>
        <translation>Tobrelk opens on a directory alone or on files of one directory; it stays in the directory shown. Left out:</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message numerus="yes">
        <source>… et %n autre(s)</source>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameList</name>
    <message>
        <source>Les noms des fichiers à renommer dépassent 4&#xa0;Go&#xa0;: ils sont trop nombreux pour un seul renommage</source>
        <translation>The names of the files to rename exceed 4 GB: there are too many of them for one renaming</translation>
    </message>
</context>
<context>
    <name>RenameProgress</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%1 sur %n fichier(s) traité(s)</source>
        <translation>
            <numerusform>%1 of %n file processed</numerusform>
            <numerusform>%1 of %n files processed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sur %n fichier(s) lu(s)</source>
        <translation>
            <numerusform>%1 of %n file read</numerusform>
            <numerusform>%1 of %n files read</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunPreview</name>
    <message>
        <source>inchangé</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>renommé</source>
        <translation>renamed</translation>
    </message>
    <message numerus="yes">
        <source>%n fichier(s) sera (seront) renommé(s)</source>
        <translation>
            <numerusform>%n file will be renamed</numerusform>
            <numerusform>%n files will be renamed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ne le sera (seront) pas</source>
        <translation>
            <numerusform>%n will not be</numerusform>
            <numerusform>%n will not be</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n garde(nt) son (leur) nom</source>
        <translation>
            <numerusform>%n keeps its name</numerusform>
            <numerusform>%n keep their names</numerusform>
        </translation>
    </message>
    <message>
        <source>renommé, deviendra caché</source>
        <translation>renamed, will be hidden</translation>
    </message>
    <message numerus="yes">
        <source>%n deviendra (deviendront) caché(s)</source>
        <translation>
            <numerusform>%n will become hidden</numerusform>
            <numerusform>%n will become hidden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SizeReport</name>
    <message>
        <source>File: %1 not found</source>
        <translation>File: %1 not found</translation>
    </message>
    <message>
        <source>File: %1 cannot be opened with access mode fmOpenWrite.</source>
        <translation>File: %1 cannot be opened with access mode fmOpenWrite.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>TextCheck</name>
    <message>
        <source>Le texte contient un caractère de contrôle (saut de ligne, retour chariot, tabulation…) qui ne peut pas entrer dans un nom de fichier&#xa0;: aucun fichier n&apos;a été renommé</source>
        <translation>The text holds a control character (line feed, carriage return, tab…) that cannot go into a file name: no file was renamed</translation>
    </message>
</context>
<context>
    <name>tobrelk::window::HistoryDialog</name>
    <message>
        <source>Annuler ce renommage</source>
        <translation>Undo this renaming</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tobrelk – Historique des renommages</source>
        <translation>Tobrelk – History of renamings</translation>
    </message>
    <message>
        <source>Renommages, du plus récent au plus ancien</source>
        <translation>Renamings, newest first</translation>
    </message>
</context>
<context>
    <name>tobrelk::window::HistoryModel</name>
    <message>
        <source>%1 à %2</source>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Répertoire</source>
        <translation>Directory</translation>
    </message>
    <message>
        <source>Renommage</source>
        <translation>Renaming</translation>
    </message>
    <message>
        <source>Fichiers renommés</source>
        <translation>Files renamed</translation>
    </message>
    <message>
        <source>État</source>
        <translation>State</translation>
    </message>
    <message>
        <source>numérotation à partir de %1</source>
        <translation>numbering from %1</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» avant le nom</source>
        <translation>“%1” before the name</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» après le nom</source>
        <translation>“%1” after the name</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» effacé du nom</source>
        <translation>“%1” erased from the name</translation>
    </message>
    <message>
        <source>fait</source>
        <translation>done</translation>
    </message>
    <message>
        <source>annulé</source>
        <translation>undone</translation>
    </message>
    <message>
        <source>annulé en partie</source>
        <translation>partly undone</translation>
    </message>
</context>
<context>
    <name>tobrelk::window::PreviewDialog</name>
    <message>
        <source>Renommer</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tobrelk – Aperçu</source>
        <translation>Tobrelk – Preview</translation>
    </message>
    <message>
        <source>Nouveaux noms</source>
        <translation>New names</translation>
    </message>
</context>
<context>
    <name>tobrelk::window::PreviewModel</name>
    <message>
        <source>Nom actuel</source>
        <translation>Current name</translation>
    </message>
    <message>
        <source>Nouveau nom</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Outcome</translation>
    </message>
</context>
<context>
    <name>tobrelk::window::RunSession</name>
    <message numerus="yes">
        <source>Renommage arrêté&#xa0;: %1 sur %n fichier(s) renommé(s).</source>
        <translation>
            <numerusform>Renaming stopped: %1 of %n file renamed.</numerusform>
            <numerusform>Renaming stopped: %1 of %n files renamed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rendre à ce(s) fichier(s) son (leur) ancien nom&#xa0;?</source>
        <translation>
            <numerusform>Give this file its old name back?</numerusform>
            <numerusform>Give these files their old names back?</numerusform>
        </translation>
    </message>
    <message>
        <source>Revenir en arrière</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Arrêter ici</source>
        <translation>Stop here</translation>
    </message>
    <message numerus="yes">
        <source>Le dernier renommage a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %n fichier(s).
Leur rendre leur ancien nom&#xa0;?</source>
        <translation>
            <numerusform>The last renaming took place in “%1”, which is not the directory shown. It renamed %n file.
Give it its old name back?</numerusform>
            <numerusform>The last renaming took place in “%1”, which is not the directory shown. It renamed %n files.
Give them their old names back?</numerusform>
        </translation>
    </message>
    <message>
        <source>Annuler le renommage</source>
        <translation>Undo the renaming</translation>
    </message>
    <message>
        <source>Ne rien faire</source>
        <translation>Do nothing</translation>
    </message>
    <message numerus="yes">
        <source>Dans «&#xa0;%1&#xa0;», %n fichier(s) a (ont) retrouvé son (leur) ancien nom.</source>
        <translation>
            <numerusform>In “%1”, %n file got its old name back.</numerusform>
            <numerusform>In “%1”, %n files got their old names back.</numerusform>
        </translation>
    </message>
    <message>
        <source>Le renommage dans «&#xa0;%1&#xa0;» était allé à son terme&#xa0;; son journal est clos.</source>
        <translation>The renaming in “%1” had gone to its end; its journal is closed.</translation>
    </message>
    <message numerus="yes">
        <source>%n fichier(s) a (ont) déjà son (leur) nouveau nom</source>
        <translation>
            <numerusform>%n file already has its new name</numerusform>
            <numerusform>%n files already have their new names</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pas encore.</source>
        <translation>
            <numerusform>%n not yet.</numerusform>
            <numerusform>%n not yet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un renommage a été interrompu dans «&#xa0;%1&#xa0;».</source>
        <translation>A renaming was interrupted in “%1”.</translation>
    </message>
    <message>
        <source>Terminer ce renommage, ou rendre à chaque fichier son ancien nom&#xa0;?</source>
        <translation>Finish this renaming, or give every file its old name back?</translation>
    </message>
    <message>
        <source>Terminer</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Un renommage interrompu dans «&#xa0;%1&#xa0;» ne peut pas être repris&#xa0;: %2.
L&apos;oublier&#xa0;? Son journal est alors mis de côté sans être supprimé, et la question ne revient plus. Avec «&#xa0;Plus tard&#xa0;», il est gardé pour le prochain démarrage.</source>
        <translation>A renaming interrupted in “%1” cannot be taken up: %2.
Forget it? Its journal is then set aside, not deleted, and the question does not come back. With “Later”, it is kept for the next start.</translation>
    </message>
    <message>
        <source>Oublier</source>
        <translation>Forget</translation>
    </message>
    <message>
        <source>Ce système de fichiers ne permet pas de vérifier l&apos;identité des fichiers&#xa0;: ils sont reconnus à leur nom et à leur taille.</source>
        <translation>This file system does not let the files&apos; identity be checked: they are recognised by their name and size.</translation>
    </message>
    <message numerus="yes">
        <source>Le renommage annulé a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il avait renommé %n fichier(s).
Leur redonner leur nouveau nom&#xa0;?</source>
        <translation>
            <numerusform>The undone renaming took place in “%1”, which is not the directory shown. It had renamed %n file.
Give it its new name again?</numerusform>
            <numerusform>The undone renaming took place in “%1”, which is not the directory shown. It had renamed %n files.
Give them their new names again?</numerusform>
        </translation>
    </message>
    <message>
        <source>Rétablir le renommage</source>
        <translation>Redo the renaming</translation>
    </message>
    <message numerus="yes">
        <source>Ce renommage a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %n fichier(s).
Leur rendre leur ancien nom&#xa0;?</source>
        <translation>
            <numerusform>This renaming took place in “%1”, which is not the directory shown. It renamed %n file.
Give it its old name back?</numerusform>
            <numerusform>This renaming took place in “%1”, which is not the directory shown. It renamed %n files.
Give them their old names back?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dans «&#xa0;%1&#xa0;», %n fichier(s) a (ont) retrouvé son (leur) nouveau nom.</source>
        <translation>
            <numerusform>In “%1”, %n file got its new name back.</numerusform>
            <numerusform>In “%1”, %n files got their new names back.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tobrelk::window::TFormTobrelk</name>
    <message>
        <source>Lecteur</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Choix du répertoire</source>
        <translation>Choose the directory</translation>
    </message>
    <message>
        <source>Fichiers à Renommer</source>
        <translation>Files to Rename</translation>
    </message>
    <message>
        <source>Choix du répertoire contenant les Fichiers à Renommer</source>
        <translation>Choose the directory holding the Files to Rename</translation>
    </message>
    <message>
        <source>Traitement</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Extension des Fichiers à Traiter :</source>
        <translation>Extension of the Files to Process:</translation>
    </message>
    <message>
        <source>Laisser à blanc si Sélection manuelle </source>
        <translation>Leave blank to mark the files by hand</translation>
    </message>
    <message>
        <source>Remplir la Boite de Selection</source>
        <translation>Fill the List</translation>
    </message>
    <message>
        <source>Supprimer Une Ligne</source>
        <translation>Delete One Line</translation>
    </message>
    <message>
        <source>Vider la Sélection</source>
        <translation>Empty the List</translation>
    </message>
    <message>
        <source>Tri Numérique</source>
        <translation>Sort by Number</translation>
    </message>
    <message>
        <source>Size Selected Files</source>
        <translation>Size Selected Files</translation>
    </message>
    <message>
        <source>Saisir une chaîne de caractères :</source>
        <translation>Type a Text:</translation>
    </message>
    <message>
        <source>texte a rajouter</source>
        <translation>text to add</translation>
    </message>
    <message>
        <source>A Placer :</source>
        <translation>Add:</translation>
    </message>
    <message>
        <source>Avant le Nom</source>
        <translation>Before Name</translation>
    </message>
    <message>
        <source>Apres le Nom</source>
        <translation>After Name</translation>
    </message>
    <message>
        <source>A Effacer :</source>
        <translation>Erase:</translation>
    </message>
    <message>
        <source>Effacer du Nom</source>
        <translation>From Name</translation>
    </message>
    <message>
        <source>Nommage Texte</source>
        <translation>Rename with Text</translation>
    </message>
    <message>
        <source>Liste des Fichiers à Traiter</source>
        <translation>Files to Process</translation>
    </message>
    <message>
        <source>Nombre de Fichiers : ..............</source>
        <translation>Number of Files: ..................</translation>
    </message>
    <message>
        <source>nom de base</source>
        <translation>base name</translation>
    </message>
    <message>
        <source>Numéro de Départ : ................</source>
        <translation>Start Number: .......................</translation>
    </message>
    <message>
        <source>numero de base</source>
        <translation>base number</translation>
    </message>
    <message>
        <source>Nombre de Chiffres : ...............</source>
        <translation>Number of Digits: ..................</translation>
    </message>
    <message>
        <source>Nommage Numérique</source>
        <translation>Rename with Numbers</translation>
    </message>
    <message>
        <source>Les nouveaux nom ne doivent pas exister dans le répertoire</source>
        <translation>The new names must not exist in the directory</translation>
    </message>
    <message>
        <source>Annuler le dernier renommage</source>
        <translation>Undo the last renaming</translation>
    </message>
    <message>
        <source>Erreur inattendue</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>Tobrelk Version %1 - 2021</source>
        <translation>Tobrelk Version %1 - 2021</translation>
    </message>
    <message>
        <source>Vasquel Version %1 - 2021</source>
        <translation>Vasquel Version %1 - 2021</translation>
    </message>
    <message>
        <source>Aperçu du nommage numérique…</source>
        <translation>Preview the renaming with numbers…</translation>
    </message>
    <message>
        <source>Aperçu du nommage texte…</source>
        <translation>Preview the renaming with text…</translation>
    </message>
    <message>
        <source>Tobrelk&#xa0;: Renommer des fichiers en une seule opération</source>
        <translation>Tobrelk: Rename files in one operation</translation>
    </message>
    <message>
        <source>Le répertoire a été supprimé pendant le renommage&#xa0;: «&#xa0;%1&#xa0;» ne mène plus à ce répertoire.</source>
        <translation>The directory was deleted during the renaming: “%1” no longer leads to it.</translation>
    </message>
    <message>
        <source>Le répertoire a été déplacé pendant le renommage. Les fichiers renommés sont dans «&#xa0;%1&#xa0;», qui est maintenant affiché&#xa0;; «&#xa0;%2&#xa0;» ne mène plus à ce répertoire.</source>
        <translation>The directory was moved during the renaming. The renamed files are in “%1”, which is now shown; “%2” no longer leads to that directory.</translation>
    </message>
    <message>
        <source>Trier la liste</source>
        <translation>Sort the list</translation>
    </message>
    <message>
        <source>par nom</source>
        <translation>by name</translation>
    </message>
    <message>
        <source>par date de prise de vue</source>
        <translation>by date taken</translation>
    </message>
    <message>
        <source>par date de modification</source>
        <translation>by date modified</translation>
    </message>
    <message>
        <source>par taille</source>
        <translation>by size</translation>
    </message>
    <message>
        <source>inverser l&apos;ordre</source>
        <translation>reverse the order</translation>
    </message>
    <message numerus="yes">
        <source>%n sans date</source>
        <translation>
            <numerusform>%n undated</numerusform>
            <numerusform>%n undated</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fichier(s) sans date de prise de vue, placé(s) par date de modification</source>
        <translation>
            <numerusform>%n file without a date taken, placed by its date modified</numerusform>
            <numerusform>%n files without a date taken, placed by their date modified</numerusform>
        </translation>
    </message>
    <message>
        <source>Rétablir le renommage annulé</source>
        <translation>Redo the undone renaming</translation>
    </message>
    <message>
        <source>Historique des renommages…</source>
        <translation>History of renamings…</translation>
    </message>
</context>
</TS>
