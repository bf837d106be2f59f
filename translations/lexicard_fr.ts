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
    <name>lexicard::HelpTopics</name>
    <message>
        <source>Welcome to Lexicard</source>
        <translation>Bienvenue dans Lexicard</translation>
    </message>
    <message>
        <source>Word lists and picture lists</source>
        <translation>Listes de mots et listes d&apos;images</translation>
    </message>
    <message>
        <source>Lists from other programs</source>
        <translation>Listes d&apos;autres logiciels</translation>
    </message>
    <message>
        <source>Making flash cards</source>
        <translation>Créer des cartes éclair</translation>
    </message>
    <message>
        <source>Making bingo cards</source>
        <translation>Créer des cartes de bingo</translation>
    </message>
    <message>
        <source>Call cards and the call list</source>
        <translation>Cartes d&apos;appel et liste d&apos;appel</translation>
    </message>
    <message>
        <source>Playing bingo: calling, checking and the forecast</source>
        <translation>Jouer au bingo : tirage, vérification et prévision</translation>
    </message>
    <message>
        <source>Hearing the words</source>
        <translation>Écouter les mots</translation>
    </message>
    <message>
        <source>The print preview</source>
        <translation>L&apos;aperçu avant impression</translation>
    </message>
    <message>
        <source>Printing double-sided</source>
        <translation>Imprimer en recto verso</translation>
    </message>
    <message>
        <source>Page format and fonts</source>
        <translation>Mise en forme et polices</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Editing a word list</source>
        <translation>Modifier une liste de mots</translation>
    </message>
    <message>
        <source>Transferring words</source>
        <translation>Transférer des mots</translation>
    </message>
    <message>
        <source>Editing a picture list</source>
        <translation>Modifier une liste d&apos;images</translation>
    </message>
    <message>
        <source>Technical support</source>
        <translation>Assistance technique</translation>
    </message>
</context>
<context>
    <name>lexicard::HelpWindow</name>
    <message>
        <source>The help book has no page %1. Installing Lexicard again puts the whole help book back.</source>
        <translation>L&apos;aide ne contient pas la page %1. Réinstallez Lexicard pour retrouver toute l&apos;aide.</translation>
    </message>
    <message>
        <source>Lexicard Help</source>
        <translation>Aide de Lexicard</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Type the first letters of a keyword:</source>
        <translation>Tapez le début d&apos;un mot-clé :</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Keyword index</source>
        <translation>Index des mots-clés</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>keyword (page title)</comment>
        <translation>%1 (%2)</translation>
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
</context>
<context>
    <name>lexicard::MainWindow/OptionsMenu</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Langue...</translation>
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
</TS>
