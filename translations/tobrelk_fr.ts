<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="fr">
<context>
    <name>FailureReport</name>
    <message numerus="yes">
        <source>%n fichier(s) n&apos;a (n&apos;ont) pas été renommé(s)&#xa0;:</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas été renommé&#xa0;:</numerusform>
            <numerusform>%n fichiers n&apos;ont pas été renommés&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… et %n autre(s)</source>
        <translation>
            <numerusform>… et %n autre</numerusform>
            <numerusform>… et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HiddenNames</name>
    <message numerus="yes">
        <source>%n fichier(s) porte(nt) maintenant un nom caché (commençant par un point) et n&apos;apparai(ssen)t plus dans la liste des fichiers. Ctrl+Z (Annuler le dernier renommage) lui (leur) rend son (leur) nom.</source>
        <translation>
            <numerusform>%n fichier porte maintenant un nom caché (commençant par un point) et n&apos;apparaît plus dans la liste des fichiers. Ctrl+Z (Annuler le dernier renommage) lui rend son nom.</numerusform>
            <numerusform>%n fichiers portent maintenant un nom caché (commençant par un point) et n&apos;apparaissent plus dans la liste des fichiers. Ctrl+Z (Annuler le dernier renommage) leur rend leur nom.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OpeningPaths</name>
    <message numerus="yes">
        <source>… et %n autre(s)</source>
        <translation>
            <numerusform>… et %n autre</numerusform>
            <numerusform>… et %n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RenameProgress</name>
    <message numerus="yes">
        <source>%1 sur %n fichier(s) traité(s)</source>
        <translation>
            <numerusform>%1 sur %n fichier traité</numerusform>
            <numerusform>%1 sur %n fichiers traités</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 sur %n fichier(s) lu(s)</source>
        <translation>
            <numerusform>%1 sur %n fichier lu</numerusform>
            <numerusform>%1 sur %n fichiers lus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunPreview</name>
    <message numerus="yes">
        <source>%n fichier(s) sera (seront) renommé(s)</source>
        <translation>
            <numerusform>%n fichier sera renommé</numerusform>
            <numerusform>%n fichiers seront renommés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ne le sera (seront) pas</source>
        <translation>
            <numerusform>%n ne le sera pas</numerusform>
            <numerusform>%n ne le seront pas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n garde(nt) son (leur) nom</source>
        <translation>
            <numerusform>%n garde son nom</numerusform>
            <numerusform>%n gardent leur nom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deviendra (deviendront) caché(s)</source>
        <translation>
            <numerusform>%n deviendra caché</numerusform>
            <numerusform>%n deviendront cachés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tobrelk::window::RunSession</name>
    <message numerus="yes">
        <source>Renommage arrêté&#xa0;: %1 sur %n fichier(s) renommé(s).</source>
        <translation>
            <numerusform>Renommage arrêté&#xa0;: %1 sur %n fichier renommé.</numerusform>
            <numerusform>Renommage arrêté&#xa0;: %1 sur %n fichiers renommés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rendre à ce(s) fichier(s) son (leur) ancien nom&#xa0;?</source>
        <translation>
            <numerusform>Rendre à ce fichier son ancien nom&#xa0;?</numerusform>
            <numerusform>Rendre à ces fichiers leur ancien nom&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Le dernier renommage a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %n fichier(s).
Leur rendre leur ancien nom&#xa0;?</source>
        <translation>
            <numerusform>Le dernier renommage a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %n fichier.
Lui rendre son ancien nom&#xa0;?</numerusform>
            <numerusform>Le dernier renommage a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %n fichiers.
Leur rendre leur ancien nom&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dans «&#xa0;%1&#xa0;», %n fichier(s) a (ont) retrouvé son (leur) ancien nom.</source>
        <translation>
            <numerusform>Dans «&#xa0;%1&#xa0;», %n fichier a retrouvé son ancien nom.</numerusform>
            <numerusform>Dans «&#xa0;%1&#xa0;», %n fichiers ont retrouvé leur ancien nom.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fichier(s) a (ont) déjà son (leur) nouveau nom</source>
        <translation>
            <numerusform>%n fichier a déjà son nouveau nom</numerusform>
            <numerusform>%n fichiers ont déjà leur nouveau nom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pas encore.</source>
        <translation>
            <numerusform>%n pas encore.</numerusform>
            <numerusform>%n pas encore.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Le renommage annulé a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il avait renommé %n fichier(s).
Leur redonner leur nouveau nom&#xa0;?</source>
        <translation>
            <numerusform>Le renommage annulé a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il avait renommé %n fichier.
Lui redonner son nouveau nom&#xa0;?</numerusform>
            <numerusform>Le renommage annulé a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il avait renommé %n fichiers.
Leur redonner leur nouveau nom&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ce renommage a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %n fichier(s).
Leur rendre leur ancien nom&#xa0;?</source>
        <translation>
            <numerusform>Ce renommage a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %n fichier.
Lui rendre son ancien nom&#xa0;?</numerusform>
            <numerusform>Ce renommage a eu lieu dans «&#xa0;%1&#xa0;», qui n&apos;est pas le répertoire affiché. Il a renommé %n fichiers.
Leur rendre leur ancien nom&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dans «&#xa0;%1&#xa0;», %n fichier(s) a (ont) retrouvé son (leur) nouveau nom.</source>
        <translation>
            <numerusform>Dans «&#xa0;%1&#xa0;», %n fichier a retrouvé son nouveau nom.</numerusform>
            <numerusform>Dans «&#xa0;%1&#xa0;», %n fichiers ont retrouvé leur nouveau nom.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fichier(s) n&apos;est (ne sont) sous aucun de ses (leurs) deux noms (renommé(s) depuis, ou disparu(s))&#xa0;: aucune réponse ne le(s) déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» le(s) signalent.</source>
        <translation>
            <numerusform>%n fichier n&apos;est sous aucun de ses deux noms (renommé depuis, ou disparu)&#xa0;: aucune réponse ne le déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» le signalent.</numerusform>
            <numerusform>%n fichiers ne sont sous aucun de leurs deux noms (renommés depuis, ou disparus)&#xa0;: aucune réponse ne les déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» les signalent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fichier(s) ne peut (peuvent) pas être distingué(s) d&apos;autres fichiers de même taille&#xa0;: aucune réponse ne le(s) déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» le(s) signalent.</source>
        <translation>
            <numerusform>%n fichier ne peut pas être distingué d&apos;autres fichiers de même taille&#xa0;: aucune réponse ne le déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» le signalent.</numerusform>
            <numerusform>%n fichiers ne peuvent pas être distingués d&apos;autres fichiers de même taille&#xa0;: aucune réponse ne les déplace&#xa0;; «&#xa0;Terminer&#xa0;» et «&#xa0;Revenir en arrière&#xa0;» les signalent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fichier(s) a (ont) retrouvé son (leur) ancien nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</source>
        <translation>
            <numerusform>%n fichier a retrouvé son ancien nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</numerusform>
            <numerusform>%n fichiers ont retrouvé leur ancien nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fichier(s) a (ont) son (leur) nouveau nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</source>
        <translation>
            <numerusform>%n fichier a son nouveau nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</numerusform>
            <numerusform>%n fichiers ont leur nouveau nom&#xa0;; seul le journal n&apos;a pas pu être mis à jour&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tobrelk::window::TFormTobrelk</name>
    <message numerus="yes">
        <source>%n sans date</source>
        <translation>
            <numerusform>%n sans date</numerusform>
            <numerusform>%n sans date</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fichier(s) sans date de prise de vue, placé(s) par date de modification</source>
        <translation>
            <numerusform>%n fichier sans date de prise de vue, placé par date de modification</numerusform>
            <numerusform>%n fichiers sans date de prise de vue, placés par date de modification</numerusform>
        </translation>
    </message>
</context>
</TS>
