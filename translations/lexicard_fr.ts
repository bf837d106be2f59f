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
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
