<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Renomme en une seule opération de nombreux fichiers d&apos;un même répertoire.</source>
        <translation>Renames many files of a folder in one operation.</translation>
    </message>
    <message>
        <source>langue</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Langue de la fenêtre&#xa0;: fr (français, la langue d&apos;origine) ou en (anglais). Sans cette option, la dernière choisie dans la fenêtre.</source>
        <translation>The window’s language: fr (French, the original) or en (English). Without this option, the language last chosen in the window.</translation>
    </message>
    <message>
        <source>Langue inconnue «&#xa0;%1&#xa0;»&#xa0;: fr ou en.</source>
        <translation>Unknown language “%1”: use fr or en.</translation>
    </message>
    <message>
        <source>Afficher cette aide.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>[CHEMIN…]</source>
        <translation>[PATH…]</translation>
    </message>
    <message>
        <source>Un répertoire&#xa0;: Tobrelk s&apos;ouvre dessus. Ou des fichiers d&apos;un même répertoire&#xa0;: Tobrelk s&apos;ouvre sur ce répertoire, ces fichiers dans la liste à traiter.</source>
        <translation>A folder to open, or files of one folder: Tobrelk opens that folder with those files in the list to rename.</translation>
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
        <translation>name not allowed</translation>
    </message>
    <message>
        <source>hors de la plage des numéros</source>
        <translation>number out of range</translation>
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
        <source>%Ln fichier(s) n&apos;a (n&apos;ont) pas été renommé(s)&#xa0;:</source>
        <translation>
            <numerusform>%Ln file could not be renamed:</numerusform>
            <numerusform>%Ln files could not be renamed:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autre(s)</source>
        <translation>
            <numerusform>… and %Ln more</numerusform>
            <numerusform>… and %Ln more</numerusform>
        </translation>
    </message>
    <message>
        <source>renommé depuis</source>
        <translation>renamed since</translation>
    </message>
    <message>
        <source>renommé depuis par un renommage suivant</source>
        <translation>renamed since by a later rename</translation>
    </message>
    <message>
        <source>même taille qu&apos;un autre fichier, impossible de les distinguer</source>
        <translation>cannot be told apart from another file of the same size</translation>
    </message>
</context>
<context>
    <name>FileSystem</name>
    <message>
        <source>un fichier de ce nom existe déjà</source>
        <translation>a file with that name already exists</translation>
    </message>
    <message>
        <source>le répertoire n&apos;existe plus</source>
        <translation>the folder no longer exists</translation>
    </message>
    <message>
        <source>le fichier n&apos;existe plus</source>
        <translation>the file no longer exists</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>système de fichiers en lecture seule</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>nom trop long</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>fichier en cours d&apos;utilisation</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>c&apos;est un répertoire</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un répertoire</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée/sortie</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>nom refusé</source>
        <translation>name not allowed</translation>
    </message>
    <message>
        <source>Impossible de lire le répertoire</source>
        <translation>Could not read the folder</translation>
    </message>
    <message>
        <source>Impossible de connaître le répertoire courant</source>
        <translation>Could not find the current folder</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le répertoire</source>
        <translation>Could not open the folder</translation>
    </message>
    <message>
        <source>Impossible de mesurer</source>
        <translation>Could not get the size of</translation>
    </message>
    <message>
        <source>Impossible de trouver le répertoire</source>
        <translation>Could not find the folder</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le journal</source>
        <translation>Could not write the journal</translation>
    </message>
    <message>
        <source>Impossible de lire le journal</source>
        <translation>Could not read the journal</translation>
    </message>
    <message>
        <source>Impossible de supprimer le journal</source>
        <translation>Could not delete the journal</translation>
    </message>
    <message>
        <source>Impossible de renommer le journal</source>
        <translation>Could not rename the journal</translation>
    </message>
    <message>
        <source>%1 «&#xa0;%2&#xa0;»&#xa0;: %3</source>
        <translation>%1 “%2”: %3</translation>
    </message>
    <message>
        <source>Impossible de créer le répertoire des journaux</source>
        <translation>Could not create the journals’ folder</translation>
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
        <source>%Ln fichier(s) porte(nt) maintenant un nom caché (commençant par un point) et n&apos;apparai(ssen)t plus dans la liste des fichiers. Ctrl+Z (Annuler le dernier renommage) lui (leur) rend son (leur) nom.</source>
        <translation>
            <numerusform>%Ln file now has a hidden name (starting with a dot) and no longer appears in the file list. Ctrl+Z (Undo Rename) gives it its old name back.</numerusform>
            <numerusform>%Ln files now have hidden names (starting with a dot) and no longer appear in the file list. Ctrl+Z (Undo Rename) gives them their old names back.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IntegerConversion</name>
    <message>
        <source>&apos;%1&apos; n&apos;est pas une valeur entière correcte</source>
        <translation>“%1” is not a valid whole number</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>ce n&apos;est pas un journal de Tobrelk</source>
        <translation>not a Tobrelk journal</translation>
    </message>
    <message>
        <source>un journal inachevé ne peut pas contenir d&apos;échecs</source>
        <translation>an unfinished journal cannot list failures</translation>
    </message>
    <message>
        <source>des données suivent la fin du journal</source>
        <translation>data after the end of the journal</translation>
    </message>
    <message>
        <source>le journal s&apos;arrête avant sa fin</source>
        <translation>the journal is cut short</translation>
    </message>
    <message>
        <source>octet inattendu</source>
        <translation>unexpected byte</translation>
    </message>
    <message>
        <source>nombre de champs inattendu</source>
        <translation>wrong number of fields</translation>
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
        <source>le nombre annoncé ne correspond pas aux lignes qui suivent</source>
        <translation>the count given does not match the lines that follow</translation>
    </message>
    <message>
        <source>encodage %HH invalide</source>
        <translation>invalid %HH encoding</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» attendu</source>
        <translation>expected “%1”</translation>
    </message>
    <message>
        <source>nom de fichier invalide (vide, «&#xa0;.&#xa0;», «&#xa0;..&#xa0;», avec «&#xa0;/&#xa0;» ou NUL, ou trop long)</source>
        <translation>invalid file name (empty, “.”, “..”, containing “/” or NUL, or too long)</translation>
    </message>
    <message>
        <source>répertoire invalide&#xa0;: il faut un chemin absolu, sans octet NUL</source>
        <translation>invalid folder: it must be an absolute path without a NUL byte</translation>
    </message>
    <message>
        <source>ligne %1&#xa0;: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne mène plus au répertoire du renommage&#xa0;: un autre répertoire a pris sa place</source>
        <translation>“%1” no longer leads to the folder of the rename: another folder has taken its place</translation>
    </message>
    <message>
        <source>Le journal «&#xa0;%1&#xa0;» n&apos;a pas pu être lu&#xa0;: %2</source>
        <translation>Could not read the journal “%1”: %2</translation>
    </message>
    <message>
        <source>ligne trop longue</source>
        <translation>line too long</translation>
    </message>
    <message>
        <source>Chaque fichier a été renommé&#xa0;; seul le journal du renommage n&apos;a pas pu être marqué terminé&#xa0;: %1</source>
        <translation>Every file was renamed, but the rename’s journal could not be marked as finished: %1</translation>
    </message>
    <message>
        <source>Le journal du renommage n&apos;a pas pu être marqué terminé&#xa0;: %1</source>
        <translation>The rename’s journal could not be marked as finished: %1</translation>
    </message>
    <message>
        <source>un journal inachevé ne peut pas contenir de pas annulés</source>
        <translation>an unfinished journal cannot list undone steps</translation>
    </message>
    <message>
        <source>Le renommage «&#xa0;%1&#xa0;» n&apos;est plus dans l&apos;historique</source>
        <translation>The rename “%1” is no longer in the history</translation>
    </message>
    <message numerus="yes">
        <source>plus de %Ln entrée(s) annoncée(s)</source>
        <translation>
            <numerusform>more than %Ln entry announced</numerusform>
            <numerusform>more than %Ln entries announced</numerusform>
        </translation>
    </message>
    <message>
        <source>un journal achevé ne peut pas contenir de reprise</source>
        <translation>a finished journal cannot hold a recovery</translation>
    </message>
    <message>
        <source>Un autre Tobrelk ouvert s&apos;occupe déjà de ce renommage&#xa0;: il n&apos;est pas repris ici</source>
        <translation>Another Tobrelk window is already handling this rename, so it is not resumed here</translation>
    </message>
    <message>
        <source>règles invalides</source>
        <translation>invalid rules</translation>
    </message>
</context>
<context>
    <name>Numbering</name>
    <message>
        <source>Numérotation arrêtée avant «&#xa0;%1&#xa0;»&#xa0;: le numéro de départ ne peut pas dépasser %2</source>
        <translation>Numbering stopped before “%1”: the start number cannot go past %2</translation>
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
        <translation>a hidden file, which the file list does not show</translation>
    </message>
    <message>
        <source>ni un fichier ni un répertoire</source>
        <translation>neither a file nor a folder</translation>
    </message>
    <message>
        <source>répertoire donné avec d&apos;autres chemins</source>
        <translation>a folder given with other paths</translation>
    </message>
    <message>
        <source>fichiers de plusieurs répertoires</source>
        <translation>files from more than one folder</translation>
    </message>
    <message>
        <source>Tobrelk s&apos;ouvre sur un répertoire seul ou sur des fichiers d&apos;un même répertoire&#xa0;; il reste dans le répertoire affiché. Laissés de côté&#xa0;:</source>
        <translation>Tobrelk opens on a single folder or on files from one folder, so it stays in the folder shown. Left out:</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autre(s)</source>
        <translation>
            <numerusform>… and %Ln more</numerusform>
            <numerusform>… and %Ln more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameList</name>
    <message>
        <source>Les noms des fichiers à renommer dépassent 4&#xa0;Go&#xa0;: ils sont trop nombreux pour un seul renommage</source>
        <translation>The names of the files to rename take more than 4 GB: too many for one rename</translation>
    </message>
</context>
<context>
    <name>RenameProgress</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%L1 sur %Ln fichier(s) traité(s)</source>
        <translation>
            <numerusform>%L1 of %Ln file done</numerusform>
            <numerusform>%L1 of %Ln files done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 sur %Ln fichier(s) lu(s)</source>
        <translation>
            <numerusform>%L1 of %Ln file read</numerusform>
            <numerusform>%L1 of %Ln files read</numerusform>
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
    <message>
        <source>renommé, deviendra caché</source>
        <translation>renamed, will be hidden</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) sera (seront) renommé(s)</source>
        <translation>
            <numerusform>%Ln file will be renamed</numerusform>
            <numerusform>%Ln files will be renamed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln ne le sera (seront) pas</source>
        <translation>
            <numerusform>%Ln will not be</numerusform>
            <numerusform>%Ln will not be</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln garde(nt) son (leur) nom</source>
        <translation>
            <numerusform>%Ln keeps its name</numerusform>
            <numerusform>%Ln keep their names</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln deviendra (deviendront) caché(s)</source>
        <translation>
            <numerusform>%Ln will be hidden</numerusform>
            <numerusform>%Ln will be hidden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SizeReport</name>
    <message>
        <source>File: %1 not found</source>
        <translation>Could not find the file %1.</translation>
    </message>
    <message>
        <source>File: %1 cannot be opened with access mode fmOpenWrite.</source>
        <translation>Could not open the file %1 for writing.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TextCheck</name>
    <message>
        <source>Le texte contient un caractère de contrôle (saut de ligne, retour chariot, tabulation…) qui ne peut pas entrer dans un nom de fichier&#xa0;: aucun fichier n&apos;a été renommé</source>
        <translation>The text contains a control character (a line break, carriage return, tab…), which a file name cannot hold: no file was renamed</translation>
    </message>
    <message>
        <source>Le texte contient le caractère «&#xa0;/&#xa0;», qui sépare les répertoires et ne peut pas entrer dans un nom de fichier&#xa0;: aucun fichier n&apos;a été renommé</source>
        <translation>The text contains “/”, the folder separator, which a file name cannot hold: no file was renamed</translation>
    </message>
</context>
<context>
    <name>tobrelk::window::ChainPreviewModel</name>
    <message>
        <source>Erreur inattendue</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>Calcul de l&apos;aperçu…</source>
        <translation>Working out the preview…</translation>
    </message>
    <message>
        <source>Rien ne sera renommé&#xa0;: règle %1, %2.</source>
        <translation>Nothing will be renamed: rule %1, %2.</translation>
    </message>
    <message>
        <source>L&apos;aperçu n&apos;a pas pu être calculé&#xa0;: %1</source>
        <translation>The preview could not be worked out: %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln nom(s) laissé(s) tel(s) quel(s) par les règles.</source>
        <translation>
            <numerusform>%Ln name left as it is by the rules.</numerusform>
            <numerusform>%Ln names left as they are by the rules.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tobrelk::window::FieldTexts</name>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Musique</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Artiste de l&apos;album</source>
        <translation>Album Artist</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Numéro de piste</source>
        <translation>Track Number</translation>
    </message>
    <message>
        <source>Numéro de disque</source>
        <translation>Disc Number</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Date de modification</source>
        <translation>Date Modified</translation>
    </message>
    <message>
        <source>Taille en octets</source>
        <translation>Size in Bytes</translation>
    </message>
    <message>
        <source>Date de prise de vue</source>
        <translation>Date Taken</translation>
    </message>
    <message>
        <source>Marque de l&apos;appareil</source>
        <translation>Camera Make</translation>
    </message>
    <message>
        <source>Modèle de l&apos;appareil</source>
        <translation>Camera Model</translation>
    </message>
    <message>
        <source>Objectif</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>Largeur en pixels</source>
        <translation>Width in Pixels</translation>
    </message>
    <message>
        <source>Hauteur en pixels</source>
        <translation>Height in Pixels</translation>
    </message>
    <message>
        <source>Orientation (1 à 8)</source>
        <translation>Orientation (1 to 8)</translation>
    </message>
    <message>
        <source>sans artiste</source>
        <translation>no artist</translation>
    </message>
    <message>
        <source>sans artiste de l&apos;album</source>
        <translation>no album artist</translation>
    </message>
    <message>
        <source>sans album</source>
        <translation>no album</translation>
    </message>
    <message>
        <source>sans titre</source>
        <translation>no title</translation>
    </message>
    <message>
        <source>sans numéro de piste</source>
        <translation>no track number</translation>
    </message>
    <message>
        <source>sans numéro de disque</source>
        <translation>no disc number</translation>
    </message>
    <message>
        <source>sans année</source>
        <translation>no year</translation>
    </message>
    <message>
        <source>sans genre</source>
        <translation>no genre</translation>
    </message>
    <message>
        <source>n&apos;est plus un fichier</source>
        <translation>no longer a file</translation>
    </message>
    <message>
        <source>sans date de prise de vue</source>
        <translation>no date taken</translation>
    </message>
    <message>
        <source>sans marque d&apos;appareil</source>
        <translation>no camera make</translation>
    </message>
    <message>
        <source>sans modèle d&apos;appareil</source>
        <translation>no camera model</translation>
    </message>
    <message>
        <source>sans objectif</source>
        <translation>no lens</translation>
    </message>
    <message>
        <source>sans largeur</source>
        <translation>no width</translation>
    </message>
    <message>
        <source>sans hauteur</source>
        <translation>no height</translation>
    </message>
    <message>
        <source>sans orientation</source>
        <translation>no orientation</translation>
    </message>
</context>
<context>
    <name>tobrelk::window::HistoryDialog</name>
    <message>
        <source>Annuler ce renommage</source>
        <translation>Undo This Rename</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Tobrelk – Historique des renommages</source>
        <translation>Rename History – Tobrelk</translation>
    </message>
    <message>
        <source>Renommages, du plus récent au plus ancien</source>
        <translation>Renames, newest first</translation>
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
        <translation>Folder</translation>
    </message>
    <message>
        <source>Renommage</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Fichiers renommés</source>
        <translation>Files Renamed</translation>
    </message>
    <message>
        <source>État</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>numérotation à partir de %1</source>
        <translation>numbered from %1</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» avant le nom</source>
        <translation>“%1” added before the name</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» après le nom</source>
        <translation>“%1” added after the name</translation>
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
    <message>
        <source>règles&#xa0;: aucune</source>
        <translation>rules: none</translation>
    </message>
    <message>
        <source>règles&#xa0;: %1</source>
        <translation>rules: %1</translation>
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
        <translation>Rename Preview – Tobrelk</translation>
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
        <translation>Current Name</translation>
    </message>
    <message>
        <source>Nouveau nom</source>
        <translation>New Name</translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>tobrelk::window::RuleEditor</name>
    <message>
        <source>S&apos;applique à&#xa0;:</source>
        <translation>Applies to:</translation>
    </message>
    <message>
        <source>Premier numéro&#xa0;:</source>
        <translation>First number:</translation>
    </message>
    <message>
        <source>Pas du numéro&#xa0;:</source>
        <translation>Number step:</translation>
    </message>
    <message>
        <source>Insérer un champ</source>
        <translation>Insert Field</translation>
    </message>
    <message>
        <source>Autant de chiffres que le plus grand</source>
        <translation>As Many Digits as the Largest</translation>
    </message>
    <message numerus="yes">
        <source>%Ln chiffre(s)</source>
        <translation>
            <numerusform>%Ln Digit</numerusform>
            <numerusform>%Ln Digits</numerusform>
        </translation>
    </message>
    <message>
        <source>1&#xa0;: le premier caractère</source>
        <translation>1: the first character</translation>
    </message>
    <message>
        <source>Rechercher&#xa0;:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Remplacer par&#xa0;:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Expression régulière</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>Respecter la casse</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Occurrences&#xa0;:</source>
        <translation>Occurrences:</translation>
    </message>
    <message>
        <source>Avec une expression régulière, $1 est ce que le groupe 1 a trouvé, ${nom} ce qu&apos;a trouvé le groupe nommé «&#xa0;nom&#xa0;», et $$ un «&#xa0;$&#xa0;».</source>
        <translation>With a regular expression, $1 is what group 1 matched, ${name} what the group named “name” matched, and $$ a “$”.</translation>
    </message>
    <message>
        <source>Casse&#xa0;:</source>
        <translation>Case:</translation>
    </message>
    <message>
        <source>Texte&#xa0;:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Où&#xa0;:</source>
        <translation>Where:</translation>
    </message>
    <message>
        <source>Position&#xa0;:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Supprimer&#xa0;:</source>
        <translation>Remove:</translation>
    </message>
    <message>
        <source>Nombre de caractères&#xa0;:</source>
        <translation>Number of characters:</translation>
    </message>
    <message>
        <source>À partir de la position&#xa0;:</source>
        <translation>From position:</translation>
    </message>
    <message>
        <source>Compter depuis&#xa0;:</source>
        <translation>Count from:</translation>
    </message>
    <message>
        <source>Remplacer chacun par&#xa0;:</source>
        <translation>Replace each with:</translation>
    </message>
    <message>
        <source>Un seul caractère, ou rien pour les supprimer</source>
        <translation>One character, or nothing to remove them</translation>
    </message>
    <message>
        <source>Pas&#xa0;:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>Chiffres au moins&#xa0;:</source>
        <translation>At least this many digits:</translation>
    </message>
    <message>
        <source>Autant de chiffres que le plus grand numéro</source>
        <translation>As many digits as the largest number</translation>
    </message>
    <message>
        <source>Place&#xa0;:</source>
        <translation>Place:</translation>
    </message>
    <message>
        <source>Séparateur&#xa0;:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Extension&#xa0;:</source>
        <translation>Extension:</translation>
    </message>
    <message>
        <source>Nouvelle extension&#xa0;:</source>
        <translation>New extension:</translation>
    </message>
    <message>
        <source>Nouveau nom&#xa0;:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>Tel quel</source>
        <translation>As Is</translation>
    </message>
</context>
<context>
    <name>tobrelk::window::RuleTexts</name>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Casse</source>
        <translation>Change Case</translation>
    </message>
    <message>
        <source>Insérer</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Numéroter</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Modèle</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>le nom</source>
        <translation>the name</translation>
    </message>
    <message>
        <source>l&apos;extension</source>
        <translation>the extension</translation>
    </message>
    <message>
        <source>le nom et l&apos;extension</source>
        <translation>the name and the extension</translation>
    </message>
    <message>
        <source>toutes</source>
        <translation>all</translation>
    </message>
    <message>
        <source>la première</source>
        <translation>the first</translation>
    </message>
    <message>
        <source>la dernière</source>
        <translation>the last</translation>
    </message>
    <message>
        <source>minuscules</source>
        <translation>lowercase</translation>
    </message>
    <message>
        <source>MAJUSCULES</source>
        <translation>UPPERCASE</translation>
    </message>
    <message>
        <source>Chaque Mot Avec Une Majuscule</source>
        <translation>Capitalize Each Word</translation>
    </message>
    <message>
        <source>Première lettre en majuscule</source>
        <translation>First letter uppercase</translation>
    </message>
    <message>
        <source>au début</source>
        <translation>at the start</translation>
    </message>
    <message>
        <source>à la fin du nom</source>
        <translation>at the end of the name</translation>
    </message>
    <message>
        <source>à une position depuis le début</source>
        <translation>at a position from the start</translation>
    </message>
    <message>
        <source>à une position depuis la fin</source>
        <translation>at a position from the end</translation>
    </message>
    <message>
        <source>des caractères</source>
        <translation>characters</translation>
    </message>
    <message>
        <source>les espaces aux extrémités</source>
        <translation>spaces at the ends</translation>
    </message>
    <message>
        <source>les espaces en double</source>
        <translation>repeated spaces</translation>
    </message>
    <message>
        <source>les accents</source>
        <translation>accents</translation>
    </message>
    <message>
        <source>les caractères que FAT et NTFS refusent</source>
        <translation>characters FAT and NTFS refuse</translation>
    </message>
    <message>
        <source>le début</source>
        <translation>the start</translation>
    </message>
    <message>
        <source>la fin</source>
        <translation>the end</translation>
    </message>
    <message>
        <source>à la place du nom</source>
        <translation>instead of the name</translation>
    </message>
    <message>
        <source>remplacer par</source>
        <translation>replace with</translation>
    </message>
    <message>
        <source>en minuscules</source>
        <translation>lowercase</translation>
    </message>
    <message>
        <source>en majuscules</source>
        <translation>uppercase</translation>
    </message>
    <message>
        <source>ajouter</source>
        <translation>add</translation>
    </message>
    <message>
        <source>supprimer</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>Nom, sans l&apos;extension</source>
        <translation>Name, Without the Extension</translation>
    </message>
    <message>
        <source>Extension, avec son point</source>
        <translation>Extension, With Its Dot</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>%1 (extension)</source>
        <translation>%1 (extension)</translation>
    </message>
    <message>
        <source>%1 (nom et extension)</source>
        <translation>%1 (name and extension)</translation>
    </message>
    <message>
        <source>Remplacer l&apos;expression «&#xa0;%1&#xa0;» par «&#xa0;%2&#xa0;»</source>
        <translation>Replace the expression “%1” with “%2”</translation>
    </message>
    <message>
        <source>Remplacer «&#xa0;%1&#xa0;» par «&#xa0;%2&#xa0;»</source>
        <translation>Replace “%1” with “%2”</translation>
    </message>
    <message>
        <source>Casse&#xa0;: %1</source>
        <translation>Case: %1</translation>
    </message>
    <message>
        <source>Insérer «&#xa0;%1&#xa0;» au début</source>
        <translation>Insert “%1” at the start</translation>
    </message>
    <message>
        <source>Insérer «&#xa0;%1&#xa0;» à la fin</source>
        <translation>Insert “%1” at the end</translation>
    </message>
    <message>
        <source>Insérer «&#xa0;%1&#xa0;» à la position %2</source>
        <translation>Insert “%1” at position %2</translation>
    </message>
    <message>
        <source>Insérer «&#xa0;%1&#xa0;» à la position %2 depuis la fin</source>
        <translation>Insert “%1” at position %2 from the end</translation>
    </message>
    <message numerus="yes">
        <source>Supprimer %Ln caractère(s) à partir de la position %L1</source>
        <translation>
            <numerusform>Remove %Ln character from position %L1</numerusform>
            <numerusform>Remove %Ln characters from position %L1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Supprimer %Ln caractère(s) à partir de la position %L1 depuis la fin</source>
        <translation>
            <numerusform>Remove %Ln character from position %L1 from the end</numerusform>
            <numerusform>Remove %Ln characters from position %L1 from the end</numerusform>
        </translation>
    </message>
    <message>
        <source>Supprimer les espaces aux extrémités</source>
        <translation>Remove the spaces at the ends</translation>
    </message>
    <message>
        <source>Supprimer les espaces en double</source>
        <translation>Remove repeated spaces</translation>
    </message>
    <message>
        <source>Supprimer les accents</source>
        <translation>Remove accents</translation>
    </message>
    <message>
        <source>Supprimer les caractères que FAT et NTFS refusent</source>
        <translation>Remove the characters FAT and NTFS refuse</translation>
    </message>
    <message>
        <source>Remplacer par «&#xa0;%1&#xa0;» les caractères que FAT et NTFS refusent</source>
        <translation>Replace the characters FAT and NTFS refuse with “%1”</translation>
    </message>
    <message>
        <source>Numéroter à partir de %L1 (pas de %L2), au début</source>
        <translation>Number from %L1 (step %L2) at the start</translation>
    </message>
    <message>
        <source>Numéroter à partir de %L1 (pas de %L2), à la fin du nom</source>
        <translation>Number from %L1 (step %L2) at the end of the name</translation>
    </message>
    <message>
        <source>Numéroter à partir de %L1 (pas de %L2), à la place du nom</source>
        <translation>Number from %L1 (step %L2) instead of the name</translation>
    </message>
    <message>
        <source>Remplacer l&apos;extension par «&#xa0;%1&#xa0;»</source>
        <translation>Replace the extension with “%1”</translation>
    </message>
    <message>
        <source>Extension en minuscules</source>
        <translation>Extension in lowercase</translation>
    </message>
    <message>
        <source>Extension en majuscules</source>
        <translation>Extension in uppercase</translation>
    </message>
    <message>
        <source>Ajouter l&apos;extension «&#xa0;%1&#xa0;»</source>
        <translation>Add the extension “%1”</translation>
    </message>
    <message>
        <source>Supprimer l&apos;extension</source>
        <translation>Remove the extension</translation>
    </message>
    <message>
        <source>Modèle «&#xa0;%1&#xa0;»</source>
        <translation>Template “%1”</translation>
    </message>
    <message>
        <source>expression régulière invalide au caractère %L1</source>
        <translation>invalid regular expression at character %L1</translation>
    </message>
    <message>
        <source>le remplacement nomme un groupe que l&apos;expression n&apos;a pas, au caractère %L1</source>
        <translation>the replacement names a group the expression lacks, at character %L1</translation>
    </message>
    <message>
        <source>un texte contient un caractère de contrôle (saut de ligne, tabulation…)</source>
        <translation>a text holds a control character (line break, tab…)</translation>
    </message>
    <message>
        <source>champ inconnu au caractère %L1</source>
        <translation>unknown field at character %L1</translation>
    </message>
    <message>
        <source>accolade jamais fermée au caractère %L1</source>
        <translation>brace never closed at character %L1</translation>
    </message>
    <message>
        <source>accolade qui ne ferme rien au caractère %L1 («&#xa0;}}&#xa0;» en écrit une)</source>
        <translation>brace that closes nothing at character %L1 (“}}” writes one)</translation>
    </message>
    <message>
        <source>nombre de chiffres refusé au caractère %L1</source>
        <translation>number of digits refused at character %L1</translation>
    </message>
    <message>
        <source>le remplaçant doit être un seul caractère permis, ou rien</source>
        <translation>the replacement must be one allowed character, or nothing</translation>
    </message>
    <message>
        <source>un nombre sort des limites</source>
        <translation>a number is out of bounds</translation>
    </message>
    <message>
        <source>inchangé&#xa0;: ce nom n&apos;est pas de l&apos;UTF-8 valide</source>
        <translation>unchanged: this name is not valid UTF-8</translation>
    </message>
    <message>
        <source>inchangé&#xa0;: l&apos;expression régulière abandonne sur ce nom</source>
        <translation>unchanged: the regular expression gives up on this name</translation>
    </message>
    <message>
        <source>n&apos;existe pas</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>ne peut pas être lu&#xa0;: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>dépasse %L1 octets</source>
        <translation>is over %L1 bytes</translation>
    </message>
    <message>
        <source>n&apos;est pas un fichier ordinaire</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>n&apos;est pas du JSON valide (octet %L1)</source>
        <translation>is not valid JSON (byte %L1)</translation>
    </message>
    <message>
        <source>n&apos;est pas un fichier de règles de Tobrelk</source>
        <translation>is not a Tobrelk rules file</translation>
    </message>
    <message>
        <source>vient d&apos;une version plus récente de Tobrelk</source>
        <translation>comes from a later version of Tobrelk</translation>
    </message>
    <message>
        <source>n&apos;a pas la clé «&#xa0;%1&#xa0;»</source>
        <translation>lacks the key “%1”</translation>
    </message>
    <message>
        <source>a une clé inconnue, «&#xa0;%1&#xa0;»</source>
        <translation>has an unknown key, “%1”</translation>
    </message>
    <message>
        <source>a deux fois la clé «&#xa0;%1&#xa0;»</source>
        <translation>has the key “%1” twice</translation>
    </message>
    <message>
        <source>a une valeur du mauvais type pour «&#xa0;%1&#xa0;»</source>
        <translation>has a value of the wrong type for “%1”</translation>
    </message>
    <message>
        <source>a une valeur refusée pour «&#xa0;%1&#xa0;»</source>
        <translation>has a value refused for “%1”</translation>
    </message>
    <message>
        <source>%1, à la règle %2</source>
        <translation>%1, in rule %2</translation>
    </message>
    <message>
        <source>inchangé&#xa0;: %1</source>
        <translation>unchanged: %1</translation>
    </message>
</context>
<context>
    <name>tobrelk::window::RulesDialog</name>
    <message>
        <source>Tobrelk – Renommer selon des règles</source>
        <translation>Tobrelk – Rename by Rules</translation>
    </message>
    <message>
        <source>Règles, appliquées dans l&apos;ordre&#xa0;:</source>
        <translation>Rules, applied in order:</translation>
    </message>
    <message>
        <source>Règles, appliquées dans l&apos;ordre</source>
        <translation>Rules, applied in order</translation>
    </message>
    <message>
        <source>Ajouter une règle</source>
        <translation>Add Rule</translation>
    </message>
    <message>
        <source>Retire la règle choisie (Suppr)</source>
        <translation>Removes the chosen rule (Del)</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Move Up</translation>
    </message>
    <message>
        <source>Monte la règle choisie (Alt+Haut)</source>
        <translation>Moves the chosen rule up (Alt+Up)</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Move Down</translation>
    </message>
    <message>
        <source>Descend la règle choisie (Alt+Bas)</source>
        <translation>Moves the chosen rule down (Alt+Down)</translation>
    </message>
    <message>
        <source>Préréglages</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cette règle ne peut pas s&apos;appliquer&#xa0;: %1.</source>
        <translation>This rule cannot be applied: %1.</translation>
    </message>
    <message>
        <source>Enregistrer sous…</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Préréglages illisibles&#xa0;: %1</source>
        <translation>Presets cannot be read: %1</translation>
    </message>
    <message>
        <source>Tobrelk – Enregistrer un préréglage</source>
        <translation>Tobrelk – Save Preset</translation>
    </message>
    <message>
        <source>Nom du préréglage&#xa0;:</source>
        <translation>Preset name:</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» ne peut pas nommer un préréglage&#xa0;: un nom ne peut être vide, commencer par un point, contenir «&#xa0;/&#xa0;» ou un caractère de contrôle, ni être trop long.</source>
        <translation>“%1” cannot name a preset: a name cannot be empty, start with a dot, hold “/” or a control character, or be too long.</translation>
    </message>
    <message>
        <source>Le préréglage «&#xa0;%1&#xa0;» existe déjà. Le remplacer&#xa0;?</source>
        <translation>The preset “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Ne rien faire</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Le préréglage «&#xa0;%1&#xa0;» n&apos;est pas enregistré&#xa0;: %2.</source>
        <translation>The preset “%1” was not saved: %2.</translation>
    </message>
    <message>
        <source>Le préréglage «&#xa0;%1&#xa0;» n&apos;est pas chargé&#xa0;: le fichier «&#xa0;%2&#xa0;» %3.</source>
        <translation>The preset “%1” was not loaded: the file “%2” %3.</translation>
    </message>
    <message>
        <source>Supprimer le préréglage «&#xa0;%1&#xa0;»&#xa0;?</source>
        <translation>Delete the preset “%1”?</translation>
    </message>
    <message>
        <source>Le préréglage «&#xa0;%1&#xa0;» n&apos;est pas supprimé&#xa0;: %2.</source>
        <translation>The preset “%1” was not deleted: %2.</translation>
    </message>
    <message>
        <source>Retirer la règle</source>
        <translation>Remove Rule</translation>
    </message>
    <message>
        <source>Ajoutez une règle avec «&#xa0;Ajouter une règle&#xa0;», ou chargez un préréglage.</source>
        <translation>Add a rule with “Add Rule”, or load a preset.</translation>
    </message>
</context>
<context>
    <name>tobrelk::window::RunSession</name>
    <message numerus="yes">
        <source>Rendre à ce(s) fichier(s) son (leur) ancien nom&#xa0;?</source>
        <translation>
            <numerusform>Give this file its old name back?</numerusform>
            <numerusform>Give these files their old names back?</numerusform>
        </translation>
    </message>
    <message>
        <source>Revenir en arrière</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Arrêter ici</source>
        <translation>Stop Here</translation>
    </message>
    <message>
        <source>Annuler le renommage</source>
        <translation>Undo Rename</translation>
    </message>
    <message>
        <source>Ne rien faire</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Un renommage a été interrompu dans «&#xa0;%1&#xa0;».</source>
        <translation>A rename in “%1” was interrupted.</translation>
    </message>
    <message>
        <source>Terminer ce renommage, ou rendre à chaque fichier son ancien nom&#xa0;?</source>
        <translation>Finish the rename, or give every file its old name back?</translation>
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
        <translation>A rename interrupted in “%1” could not be resumed: %2.
Forget it? Its journal is then set aside, not deleted, and you will not be asked again. With “Later”, it is kept for the next start.</translation>
    </message>
    <message>
        <source>Oublier</source>
        <translation>Forget</translation>
    </message>
    <message>
        <source>Ce système de fichiers ne permet pas de vérifier l&apos;identité des fichiers&#xa0;: ils sont reconnus à leur nom et à leur taille.</source>
        <translation>This file system cannot tell one file from another for certain, so files are matched by their name and size.</translation>
    </message>
    <message>
        <source>Rétablir le renommage</source>
        <translation>Redo Rename</translation>
    </message>
    <message numerus="yes">
        <source>Renommage arrêté&#xa0;: %L1 sur %Ln fichier(s) renommé(s).</source>
        <translation>
            <numerusform>Renaming stopped: %L1 of %Ln file renamed.</numerusform>
            <numerusform>Renaming stopped: %L1 of %Ln files renamed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Le renommage à annuler a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %Ln fichier(s).
Leur rendre leur ancien nom&#xa0;?</source>
        <translation>
            <numerusform>The rename to undo was made in “%1”, not in the folder shown. It renamed %Ln file.
Give it its old name back?</numerusform>
            <numerusform>The rename to undo was made in “%1”, not in the folder shown. It renamed %Ln files.
Give them their old names back?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Le renommage annulé a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il avait renommé %Ln fichier(s).
Leur redonner leur nouveau nom&#xa0;?</source>
        <translation>
            <numerusform>The undone rename was made in “%1”, not in the folder shown. It had renamed %Ln file.
Rename it again?</numerusform>
            <numerusform>The undone rename was made in “%1”, not in the folder shown. It had renamed %Ln files.
Rename them again?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ce renommage a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %Ln fichier(s).
Leur rendre leur ancien nom&#xa0;?</source>
        <translation>
            <numerusform>This rename was made in “%1”, not in the folder shown. It renamed %Ln file.
Give it its old name back?</numerusform>
            <numerusform>This rename was made in “%1”, not in the folder shown. It renamed %Ln files.
Give them their old names back?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dans «&#xa0;%1&#xa0;», %Ln fichier(s) a (ont) retrouvé son (leur) ancien nom.</source>
        <translation>
            <numerusform>In “%1”, %Ln file has its old name back.</numerusform>
            <numerusform>In “%1”, %Ln files have their old names back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dans «&#xa0;%1&#xa0;», %Ln fichier(s) a (ont) retrouvé son (leur) nouveau nom.</source>
        <translation>
            <numerusform>In “%1”, %Ln file has its new name again.</numerusform>
            <numerusform>In “%1”, %Ln files have their new names again.</numerusform>
        </translation>
    </message>
    <message>
        <source>Le renommage interrompu dans «&#xa0;%1&#xa0;» avait déjà renommé tous ses fichiers&#xa0;: il n&apos;y a rien à reprendre.</source>
        <translation>The interrupted rename in “%1” had already renamed all its files: there is nothing left to resume.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) a (ont) déjà son (leur) nouveau nom</source>
        <translation>
            <numerusform>%Ln file already has its new name</numerusform>
            <numerusform>%Ln files already have their new names</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pas encore.</source>
        <translation>
            <numerusform>%Ln not yet.</numerusform>
            <numerusform>%Ln not yet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un autre Tobrelk ouvert s&apos;occupe du renommage dans «&#xa0;%1&#xa0;»&#xa0;: rien n&apos;est demandé ni renommé ici.</source>
        <translation>Another Tobrelk window is handling the rename in “%1”, so nothing is asked or renamed here.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) n&apos;est (ne sont) sous aucun de ses (leurs) deux noms (renommé(s) depuis, ou disparu(s))&#xa0;: aucune réponse ne le(s) déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» le(s) signalent.</source>
        <translation>
            <numerusform>%Ln file is under neither its old nor its new name (renamed since, or gone). No answer moves it; “Finish” and “Undo” report it.</numerusform>
            <numerusform>%Ln files are under neither their old nor their new names (renamed since, or gone). No answer moves them; “Finish” and “Undo” report them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) ne peut (peuvent) pas être distingué(s) d&apos;autres fichiers de même taille&#xa0;: aucune réponse ne le(s) déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» le(s) signalent.</source>
        <translation>
            <numerusform>%Ln file cannot be told apart from other files of the same size. No answer moves it; “Finish” and “Undo” report it.</numerusform>
            <numerusform>%Ln files cannot be told apart from other files of the same size. No answer moves them; “Finish” and “Undo” report them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) a (ont) retrouvé son (leur) ancien nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</source>
        <translation>
            <numerusform>%Ln file has its old name back, but the journal could not be updated: %1</numerusform>
            <numerusform>%Ln files have their old names back, but the journal could not be updated: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) a (ont) son (leur) nouveau nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</source>
        <translation>
            <numerusform>%Ln file has its new name, but the journal could not be updated: %1</numerusform>
            <numerusform>%Ln files have their new names, but the journal could not be updated: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tobrelk::window::TFormTobrelk</name>
    <message>
        <source>Lecteur</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Choix du répertoire</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Fichiers à Renommer</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Choix du répertoire contenant les Fichiers à Renommer</source>
        <translation>Choose the Folder Containing the Files to Rename</translation>
    </message>
    <message>
        <source>Traitement</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Extension des Fichiers à Traiter :</source>
        <translation>Extension of the files to add:</translation>
    </message>
    <message>
        <source>Laisser à blanc si Sélection manuelle </source>
        <translation>Leave empty to select files by hand</translation>
    </message>
    <message>
        <source>Remplir la Boite de Selection</source>
        <translation>Add to List</translation>
    </message>
    <message>
        <source>Supprimer Une Ligne</source>
        <translation>Remove Selected</translation>
    </message>
    <message>
        <source>Vider la Sélection</source>
        <translation>Clear List</translation>
    </message>
    <message>
        <source>Tri Numérique</source>
        <translation>Sort Numerically</translation>
    </message>
    <message>
        <source>Size Selected Files</source>
        <translation>Add File Sizes</translation>
    </message>
    <message>
        <source>Saisir une chaîne de caractères :</source>
        <translation>Text to add or erase:</translation>
    </message>
    <message>
        <source>texte a rajouter</source>
        <translation>The text to add to each name, or to erase from it</translation>
    </message>
    <message>
        <source>A Placer :</source>
        <translation>Add it:</translation>
    </message>
    <message>
        <source>Avant le Nom</source>
        <translation>Before the name</translation>
    </message>
    <message>
        <source>Apres le Nom</source>
        <translation>After the name</translation>
    </message>
    <message>
        <source>A Effacer :</source>
        <translation>Erase it:</translation>
    </message>
    <message>
        <source>Effacer du Nom</source>
        <translation>From the name</translation>
    </message>
    <message>
        <source>Nommage Texte</source>
        <translation>Rename with Text</translation>
    </message>
    <message>
        <source>Liste des Fichiers à Traiter</source>
        <translation>Files to Rename</translation>
    </message>
    <message>
        <source>Nombre de Fichiers : ..............</source>
        <translation>Number of files: ..................</translation>
    </message>
    <message>
        <source>Numéro de Départ : ................</source>
        <translation>Start number: .......................</translation>
    </message>
    <message>
        <source>numero de base</source>
        <translation>The number the first file gets</translation>
    </message>
    <message>
        <source>Nombre de Chiffres : ...............</source>
        <translation>Number of digits: .................</translation>
    </message>
    <message>
        <source>Nommage Numérique</source>
        <translation>Rename with Numbers</translation>
    </message>
    <message>
        <source>Les nouveaux nom ne doivent pas exister dans le répertoire</source>
        <translation>The new names must not already exist in the folder</translation>
    </message>
    <message>
        <source>Annuler le dernier renommage</source>
        <translation>Undo Rename</translation>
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
        <translation>Preview Numbering…</translation>
    </message>
    <message>
        <source>Aperçu du nommage texte…</source>
        <translation>Preview Text Rename…</translation>
    </message>
    <message>
        <source>Tobrelk&#xa0;: Renommer des fichiers en une seule opération</source>
        <translation>Tobrelk: Rename files in one operation</translation>
    </message>
    <message>
        <source>Le répertoire a été supprimé pendant le renommage&#xa0;: «&#xa0;%1&#xa0;» ne mène plus à ce répertoire.</source>
        <translation>The folder was deleted during the rename: “%1” no longer leads to it.</translation>
    </message>
    <message>
        <source>Le répertoire a été déplacé pendant le renommage. Les fichiers renommés sont dans «&#xa0;%1&#xa0;», qui est maintenant affiché&#xa0;; «&#xa0;%2&#xa0;» ne mène plus à ce répertoire.</source>
        <translation>The folder was moved during the rename. The renamed files are in “%1”, which is now shown; “%2” no longer leads to that folder.</translation>
    </message>
    <message>
        <source>Trier la liste</source>
        <translation>Sort List</translation>
    </message>
    <message>
        <source>par nom</source>
        <translation>By Name</translation>
    </message>
    <message>
        <source>par date de prise de vue</source>
        <translation>By Date Taken</translation>
    </message>
    <message>
        <source>par date de modification</source>
        <translation>By Date Modified</translation>
    </message>
    <message>
        <source>par taille</source>
        <translation>By Size</translation>
    </message>
    <message>
        <source>inverser l&apos;ordre</source>
        <translation>Reverse Order</translation>
    </message>
    <message>
        <source>Rétablir le renommage annulé</source>
        <translation>Redo Rename</translation>
    </message>
    <message>
        <source>Historique des renommages…</source>
        <translation>Rename History…</translation>
    </message>
    <message>
        <source>nom de base</source>
        <comment>Nombre de Fichiers</comment>
        <translation>How many names the list holds</translation>
    </message>
    <message>
        <source>nom de base</source>
        <comment>Nombre de Chiffres</comment>
        <translation>How many digits each number has</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sans date</source>
        <translation>
            <numerusform>%Ln undated</numerusform>
            <numerusform>%Ln undated</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) sans date de prise de vue, placé(s) par date de modification</source>
        <translation>
            <numerusform>%Ln file has no date taken and was placed by its date modified</numerusform>
            <numerusform>%Ln files have no date taken and were placed by their date modified</numerusform>
        </translation>
    </message>
    <message>
        <source>Actualiser</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Vider la liste et ouvrir «&#xa0;%1&#xa0;»&#xa0;?</source>
        <translation>Clear the list and open “%1”?</translation>
    </message>
    <message>
        <source>Vider et ouvrir</source>
        <translation>Clear and Open</translation>
    </message>
    <message>
        <source>Ne rien faire</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) ajouté(s) à la liste</source>
        <translation>
            <numerusform>%Ln file added to the list</numerusform>
            <numerusform>%Ln files added to the list</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln y était (étaient) déjà</source>
        <translation>
            <numerusform>, %Ln was already there</numerusform>
            <numerusform>, %Ln were already there</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Répertoire relu&#xa0;: %Ln entrée(s) retirée(s), son (leurs) fichier(s) a (ont) disparu</source>
        <translation>
            <numerusform>Folder refreshed: %Ln entry removed because its file is gone</numerusform>
            <numerusform>Folder refreshed: %Ln entries removed because their files are gone</numerusform>
        </translation>
    </message>
    <message>
        <source>Répertoire relu</source>
        <translation>Folder refreshed</translation>
    </message>
    <message>
        <source>Renommer selon des règles…</source>
        <translation>Rename by Rules…</translation>
    </message>
    <message>
        <source>Les règles ne sont pas gardées pour la prochaine fois&#xa0;: %1.</source>
        <translation>The rules could not be kept for next time: %1.</translation>
    </message>
    <message>
        <source>Les dernières règles utilisées ne sont pas reprises&#xa0;: le fichier «&#xa0;%1&#xa0;» %2.</source>
        <translation>The rules used last were not taken up: the file “%1” %2.</translation>
    </message>
    <message>
        <source>Ces règles sont trop longues pour le journal des renommages&#xa0;: aucun fichier n&apos;a été renommé. Retirez des règles ou raccourcissez leurs textes.</source>
        <translation>These rules are too long for the renaming journal, so no file was renamed. Remove some rules or shorten their texts.</translation>
    </message>
    <message>
        <source>par album et numéro de piste</source>
        <translation>By Album and Track Number</translation>
    </message>
    <message numerus="yes">
        <source>%Ln sans album ni piste</source>
        <translation>
            <numerusform>%Ln without album or track</numerusform>
            <numerusform>%Ln without album or track</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) sans album ni numéro de piste, placé(s) après les morceaux</source>
        <translation>
            <numerusform>%Ln file has no album or track number and was placed after the songs</numerusform>
            <numerusform>%Ln files have no album or track number and were placed after the songs</numerusform>
        </translation>
    </message>
</context>
</TS>
