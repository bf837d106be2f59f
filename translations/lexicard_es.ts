<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BingoCards</name>
    <message>
        <source>Set %1 · Card %2</source>
        <translation>Serie %1 · Tarjeta %2</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Hold this sheet against the light with this side towards you. Where the centre of the cross on the back falls on these rulers, read the millimetres across and up or down, and add them to the back offset in Printer Setup (now %1 mm across, %2 mm down, turned on the %3 edge). Then print this sheet again: the two crosses should meet.</source>
        <translation>Sostenga esta hoja a contraluz con esta cara hacia usted. Donde el centro de la cruz del reverso caiga sobre estas reglas, lea los milímetros a lo ancho y hacia arriba o abajo, y súmelos al desplazamiento del reverso en Configurar impresora (ahora %1 mm a lo ancho, %2 mm hacia abajo, volteo por el borde %3). Después imprima de nuevo esta hoja: las dos cruces deben coincidir.</translation>
    </message>
    <message>
        <source>short</source>
        <comment>edge</comment>
        <translation>corto</translation>
    </message>
    <message>
        <source>long</source>
        <comment>edge</comment>
        <translation>largo</translation>
    </message>
    <message>
        <source>Calibration sheet: front</source>
        <translation>Hoja de calibración: anverso</translation>
    </message>
    <message>
        <source>Calibration sheet: back</source>
        <translation>Hoja de calibración: reverso</translation>
    </message>
</context>
<context>
    <name>CallCards</name>
    <message>
        <source>Call Cards</source>
        <translation>Tarjetas para cantar</translation>
    </message>
    <message>
        <source>Call List</source>
        <translation>Lista para cantar</translation>
    </message>
</context>
<context>
    <name>FlashCards</name>
    <message>
        <source>Front page %1</source>
        <translation>Anverso, página %1</translation>
    </message>
    <message>
        <source>Back page %1</source>
        <translation>Reverso, página %1</translation>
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
        <translation>Acerca de Lexicard</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Library pictures: OpenMoji, the open-source emoji and icon project
(openmoji.org), licence CC BY-SA 4.0.
Picture names: Unicode CLDR emoji annotations, Unicode, Inc.</source>
        <translation>Imágenes de la biblioteca: OpenMoji, el proyecto de emojis e iconos de código abierto
(openmoji.org), licencia CC BY-SA 4.0.
Nombres de las imágenes: anotaciones de emojis de Unicode CLDR, Unicode, Inc.</translation>
    </message>
</context>
<context>
    <name>lexicard::ErrorReporter</name>
    <message>
        <source>ERROR!</source>
        <translation>¡ERROR!</translation>
    </message>
    <message>
        <source>Active Form: %1</source>
        <translation>Ventana activa: %1</translation>
    </message>
    <message>
        <source>Module: %1</source>
        <translation>Módulo: %1</translation>
    </message>
    <message>
        <source>Error Number: %1</source>
        <translation>Número de error: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>Descripción: %1</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>¿Continuar?</translation>
    </message>
</context>
<context>
    <name>lexicard::FileAccess</name>
    <message>
        <source>a named pipe or device</source>
        <translation>una tubería con nombre o un dispositivo</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the name holds a NUL character</source>
        <translation>el nombre contiene un carácter NUL</translation>
    </message>
    <message>
        <source>%1 bytes, more than %2</source>
        <translation>%1 bytes, más de %2</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>un enlace simbólico, que no se sigue</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>no hay nombre de archivo</translation>
    </message>
    <message>
        <source>more than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
    <message>
        <source>a symbolic link is at that name; nothing is written through it</source>
        <translation>hay un enlace simbólico con ese nombre; no se escribe nada a través de él</translation>
    </message>
</context>
<context>
    <name>lexicard::LanguageWindow</name>
    <message>
        <source>The language of the windows and of the program&apos;s printed texts:</source>
        <translation>Idioma de las ventanas y de los textos impresos del programa:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>A new language applies the next time Lexicard starts.</source>
        <translation>Un idioma nuevo se aplica la próxima vez que se inicie Lexicard.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>Idioma del sistema (%1)</translation>
    </message>
    <message>
        <source>The language could not be remembered: the settings file cannot be written.</source>
        <translation>No se pudo guardar el idioma: no se puede escribir el archivo de configuración.</translation>
    </message>
    <message>
        <source>Lexicard will speak %1 the next time it starts.</source>
        <translation>Idioma elegido: %1. Se aplicará la próxima vez que se inicie Lexicard.</translation>
    </message>
</context>
<context>
    <name>lexicard::LexicardTitlePage</name>
    <message>
        <source>Lexicard title page</source>
        <translation>Portada de Lexicard</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>Error de acceso a la ruta o al archivo: %1</translation>
    </message>
</context>
<context>
    <name>lexicard::ListExchange</name>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>El archivo «%1» ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>Importar lista</translation>
    </message>
    <message>
        <source>Word Lists (*.csv *.tsv *.txt *.kvtml *.apkg)</source>
        <translation>Listas de palabras (*.csv *.tsv *.txt *.kvtml *.apkg)</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Tab-Separated Text (*.tsv *.txt)</source>
        <translation>Texto separado por tabulaciones (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>Vocabulary Documents (*.kvtml)</source>
        <translation>Documentos de vocabulario (*.kvtml)</translation>
    </message>
    <message>
        <source>Anki Decks (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</source>
        <translation>Mazos de Anki (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>No entries were found to take.</source>
        <translation>No se encontró ninguna entrada que tomar.</translation>
    </message>
    <message>
        <source>Save Imported List As</source>
        <translation>Guardar la lista importada como</translation>
    </message>
    <message>
        <source>Data Files (*.DAT);;All Files (*)</source>
        <translation>Archivos de datos (*.DAT);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The new list cannot replace the file it is imported from. Please choose another name.</source>
        <translation>La nueva lista no puede reemplazar el archivo del que se importa. Elija otro nombre.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no notes.</source>
        <translation>«%1» no contiene ninguna nota.</translation>
    </message>
    <message>
        <source>Pasted List</source>
        <translation>Lista pegada</translation>
    </message>
    <message>
        <source>No list is open. Open a list first, then export it.</source>
        <translation>No hay ninguna lista abierta. Abra primero una lista y luego expórtela.</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exportar lista</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv);;Tab-Separated Text (*.txt *.tsv);;Anki Deck (*.apkg)</source>
        <translation>Valores separados por comas (*.csv);;Texto separado por tabulaciones (*.txt *.tsv);;Mazo de Anki (*.apkg)</translation>
    </message>
    <message>
        <source>The list was not exported to &quot;%1&quot;: %2.</source>
        <translation>La lista no se exportó a «%1»: %2.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; no longer exists. It has been removed from Recent Lists.</source>
        <translation>La lista «%1» ya no existe. Se ha quitado de las listas recientes.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
</context>
<context>
    <name>lexicard::ListFileDialog</name>
    <message>
        <source>Data Files (*.DAT)</source>
        <translation>Archivos de datos (*.DAT)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Anki Decks (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</source>
        <translation>Mazos de Anki (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</translation>
    </message>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Escriba un nombre para el archivo nuevo</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Se eligió Cancelar.</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow</name>
    <message>
        <source>Replace word in definiton with &quot;___&quot;</source>
        <translation>Sustituir la palabra en la definición por «___»</translation>
    </message>
    <message>
        <source>Select type</source>
        <translation>Tipo de tarjetas</translation>
    </message>
    <message>
        <source>Create flash cards</source>
        <translation>Crear tarjetas didácticas</translation>
    </message>
    <message>
        <source>Create bingo cards</source>
        <translation>Crear tarjetas de bingo</translation>
    </message>
    <message>
        <source>Create Set</source>
        <translation>Crear serie</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Número de filas</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Número de columnas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Print grid lines on fronts of flash cards</source>
        <translation>Imprimir cuadrícula en el anverso de las tarjetas</translation>
    </message>
    <message>
        <source>Print grid lines on backs of flash cards</source>
        <translation>Imprimir cuadrícula en el reverso de las tarjetas</translation>
    </message>
    <message>
        <source>Bingo Cards:</source>
        <translation>Tarjetas de bingo:</translation>
    </message>
    <message>
        <source>Number of sheets</source>
        <translation>Número de hojas</translation>
    </message>
    <message>
        <source>Print words on bingo cards</source>
        <translation>Palabras en las tarjetas</translation>
    </message>
    <message>
        <source>Print definitions on bingo cards</source>
        <translation>Definiciones en las tarjetas</translation>
    </message>
    <message>
        <source>Call Cards:</source>
        <translation>Tarjetas para cantar:</translation>
    </message>
    <message>
        <source>Print call cards</source>
        <translation>Imprimir tarjetas para cantar</translation>
    </message>
    <message>
        <source>Print call list</source>
        <translation>Imprimir lista para cantar</translation>
    </message>
    <message>
        <source>Print words on call cards</source>
        <translation>Palabras en las tarjetas</translation>
    </message>
    <message>
        <source>Print definitions on call cards</source>
        <translation>Definiciones en las tarjetas</translation>
    </message>
    <message>
        <source>Put free space in the middle of bingo cards</source>
        <translation>Casilla libre en el centro de las tarjetas</translation>
    </message>
    <message>
        <source>Print a letter or number at the top of each column:</source>
        <translation>Imprimir una letra o número sobre cada columna:</translation>
    </message>
    <message>
        <source>Letters at the top of the columns</source>
        <translation>Letras sobre las columnas</translation>
    </message>
    <message>
        <source>Print text at top of bingo cards:</source>
        <translation>Texto en la parte superior de las tarjetas:</translation>
    </message>
    <message>
        <source>Number the cards</source>
        <translation>Numerar las tarjetas</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>Cantar palabras</translation>
    </message>
    <message>
        <source>Check a Card</source>
        <translation>Revisar tarjeta</translation>
    </message>
    <message>
        <source>Game forecast</source>
        <translation>Previsión de la partida</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit List</source>
        <translation>&amp;Editar lista</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;Imágenes</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Please enter a positive number</source>
        <translation>Escriba un número positivo</translation>
    </message>
    <message>
        <source>Your options could not be saved in %1.</source>
        <translation>No se pudieron guardar sus opciones en %1.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 imágenes</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>%1 palabras</translation>
    </message>
    <message>
        <source>Print captions on bingo cards</source>
        <translation>Pies de imagen en las tarjetas</translation>
    </message>
    <message>
        <source>Print pictures on bingo cards</source>
        <translation>Imágenes en las tarjetas</translation>
    </message>
    <message>
        <source>Print captions on call cards</source>
        <translation>Pies de imagen en las tarjetas</translation>
    </message>
    <message>
        <source>Print pictures on call cards</source>
        <translation>Imágenes en las tarjetas</translation>
    </message>
    <message>
        <source>The set has been created. Would you like to view it now?</source>
        <translation>Se ha creado la serie. ¿Desea verla ahora?</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>¿Seguro que desea salir sin guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/EditListMenu</name>
    <message>
        <source>Edit &amp;Word List</source>
        <translation>Editar lista de &amp;palabras</translation>
    </message>
    <message>
        <source>&amp;Transfer Words</source>
        <translation>&amp;Transferir palabras</translation>
    </message>
    <message>
        <source>Edit &amp;Picture List</source>
        <translation>Editar lista de &amp;imágenes</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/FileMenu</name>
    <message>
        <source>&amp;Open List</source>
        <translation>&amp;Abrir lista</translation>
    </message>
    <message>
        <source>Open &amp;Starter List</source>
        <translation>Abrir lista &amp;predefinida</translation>
    </message>
    <message>
        <source>Create &amp;Word List</source>
        <translation>Crear lista de pala&amp;bras</translation>
    </message>
    <message>
        <source>Create &amp;Picture List</source>
        <translation>Crear lista de &amp;imágenes</translation>
    </message>
    <message>
        <source>&amp;Import List...</source>
        <translation>I&amp;mportar lista...</translation>
    </message>
    <message>
        <source>Expor&amp;t List...</source>
        <translation>E&amp;xportar lista...</translation>
    </message>
    <message>
        <source>P&amp;aste a List...</source>
        <translation>Pe&amp;gar una lista...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Lists</source>
        <translation>Listas &amp;recientes</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup</source>
        <translation>&amp;Configurar impresora</translation>
    </message>
    <message>
        <source>&amp;Log Errors</source>
        <translation>Registrar &amp;errores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/HelpMenu</name>
    <message>
        <source>&amp;Welcome to Lexicard</source>
        <translation>&amp;Bienvenido a Lexicard</translation>
    </message>
    <message>
        <source>Help &amp;Index</source>
        <translation>Í&amp;ndice de la ayuda</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>Asistencia &amp;técnica</translation>
    </message>
    <message>
        <source>&amp;About Lexicard</source>
        <translation>&amp;Acerca de Lexicard</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/OptionsMenu</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/PicturesMenu</name>
    <message>
        <source>&amp;Make a Picture List...</source>
        <translation>&amp;Crear una lista de imágenes...</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/SoundMenu</name>
    <message>
        <source>Save the Words as &amp;Audio...</source>
        <translation>Guardar las palabras como &amp;audio...</translation>
    </message>
</context>
<context>
    <name>lexicard::MarkupLimits</name>
    <message>
        <source> (line %L1)</source>
        <translation> (línea %L1)</translation>
    </message>
    <message>
        <source>more than %L1 characters from entities%2</source>
        <translation>más de %L1 caracteres procedentes de entidades%2</translation>
    </message>
    <message>
        <source>an element with more than %L1 attributes%2</source>
        <translation>un elemento con más de %L1 atributos%2</translation>
    </message>
</context>
<context>
    <name>lexicard::NewListDialog</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Crear una lista de palabras nueva</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>Crear escribiendo las palabras</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>Crear transfiriendo palabras de otra lista de palabras</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>lexicard::ProgramText</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>Versión %1 para %2</translation>
    </message>
    <message>
        <source>%1 %2-bit</source>
        <translation>%1 de %2 bits</translation>
    </message>
</context>
<context>
    <name>lexicard::SettingsStore</name>
    <message>
        <source>The settings file &quot;%1&quot; cannot be used (%2). The program goes on with its default settings and does not change the file.</source>
        <translation>No se puede usar el archivo de configuración «%1» (%2). El programa continúa con su configuración predeterminada y no modifica el archivo.</translation>
    </message>
    <message>
        <source>it is larger than 64 MB</source>
        <translation>ocupa más de 64 MB</translation>
    </message>
</context>
<context>
    <name>lexicard::StepTrap</name>
    <message>
        <source>Internal error: %1</source>
        <translation>Error interno: %1</translation>
    </message>
</context>
<context>
    <name>lexicard::UndoActions</name>
    <message>
        <source>Und&amp;o %1</source>
        <extracomment>%1 is the name of the step to undo, or nothing: the text must read well without it.</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step to redo, or nothing: the text must read well without it.</extracomment>
        <translation>&amp;Rehacer %1</translation>
    </message>
</context>
<context>
    <name>lexicard::Welcome</name>
    <message>
        <source>Welcome to Lexicard</source>
        <translation>Bienvenido a Lexicard</translation>
    </message>
    <message>
        <source>Welcome to Lexicard. Before starting, you must open a data file. Select an option below.</source>
        <translation>Bienvenido a Lexicard. Antes de empezar, debe abrir un archivo de datos. Elija una opción a continuación.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>Abrir la lista de palabras de ejemplo, WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a data file to open</source>
        <translation>Elegir un archivo de datos para abrir</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Crear una lista de palabras nueva</translation>
    </message>
    <message>
        <source>Create a new picture list</source>
        <translation>Crear una lista de imágenes nueva</translation>
    </message>
    <message>
        <source>Open a &amp;recent list:</source>
        <translation>Abrir una lista &amp;reciente:</translation>
    </message>
    <message>
        <source>Recent lists</source>
        <translation>Listas recientes</translation>
    </message>
    <message>
        <source>Open a &amp;starter list:</source>
        <translation>Abrir una lista &amp;predefinida:</translation>
    </message>
    <message>
        <source>Starter lists</source>
        <translation>Listas predefinidas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>lexicard::WidgetUserInterface</name>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;Descartar cambios</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Crear</translation>
    </message>
    <message>
        <source>Name the New List</source>
        <translation>Nombrar la lista nueva</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
</context>
</TS>
