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
    <name>lexicard::AnkiDeck</name>
    <message>
        <source>&quot;%1&quot; cannot be opened as a deck: %2</source>
        <translation>« %1 » ne peut pas être ouvert comme paquet de cartes : %2</translation>
    </message>
    <message>
        <source>the package is damaged (%1).</source>
        <translation>le paquet est endommagé (%1).</translation>
    </message>
    <message>
        <source>the package holds more than %L1 files.</source>
        <translation>le paquet contient plus de %L1 fichiers.</translation>
    </message>
    <message>
        <source>the package is damaged (&quot;%1&quot;).</source>
        <translation>le paquet est endommagé (« %1 »).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would take more than %L2 MB once uncompressed.</source>
        <translation>« %1 » occuperait plus de %L2 Mo une fois décompressé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed more than %L2 times, as no deck is (a zip bomb?).</source>
        <translation>« %1 » est compressé plus de %L2 fois, ce qu&apos;aucun paquet de cartes ne fait (une bombe zip ?).</translation>
    </message>
    <message>
        <source>its files would take more than %L1 MB once uncompressed.</source>
        <translation>ses fichiers occuperaient plus de %L1 Mo une fois décompressés.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2).</source>
        <translation>« %1 » ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (%2).</source>
        <translation>« %1 » est endommagé (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (its size is not the one stated).</source>
        <translation>« %1 » est endommagé (sa taille n&apos;est pas celle indiquée).</translation>
    </message>
    <message>
        <source>its media list is damaged.</source>
        <translation>sa liste de médias est endommagée.</translation>
    </message>
    <message>
        <source>its media map is damaged.</source>
        <translation>sa table des médias est endommagée.</translation>
    </message>
    <message>
        <source>its collection cannot be opened (%1).</source>
        <translation>sa collection ne peut pas être ouverte (%1).</translation>
    </message>
    <message>
        <source>its collection is not a database.</source>
        <translation>sa collection n&apos;est pas une base de données.</translation>
    </message>
    <message>
        <source>reading its collection took more than a minute.</source>
        <translation>la lecture de sa collection a pris plus d&apos;une minute.</translation>
    </message>
    <message>
        <source>its collection holds a value larger than a deck holds.</source>
        <translation>sa collection contient une valeur plus grande que ce qu&apos;un paquet de cartes contient.</translation>
    </message>
    <message>
        <source>its collection is damaged (%1).</source>
        <translation>sa collection est endommagée (%1).</translation>
    </message>
    <message>
        <source>it holds more than %L1 decks.</source>
        <translation>il contient plus de %L1 paquets de cartes.</translation>
    </message>
    <message>
        <source>its collection holds no decks.</source>
        <translation>sa collection ne contient aucun paquet de cartes.</translation>
    </message>
    <message>
        <source>it holds a field of more than %L1 characters, more than a word list can hold. No entries were taken.</source>
        <translation>il contient un champ de plus de %L1 caractères, plus qu&apos;une liste de mots ne peut en contenir. Aucune entrée n&apos;a été reprise.</translation>
    </message>
    <message>
        <source>its collection holds no notes (it is not a deck).</source>
        <translation>sa collection ne contient aucune note (ce n&apos;est pas un paquet de cartes).</translation>
    </message>
    <message>
        <source>it holds more cards than a deck can.</source>
        <translation>il contient plus de cartes qu&apos;un paquet ne peut en avoir.</translation>
    </message>
    <message>
        <source>it holds more than %L1 notes.</source>
        <translation>il contient plus de %L1 notes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its collection</source>
        <translation>« %1 » : sa collection</translation>
    </message>
    <message>
        <source>the package holds no collection.</source>
        <translation>le paquet ne contient aucune collection.</translation>
    </message>
    <message>
        <source>no private copy could be made (%1).</source>
        <translation>aucune copie privée n&apos;a pu être faite (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its media list</source>
        <translation>« %1 » : sa liste de médias</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the picture &quot;%2&quot;</source>
        <translation>« %1 » : l&apos;image « %2 »</translation>
    </message>
    <message>
        <source>its pictures would take more than %L1 MB.</source>
        <translation>ses images occuperaient plus de %L1 Mo.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB.</source>
        <translation>il dépasse %L1 Mo.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>no private copy could be made.</source>
        <translation>aucune copie privée n&apos;a pu être faite.</translation>
    </message>
    <message>
        <source>it is neither a deck package nor a collection.</source>
        <translation>ce n&apos;est ni un paquet de cartes ni une collection.</translation>
    </message>
    <message>
        <source>The file holds no deck called &quot;%1&quot;.</source>
        <translation>Le fichier ne contient aucun paquet de cartes nommé « %1 ».</translation>
    </message>
    <message>
        <source>The file holds more than %L1 entries, more than a word list can hold. No entries were taken.</source>
        <translation>Le fichier contient plus de %L1 entrées, plus qu&apos;une liste de mots ne peut en contenir. Aucune entrée n&apos;a été reprise.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Le dossier « %1 » ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be written: %2</source>
        <translation>L&apos;image « %1 » ne peut pas être écrite : %2</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 est endommagé.</translation>
    </message>
    <message>
        <source>%1 would take more than %L2 MB once uncompressed.</source>
        <translation>%1 occuperait plus de %L2 Mo une fois décompressé.</translation>
    </message>
    <message>
        <source>%1 is cut short.</source>
        <translation>%1 est tronqué.</translation>
    </message>
</context>
<context>
    <name>lexicard::AnkiDeckWriter</name>
    <message>
        <source>The deck &quot;%1&quot; cannot be written: %2</source>
        <translation>Le paquet de cartes « %1 » ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be read (%2).</source>
        <translation>l&apos;image « %1 » ne peut pas être lue (%2).</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; cannot be written</source>
        <translation>Le paquet de cartes « %1 » ne peut pas être écrit</translation>
    </message>
    <message>
        <source>no temporary folder could be made.</source>
        <translation>aucun dossier temporaire n&apos;a pu être créé.</translation>
    </message>
    <message>
        <source>the package cannot be made.</source>
        <translation>le paquet ne peut pas être créé.</translation>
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
        <source>, </source>
        <comment>between the repeated words</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 in your data file.</source>
        <translation>Votre fichier de données ne contient pas assez d&apos;entrées pour créer une carte de bingo de %1 sur %2. Il en faut %3 pour une carte de ce nombre de lignes et de colonnes, et votre fichier n&apos;en contient que %4.</translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 different words in your data file. Repeated words count once: %5.</source>
        <translation>Votre fichier de données ne contient pas assez d&apos;entrées pour créer une carte de bingo de %1 sur %2. Il en faut %3 pour une carte de ce nombre de lignes et de colonnes, et votre fichier ne contient que %4 mots différents. Les mots répétés ne comptent qu&apos;une fois : %5.</translation>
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
    <name>lexicard::CardSize</name>
    <message>
        <source>3 × 5 in</source>
        <translation>3 × 5 po</translation>
    </message>
    <message>
        <source>4 × 6 in</source>
        <translation>4 × 6 po</translation>
    </message>
    <message>
        <source>2 × 3.5 in</source>
        <translation>2 × 3,5 po</translation>
    </message>
    <message>
        <source>A7 (74 × 105 mm)</source>
        <translation>A7 (74 × 105 mm)</translation>
    </message>
    <message>
        <source>A6 (105 × 148 mm)</source>
        <translation>A6 (105 × 148 mm)</translation>
    </message>
    <message>
        <source>Cards of %1 × %2 mm do not fit on paper of %3 × %4 mm.</source>
        <translation>Des cartes de %1 × %2 mm ne tiennent pas sur du papier de %3 × %4 mm.</translation>
    </message>
</context>
<context>
    <name>lexicard::ClipArtBrowser</name>
    <message>
        <source>(not in a category) (%L1)</source>
        <translation>(sans catégorie) (%L1)</translation>
    </message>
    <message>
        <source>Install the openclipart-svg package</source>
        <translation>Installez le paquet openclipart-svg</translation>
    </message>
    <message>
        <source>Install the openclipart-svg package for a gallery of public domain drawings</source>
        <translation>Installez le paquet openclipart-svg pour disposer d&apos;une galerie de dessins du domaine public</translation>
    </message>
    <message>
        <source>Reading the clip art gallery...</source>
        <translation>Lecture de la galerie d&apos;illustrations...</translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation>Choisissez une catégorie</translation>
    </message>
    <message>
        <source>The gallery has no public domain drawings</source>
        <translation>La galerie ne contient aucun dessin du domaine public</translation>
    </message>
    <message>
        <source>Public domain drawings of the openclipart-svg package</source>
        <translation>Dessins du domaine public du paquet openclipart-svg</translation>
    </message>
    <message>
        <source>Public domain drawings of the openclipart-svg package (%L1 drawings whose metadata does not say public domain are left out)</source>
        <translation>Dessins du domaine public du paquet openclipart-svg (%L1 dessins dont les métadonnées n&apos;indiquent pas le domaine public sont écartés)</translation>
    </message>
</context>
<context>
    <name>lexicard::DeckImportPreview</name>
    <message>
        <source>%L1 note</source>
        <translation>%L1 note</translation>
    </message>
    <message>
        <source>%L1 notes</source>
        <translation>%L1 notes</translation>
    </message>
    <message>
        <source>%L1 pictures will be taken (the first %L2 are shown), as a picture list; the pictures go into a &quot;pictures&quot; folder beside the list.</source>
        <translation>%L1 images seront reprises (les %L2 premières sont affichées), sous forme de liste d&apos;images ; les images vont dans un dossier « pictures » à côté de la liste.</translation>
    </message>
    <message>
        <source>%L1 picture will be taken, as a picture list; the pictures go into a &quot;pictures&quot; folder beside the list.</source>
        <translation>%L1 image sera reprise, sous forme de liste d&apos;images ; les images vont dans un dossier « pictures » à côté de la liste.</translation>
    </message>
    <message>
        <source>%L1 pictures will be taken, as a picture list; the pictures go into a &quot;pictures&quot; folder beside the list.</source>
        <translation>%L1 images seront reprises, sous forme de liste d&apos;images ; les images vont dans un dossier « pictures » à côté de la liste.</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>Importer une liste</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>Recognised as: Anki deck (%1), %2</source>
        <translation>Reconnu comme : paquet Anki (%1), %2</translation>
    </message>
    <message>
        <source>current format</source>
        <translation>format actuel</translation>
    </message>
    <message>
        <source>legacy format</source>
        <translation>ancien format</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Paquet</translation>
    </message>
    <message>
        <source>All decks</source>
        <translation>Tous les paquets</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>&amp;Paquet :</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
    <message>
        <source>%L1 empty note</source>
        <translation>%L1 note vide</translation>
    </message>
    <message>
        <source>%L1 empty notes</source>
        <translation>%L1 notes vides</translation>
    </message>
    <message>
        <source>%L1 note without a word</source>
        <translation>%L1 note sans mot</translation>
    </message>
    <message>
        <source>%L1 notes without a word</source>
        <translation>%L1 notes sans mot</translation>
    </message>
    <message>
        <source>%L1 note without a picture</source>
        <translation>%L1 note sans image</translation>
    </message>
    <message>
        <source>%L1 picture note</source>
        <translation>%L1 note avec image</translation>
    </message>
    <message>
        <source>%L1 notes without a picture</source>
        <translation>%L1 notes sans image</translation>
    </message>
    <message>
        <source>%L1 picture notes</source>
        <translation>%L1 notes avec image</translation>
    </message>
    <message>
        <source>%L1 note whose picture is missing</source>
        <translation>%L1 note dont l&apos;image manque</translation>
    </message>
    <message>
        <source>%L1 notes whose pictures are missing</source>
        <translation>%L1 notes dont les images manquent</translation>
    </message>
    <message>
        <source>Sounds skipped: %L1 field (a list holds no sounds).</source>
        <translation>Sons ignorés : %L1 champ (une liste ne contient pas de sons).</translation>
    </message>
    <message>
        <source>Sounds skipped: %L1 fields (a list holds no sounds).</source>
        <translation>Sons ignorés : %L1 champs (une liste ne contient pas de sons).</translation>
    </message>
</context>
<context>
    <name>lexicard::DocumentBuilder</name>
    <message>
        <source>Text runs over 1 card, first on page %1, row %2, column %3 (&quot;%4&quot;); Format can shrink it to fit.</source>
        <translation>Du texte déborde sur 1 carte, d&apos;abord page %1, ligne %2, colonne %3 (« %4 ») ; Mise en forme peut le réduire pour qu&apos;il tienne.</translation>
    </message>
    <message>
        <source>Text runs over %1 cards, first on page %2, row %3, column %4 (&quot;%5&quot;); Format can shrink it to fit.</source>
        <translation>Du texte déborde sur %1 cartes, d&apos;abord page %2, ligne %3, colonne %4 (« %5 ») ; Mise en forme peut le réduire pour qu&apos;il tienne.</translation>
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
    <message>
        <source>Invalid procedure call</source>
        <translation>Appel de procédure incorrect</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Types incompatibles</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété incorrecte</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>Image incorrecte</translation>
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
    <name>lexicard::FontForm</name>
    <message>
        <source>Flash card fronts</source>
        <translation>Recto des cartes éclair</translation>
    </message>
    <message>
        <source>Flash card backs</source>
        <translation>Verso des cartes éclair</translation>
    </message>
    <message>
        <source>Bingo cards</source>
        <translation>Cartes de bingo</translation>
    </message>
    <message>
        <source>Bingo title
</source>
        <translation>Titre du bingo
</translation>
    </message>
    <message>
        <source>Call cards
</source>
        <translation>Cartes d&apos;appel
</translation>
    </message>
    <message>
        <source>Call list
</source>
        <translation>Liste d&apos;appel
</translation>
    </message>
    <message>
        <source>Bingo Column Letter
</source>
        <translation>Lettre de colonne du bingo
</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Polices</translation>
    </message>
    <message>
        <source>Click the Change Font command to change the font for flash card fronts, flash card backs, bingo cards, bingo title, call cards, or call list.</source>
        <translation>Cliquez sur Changer la police pour changer la police du recto des cartes éclair, du verso des cartes éclair, des cartes de bingo, du titre du bingo, des cartes d&apos;appel ou de la liste d&apos;appel.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 sample</source>
        <translation>Exemple : %1</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Changer la police</translation>
    </message>
    <message>
        <source>Change Font: %1</source>
        <translation>Changer la police : %1</translation>
    </message>
</context>
<context>
    <name>lexicard::FormatDialog</name>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>centemeters</source>
        <translation>centimètres</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur des traits</translation>
    </message>
    <message>
        <source>Flashcard front</source>
        <translation>Recto des cartes éclair</translation>
    </message>
    <message>
        <source>Flashcard front line width</source>
        <translation>Épaisseur des traits du recto des cartes éclair</translation>
    </message>
    <message>
        <source>Flashcard front sample line</source>
        <translation>Trait d&apos;exemple du recto des cartes éclair</translation>
    </message>
    <message>
        <source>Flashcard back</source>
        <translation>Verso des cartes éclair</translation>
    </message>
    <message>
        <source>Flashcard back line width</source>
        <translation>Épaisseur des traits du verso des cartes éclair</translation>
    </message>
    <message>
        <source>Flashcard back sample line</source>
        <translation>Trait d&apos;exemple du verso des cartes éclair</translation>
    </message>
    <message>
        <source>Bingo card</source>
        <translation>Carte de bingo</translation>
    </message>
    <message>
        <source>Bingo card line width</source>
        <translation>Épaisseur des traits des cartes de bingo</translation>
    </message>
    <message>
        <source>Bingo card sample line</source>
        <translation>Trait d&apos;exemple des cartes de bingo</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Carte d&apos;appel</translation>
    </message>
    <message>
        <source>Call card line width</source>
        <translation>Épaisseur des traits des cartes d&apos;appel</translation>
    </message>
    <message>
        <source>Call card sample line</source>
        <translation>Trait d&apos;exemple des cartes d&apos;appel</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Marge du haut</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Marge du bas</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Marge de gauche</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Marge de droite</translation>
    </message>
    <message>
        <source>Margin unit</source>
        <translation>Unité des marges</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Flash Card Alignment </source>
        <translation>Alignement des cartes éclair </translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>Shift front sides left</source>
        <translation>Décaler le recto vers la gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>Shift front sides right</source>
        <translation>Décaler le recto vers la droite</translation>
    </message>
    <message>
        <source>Shift amount</source>
        <translation>Valeur du décalage</translation>
    </message>
    <message>
        <source>Shift unit</source>
        <translation>Unité du décalage</translation>
    </message>
    <message>
        <source>Shift front sides</source>
        <translation>Décaler le recto</translation>
    </message>
    <message>
        <source>Cell Padding</source>
        <translation>Marge intérieure des cases</translation>
    </message>
    <message>
        <source>Cell padding</source>
        <translation>Marge intérieure des cases</translation>
    </message>
    <message>
        <source>Cell padding unit</source>
        <translation>Unité de la marge intérieure</translation>
    </message>
    <message>
        <source>Flash Card Size</source>
        <translation>Taille des cartes éclair</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>Taille des cartes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Card width in mm</source>
        <translation>Largeur des cartes en mm</translation>
    </message>
    <message>
        <source>Card height in mm</source>
        <translation>Hauteur des cartes en mm</translation>
    </message>
    <message>
        <source>Card layout</source>
        <translation>Disposition des cartes</translation>
    </message>
    <message>
        <source>Card si&amp;ze</source>
        <translation>&amp;Taille des cartes</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Largeur</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Hauteur</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation>Cartes de bingo</translation>
    </message>
    <message>
        <source>Bingo cards to a sheet</source>
        <translation>Cartes de bingo par feuille</translation>
    </message>
    <message>
        <source>One card to a sheet</source>
        <translation>Une carte par feuille</translation>
    </message>
    <message>
        <source>One card filling the sheet</source>
        <translation>Une carte sur toute la feuille</translation>
    </message>
    <message>
        <source>Two cards to a sheet</source>
        <translation>Deux cartes par feuille</translation>
    </message>
    <message>
        <source>Four cards to a sheet</source>
        <translation>Quatre cartes par feuille</translation>
    </message>
    <message>
        <source>A card filling the sheet has larger text; two or four to a sheet save paper</source>
        <translation>Une carte sur toute la feuille a un texte plus grand ; deux ou quatre par feuille économisent le papier</translation>
    </message>
    <message>
        <source>&amp;Bingo cards</source>
        <translation>Cartes de &amp;bingo</translation>
    </message>
    <message>
        <source>Shrink text that does not fit its card</source>
        <translation>Réduire le texte qui ne tient pas dans sa carte</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>Traits de coupe</translation>
    </message>
    <message>
        <source>Short marks outside the flash card grid at every card edge, on fronts and backs, to cut the sheets along</source>
        <translation>Petits traits hors de la grille des cartes éclair, à chaque bord de carte, au recto et au verso, pour couper les feuilles</translation>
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
        <source>Please enter postitive numbers in the boxes</source>
        <translation>Veuillez saisir des nombres positifs dans les cases</translation>
    </message>
    <message>
        <source>The format could not be saved.</source>
        <translation>La mise en forme n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>A card size is chosen from the preview of a flash card set.</source>
        <translation>La taille des cartes se choisit depuis l&apos;aperçu d&apos;une série de cartes éclair.</translation>
    </message>
    <message>
        <source>Rows and columns as the main window sets them.</source>
        <translation>Lignes et colonnes telles que la fenêtre principale les fixe.</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 10 to 1000 mm.</source>
        <translation>Veuillez saisir une largeur et une hauteur de 10 à 1000 mm.</translation>
    </message>
    <message>
        <source>%1 row × %2 column on %3 paper, centred by the margins.</source>
        <translation>%1 ligne × %2 colonne sur papier %3, centrées par les marges.</translation>
    </message>
    <message>
        <source>%1 row × %2 columns on %3 paper, centred by the margins.</source>
        <translation>%1 ligne × %2 colonnes sur papier %3, centrées par les marges.</translation>
    </message>
    <message>
        <source>%1 rows × %2 column on %3 paper, centred by the margins.</source>
        <translation>%1 lignes × %2 colonne sur papier %3, centrées par les marges.</translation>
    </message>
    <message>
        <source>%1 rows × %2 columns on %3 paper, centred by the margins.</source>
        <translation>%1 lignes × %2 colonnes sur papier %3, centrées par les marges.</translation>
    </message>
    <message>
        <source>Please enter a positive integer</source>
        <translation>Veuillez saisir un entier positif</translation>
    </message>
</context>
<context>
    <name>lexicard::FormatSettings</name>
    <message>
        <source>flash cards of this size (millimetres, or 3x5in, 4x6in,
2x3.5in, A7, A6), centred on the paper: rows, columns
and margins follow from it</source>
        <translation>cartes éclair de cette taille (millimètres, ou 3x5in,
4x6in, 2x3.5in, A7, A6), centrées sur le papier : lignes,
colonnes et marges en découlent</translation>
    </message>
    <message>
        <source>crop marks outside the flash card grid</source>
        <translation>traits de coupe autour de la grille des cartes éclair</translation>
    </message>
    <message>
        <source>bingo cards to a sheet: 1 (one card filling the sheet),
2 or 4; default: one card as the usual layout has it</source>
        <translation>cartes de bingo par feuille : 1 (une carte sur toute la
feuille), 2 ou 4 ; par défaut : une carte, comme la mise
en page habituelle</translation>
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
    <name>lexicard::HandPrinting</name>
    <message>
        <source>Take the printed sheet from the printer, the last page on top, and turn the stack over on its short edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>Prenez la feuille imprimée dans l&apos;imprimante, la dernière page dessus, et retournez la pile sur son bord court, de sorte que la première page soit dessus. Remettez-la dans le bac à papier pour que l&apos;imprimante imprime sur les faces vierges. Les versos s&apos;impriment de la première page à la dernière.</translation>
    </message>
    <message>
        <source>Take the printed sheet from the printer, the last page on top, and turn the stack over on its long edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>Prenez la feuille imprimée dans l&apos;imprimante, la dernière page dessus, et retournez la pile sur son bord long, de sorte que la première page soit dessus. Remettez-la dans le bac à papier pour que l&apos;imprimante imprime sur les faces vierges. Les versos s&apos;impriment de la première page à la dernière.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer, the last page on top, and turn the stack over on its short edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>Prenez les %1 feuilles imprimées dans l&apos;imprimante, la dernière page dessus, et retournez la pile sur son bord court, de sorte que la première page soit dessus. Remettez-la dans le bac à papier pour que l&apos;imprimante imprime sur les faces vierges. Les versos s&apos;impriment de la première page à la dernière.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer, the last page on top, and turn the stack over on its long edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>Prenez les %1 feuilles imprimées dans l&apos;imprimante, la dernière page dessus, et retournez la pile sur son bord long, de sorte que la première page soit dessus. Remettez-la dans le bac à papier pour que l&apos;imprimante imprime sur les faces vierges. Les versos s&apos;impriment de la première page à la dernière.</translation>
    </message>
    <message>
        <source>Take the printed sheet from the printer as they lie, the last page on top, and put them back into the paper tray without changing their order, so that the printer prints on the blank sides. The backs print from the last page to the first.</source>
        <translation>Prenez la feuille imprimée dans l&apos;imprimante telle qu&apos;elle est posée, la dernière page dessus, et remettez-la dans le bac à papier sans changer l&apos;ordre, pour que l&apos;imprimante imprime sur les faces vierges. Les versos s&apos;impriment de la dernière page à la première.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer as they lie, the last page on top, and put them back into the paper tray without changing their order, so that the printer prints on the blank sides. The backs print from the last page to the first.</source>
        <translation>Prenez les %1 feuilles imprimées dans l&apos;imprimante telles qu&apos;elles sont posées, la dernière page dessus, et remettez-les dans le bac à papier sans changer leur ordre, pour que l&apos;imprimante imprime sur les faces vierges. Les versos s&apos;impriment de la dernière page à la première.</translation>
    </message>
    <message>
        <source> The backs are laid out for sheets turned on their short edge: if they come out upside down, choose the other edge in Printer Setup.</source>
        <translation> Les versos sont disposés pour des feuilles retournées sur leur bord court : s&apos;ils sortent à l&apos;envers, choisissez l&apos;autre bord dans Configuration de l&apos;imprimante.</translation>
    </message>
    <message>
        <source> The backs are laid out for sheets turned on their long edge: if they come out upside down, choose the other edge in Printer Setup.</source>
        <translation> Les versos sont disposés pour des feuilles retournées sur leur bord long : s&apos;ils sortent à l&apos;envers, choisissez l&apos;autre bord dans Configuration de l&apos;imprimante.</translation>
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
    <name>lexicard::ImportPreview</name>
    <message>
        <source>Import List</source>
        <translation>Importer une liste</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>Recognised as: %1, %2</source>
        <translation>Reconnu comme : %1, %2</translation>
    </message>
    <message>
        <source>, separator: %1</source>
        <translation>, séparateur : %1</translation>
    </message>
    <message>
        <source>, HTML removed</source>
        <translation>, HTML retiré</translation>
    </message>
    <message>
        <source>&amp;First line is a header</source>
        <translation>La &amp;première ligne est un en-tête</translation>
    </message>
    <message>
        <source>First line is a header</source>
        <translation>La première ligne est un en-tête</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
    <message>
        <source>the header line</source>
        <translation>la ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>%L1 empty line</source>
        <translation>%L1 ligne vide</translation>
    </message>
    <message>
        <source>%L1 empty lines</source>
        <translation>%L1 lignes vides</translation>
    </message>
    <message>
        <source>%L1 line without a word</source>
        <translation>%L1 ligne sans mot</translation>
    </message>
    <message>
        <source>%L1 lines without a word</source>
        <translation>%L1 lignes sans mot</translation>
    </message>
</context>
<context>
    <name>lexicard::JobPrinterChoice</name>
    <message>
        <source>The printer &quot;%1&quot; chosen in Printer Setup is not available, and no other printer is installed. Do you want to save the pages as PDF files instead?</source>
        <translation>L&apos;imprimante « %1 » choisie dans Configuration de l&apos;imprimante n&apos;est pas disponible, et aucune autre imprimante n&apos;est installée. Voulez-vous plutôt enregistrer les pages dans des fichiers PDF ?</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; chosen in Printer Setup is not available. Do you want to print on &quot;%2&quot; instead?</source>
        <translation>L&apos;imprimante « %1 » choisie dans Configuration de l&apos;imprimante n&apos;est pas disponible. Voulez-vous plutôt imprimer sur « %2 » ?</translation>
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
    <name>lexicard::LegacyConversion</name>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Norvale Ropewalk or Gridlore. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %1 (the folder for the program&apos;s own files could not be made, so the backup is kept beside the list)</source>
        <translation>Ce fichier ne semble pas être au format actuel des listes de mots. Il provient peut-être d&apos;une ancienne version de Norvale Ropewalk ou de Gridlore. Le logiciel va tenter de le mettre à jour automatiquement. Une copie de sauvegarde sera enregistrée sous %1. Si des erreurs surviennent après cette mise à jour, quittez le programme et restaurez votre ancien fichier depuis %1 (le dossier des fichiers du programme n&apos;a pas pu être créé, la sauvegarde est donc conservée à côté de la liste)</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Norvale Ropewalk or Gridlore. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %1</source>
        <translation>Ce fichier ne semble pas être au format actuel des listes de mots. Il provient peut-être d&apos;une ancienne version de Norvale Ropewalk ou de Gridlore. Le logiciel va tenter de le mettre à jour automatiquement. Une copie de sauvegarde sera enregistrée sous %1. Si des erreurs surviennent après cette mise à jour, quittez le programme et restaurez votre ancien fichier depuis %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Path/File access error: </source>
        <translation>Erreur d&apos;accès au chemin ou au fichier : </translation>
    </message>
    <message>
        <source>A backup copy could not be saved as %1 (%2), so the file was not updated.</source>
        <translation>Aucune copie de sauvegarde n&apos;a pu être enregistrée sous %1 (%2) ; le fichier n&apos;a donc pas été mis à jour.</translation>
    </message>
    <message>
        <source>Overflow: the file holds %1 records, more than a list can hold</source>
        <translation>Dépassement : le fichier contient %1 enregistrements, plus qu&apos;une liste ne peut en contenir</translation>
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
    <name>lexicard::ListDocument</name>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Subscript out of range: the list says it holds %1 entries</source>
        <translation>Indice hors limites : la liste indique qu&apos;elle contient %1 entrées</translation>
    </message>
    <message>
        <source>Subscript out of range: the file holds more entries than its count of %1</source>
        <translation>Indice hors limites : le fichier contient plus d&apos;entrées que son nombre annoncé de %1</translation>
    </message>
    <message>
        <source>Invalid property value: the list holds no entries</source>
        <translation>Valeur de propriété non valide : la liste ne contient aucune entrée</translation>
    </message>
</context>
<context>
    <name>lexicard::ListEntry</name>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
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
    <name>lexicard::ListFileFormat</name>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>Nom ou numéro de fichier incorrect</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>Fichier introuvable : </translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>the file is larger than 64 MB and cannot be a list</source>
        <translation>le fichier dépasse 64 Mo et ne peut pas être une liste</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>Erreur d&apos;entrée/sortie du périphérique</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Overflow: the number %1 does not fit</source>
        <translation>Dépassement : le nombre %1 est trop grand</translation>
    </message>
</context>
<context>
    <name>lexicard::ListImport</name>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>« %1 » ne peut pas être importé : %2</translation>
    </message>
    <message>
        <source>The file holds %1. No entries were taken.</source>
        <translation>Le fichier contient %1. Aucune entrée n&apos;a été reprise.</translation>
    </message>
    <message>
        <source>a field of more than %L1 characters, more than a word list can hold</source>
        <translation>un champ de plus de %L1 caractères, plus qu&apos;une liste de mots ne peut en contenir</translation>
    </message>
    <message>
        <source>elements nested more than %L1 deep (line %L2)</source>
        <translation>des éléments imbriqués sur plus de %L1 niveaux (ligne %L2)</translation>
    </message>
    <message>
        <source>The vocabulary document is damaged at line %1: %2</source>
        <translation>Le document de vocabulaire est endommagé à la ligne %1 : %2</translation>
    </message>
    <message>
        <source>Comma-separated values</source>
        <translation>Valeurs séparées par des virgules</translation>
    </message>
    <message>
        <source>Tab-separated text</source>
        <translation>Texte séparé par des tabulations</translation>
    </message>
    <message>
        <source>Flash card program text export</source>
        <translation>Export texte d&apos;un programme de cartes éclair</translation>
    </message>
    <message>
        <source>KDE vocabulary document (KVTML)</source>
        <translation>Document de vocabulaire KDE (KVTML)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>le fichier est vide.</translation>
    </message>
    <message>
        <source>it is not a text file.</source>
        <translation>ce n&apos;est pas un fichier texte.</translation>
    </message>
    <message>
        <source>it is an XML file, but not a vocabulary document.</source>
        <translation>c&apos;est un fichier XML, mais pas un document de vocabulaire.</translation>
    </message>
    <message>
        <source>no rows of a word and a definition were found (comma- or tab-separated text, or a KVTML vocabulary document).</source>
        <translation>aucune ligne d&apos;un mot et d&apos;une définition n&apos;a été trouvée (texte séparé par des virgules ou des tabulations, ou document de vocabulaire KVTML).</translation>
    </message>
    <message>
        <source>The file holds more than %L1 entries, more than a word list can hold. No entries were taken.</source>
        <translation>Le fichier contient plus de %L1 entrées, plus qu&apos;une liste de mots ne peut en contenir. Aucune entrée n&apos;a été reprise.</translation>
    </message>
</context>
<context>
    <name>lexicard::ListWriters</name>
    <message>
        <source>Overflow: a list holds at most %1 entries</source>
        <translation>Dépassement : une liste contient au plus %1 entrées</translation>
    </message>
    <message>
        <source>Overflow: the word of &quot;%1&quot; is longer than %2 characters</source>
        <translation>Dépassement : le mot de « %1 » dépasse %2 caractères</translation>
    </message>
    <message>
        <source>Overflow: the definition of &quot;%1&quot; is longer than %2 characters</source>
        <translation>Dépassement : la définition de « %1 » dépasse %2 caractères</translation>
    </message>
    <message>
        <source>Overflow: the caption of &quot;%1&quot; is longer than %2 characters</source>
        <translation>Dépassement : la légende de « %1 » dépasse %2 caractères</translation>
    </message>
    <message>
        <source>Overflow: the picture path of &quot;%1&quot; is longer than %2 characters</source>
        <translation>Dépassement : le chemin de l&apos;image de « %1 » dépasse %2 caractères</translation>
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
    <name>lexicard::MakePictureList</name>
    <message>
        <source>Make a Picture List</source>
        <translation>Créer une liste d&apos;images</translation>
    </message>
    <message>
        <source>Each word has the picture that matches it best. Click one of the other pictures to use it instead, change a word to look again, choose a picture file of your own, or remove a word. Words without a picture keep their caption.</source>
        <translation>Chaque mot reçoit l&apos;image qui lui correspond le mieux. Cliquez sur une autre image pour la prendre à sa place, modifiez un mot pour chercher de nouveau, choisissez votre propre fichier d&apos;image ou retirez un mot. Les mots sans image gardent leur légende.</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>&amp;Langue des mots :</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Langue des mots</translation>
    </message>
    <message>
        <source>&amp;Outlines, for colouring in</source>
        <translation>&amp;Contours, à colorier</translation>
    </message>
    <message>
        <source>Words and their pictures</source>
        <translation>Les mots et leurs images</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Other pictures</source>
        <translation>Autres images</translation>
    </message>
    <message>
        <source>&amp;Save Picture List...</source>
        <translation>&amp;Enregistrer la liste d&apos;images...</translation>
    </message>
    <message>
        <source>Picture of %1: %2</source>
        <translation>Image de %1 : %2</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Pas d&apos;image</translation>
    </message>
    <message>
        <source>No picture for %1</source>
        <translation>Pas d&apos;image pour %1</translation>
    </message>
    <message>
        <source>Use %1 for %2</source>
        <translation>Prendre %1 pour %2</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Choose a picture file for %1</source>
        <translation>Choisir un fichier d&apos;image pour %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>%1 of %2 words have a picture.</source>
        <translation>%1 mots sur %2 ont une image.</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>No words left.</source>
        <translation>Il ne reste aucun mot.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>La bibliothèque d&apos;images n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>Choose a Word List</source>
        <translation>Choisir une liste de mots</translation>
    </message>
    <message>
        <source>%1 holds no words to find pictures for.</source>
        <translation>%1 ne contient aucun mot pour lequel chercher des images.</translation>
    </message>
    <message>
        <source>There are no words to make a picture list of.</source>
        <translation>Il n&apos;y a aucun mot pour créer une liste d&apos;images.</translation>
    </message>
    <message>
        <source>Save the Picture List</source>
        <translation>Enregistrer la liste d&apos;images</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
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
    <name>lexicard::MathFacts</name>
    <message>
        <source>Please enter numbers from -32768 to 32767.</source>
        <translation>Veuillez saisir des nombres de -32768 à 32767.</translation>
    </message>
    <message>
        <source>Division needs a number other than 0 in the range. No facts were added.</source>
        <translation>La division demande un nombre autre que 0 dans l&apos;intervalle. Aucune opération n&apos;a été ajoutée.</translation>
    </message>
    <message>
        <source>A list holds at most %1 entries, and these %2 facts would make it longer. No facts were added.</source>
        <translation>Une liste contient au plus %1 entrées, et ces %2 opérations la rendraient plus longue. Aucune opération n&apos;a été ajoutée.</translation>
    </message>
</context>
<context>
    <name>lexicard::MathFactsDialog</name>
    <message>
        <source>Additon</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>Nombres &amp;de</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Nombres de</translation>
    </message>
    <message>
        <source>t&amp;o</source>
        <translation>&amp;à</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Include all possible combinations in this range..</source>
        <translation>Toutes les combinaisons de cet intervalle</translation>
    </message>
    <message>
        <source>Randomly generate </source>
        <translation>Tirer au hasard </translation>
    </message>
    <message>
        <source>Number of combinations to generate</source>
        <translation>Nombre de combinaisons à tirer</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>combinaisons de cet </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>intervalle pour chaque opération choisie.</translation>
    </message>
    <message>
        <source>Allow negative answers for subtraction</source>
        <translation>Permettre des résultats négatifs en soustraction</translation>
    </message>
    <message>
        <source>Allow fractions in answers for division</source>
        <translation>Permettre des fractions en division</translation>
    </message>
    <message>
        <source>Add Functions</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Ajouter des opérations à la liste</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Veuillez saisir un nombre</translation>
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
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 existe déjà. Ouverture du fichier existant.</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Vous devez saisir le nom du nouveau fichier.</translation>
    </message>
    <message>
        <source>This is not a word list. The word list editor will be closed.</source>
        <translation>Ce n&apos;est pas une liste de mots. L&apos;éditeur de liste de mots va se fermer.</translation>
    </message>
    <message>
        <source>This is not a word list.</source>
        <translation>Ce n&apos;est pas une liste de mots.</translation>
    </message>
</context>
<context>
    <name>lexicard::NewPictureList</name>
    <message>
        <source>This picture list does not contain any pictures. It will not be saved.</source>
        <translation>Cette liste d&apos;images ne contient aucune image. Elle ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 existe déjà. Ouverture du fichier existant.</translation>
    </message>
</context>
<context>
    <name>lexicard::Output</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier : %1 (%2)</translation>
    </message>
    <message>
        <source>Invalid procedure call: no pages %1 to %2 in the document</source>
        <translation>Appel de procédure non valide : pas de pages %1 à %2 dans le document</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>le PDF n&apos;a pas pu être commencé</translation>
    </message>
    <message>
        <source>Invalid procedure call: no page %1 in the document</source>
        <translation>Appel de procédure non valide : pas de page %1 dans le document</translation>
    </message>
    <message>
        <source>A page of %L1 x %L2 pixels at %3 dpi is larger than a page picture can be (%L4 pixels): choose a lower resolution or a smaller paper.</source>
        <translation>Une page de %L1 x %L2 pixels à %3 ppp dépasse ce qu&apos;une image de page peut être (%L4 pixels) : choisissez une résolution plus basse ou un papier plus petit.</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>le dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>l&apos;image n&apos;a pas pu être écrite</translation>
    </message>
</context>
<context>
    <name>lexicard::PageBuilder</name>
    <message>
        <source>Processing bingo card %1 of %2</source>
        <translation>Préparation de la carte de bingo %1 sur %2</translation>
    </message>
    <message>
        <source>Processing bingo card sheet %1 of %2</source>
        <translation>Préparation de la feuille de cartes de bingo %1 sur %2</translation>
    </message>
    <message>
        <source>Processing call card page %1 of %2</source>
        <translation>Préparation de la page de cartes d&apos;appel %1 sur %2</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Processing call list</source>
        <translation>Préparation de la liste d&apos;appel</translation>
    </message>
    <message>
        <source>Processing front of page %1 of %2</source>
        <translation>Préparation du recto de la page %1 sur %2</translation>
    </message>
    <message>
        <source>Processing back of page %1 of %2</source>
        <translation>Préparation du verso de la page %1 sur %2</translation>
    </message>
    <message>
        <source>%1. Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1. Oui affiche chaque image manquante sous forme de cadre portant son nom de fichier.</translation>
    </message>
    <message>
        <source>%1 (and 1 more picture of this set). Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1 (et 1 autre image de cette série). Oui affiche chaque image manquante sous forme de cadre portant son nom de fichier.</translation>
    </message>
    <message>
        <source>%1 (and %2 more pictures of this set). Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1 (et %2 autres images de cette série). Oui affiche chaque image manquante sous forme de cadre portant son nom de fichier.</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>Overflow: the left margin of %1 %2 is larger than any page</source>
        <translation>Dépassement : la marge de gauche de %1 %2 est plus grande que n&apos;importe quelle page</translation>
    </message>
    <message>
        <source>Overflow: the top margin of %1 %2 is larger than any page</source>
        <translation>Dépassement : la marge du haut de %1 %2 est plus grande que n&apos;importe quelle page</translation>
    </message>
    <message>
        <source>Overflow: the right margin of %1 %2 is larger than any page</source>
        <translation>Dépassement : la marge de droite de %1 %2 est plus grande que n&apos;importe quelle page</translation>
    </message>
    <message>
        <source>Overflow: the bottom margin of %1 %2 is larger than any page</source>
        <translation>Dépassement : la marge du bas de %1 %2 est plus grande que n&apos;importe quelle page</translation>
    </message>
    <message>
        <source>Invalid property value: the left and right margins (%1 %3 together) leave no room on a page %2 %3 wide. Make them smaller in the Format dialog.</source>
        <translation>Valeur de propriété non valide : les marges de gauche et de droite (%1 %3 au total) ne laissent aucune place sur une page de %2 %3 de large. Réduisez-les dans la fenêtre Mise en forme.</translation>
    </message>
    <message>
        <source>Invalid property value: the top and bottom margins (%1 %3 together) leave no room on a page %2 %3 high. Make them smaller in the Format dialog.</source>
        <translation>Valeur de propriété non valide : les marges du haut et du bas (%1 %3 au total) ne laissent aucune place sur une page de %2 %3 de haut. Réduisez-les dans la fenêtre Mise en forme.</translation>
    </message>
    <message>
        <source>Invalid property value: a cell padding of %1 twips leaves no room in cells of %2 × %3 twips. Make the padding smaller in the Format dialog, or use fewer rows or columns.</source>
        <translation>Valeur de propriété non valide : une marge intérieure de %1 twips ne laisse aucune place dans des cases de %2 × %3 twips. Réduisez-la dans la fenêtre Mise en forme, ou utilisez moins de lignes ou de colonnes.</translation>
    </message>
    <message>
        <source>Overflow: the front side shift of %1 %2 is larger than any page</source>
        <translation>Dépassement : le décalage du recto de %1 %2 est plus grand que n&apos;importe quelle page</translation>
    </message>
    <message>
        <source>Overflow: the cell padding of %1 %2 is larger than any page</source>
        <translation>Dépassement : la marge intérieure des cases de %1 %2 est plus grande que n&apos;importe quelle page</translation>
    </message>
</context>
<context>
    <name>lexicard::PageSetup</name>
    <message>
        <source>move every back page DX mm right and DY mm down as
the back is read (-10 to 10 each; default: stored
for the output chosen in Printer Setup)</source>
        <translation>décaler chaque page de verso de DX mm vers la droite et
DY mm vers le bas, verso lu de face (-10 à 10 chacun ;
par défaut : la valeur enregistrée pour la sortie
choisie dans Configuration de l&apos;imprimante)</translation>
    </message>
    <message>
        <source>the edge the sheets turn on; short turns every back
page half round (default: stored as above)</source>
        <translation>le bord sur lequel les feuilles se retournent ; short fait
pivoter chaque page de verso d&apos;un demi-tour (par défaut :
la valeur enregistrée, comme ci-dessus)</translation>
    </message>
</context>
<context>
    <name>lexicard::PageView</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>lexicard::PaperSetup</name>
    <message>
        <source>&amp;Two-Sided Printing...</source>
        <translation>Impression &amp;recto verso...</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>No printer is installed: pages are printed to PDF files. Choose the paper they are made for.</source>
        <translation>Aucune imprimante n&apos;est installée : les pages sont imprimées dans des fichiers PDF. Choisissez le papier auquel elles sont destinées.</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papier :</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation :</translation>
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
    <name>lexicard::PasteList</name>
    <message>
        <source>Paste a List</source>
        <translation>Coller une liste</translation>
    </message>
    <message>
        <source>&amp;Paste the list, one term and its definition on each row:</source>
        <translation>&amp;Collez la liste, un terme et sa définition par ligne :</translation>
    </message>
    <message>
        <source>Pasted text</source>
        <translation>Texte collé</translation>
    </message>
    <message>
        <source>Between term and definition</source>
        <translation>Entre le terme et la définition</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Tabulation</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Virgule</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Autre</translation>
    </message>
    <message>
        <source>Custom separator between term and definition</source>
        <translation>Autre séparateur entre le terme et la définition</translation>
    </message>
    <message>
        <source>Between rows</source>
        <translation>Entre les lignes</translation>
    </message>
    <message>
        <source>&amp;New line</source>
        <translation>&amp;Retour à la ligne</translation>
    </message>
    <message>
        <source>&amp;Semicolon</source>
        <translation>&amp;Point-virgule</translation>
    </message>
    <message>
        <source>Custo&amp;m</source>
        <translation>A&amp;utre</translation>
    </message>
    <message>
        <source>Custom separator between rows</source>
        <translation>Autre séparateur entre les lignes</translation>
    </message>
    <message>
        <source>C&amp;reate List...</source>
        <translation>Cré&amp;er la liste...</translation>
    </message>
    <message>
        <source>Create List</source>
        <translation>Créer la liste</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
    <message>
        <source>Paste the list above (Ctrl+V).</source>
        <translation>Collez la liste ci-dessus (Ctrl+V).</translation>
    </message>
    <message>
        <source>%L1 empty row</source>
        <translation>%L1 ligne vide</translation>
    </message>
    <message>
        <source>%L1 empty rows</source>
        <translation>%L1 lignes vides</translation>
    </message>
    <message>
        <source>%L1 row without a term</source>
        <translation>%L1 ligne sans terme</translation>
    </message>
    <message>
        <source>%L1 rows without a term</source>
        <translation>%L1 lignes sans terme</translation>
    </message>
</context>
<context>
    <name>lexicard::PastedList</name>
    <message>
        <source>Type the separator between term and definition.</source>
        <translation>Saisissez le séparateur entre terme et définition.</translation>
    </message>
    <message>
        <source>Type the separator between rows.</source>
        <translation>Saisissez le séparateur entre les lignes.</translation>
    </message>
    <message>
        <source>The text holds a field of more than %L1 characters, more than a word list can hold.</source>
        <translation>Le texte contient un champ de plus de %L1 caractères, plus qu&apos;une liste de mots ne peut en contenir.</translation>
    </message>
    <message>
        <source>The text holds more than %L1 entries, more than a word list can hold.</source>
        <translation>Le texte contient plus de %L1 entrées, plus qu&apos;une liste de mots ne peut en contenir.</translation>
    </message>
</context>
<context>
    <name>lexicard::PdfFiles</name>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>The PDF file was saved in the folder
%1

%2

Do you want to open the folder?</source>
        <translation>Le fichier PDF a été enregistré dans le dossier
%1

%2

Voulez-vous ouvrir le dossier ?</translation>
    </message>
    <message>
        <source>The PDF files were saved in the folder
%1

%2

Do you want to open the folder?</source>
        <translation>Les fichiers PDF ont été enregistrés dans le dossier
%1

%2

Voulez-vous ouvrir le dossier ?</translation>
    </message>
    <message>
        <source>Lexicard flash cards.pdf</source>
        <translation>Lexicard cartes éclair.pdf</translation>
    </message>
    <message>
        <source>Lexicard bingo cards.pdf</source>
        <translation>Lexicard cartes de bingo.pdf</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saving PDF...</source>
        <translation>Enregistrement du PDF...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Saving PDF: page %1 of %2</source>
        <translation>Enregistrement du PDF : page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>lexicard::PdfJobPrinter</name>
    <message>
        <source>Choose a folder for the PDF files</source>
        <translation>Choisissez un dossier pour les fichiers PDF</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureFinder</name>
    <message>
        <source>Select Image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>a word, such as apple</source>
        <translation>un mot, par exemple pomme</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>La bibliothèque d&apos;images n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Lexicard pictures</source>
        <translation>Images de Lexicard</translation>
    </message>
    <message>
        <source>Folder of the open list</source>
        <translation>Dossier de la liste ouverte</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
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
        <source>Show &amp;supported files</source>
        <translation>Fichiers &amp;pris en charge</translation>
    </message>
    <message>
        <source>Show &amp;all files</source>
        <translation>&amp;Tous les fichiers</translation>
    </message>
    <message>
        <source>Search the picture &amp;library:</source>
        <translation>&amp;Bibliothèque d&apos;images :</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>Chercher dans la bibliothèque d&apos;images</translation>
    </message>
    <message>
        <source>Language of the picture names</source>
        <translation>Langue des noms d&apos;images</translation>
    </message>
    <message>
        <source>&amp;Outlines</source>
        <translation>&amp;Contours</translation>
    </message>
    <message>
        <source>Outline pictures, for colouring in</source>
        <translation>Images en contours, à colorier</translation>
    </message>
    <message>
        <source>Clip art &amp;gallery:</source>
        <translation>&amp;Galerie :</translation>
    </message>
    <message>
        <source>Clip art gallery categories</source>
        <translation>Catégories de la galerie d&apos;illustrations</translation>
    </message>
    <message>
        <source>Library pictures</source>
        <translation>Images de la bibliothèque</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureListEditor</name>
    <message>
        <source>This is not a picture list. The picture list editor will be closed.</source>
        <translation>Ce n&apos;est pas une liste d&apos;images. L&apos;éditeur de liste d&apos;images va se fermer.</translation>
    </message>
    <message>
        <source>Picture List Editor</source>
        <translation>Éditeur de liste d&apos;images</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Picture doesn&apos;t exist.</source>
        <translation>L&apos;image n&apos;existe pas.</translation>
    </message>
    <message>
        <source>This picture list does not contain any pictures. It will not be saved.</source>
        <translation>Cette liste d&apos;images ne contient aucune image. Elle ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Voulez-vous vraiment quitter sans enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Picture List</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Path of the open list</source>
        <translation>Chemin de la liste ouverte</translation>
    </message>
    <message>
        <source>Find a caption</source>
        <translation>Trouver une légende</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>Légendes</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK, store the entry</source>
        <translation>OK, enregistrer l&apos;entrée</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel the entry</source>
        <translation>Annuler l&apos;entrée</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Parcourir</translation>
    </message>
    <message>
        <source>Browse for a picture</source>
        <translation>Parcourir pour trouver une image</translation>
    </message>
    <message>
        <source>OK, save and close</source>
        <translation>OK, enregistrer et fermer</translation>
    </message>
    <message>
        <source>Cancel, close without saving</source>
        <translation>Annuler, fermer sans enregistrer</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Prononcer</translation>
    </message>
    <message>
        <source>&amp;Say</source>
        <translation>P&amp;rononcer</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Langue des mots</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureListEditor/FileMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>E&amp;nregistrer</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Enregistrer et &amp;quitter</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureListMaker</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2</source>
        <translation>L&apos;image « %1 » ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be written: %2</source>
        <translation>L&apos;image « %1 » ne peut pas être écrite : %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Le dossier « %1 » ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>lexicard::Pictures</name>
    <message>
        <source>Invalid picture: %1 (%2)</source>
        <translation>Image non valide : %1 (%2)</translation>
    </message>
    <message>
        <source>the bitmap file is cut short</source>
        <translation>le fichier bitmap est tronqué</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is too large</source>
        <translation>%1 × %2 pixels, c&apos;est trop grand</translation>
    </message>
    <message>
        <source>compressed drawings (SVGZ) are not read</source>
        <translation>les dessins compressés (SVGZ) ne sont pas lus</translation>
    </message>
    <message>
        <source>the drawing holds %1</source>
        <translation>le dessin contient %1</translation>
    </message>
    <message>
        <source>elements nested more than %L1 deep</source>
        <translation>des éléments imbriqués sur plus de %L1 niveaux</translation>
    </message>
    <message>
        <source>not a readable SVG drawing</source>
        <translation>ce n&apos;est pas un dessin SVG lisible</translation>
    </message>
    <message>
        <source>the drawing has no usable size</source>
        <translation>le dessin n&apos;a pas de taille utilisable</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the metafile has no usable size</source>
        <translation>le métafichier n&apos;a pas de taille utilisable</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>le métafichier n&apos;a pas pu être dessiné</translation>
    </message>
    <message>
        <source>not a Windows metafile</source>
        <translation>ce n&apos;est pas un métafichier Windows</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>format inconnu</translation>
    </message>
    <message>
        <source>the file name holds a NUL character</source>
        <translation>le nom du fichier contient un caractère NUL</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>Permission denied: %1 (%2)</source>
        <translation>Permission refusée : %1 (%2)</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Erreur d&apos;accès au chemin ou au fichier : %1 (%2)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grande</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>the picture&apos;s data is damaged</source>
        <translation>les données de l&apos;image sont endommagées</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the picture holds more data than its size needs</source>
        <translation>l&apos;image contient plus de données que sa taille n&apos;en demande</translation>
    </message>
    <message>
        <source>the metafile ends inside a record</source>
        <translation>le métafichier se termine au milieu d&apos;un enregistrement</translation>
    </message>
    <message>
        <source>a bitmap record is cut short</source>
        <translation>un enregistrement bitmap est tronqué</translation>
    </message>
    <message>
        <source>a bitmap record has an unknown header</source>
        <translation>un enregistrement bitmap a un en-tête inconnu</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible size</source>
        <translation>un enregistrement bitmap a une taille impossible</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible colour depth</source>
        <translation>un enregistrement bitmap a une profondeur de couleur impossible</translation>
    </message>
    <message>
        <source>a compressed bitmap record is not supported</source>
        <translation>un enregistrement bitmap compressé n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible palette</source>
        <translation>un enregistrement bitmap a une palette impossible</translation>
    </message>
    <message>
        <source>a bitmap record holds fewer bits than its picture needs</source>
        <translation>un enregistrement bitmap contient moins de bits que son image n&apos;en demande</translation>
    </message>
    <message>
        <source>a record holds less than it says</source>
        <translation>un enregistrement contient moins qu&apos;il ne l&apos;annonce</translation>
    </message>
    <message>
        <source>a text record has a negative length</source>
        <translation>un enregistrement de texte a une longueur négative</translation>
    </message>
    <message>
        <source>the metafile header is cut short</source>
        <translation>l&apos;en-tête du métafichier est tronqué</translation>
    </message>
    <message>
        <source>the metafile gives no units per inch</source>
        <translation>le métafichier n&apos;indique pas d&apos;unités par pouce</translation>
    </message>
    <message>
        <source>the metafile&apos;s picture box is empty</source>
        <translation>le cadre d&apos;image du métafichier est vide</translation>
    </message>
    <message>
        <source>no metafile header</source>
        <translation>pas d&apos;en-tête de métafichier</translation>
    </message>
    <message>
        <source>the metafile has too many records</source>
        <translation>le métafichier a trop d&apos;enregistrements</translation>
    </message>
    <message>
        <source>the metafile has no end record</source>
        <translation>le métafichier n&apos;a pas d&apos;enregistrement de fin</translation>
    </message>
    <message>
        <source>a record&apos;s size runs past the end of the file</source>
        <translation>la taille d&apos;un enregistrement dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>the metafile reader could not start</source>
        <translation>le lecteur de métafichiers n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>the metafile could not be opened</source>
        <translation>le métafichier n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>the metafile could not be read</source>
        <translation>le métafichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>the metafile draws nothing of any size</source>
        <translation>le métafichier ne dessine rien de visible</translation>
    </message>
</context>
<context>
    <name>lexicard::Preview</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>Changer la police</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>Appeler les mots</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Numéro de page</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>Zoom: %1%</source>
        <translation>Zoom : %1 %</translation>
    </message>
    <message>
        <source>Print Preview: Page %1 of %2</source>
        <translation>Aperçu avant impression : page %1 sur %2</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 paysage</translation>
    </message>
</context>
<context>
    <name>lexicard::PreviewParts</name>
    <message>
        <source>First entries that will be taken</source>
        <translation>Premières entrées qui seront reprises</translation>
    </message>
    <message>
        <source>No entries were found to take.</source>
        <translation>Aucune entrée à reprendre n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>%L1 entries will be taken (the first %L2 are shown).</source>
        <translation>%L1 entrées seront reprises (les %L2 premières sont affichées).</translation>
    </message>
    <message>
        <source>%L1 entry will be taken.</source>
        <translation>%L1 entrée sera reprise.</translation>
    </message>
    <message>
        <source>%L1 entries will be taken.</source>
        <translation>%L1 entrées seront reprises.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Écartés : %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts left out</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Taken without a definition: %L1 entry.</source>
        <translation>Reprises sans définition : %L1 entrée.</translation>
    </message>
    <message>
        <source>Taken without a definition: %L1 entries.</source>
        <translation>Reprises sans définition : %L1 entrées.</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>Options d&apos;impression</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>Nombre d&apos;exemplaires :</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Nombre d&apos;exemplaires</translation>
    </message>
    <message>
        <source>Print front sheets</source>
        <translation>Imprimer les feuilles de recto</translation>
    </message>
    <message>
        <source>Print back sheets</source>
        <translation>Imprimer les feuilles de verso</translation>
    </message>
    <message>
        <source>Print bingo cards</source>
        <translation>Imprimer les cartes de bingo</translation>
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
        <source>Print fronts and backs as one double-sided job</source>
        <translation>Imprimer recto et verso en une seule tâche recto verso</translation>
    </message>
    <message>
        <source>Print fronts and backs by hand</source>
        <translation>Imprimer recto et verso à la main</translation>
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
        <source>Printing page %1 of %2</source>
        <translation>Impression de la page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintPlan</name>
    <message>
        <source>Lexicard front pages copy %1</source>
        <translation>Lexicard pages recto exemplaire %1</translation>
    </message>
    <message>
        <source>Lexicard back pages copy %1</source>
        <translation>Lexicard pages verso exemplaire %1</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement</translation>
    </message>
    <message>
        <source>Lexicard front and back pages copy %1</source>
        <translation>Lexicard pages recto et verso exemplaire %1</translation>
    </message>
    <message>
        <source>Lexicard bingo cards copy %1</source>
        <translation>Lexicard cartes de bingo exemplaire %1</translation>
    </message>
    <message>
        <source>Lexicard call cards copy %1</source>
        <translation>Lexicard cartes d&apos;appel exemplaire %1</translation>
    </message>
    <message>
        <source>Lexicard call list copy %1</source>
        <translation>Lexicard liste d&apos;appel exemplaire %1</translation>
    </message>
    <message>
        <source>%1: pages %2 to %3 are not in the document of %4 pages</source>
        <translation>%1 : les pages %2 à %3 ne sont pas dans le document de %4 pages</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintSurface</name>
    <message>
        <source>Invalid property value: font name &quot;%1...&quot; (%2 characters)</source>
        <translation>Valeur de propriété non valide : nom de police « %1... » (%2 caractères)</translation>
    </message>
    <message>
        <source>Type mismatch: font size &quot;%1&quot;</source>
        <translation>Incompatibilité de type : taille de police « %1 »</translation>
    </message>
    <message>
        <source>Invalid property value: font size %1</source>
        <translation>Valeur de propriété non valide : taille de police %1</translation>
    </message>
    <message>
        <source>Type mismatch: font bold &quot;%1&quot;</source>
        <translation>Incompatibilité de type : police en gras « %1 »</translation>
    </message>
    <message>
        <source>Type mismatch: font italic &quot;%1&quot;</source>
        <translation>Incompatibilité de type : police en italique « %1 »</translation>
    </message>
    <message>
        <source>Type mismatch: font underline &quot;%1&quot;</source>
        <translation>Incompatibilité de type : police soulignée « %1 »</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintTheBacks</name>
    <message>
        <source>How to put the stack back</source>
        <translation>Comment remettre la pile</translation>
    </message>
    <message>
        <source>last page on top, printed side up</source>
        <translation>dernière page dessus, face imprimée vers le haut</translation>
    </message>
    <message>
        <source>last page on top, printed side down</source>
        <translation>dernière page dessus, face imprimée vers le bas</translation>
    </message>
    <message>
        <source>first page on top</source>
        <translation>première page dessus</translation>
    </message>
    <message>
        <source>last page on top</source>
        <translation>dernière page dessus</translation>
    </message>
    <message>
        <source>as it lies</source>
        <translation>telle quelle</translation>
    </message>
    <message>
        <source>turn over on the short edge</source>
        <translation>retourner sur le bord court</translation>
    </message>
    <message>
        <source>turn over on the long edge</source>
        <translation>retourner sur le bord long</translation>
    </message>
    <message>
        <source>into the tray</source>
        <translation>dans le bac</translation>
    </message>
    <message>
        <source>Print the Backs</source>
        <translation>Imprimer les versos</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>When you print these PDF files, do the printed pages come out of your printer face up, with the printed side on top?</source>
        <translation>Quand vous imprimez ces fichiers PDF, les pages sortent-elles de votre imprimante face imprimée vers le haut ?</translation>
    </message>
    <message>
        <source>Do the printed pages come out of &quot;%1&quot; face up, with the printed side on top?</source>
        <translation>Les pages sortent-elles de « %1 » face imprimée vers le haut ?</translation>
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
vocabulaire KVTML, paquet Anki), reconnue comme le fait « Importer une liste ».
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
<context>
    <name>lexicard::StarterLists</name>
    <message>
        <source>The starter list &quot;%1&quot; could not be read: %2</source>
        <translation>La liste de départ « %1 » n&apos;a pas pu être lue : %2</translation>
    </message>
    <message>
        <source>The starter list could not be written to &quot;%1&quot;: %2</source>
        <translation>La liste de départ n&apos;a pas pu être écrite dans « %1 » : %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Le dossier « %1 » n&apos;a pas pu être créé.</translation>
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
    <name>lexicard::SystemJobPrinter</name>
    <message>
        <source>The printer could not print %1.</source>
        <translation>L&apos;imprimante n&apos;a pas pu imprimer %1.</translation>
    </message>
    <message>
        <source>The printer %1 could not print %2.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas pu imprimer %2.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>Aucune imprimante n&apos;est installée.</translation>
    </message>
</context>
<context>
    <name>lexicard::TwoSidedPrinting</name>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Two-Sided Printing</source>
        <translation>Impression recto verso</translation>
    </message>
    <message>
        <source>Settings for PDF files</source>
        <translation>Réglages pour les fichiers PDF</translation>
    </message>
    <message>
        <source>Settings for the printer &quot;%1&quot;</source>
        <translation>Réglages pour l&apos;imprimante « %1 »</translation>
    </message>
    <message>
        <source>Move backs right</source>
        <translation>Décaler les versos vers la droite</translation>
    </message>
    <message>
        <source>Move backs down</source>
        <translation>Décaler les versos vers le bas</translation>
    </message>
    <message>
        <source>Move backs &amp;right:</source>
        <translation>Décaler les versos vers la d&amp;roite :</translation>
    </message>
    <message>
        <source>Move backs &amp;down:</source>
        <translation>Décaler les versos vers le &amp;bas :</translation>
    </message>
    <message>
        <source>As the back is read; a negative number moves it left or up. The calibration sheet shows how much.</source>
        <translation>Tel qu&apos;on lit le verso ; un nombre négatif le décale vers la gauche ou le haut. La feuille d&apos;étalonnage indique de combien.</translation>
    </message>
    <message>
        <source>Back offset</source>
        <translation>Décalage des versos</translation>
    </message>
    <message>
        <source>&amp;Long edge</source>
        <translation>Bord &amp;long</translation>
    </message>
    <message>
        <source>&amp;Short edge</source>
        <translation>Bord &amp;court</translation>
    </message>
    <message>
        <source>Sheets turn on the</source>
        <translation>Les feuilles se retournent sur le</translation>
    </message>
    <message>
        <source>Face do&amp;wn</source>
        <translation>Face imprimée vers le b&amp;as</translation>
    </message>
    <message>
        <source>Face &amp;up</source>
        <translation>Face imprimée vers le &amp;haut</translation>
    </message>
    <message>
        <source>Printed pages come out (for printing by hand)</source>
        <translation>Les pages imprimées sortent (pour l&apos;impression à la main)</translation>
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
        <source>Print &amp;Calibration Sheet</source>
        <translation>Imprimer la feuille d&apos;é&amp;talonnage</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet</source>
        <translation>Lexicard feuille d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet front</source>
        <translation>Lexicard feuille d&apos;étalonnage recto</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet back</source>
        <translation>Lexicard feuille d&apos;étalonnage verso</translation>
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
    <name>lexicard::UnsavedList</name>
    <message>
        <source>The changes to &quot;%1&quot; have not been saved.

Discard them and open another list?</source>
        <translation>Les modifications de « %1 » n&apos;ont pas été enregistrées.

Les abandonner et ouvrir une autre liste ?</translation>
    </message>
    <message>
        <source>The changes to the open list have not been saved.

Discard them and open another list?</source>
        <translation>Les modifications de la liste ouverte n&apos;ont pas été enregistrées.

Les abandonner et ouvrir une autre liste ?</translation>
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
<context>
    <name>lexicard::WordListEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Éditeur de liste de mots</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>Ajouter des &amp;calculs</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>The picture list %1 is saved.</source>
        <translation>La liste d&apos;images %1 est enregistrée.</translation>
    </message>
    <message>
        <source>Enter starts a new line; Ctrl+Enter stores the entry, as OK does.</source>
        <translation>Entrée commence une nouvelle ligne ; Ctrl+Entrée enregistre l&apos;entrée, comme OK.</translation>
    </message>
    <message>
        <source>A list holds at most %1 entries. Delete an entry before you add another.</source>
        <translation>Une liste contient au plus %1 entrées. Supprimez une entrée avant d&apos;en ajouter une autre.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Cette liste de mots ne contient aucun mot. Elle ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Voulez-vous vraiment quitter sans enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Erreur lors du chargement du fichier.</translation>
    </message>
    <message>
        <source>This is not a word list. The word list editor will be closed.</source>
        <translation>Ce n&apos;est pas une liste de mots. L&apos;éditeur de liste de mots va se fermer.</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>Fichier de la liste</translation>
    </message>
    <message>
        <source>Find a word</source>
        <translation>Trouver un mot</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>&amp;Mot</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <source>Defi&amp;nition</source>
        <translation>Défi&amp;nition</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>Mod&amp;ifier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>&amp;Valider</translation>
    </message>
    <message>
        <source>Cancel and close</source>
        <translation>Annuler et fermer</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Prononcer</translation>
    </message>
    <message>
        <source>&amp;Say</source>
        <translation>P&amp;rononcer</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>Langue des mots</translation>
    </message>
</context>
<context>
    <name>lexicard::WordListEditor/EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Annuler la &amp;frappe</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>lexicard::WordListEditor/FileMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Enregistrer dans l&apos;ordre &amp;alphabétique</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Enregistrer dans l&apos;ordre de &amp;saisie</translation>
    </message>
    <message>
        <source>Make a &amp;Picture List...</source>
        <translation>Créer une liste d&apos;&amp;images...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>E&amp;nregistrer</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Enregistrer et &amp;quitter</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransfer</name>
    <message>
        <source>%1 is not a word list, nor a word list of an older version. It has been left as it is.</source>
        <translation>%1 n&apos;est pas une liste de mots, ni une liste de mots d&apos;une ancienne version. Il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Transfer Words</source>
        <translation>Transférer des mots</translation>
    </message>
    <message>
        <source>Delete Words</source>
        <translation>Supprimer des mots</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransferWindow</name>
    <message>
        <source>Source Word List:</source>
        <translation>Liste source :</translation>
    </message>
    <message>
        <source>Source word list file</source>
        <translation>Fichier de la liste de mots source</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Liste de destination :</translation>
    </message>
    <message>
        <source>Destination word list file</source>
        <translation>Fichier de la liste de mots de destination</translation>
    </message>
    <message>
        <source>Save and Exit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Transfert de mots</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>This is not a word list. The word list editor will be closed.</source>
        <translation>Ce n&apos;est pas une liste de mots. L&apos;éditeur de liste de mots va se fermer.</translation>
    </message>
    <message>
        <source>This is not a word list.</source>
        <translation>Ce n&apos;est pas une liste de mots.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Le fichier source doit être différent du fichier de destination.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Le fichier de destination doit être différent du fichier source.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Vous devez choisir une liste de mots de destination.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Vous devez choisir une liste de mots source.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Ce mot n&apos;est pas dans la liste source.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Cette liste de mots ne contient aucun mot. Elle ne sera pas enregistrée.</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Voulez-vous vraiment quitter sans enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransferWindow/FileMenu</name>
    <message>
        <source>&amp;Open Source Word List</source>
        <translation>&amp;Ouvrir la liste de mots source</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Ouvrir la liste de mots de &amp;destination</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Enregistrer dans l&apos;ordre &amp;alphabétique</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Enregistrer dans l&apos;ordre de sa&amp;isie</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>E&amp;nregistrer</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Enregistrer et &amp;quitter</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransferWindow/HelpMenu</name>
    <message>
        <source>Word Transfer &amp;Help</source>
        <translation>&amp;Aide du transfert de mots</translation>
    </message>
</context>
</TS>
