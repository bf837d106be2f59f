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
    <name>lexicard::CallBoard</name>
    <message>
        <source>Class Board</source>
        <translation>Tableau de la classe</translation>
    </message>
    <message>
        <source>Class board</source>
        <translation>Tableau de la classe</translation>
    </message>
    <message>
        <source>Class Board - %1 of %2 called</source>
        <translation>Tableau de la classe - %1 mots tirés sur %2</translation>
    </message>
</context>
<context>
    <name>lexicard::CallerWindow</name>
    <message>
        <source>Called word</source>
        <translation>Mot tiré</translation>
    </message>
    <message>
        <source>Call &amp;Next</source>
        <translation>Mot &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Class &amp;Board</source>
        <translation>&amp;Tableau de la classe</translation>
    </message>
    <message>
        <source>Words called</source>
        <translation>Mots tirés</translation>
    </message>
    <message>
        <source>Called words</source>
        <translation>Mots tirés</translation>
    </message>
    <message>
        <source>&amp;Read aloud</source>
        <translation>Lire à &amp;voix haute</translation>
    </message>
    <message>
        <source>Say a&amp;gain</source>
        <translation>Dire à &amp;nouveau</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Langue des mots</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>Tirer les mots</translation>
    </message>
    <message>
        <source>Says each word aloud as it is called</source>
        <translation>Lit chaque mot à voix haute quand il est tiré</translation>
    </message>
    <message>
        <source>Press Space or Enter to call the first word.</source>
        <translation>Appuyez sur Espace ou Entrée pour tirer le premier mot.</translation>
    </message>
    <message>
        <source>%1 of %2 words called: every word has been called.</source>
        <translation>%1 mots tirés sur %2 : tous les mots ont été tirés.</translation>
    </message>
    <message>
        <source>%1 of %2 words called</source>
        <translation>%1 mots tirés sur %2</translation>
    </message>
</context>
<context>
    <name>lexicard::CallerWindow/FullScreen</name>
    <message>
        <source>Leave &amp;Full Screen</source>
        <translation>Quitter le &amp;plein écran</translation>
    </message>
</context>
<context>
    <name>lexicard::CardCheckWindow</name>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Carte n°</translation>
    </message>
    <message>
        <source>Take Calls from the &amp;Caller</source>
        <translation>Reprendre les mots &amp;tirés</translation>
    </message>
    <message>
        <source>Words called (tick them):</source>
        <translation>Mots tirés (cochez-les) :</translation>
    </message>
    <message>
        <source>Words called</source>
        <translation>Mots tirés</translation>
    </message>
    <message>
        <source>C&amp;lear Ticks</source>
        <translation>&amp;Effacer les coches</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of the lines named</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the lines named</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Check a Card - Set %1</source>
        <translation>Vérifier une carte - Série %1</translation>
    </message>
    <message>
        <source>Check a Card</source>
        <translation>Vérifier une carte</translation>
    </message>
    <message>
        <source>Bingo! %1: %2, complete at call %3.</source>
        <translation>Bingo ! %1 : %2, complète au tirage %3.</translation>
    </message>
    <message>
        <source>Bingo! %1: %2; the first was complete at call %3.</source>
        <translation>Bingo ! %1 : %2 ; la première était complète au tirage %3.</translation>
    </message>
    <message>
        <source>No bingo yet on %1 (%2 words called).</source>
        <translation>Pas encore de bingo sur %1 (%2 mots tirés).</translation>
    </message>
</context>
<context>
    <name>lexicard::CardGenerator</name>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 in your data file.</source>
        <translation>Votre fichier de données ne contient pas assez d&apos;entrées pour créer une carte de bingo de %1 sur %2. Il en faut %3 pour une carte de ce nombre de lignes et de colonnes, et votre fichier n&apos;en contient que %4.</translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 different words in your data file. Repeated words count once: %5.</source>
        <translation>Votre fichier de données ne contient pas assez d&apos;entrées pour créer une carte de bingo de %1 sur %2. Il en faut %3 pour une carte de ce nombre de lignes et de colonnes, et votre fichier ne contient que %4 mots différents. Les mots répétés ne comptent qu&apos;une fois : %5.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the repeated words</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 different words in your data file. Repeated words count once: %5 and %6 more.</source>
        <translation>Votre fichier de données ne contient pas assez d&apos;entrées pour créer une carte de bingo de %1 sur %2. Il en faut %3 pour une carte de ce nombre de lignes et de colonnes, et votre fichier ne contient que %4 mots différents. Les mots répétés ne comptent qu&apos;une fois : %5 et %6 autres.</translation>
    </message>
    <message>
        <source> The free space in the middle needs no word.</source>
        <translation> La case libre du centre ne demande pas de mot.</translation>
    </message>
    <message>
        <source>Please select a word list with one or more words.</source>
        <translation>Veuillez choisir une liste de mots contenant au moins un mot.</translation>
    </message>
    <message>
        <source>Please select a word list.</source>
        <translation>Veuillez choisir une liste de mots.</translation>
    </message>
</context>
<context>
    <name>lexicard::CardLine</name>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>diagonale partant du coin supérieur gauche</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>diagonale partant du coin supérieur droit</translation>
    </message>
</context>
<context>
    <name>lexicard::GameForecast</name>
    <message>
        <source>Game forecast: first bingo at about call %1 (%2 to %3 in 8 games of 10); two or more winners at once in %4% of games.</source>
        <translation>Prévision de la partie : premier bingo vers le tirage %1 (entre %2 et %3 dans 8 parties sur 10) ; deux gagnants ou plus en même temps dans %4 % des parties.</translation>
    </message>
</context>
<context>
    <name>lexicard::LanguageBox</name>
    <message>
        <source>Language of the words</source>
        <translation>Langue des mots</translation>
    </message>
    <message>
        <source>The language the list&apos;s words are in: it picks the voice.</source>
        <translation>La langue des mots de la liste : elle détermine la voix.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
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
    <name>lexicard::MainWindowOptions</name>
    <message>
        <source>flash cards down a sheet</source>
        <translation>cartes éclair dans la hauteur d&apos;une feuille</translation>
    </message>
    <message>
        <source>flash cards across a sheet</source>
        <translation>cartes éclair dans la largeur d&apos;une feuille</translation>
    </message>
    <message>
        <source>blank the word inside definitions on flash cards</source>
        <translation>masquer le mot dans les définitions des cartes éclair</translation>
    </message>
    <message>
        <source>rows of a bingo card</source>
        <translation>lignes d&apos;une carte de bingo</translation>
    </message>
    <message>
        <source>columns of a bingo card</source>
        <translation>colonnes d&apos;une carte de bingo</translation>
    </message>
    <message>
        <source>bingo cards, one a sheet</source>
        <translation>cartes de bingo, une par feuille</translation>
    </message>
    <message>
        <source>no call cards</source>
        <translation>pas de cartes d&apos;appel</translation>
    </message>
    <message>
        <source>call cards down a sheet</source>
        <translation>cartes d&apos;appel dans la hauteur d&apos;une feuille</translation>
    </message>
    <message>
        <source>call cards across a sheet</source>
        <translation>cartes d&apos;appel dans la largeur d&apos;une feuille</translation>
    </message>
    <message>
        <source>definitions (pictures) on bingo cards instead of words</source>
        <translation>définitions (images) sur les cartes de bingo au lieu des mots</translation>
    </message>
    <message>
        <source>definitions (pictures) on call cards instead of words</source>
        <translation>définitions (images) sur les cartes d&apos;appel au lieu des mots</translation>
    </message>
    <message>
        <source>blank the word inside definitions on bingo and call cards</source>
        <translation>masquer le mot dans les définitions des cartes de bingo et d&apos;appel</translation>
    </message>
    <message>
        <source>free space in the middle of bingo cards</source>
        <translation>case libre au centre des cartes de bingo</translation>
    </message>
    <message>
        <source>print &quot;Set N · Card M&quot; at the bottom of each bingo card</source>
        <translation>imprimer « Série N · Carte M » au bas de chaque carte de bingo</translation>
    </message>
    <message>
        <source>Please enter a positive number</source>
        <translation>Veuillez saisir un nombre positif</translation>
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
    <name>lexicard::Render</name>
    <message>
        <source>(answered Yes)</source>
        <translation>(réponse : Oui)</translation>
    </message>
    <message>
        <source>choose either --flash or --bingo</source>
        <translation>choisissez --flash ou --bingo, pas les deux</translation>
    </message>
    <message>
        <source>--%1 needs a whole number from 1 to 32767, not &quot;%2&quot;</source>
        <translation>--%1 demande un nombre entier de 1 à 32767, pas « %2 »</translation>
    </message>
    <message>
        <source>--set-number needs a whole number from 1 to 999999, not &quot;%1&quot;</source>
        <translation>--set-number demande un nombre entier de 1 à 999999, pas « %1 »</translation>
    </message>
    <message>
        <source>--cards-per-sheet is 1, 2 or 4, not &quot;%1&quot;</source>
        <translation>--cards-per-sheet vaut 1, 2 ou 4, pas « %1 »</translation>
    </message>
    <message>
        <source>--calibration takes no LIST</source>
        <translation>--calibration ne prend pas de LIST</translation>
    </message>
    <message>
        <source>no LIST given</source>
        <translation>aucune LIST indiquée</translation>
    </message>
    <message>
        <source>one LIST only</source>
        <translation>une seule LIST</translation>
    </message>
    <message>
        <source>--first-line is header or entry, not &quot;%1&quot;</source>
        <translation>--first-line vaut header ou entry, pas « %1 »</translation>
    </message>
    <message>
        <source>--seed needs a whole number, not &quot;%1&quot;</source>
        <translation>--seed demande un nombre entier, pas « %1 »</translation>
    </message>
    <message>
        <source>--export writes .apkg, .csv, .tsv or .txt, not &quot;%1&quot;</source>
        <translation>--export écrit un fichier .apkg, .csv, .tsv ou .txt, pas « %1 »</translation>
    </message>
    <message>
        <source>--dpi needs a whole number from 10 to 1200, not &quot;%1&quot;</source>
        <translation>--dpi demande un nombre entier de 10 à 1200, pas « %1 »</translation>
    </message>
    <message>
        <source>--paper is letter or a4, not &quot;%1&quot;</source>
        <translation>--paper vaut letter ou a4, pas « %1 »</translation>
    </message>
    <message>
        <source>--check needs a card number from 1, not &quot;%1&quot;</source>
        <translation>--check demande un numéro de carte à partir de 1, pas « %1 »</translation>
    </message>
    <message>
        <source>--called goes with --check</source>
        <translation>--called va avec --check</translation>
    </message>
    <message>
        <source>--simulate needs a number of games from 1 to 10000000, not &quot;%1&quot;</source>
        <translation>--simulate demande un nombre de parties de 1 à 10000000, pas « %1 »</translation>
    </message>
    <message>
        <source>--back-offset needs two numbers of millimetres from -10 to 10 as DX,DY, not &quot;%1&quot;</source>
        <translation>--back-offset demande deux nombres de millimètres de -10 à 10 sous la forme DX,DY, pas « %1 »</translation>
    </message>
    <message>
        <source>--flip is long or short, not &quot;%1&quot;</source>
        <translation>--flip vaut long ou short, pas « %1 »</translation>
    </message>
    <message>
        <source>--card-size is WxH in millimetres or one of 3x5in, 4x6in, 2x3.5in, A7, A6, not &quot;%1&quot;</source>
        <translation>--card-size vaut LxH en millimètres ou l&apos;un de 3x5in, 4x6in, 2x3.5in, A7, A6, pas « %1 »</translation>
    </message>
    <message>
        <source>--make-picture-list needs the file to write</source>
        <translation>--make-picture-list demande le fichier à écrire</translation>
    </message>
    <message>
        <source>--make-picture-list makes a list, not a set: it goes with --json only</source>
        <translation>--make-picture-list crée une liste, pas une série : il ne va qu&apos;avec --json</translation>
    </message>
    <message>
        <source>--outline goes with --make-picture-list</source>
        <translation>--outline va avec --make-picture-list</translation>
    </message>
    <message>
        <source>--pause goes with --speak</source>
        <translation>--pause va avec --speak</translation>
    </message>
    <message>
        <source>--language goes with --make-picture-list or --speak</source>
        <translation>--language va avec --make-picture-list ou --speak</translation>
    </message>
    <message>
        <source>--pause needs a number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>--pause demande un nombre de secondes de 0 à 60, pas « %1 »</translation>
    </message>
    <message>
        <source>--calibration makes no listening track</source>
        <translation>--calibration ne crée pas de piste audio</translation>
    </message>
    <message>
        <source>--calibration needs --pdf or --png</source>
        <translation>--calibration demande --pdf ou --png</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier de liste « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier de réglages « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; is %2.</source>
        <translation>Le fichier de liste « %1 » est %2.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is %2.</source>
        <translation>Le fichier de réglages « %1 » est %2.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Le fichier de liste « %1 » dépasse %2 Mo.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>Le fichier de réglages « %1 » dépasse %2 Mo.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; cannot be read: %2</source>
        <translation>Le fichier de liste « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2</source>
        <translation>Le fichier de réglages « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Sounds skipped: %L1 fields (a list holds no sounds).</source>
        <translation>Sons ignorés : %L1 champs (une liste ne contient pas de sons).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no entries.</source>
        <translation>« %1 » ne contient aucune entrée.</translation>
    </message>
    <message>
        <source>Cannot write the JSON to standard output.</source>
        <translation>Impossible d&apos;écrire le JSON sur la sortie standard.</translation>
    </message>
    <message>
        <source>Cannot write the JSON file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier JSON « %1 » : %2</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>La bibliothèque d&apos;images n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a picture list: make a picture list from a word list.</source>
        <translation>« %1 » est une liste d&apos;images : créez une liste d&apos;images à partir d&apos;une liste de mots.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no words.</source>
        <translation>« %1 » ne contient aucun mot.</translation>
    </message>
    <message>
        <source>The picture library has no names in the language &quot;%1&quot;.</source>
        <translation>La bibliothèque d&apos;images n&apos;a pas de noms dans la langue « %1 ».</translation>
    </message>
    <message>
        <source>%1 of %2 words have a picture; the list is %3</source>
        <translation>%1 mots sur %2 ont une image ; la liste est %3</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet</source>
        <translation>Feuille d&apos;étalonnage Lexicard</translation>
    </message>
    <message>
        <source>Only a bingo set can be checked or forecast.</source>
        <translation>Seule une série de cartes de bingo peut être vérifiée ou faire l&apos;objet d&apos;une prévision.</translation>
    </message>
    <message>
        <source>The set has no card %1: its cards are numbered 1 to %2.</source>
        <translation>La série n&apos;a pas de carte %1 : ses cartes sont numérotées de 1 à %2.</translation>
    </message>
    <message>
        <source>Not in the list, so not counted: %1</source>
        <translation>Absents de la liste, donc non comptés : %1</translation>
    </message>
    <message>
        <source>A forecast of %L1 games of %L2 cards calling %L3 words is more than can be played at once: at most %L4 games for this set.</source>
        <translation>Une prévision de %L1 parties avec %L2 cartes et %L3 mots à tirer dépasse ce qui peut être joué d&apos;un coup : au plus %L4 parties pour cette série.</translation>
    </message>
</context>
<context>
    <name>lexicard::RenderHelp</name>
    <message>
        <source>Makes a flash card or bingo card set from the list file LIST: a Lexicard list (.DAT)
or a list of another tool (CSV, tab-separated text, a flash card program&apos;s text
export, a KVTML vocabulary document, an Anki deck), recognised as &quot;Import List&quot;
does. With --export alone, only writes the list in another form.
</source>
        <translation>Crée une série de cartes éclair ou de cartes de bingo à partir du fichier de liste
LIST : une liste Lexicard (.DAT) ou la liste d&apos;un autre outil (CSV, texte séparé
par des tabulations, export texte d&apos;un programme de cartes éclair, document de
vocabulaire KVTML, paquet Anki), reconnue comme le fait « Import List ».
Avec --export seul, écrit seulement la liste sous une autre forme.
</translation>
    </message>
    <message>
        <source>card type (default: flash)</source>
        <translation>type de cartes (par défaut : flash)</translation>
    </message>
    <message>
        <source>print column letters TEXT (header check on)</source>
        <translation>imprime les lettres de colonne TEXT (en-tête coché)</translation>
    </message>
    <message>
        <source>print the call list</source>
        <translation>imprime la liste d&apos;appel</translation>
    </message>
    <message>
        <source>the set number (1 to 999999): the same list, options
and set number make the same bingo cards</source>
        <translation>le numéro de série (1 à 999999) : la même liste, les mêmes
options et le même numéro donnent les mêmes cartes</translation>
    </message>
    <message>
        <source>check bingo card N against the words called, in
order (JSON &quot;check&quot;)</source>
        <translation>vérifie la carte de bingo N avec les mots tirés,
dans l&apos;ordre (JSON « check »)</translation>
    </message>
    <message>
        <source>forecast N games of random calls (JSON &quot;simulation&quot;)</source>
        <translation>prévoit N parties de tirages au hasard (JSON « simulation »)</translation>
    </message>
    <message>
        <source>for Anki decks: take the deck NAME (with its subdecks)
only (default: all decks)</source>
        <translation>pour les paquets Anki : ne prend que le paquet NAME
(avec ses sous-paquets) (par défaut : tous)</translation>
    </message>
    <message>
        <source>write the list to OUT as its extension says: an Anki
deck (.apkg), CSV (.csv) or tab-separated text (.tsv,
.txt)</source>
        <translation>écrit la liste dans OUT selon son extension : paquet
Anki (.apkg), CSV (.csv) ou texte séparé par des
tabulations (.tsv, .txt)</translation>
    </message>
    <message>
        <source>for imported lists: whether the first line is a
header (default: recognised from its words)</source>
        <translation>pour les listes importées : si la première ligne est
un en-tête (par défaut : reconnu d&apos;après ses mots)</translation>
    </message>
    <message>
        <source>the &quot;Lexicard&quot; settings store to read (INI file);
default: the user&apos;s own store</source>
        <translation>les réglages « Lexicard » à lire (fichier INI) ;
par défaut : ceux de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>reproducible random draws</source>
        <translation>tirages au hasard reproductibles</translation>
    </message>
    <message>
        <source>write what was made as JSON (&apos;-&apos; for standard output)</source>
        <translation>écrit ce qui a été créé en JSON (&apos;-&apos; pour la sortie standard)</translation>
    </message>
    <message>
        <source>the whole document as one PDF (a flash set sheet by
sheet: front 1, back 1, front 2, ...)</source>
        <translation>tout le document en un seul PDF (une série de cartes éclair
feuille par feuille : recto 1, verso 1, recto 2, ...)</translation>
    </message>
    <message>
        <source>one PNG per page (page-001.png, ...)</source>
        <translation>un PNG par page (page-001.png, ...)</translation>
    </message>
    <message>
        <source>resolution of the PNGs (default 96)</source>
        <translation>résolution des PNG (96 par défaut)</translation>
    </message>
    <message>
        <source>paper size (default: the stored printer set-up)</source>
        <translation>format du papier (par défaut : la configuration de l&apos;imprimante enregistrée)</translation>
    </message>
    <message>
        <source>the two-page calibration sheet instead of a set</source>
        <translation>la feuille d&apos;étalonnage de deux pages au lieu d&apos;une série</translation>
    </message>
    <message>
        <source>a picture list instead of a set: each word of LIST
with its best picture from the picture library,
copied into a &quot;pictures&quot; folder beside OUT.dat
(JSON &quot;pictures&quot;)</source>
        <translation>une liste d&apos;images au lieu d&apos;une série : chaque mot de
LIST avec sa meilleure image de la bibliothèque,
copiée dans un dossier « pictures » à côté de OUT.dat
(JSON « pictures »)</translation>
    </message>
    <message>
        <source>the language of LIST&apos;s words, for pictures and speech (&quot;en&quot;, &quot;fr&quot;, &quot;pt-BR&quot;);
default: the one chosen for LIST, else the interface&apos;s</source>
        <translation>la langue des mots de LIST, pour les images et la voix (« en », « fr », « pt-BR ») ;
par défaut : celle choisie pour LIST, sinon celle de l&apos;interface</translation>
    </message>
    <message>
        <source>the library&apos;s outline pictures, for colouring in</source>
        <translation>les images au trait de la bibliothèque, à colorier</translation>
    </message>
    <message>
        <source>every word said aloud into a 16-bit mono WAV file, in
list order (with --bingo: in the call order --seed
gives)</source>
        <translation>chaque mot dit à voix haute dans un fichier WAV mono
16 bits, dans l&apos;ordre de la liste (avec --bingo : dans
l&apos;ordre de tirage que donne --seed)</translation>
    </message>
    <message>
        <source>the silence between two words (default 2)</source>
        <translation>le silence entre deux mots (2 par défaut)</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>affiche cette aide et termine</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>affiche la version et termine</translation>
    </message>
    <message>
        <source>
Options not given take the values the main window would start with.
Exit status: 0 a set (or picture list) was made, 2 none was made, 1 usage error.</source>
        <translation>
Les options non indiquées prennent les valeurs de départ de la fenêtre principale.
Code de sortie : 0 une série (ou liste d&apos;images) a été créée, 2 rien n&apos;a été créé,
1 erreur d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation :</translation>
    </message>
</context>
<context>
    <name>lexicard::SaveAudioDialog</name>
    <message>
        <source>Save the Words as Audio</source>
        <translation>Enregistrer les mots en audio</translation>
    </message>
    <message>
        <source>Pause between words</source>
        <translation>Pause entre les mots</translation>
    </message>
    <message>
        <source> s</source>
        <comment>seconds</comment>
        <translation> s</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>&amp;Pause between words:</source>
        <translation>&amp;Pause entre les mots :</translation>
    </message>
    <message>
        <source>The list holds no words to save as audio.</source>
        <translation>La liste ne contient aucun mot à enregistrer en audio.</translation>
    </message>
    <message>
        <source>Sound Files (*.wav)</source>
        <translation>Fichiers audio (*.wav)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Replace it?</source>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Saving the words as audio...</source>
        <translation>Enregistrement des mots en audio...</translation>
    </message>
</context>
<context>
    <name>lexicard::SayButton</name>
    <message>
        <source>Says the chosen word aloud (F5)</source>
        <translation>Lit le mot choisi à voix haute (F5)</translation>
    </message>
</context>
<context>
    <name>lexicard::Speaker</name>
    <message>
        <source>No speech engine is installed. Install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng to hear the words.</source>
        <translation>Aucun moteur de synthèse vocale n&apos;est installé. Installez les paquets qt6-speech-speechd-plugin et speech-dispatcher-espeak-ng pour entendre les mots.</translation>
    </message>
</context>
<context>
    <name>lexicard::SpokenTrack</name>
    <message>
        <source>The espeak-ng speech engine could not start: are its voices (the espeak-ng-data package) installed?</source>
        <translation>Le moteur de synthèse vocale espeak-ng n&apos;a pas pu démarrer : ses voix (le paquet espeak-ng-data) sont-elles installées ?</translation>
    </message>
    <message>
        <source>No installed voice speaks the language &quot;%1&quot;.</source>
        <translation>Aucune voix installée ne parle la langue « %1 ».</translation>
    </message>
    <message>
        <source>The speech engine could not say &quot;%1&quot;.</source>
        <translation>Le moteur de synthèse vocale n&apos;a pas pu dire « %1 ».</translation>
    </message>
    <message>
        <source>The list holds no words to say.</source>
        <translation>La liste ne contient aucun mot à dire.</translation>
    </message>
    <message>
        <source>Cannot write the sound file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier audio « %1 » : %2</translation>
    </message>
    <message>
        <source>The sound file would be larger than 4 GB: choose a shorter pause or fewer words.</source>
        <translation>Le fichier audio dépasserait 4 Go : choisissez une pause plus courte ou moins de mots.</translation>
    </message>
</context>
</TS>
