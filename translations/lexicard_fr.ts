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
