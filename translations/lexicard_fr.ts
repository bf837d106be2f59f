<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BingoCards</name>
    <message>
        <source>Set %1 · Card %2</source>
        <translation>Série %1 · Carte %2</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Hold this sheet against the light with this side towards you. Where the centre of the cross on the back falls on these rulers, read the millimetres across and up or down, and add them to the back offset in Printer Setup (now %1 mm across, %2 mm down, turned on the %3 edge). Then print this sheet again: the two crosses should meet.</source>
        <translation>Tenez cette feuille à contre-jour, ce côté vers vous. Là où le centre de la croix du verso tombe sur ces règles, lisez les millimètres en largeur et vers le haut ou le bas, puis ajoutez-les au décalage du verso dans Configuration de l&apos;imprimante (actuellement %1 mm en largeur, %2 mm vers le bas, retournement sur le bord %3). Imprimez ensuite cette feuille à nouveau : les deux croix doivent se rejoindre.</translation>
    </message>
    <message>
        <source>short</source>
        <comment>edge</comment>
        <translation>court</translation>
    </message>
    <message>
        <source>long</source>
        <comment>edge</comment>
        <translation>long</translation>
    </message>
    <message>
        <source>Calibration sheet: front</source>
        <translation>Feuille d&apos;étalonnage : recto</translation>
    </message>
    <message>
        <source>Calibration sheet: back</source>
        <translation>Feuille d&apos;étalonnage : verso</translation>
    </message>
</context>
<context>
    <name>CallCards</name>
    <message>
        <source>Call Cards</source>
        <translation>Cartes d&apos;appel</translation>
    </message>
    <message>
        <source>Call List</source>
        <translation>Liste d&apos;appel</translation>
    </message>
</context>
<context>
    <name>FlashCards</name>
    <message>
        <source>Front page %1</source>
        <translation>Recto, page %1</translation>
    </message>
    <message>
        <source>Back page %1</source>
        <translation>Verso, page %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate as LTR in left-to-right languages, RTL in right-to-left ones</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>lexicard::AboutForm</name>
    <message>
        <source>About Lexicard</source>
        <translation>À propos de Lexicard</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Library pictures: OpenMoji, the open-source emoji and icon project
(openmoji.org), licence CC BY-SA 4.0.
Picture names: Unicode CLDR emoji annotations, Unicode, Inc.</source>
        <translation>Images de la bibliothèque : OpenMoji, le projet libre d&apos;émojis et d&apos;icônes
(openmoji.org), licence CC BY-SA 4.0.
Noms des images : annotations d&apos;émojis Unicode CLDR, Unicode, Inc.</translation>
    </message>
</context>
<context>
    <name>lexicard::ErrorReporter</name>
    <message>
        <source>ERROR!</source>
        <translation>ERREUR !</translation>
    </message>
    <message>
        <source>Active Form: %1</source>
        <translation>Fenêtre active : %1</translation>
    </message>
    <message>
        <source>Module: %1</source>
        <translation>Module : %1</translation>
    </message>
    <message>
        <source>Error Number: %1</source>
        <translation>Numéro d&apos;erreur : %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Description : %1</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuer ?</translation>
    </message>
</context>
<context>
    <name>lexicard::FileAccess</name>
    <message>
        <source>a named pipe or device</source>
        <translation>un tube nommé ou un périphérique</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the name holds a NUL character</source>
        <translation>le nom contient un caractère NUL</translation>
    </message>
    <message>
        <source>%1 bytes, more than %2</source>
        <translation>%1 octets, plus de %2</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>un lien symbolique, non suivi</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>more than %1 bytes</source>
        <translation>plus de %1 octets</translation>
    </message>
    <message>
        <source>a symbolic link is at that name; nothing is written through it</source>
        <translation>un lien symbolique porte ce nom ; rien n&apos;est écrit à travers lui</translation>
    </message>
</context>
<context>
    <name>lexicard::LanguageWindow</name>
    <message>
        <source>The language of the windows and of the program&apos;s printed texts:</source>
        <translation>Langue des fenêtres et des textes imprimés par le programme :</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>A new language applies the next time Lexicard starts.</source>
        <translation>Une nouvelle langue s&apos;applique au prochain démarrage de Lexicard.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Langue du système (%1)</translation>
    </message>
    <message>
        <source>The language could not be remembered: the settings file cannot be written.</source>
        <translation>La langue n&apos;a pas pu être enregistrée : le fichier des réglages ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Lexicard will speak %1 the next time it starts.</source>
        <translation>Langue choisie : %1. Elle s&apos;appliquera au prochain démarrage de Lexicard.</translation>
    </message>
</context>
<context>
    <name>lexicard::LexicardTitlePage</name>
    <message>
        <source>Lexicard title page</source>
        <translation>Page de titre de Lexicard</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier : %1</translation>
    </message>
</context>
<context>
    <name>lexicard::ListExchange</name>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>Importer une liste</translation>
    </message>
    <message>
        <source>Word Lists (*.csv *.tsv *.txt *.kvtml *.apkg)</source>
        <translation>Listes de mots (*.csv *.tsv *.txt *.kvtml *.apkg)</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Tab-Separated Text (*.tsv *.txt)</source>
        <translation>Texte séparé par des tabulations (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>Vocabulary Documents (*.kvtml)</source>
        <translation>Documents de vocabulaire (*.kvtml)</translation>
    </message>
    <message>
        <source>Anki Decks (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</source>
        <translation>Paquets Anki (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>No entries were found to take.</source>
        <translation>Aucune entrée à reprendre n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>Save Imported List As</source>
        <translation>Enregistrer la liste importée sous</translation>
    </message>
    <message>
        <source>Data Files (*.DAT);;All Files (*)</source>
        <translation>Fichiers de données (*.DAT);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The new list cannot replace the file it is imported from. Please choose another name.</source>
        <translation>La nouvelle liste ne peut pas remplacer le fichier dont elle est importée. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no notes.</source>
        <translation>« %1 » ne contient aucune note.</translation>
    </message>
    <message>
        <source>Pasted List</source>
        <translation>Liste collée</translation>
    </message>
    <message>
        <source>No list is open. Open a list first, then export it.</source>
        <translation>Aucune liste n&apos;est ouverte. Ouvrez d&apos;abord une liste, puis exportez-la.</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exporter la liste</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv);;Tab-Separated Text (*.txt *.tsv);;Anki Deck (*.apkg)</source>
        <translation>Valeurs séparées par des virgules (*.csv);;Texte séparé par des tabulations (*.txt *.tsv);;Paquet Anki (*.apkg)</translation>
    </message>
    <message>
        <source>The list was not exported to &quot;%1&quot;: %2.</source>
        <translation>La liste n&apos;a pas été exportée vers « %1 » : %2.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; no longer exists. It has been removed from Recent Lists.</source>
        <translation>La liste « %1 » n&apos;existe plus. Elle a été retirée des listes récentes.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
</context>
<context>
    <name>lexicard::ListFileDialog</name>
    <message>
        <source>Data Files (*.DAT)</source>
        <translation>Fichiers de données (*.DAT)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Anki Decks (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</source>
        <translation>Paquets Anki (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</translation>
    </message>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Saisissez un nom pour le nouveau fichier</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Annuler a été choisi.</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow</name>
    <message>
        <source>Replace word in definiton with &quot;___&quot;</source>
        <translation>Remplacer le mot dans la définition par « ___ »</translation>
    </message>
    <message>
        <source>Select type</source>
        <translation>Type de cartes</translation>
    </message>
    <message>
        <source>Create flash cards</source>
        <translation>Créer des cartes éclair</translation>
    </message>
    <message>
        <source>Create bingo cards</source>
        <translation>Créer des cartes de bingo</translation>
    </message>
    <message>
        <source>Create Set</source>
        <translation>Créer la série</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Nombre de lignes</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Nombre de colonnes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Print grid lines on fronts of flash cards</source>
        <translation>Imprimer le quadrillage au recto des cartes éclair</translation>
    </message>
    <message>
        <source>Print grid lines on backs of flash cards</source>
        <translation>Imprimer le quadrillage au verso des cartes éclair</translation>
    </message>
    <message>
        <source>Bingo Cards:</source>
        <translation>Cartes de bingo :</translation>
    </message>
    <message>
        <source>Number of sheets</source>
        <translation>Nombre de feuilles</translation>
    </message>
    <message>
        <source>Print words on bingo cards</source>
        <translation>Mots sur les cartes de bingo</translation>
    </message>
    <message>
        <source>Print definitions on bingo cards</source>
        <translation>Définitions sur les cartes</translation>
    </message>
    <message>
        <source>Call Cards:</source>
        <translation>Cartes d&apos;appel :</translation>
    </message>
    <message>
        <source>Print call cards</source>
        <translation>Imprimer les cartes d&apos;appel</translation>
    </message>
    <message>
        <source>Print call list</source>
        <translation>Imprimer la liste d&apos;appel</translation>
    </message>
    <message>
        <source>Print words on call cards</source>
        <translation>Mots sur les cartes d&apos;appel</translation>
    </message>
    <message>
        <source>Print definitions on call cards</source>
        <translation>Définitions sur les cartes</translation>
    </message>
    <message>
        <source>Put free space in the middle of bingo cards</source>
        <translation>Case libre au centre des cartes de bingo</translation>
    </message>
    <message>
        <source>Print a letter or number at the top of each column:</source>
        <translation>Lettre ou chiffre en haut de chaque colonne :</translation>
    </message>
    <message>
        <source>Letters at the top of the columns</source>
        <translation>Lettres en haut des colonnes</translation>
    </message>
    <message>
        <source>Print text at top of bingo cards:</source>
        <translation>Texte en haut des cartes de bingo :</translation>
    </message>
    <message>
        <source>Number the cards</source>
        <translation>Numéroter les cartes</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>Tirer les mots</translation>
    </message>
    <message>
        <source>Check a Card</source>
        <translation>Vérifier carte</translation>
    </message>
    <message>
        <source>Game forecast</source>
        <translation>Prévision de la partie</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit List</source>
        <translation>&amp;Modifier la liste</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Images</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Please enter a positive number</source>
        <translation>Veuillez saisir un nombre positif</translation>
    </message>
    <message>
        <source>Your options could not be saved in %1.</source>
        <translation>Vos options n&apos;ont pas pu être enregistrées dans %1.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <source>Print captions on bingo cards</source>
        <translation>Légendes sur les cartes de bingo</translation>
    </message>
    <message>
        <source>Print pictures on bingo cards</source>
        <translation>Images sur les cartes</translation>
    </message>
    <message>
        <source>Print captions on call cards</source>
        <translation>Légendes sur les cartes d&apos;appel</translation>
    </message>
    <message>
        <source>Print pictures on call cards</source>
        <translation>Images sur les cartes</translation>
    </message>
    <message>
        <source>The set has been created. Would you like to view it now?</source>
        <translation>La série a été créée. Voulez-vous la voir maintenant ?</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Voulez-vous vraiment quitter sans enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/EditListMenu</name>
    <message>
        <source>Edit &amp;Word List</source>
        <translation>Modifier la liste de &amp;mots</translation>
    </message>
    <message>
        <source>&amp;Transfer Words</source>
        <translation>&amp;Transférer des mots</translation>
    </message>
    <message>
        <source>Edit &amp;Picture List</source>
        <translation>Modifier la liste d&apos;&amp;images</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/FileMenu</name>
    <message>
        <source>&amp;Open List</source>
        <translation>&amp;Ouvrir une liste</translation>
    </message>
    <message>
        <source>Open &amp;Starter List</source>
        <translation>Ouvrir une liste &amp;toute prête</translation>
    </message>
    <message>
        <source>Create &amp;Word List</source>
        <translation>Créer une liste de &amp;mots</translation>
    </message>
    <message>
        <source>Create &amp;Picture List</source>
        <translation>Créer une liste d&apos;&amp;images</translation>
    </message>
    <message>
        <source>&amp;Import List...</source>
        <translation>Im&amp;porter une liste...</translation>
    </message>
    <message>
        <source>Expor&amp;t List...</source>
        <translation>E&amp;xporter la liste...</translation>
    </message>
    <message>
        <source>P&amp;aste a List...</source>
        <translation>Co&amp;ller une liste...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Lists</source>
        <translation>Listes &amp;récentes</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup</source>
        <translation>&amp;Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>&amp;Log Errors</source>
        <translation>&amp;Journal des erreurs</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/HelpMenu</name>
    <message>
        <source>&amp;Welcome to Lexicard</source>
        <translation>&amp;Bienvenue dans Lexicard</translation>
    </message>
    <message>
        <source>Help &amp;Index</source>
        <translation>&amp;Index de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Assistance technique</translation>
    </message>
    <message>
        <source>&amp;About Lexicard</source>
        <translation>À &amp;propos de Lexicard</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/OptionsMenu</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Langue...</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/PicturesMenu</name>
    <message>
        <source>&amp;Make a Picture List...</source>
        <translation>&amp;Créer une liste d&apos;images...</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/SoundMenu</name>
    <message>
        <source>Save the Words as &amp;Audio...</source>
        <translation>Enregistrer les mots en &amp;audio...</translation>
    </message>
</context>
<context>
    <name>lexicard::MarkupLimits</name>
    <message>
        <source> (line %L1)</source>
        <translation> (ligne %L1)</translation>
    </message>
    <message>
        <source>more than %L1 characters from entities%2</source>
        <translation>plus de %L1 caractères issus d&apos;entités%2</translation>
    </message>
    <message>
        <source>an element with more than %L1 attributes%2</source>
        <translation>un élément avec plus de %L1 attributs%2</translation>
    </message>
</context>
<context>
    <name>lexicard::NewListDialog</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Créer une nouvelle liste de mots</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Créer en saisissant les mots</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Créer en transférant les mots d&apos;une autre liste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>lexicard::ProgramText</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Version %1 pour %2</translation>
    </message>
    <message>
        <source>%1 %2-bit</source>
        <translation>%1 %2 bits</translation>
    </message>
</context>
<context>
    <name>lexicard::SettingsStore</name>
    <message>
        <source>The settings file &quot;%1&quot; cannot be used (%2). The program goes on with its default settings and does not change the file.</source>
        <translation>Le fichier de réglages « %1 » est inutilisable (%2). Le programme continue avec ses réglages par défaut et ne modifie pas le fichier.</translation>
    </message>
    <message>
        <source>it is larger than 64 MB</source>
        <translation>il dépasse 64 Mo</translation>
    </message>
</context>
<context>
    <name>lexicard::StepTrap</name>
    <message>
        <source>Internal error: %1</source>
        <translation>Erreur interne : %1</translation>
    </message>
</context>
<context>
    <name>lexicard::UndoActions</name>
    <message>
        <source>Und&amp;o %1</source>
        <extracomment>%1 is the name of the step to undo, or nothing: the text must read well without it.</extracomment>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step to redo, or nothing: the text must read well without it.</extracomment>
        <translation>&amp;Rétablir %1</translation>
    </message>
</context>
<context>
    <name>lexicard::Welcome</name>
    <message>
        <source>Welcome to Lexicard</source>
        <translation>Bienvenue dans Lexicard</translation>
    </message>
    <message>
        <source>Welcome to Lexicard. Before starting, you must open a data file. Select an option below.</source>
        <translation>Bienvenue dans Lexicard. Avant de commencer, vous devez ouvrir un fichier de données. Choisissez une option ci-dessous.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Ouvrir la liste de mots d&apos;exemple, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a data file to open</source>
        <translation>Choisir un fichier de données à ouvrir</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Créer une nouvelle liste de mots</translation>
    </message>
    <message>
        <source>Create a new picture list</source>
        <translation>Créer une nouvelle liste d&apos;images</translation>
    </message>
    <message>
        <source>Open a &amp;recent list:</source>
        <translation>Ouvrir une liste &amp;récente :</translation>
    </message>
    <message>
        <source>Recent lists</source>
        <translation>Listes récentes</translation>
    </message>
    <message>
        <source>Open a &amp;starter list:</source>
        <translation>Ouvrir une liste &amp;toute prête :</translation>
    </message>
    <message>
        <source>Starter lists</source>
        <translation>Listes toutes prêtes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>lexicard::WidgetUserInterface</name>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Abandonner les modifications</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>Name the New List</source>
        <translation>Nommer la nouvelle liste</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
</context>
</TS>
