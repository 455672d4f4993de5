<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="fr">
<context>
    <name>FailureReport</name>
    <message numerus="yes">
        <source>%Ln fichier(s) n&apos;a (n&apos;ont) pas été renommé(s)&#xa0;:</source>
        <translation>
            <numerusform>%Ln fichier n&apos;a pas été renommé&#xa0;:</numerusform>
            <numerusform>%Ln fichiers n&apos;ont pas été renommés&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… et %Ln autre(s)</source>
        <translation>
            <numerusform>… et %Ln autre</numerusform>
            <numerusform>… et %Ln autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HiddenNames</name>
    <message numerus="yes">
        <source>%Ln fichier(s) porte(nt) maintenant un nom caché (commençant par un point) et n&apos;apparai(ssen)t plus dans la liste des fichiers. Ctrl+Z (Annuler le dernier renommage) lui (leur) rend son (leur) nom.</source>
        <translation>
            <numerusform>%Ln fichier porte maintenant un nom caché (commençant par un point) et n&apos;apparaît plus dans la liste des fichiers. Ctrl+Z (Annuler le dernier renommage) lui rend son nom.</numerusform>
            <numerusform>%Ln fichiers portent maintenant un nom caché (commençant par un point) et n&apos;apparaissent plus dans la liste des fichiers. Ctrl+Z (Annuler le dernier renommage) leur rend leur nom.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message numerus="yes">
        <source>plus de %Ln entrée(s) annoncée(s)</source>
        <translation>
            <numerusform>plus de %Ln entrée annoncée</numerusform>
            <numerusform>plus de %Ln entrées annoncées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpeningPaths</name>
    <message numerus="yes">
        <source>… et %Ln autre(s)</source>
        <translation>
            <numerusform>… et %Ln autre</numerusform>
            <numerusform>… et %Ln autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameProgress</name>
    <message numerus="yes">
        <source>%L1 sur %Ln fichier(s) traité(s)</source>
        <translation>
            <numerusform>%L1 sur %Ln fichier traité</numerusform>
            <numerusform>%L1 sur %Ln fichiers traités</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 sur %Ln fichier(s) lu(s)</source>
        <translation>
            <numerusform>%L1 sur %Ln fichier lu</numerusform>
            <numerusform>%L1 sur %Ln fichiers lus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunPreview</name>
    <message numerus="yes">
        <source>%Ln fichier(s) sera (seront) renommé(s)</source>
        <translation>
            <numerusform>%Ln fichier sera renommé</numerusform>
            <numerusform>%Ln fichiers seront renommés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln ne le sera (seront) pas</source>
        <translation>
            <numerusform>%Ln ne le sera pas</numerusform>
            <numerusform>%Ln ne le seront pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln garde(nt) son (leur) nom</source>
        <translation>
            <numerusform>%Ln garde son nom</numerusform>
            <numerusform>%Ln gardent leur nom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln deviendra (deviendront) caché(s)</source>
        <translation>
            <numerusform>%Ln deviendra caché</numerusform>
            <numerusform>%Ln deviendront cachés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tobrelk::window::ChainPreviewModel</name>
    <message numerus="yes">
        <source>%Ln nom(s) laissé(s) tel(s) quel(s) par les règles.</source>
        <translation>
            <numerusform>%Ln nom laissé tel quel par les règles.</numerusform>
            <numerusform>%Ln noms laissés tels quels par les règles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tobrelk::window::RuleEditor</name>
    <message numerus="yes">
        <source>%Ln chiffre(s)</source>
        <translation>
            <numerusform>%Ln chiffre</numerusform>
            <numerusform>%Ln chiffres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tobrelk::window::RuleTexts</name>
    <message numerus="yes">
        <source>Supprimer %Ln caractère(s) à partir de la position %L1</source>
        <translation>
            <numerusform>Supprimer %Ln caractère à partir de la position %L1</numerusform>
            <numerusform>Supprimer %Ln caractères à partir de la position %L1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Supprimer %Ln caractère(s) à partir de la position %L1 depuis la fin</source>
        <translation>
            <numerusform>Supprimer %Ln caractère à partir de la position %L1 depuis la fin</numerusform>
            <numerusform>Supprimer %Ln caractères à partir de la position %L1 depuis la fin</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tobrelk::window::RunSession</name>
    <message numerus="yes">
        <source>Rendre à ce(s) fichier(s) son (leur) ancien nom&#xa0;?</source>
        <translation>
            <numerusform>Rendre à ce fichier son ancien nom&#xa0;?</numerusform>
            <numerusform>Rendre à ces fichiers leur ancien nom&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Renommage arrêté&#xa0;: %L1 sur %Ln fichier(s) renommé(s).</source>
        <translation>
            <numerusform>Renommage arrêté&#xa0;: %L1 sur %Ln fichier renommé.</numerusform>
            <numerusform>Renommage arrêté&#xa0;: %L1 sur %Ln fichiers renommés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Le renommage à annuler a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %Ln fichier(s).
Leur rendre leur ancien nom&#xa0;?</source>
        <translation>
            <numerusform>Le renommage à annuler a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %Ln fichier.
Lui rendre son ancien nom&#xa0;?</numerusform>
            <numerusform>Le renommage à annuler a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %Ln fichiers.
Leur rendre leur ancien nom&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Le renommage annulé a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il avait renommé %Ln fichier(s).
Leur redonner leur nouveau nom&#xa0;?</source>
        <translation>
            <numerusform>Le renommage annulé a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il avait renommé %Ln fichier.
Lui redonner son nouveau nom&#xa0;?</numerusform>
            <numerusform>Le renommage annulé a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il avait renommé %Ln fichiers.
Leur redonner leur nouveau nom&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ce renommage a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %Ln fichier(s).
Leur rendre leur ancien nom&#xa0;?</source>
        <translation>
            <numerusform>Ce renommage a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %Ln fichier.
Lui rendre son ancien nom&#xa0;?</numerusform>
            <numerusform>Ce renommage a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %Ln fichiers.
Leur rendre leur ancien nom&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dans «&#xa0;%1&#xa0;», %Ln fichier(s) a (ont) retrouvé son (leur) ancien nom.</source>
        <translation>
            <numerusform>Dans «&#xa0;%1&#xa0;», %Ln fichier a retrouvé son ancien nom.</numerusform>
            <numerusform>Dans «&#xa0;%1&#xa0;», %Ln fichiers ont retrouvé leur ancien nom.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dans «&#xa0;%1&#xa0;», %Ln fichier(s) a (ont) retrouvé son (leur) nouveau nom.</source>
        <translation>
            <numerusform>Dans «&#xa0;%1&#xa0;», %Ln fichier a retrouvé son nouveau nom.</numerusform>
            <numerusform>Dans «&#xa0;%1&#xa0;», %Ln fichiers ont retrouvé leur nouveau nom.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) a (ont) déjà son (leur) nouveau nom</source>
        <translation>
            <numerusform>%Ln fichier a déjà son nouveau nom</numerusform>
            <numerusform>%Ln fichiers ont déjà leur nouveau nom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pas encore.</source>
        <translation>
            <numerusform>%Ln pas encore.</numerusform>
            <numerusform>%Ln pas encore.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) n&apos;est (ne sont) sous aucun de ses (leurs) deux noms (renommé(s) depuis, ou disparu(s))&#xa0;: aucune réponse ne le(s) déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» le(s) signalent.</source>
        <translation>
            <numerusform>%Ln fichier n&apos;est sous aucun de ses deux noms (renommé depuis, ou disparu)&#xa0;: aucune réponse ne le déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» le signalent.</numerusform>
            <numerusform>%Ln fichiers ne sont sous aucun de leurs deux noms (renommés depuis, ou disparus)&#xa0;: aucune réponse ne les déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» les signalent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) ne peut (peuvent) pas être distingué(s) d&apos;autres fichiers de même taille&#xa0;: aucune réponse ne le(s) déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» le(s) signalent.</source>
        <translation>
            <numerusform>%Ln fichier ne peut pas être distingué d&apos;autres fichiers de même taille&#xa0;: aucune réponse ne le déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» le signalent.</numerusform>
            <numerusform>%Ln fichiers ne peuvent pas être distingués d&apos;autres fichiers de même taille&#xa0;: aucune réponse ne les déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» les signalent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) a (ont) retrouvé son (leur) ancien nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</source>
        <translation>
            <numerusform>%Ln fichier a retrouvé son ancien nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</numerusform>
            <numerusform>%Ln fichiers ont retrouvé leur ancien nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) a (ont) son (leur) nouveau nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</source>
        <translation>
            <numerusform>%Ln fichier a son nouveau nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</numerusform>
            <numerusform>%Ln fichiers ont leur nouveau nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tobrelk::window::TFormTobrelk</name>
    <message numerus="yes">
        <source>%Ln sans date</source>
        <translation>
            <numerusform>%Ln sans date</numerusform>
            <numerusform>%Ln sans date</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) sans date de prise de vue, placé(s) par date de modification</source>
        <translation>
            <numerusform>%Ln fichier sans date de prise de vue, placé par date de modification</numerusform>
            <numerusform>%Ln fichiers sans date de prise de vue, placés par date de modification</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) ajouté(s) à la liste</source>
        <translation>
            <numerusform>%Ln fichier ajouté à la liste</numerusform>
            <numerusform>%Ln fichiers ajoutés à la liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln y était (étaient) déjà</source>
        <translation>
            <numerusform>, %Ln y était déjà</numerusform>
            <numerusform>, %Ln y étaient déjà</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Répertoire relu&#xa0;: %Ln entrée(s) retirée(s), son (leurs) fichier(s) a (ont) disparu</source>
        <translation>
            <numerusform>Répertoire relu&#xa0;: %Ln entrée retirée, son fichier a disparu</numerusform>
            <numerusform>Répertoire relu&#xa0;: %Ln entrées retirées, leurs fichiers ont disparu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln sans album ni piste</source>
        <translation>
            <numerusform>%Ln sans album ni piste</numerusform>
            <numerusform>%Ln sans album ni piste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln fichier(s) sans album ni numéro de piste, placé(s) après les morceaux</source>
        <translation>
            <numerusform>%Ln fichier sans album ni numéro de piste, placé après les morceaux</numerusform>
            <numerusform>%Ln fichiers sans album ni numéro de piste, placés après les morceaux</numerusform>
        </translation>
    </message>
</context>
</TS>
