<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BingoCards</name>
    <message>
        <source>Set %1 · Card %2</source>
        <translation>المجموعة %1 · البطاقة %2</translation>
    </message>
</context>
<context>
    <name>CalibrationSheet</name>
    <message>
        <source>Hold this sheet against the light with this side towards you. Where the centre of the cross on the back falls on these rulers, read the millimetres across and up or down, and add them to the back offset in Printer Setup (now %1 mm across, %2 mm down, turned on the %3 edge). Then print this sheet again: the two crosses should meet.</source>
        <translation>أمسك هذه الورقة مقابل الضوء وهذا الوجه نحوك. حيث يقع مركز علامة التقاطع المطبوعة على الظهر فوق هذه المساطر، اقرأ عدد المليمترات أفقيًا وإلى الأعلى أو الأسفل، وأضفها إلى إزاحة الظهر في إعداد الطابعة (حاليًا %1 مم أفقيًا، و%2 مم إلى الأسفل، والقلب على الحافة %3). ثم اطبع هذه الورقة مرة أخرى: يجب أن تتطابق علامتا التقاطع.</translation>
    </message>
    <message>
        <source>short</source>
        <comment>edge</comment>
        <translation>القصيرة</translation>
    </message>
    <message>
        <source>long</source>
        <comment>edge</comment>
        <translation>الطويلة</translation>
    </message>
    <message>
        <source>Calibration sheet: front</source>
        <translation>ورقة المعايرة: الوجه</translation>
    </message>
    <message>
        <source>Calibration sheet: back</source>
        <translation>ورقة المعايرة: الظهر</translation>
    </message>
</context>
<context>
    <name>CallCards</name>
    <message>
        <source>Call Cards</source>
        <translation>بطاقات النداء</translation>
    </message>
    <message>
        <source>Call List</source>
        <translation>قائمة النداء</translation>
    </message>
</context>
<context>
    <name>FlashCards</name>
    <message>
        <source>Front page %1</source>
        <translation>الوجه، الصفحة %1</translation>
    </message>
    <message>
        <source>Back page %1</source>
        <translation>الظهر، الصفحة %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate as LTR in left-to-right languages, RTL in right-to-left ones</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>lexicard::AboutForm</name>
    <message>
        <source>About Lexicard</source>
        <translation>حول Lexicard</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Library pictures: OpenMoji, the open-source emoji and icon project
(openmoji.org), licence CC BY-SA 4.0.
Picture names: Unicode CLDR emoji annotations, Unicode, Inc.</source>
        <translation>صور المكتبة: OpenMoji، مشروع الرموز التعبيرية والأيقونات المفتوح المصدر
(openmoji.org)، الترخيص CC BY-SA 4.0.
أسماء الصور: تعليقات الرموز التعبيرية من Unicode CLDR، Unicode, Inc.</translation>
    </message>
</context>
<context>
    <name>lexicard::ErrorReporter</name>
    <message>
        <source>ERROR!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>Active Form: %1</source>
        <translation>النافذة النشطة: %1</translation>
    </message>
    <message>
        <source>Module: %1</source>
        <translation>الوحدة: %1</translation>
    </message>
    <message>
        <source>Error Number: %1</source>
        <translation>رقم الخطأ: %1</translation>
    </message>
    <message>
        <source>Description: %1</source>
        <translation>الوصف: %1</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>هل تريد المتابعة؟</translation>
    </message>
</context>
<context>
    <name>lexicard::FileAccess</name>
    <message>
        <source>a named pipe or device</source>
        <translation>أنبوب مسمّى أو جهاز</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>أنبوب مسمّى وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>مقبس وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>جهاز وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the name holds a NUL character</source>
        <translation>يحتوي الاسم على محرف NUL</translation>
    </message>
    <message>
        <source>%1 bytes, more than %2</source>
        <translation>%1 بايت، أكثر من %2</translation>
    </message>
    <message>
        <source>a symbolic link, not followed</source>
        <translation>رابط رمزي، لا يُتَّبع</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>لا يوجد اسم ملف</translation>
    </message>
    <message>
        <source>more than %1 bytes</source>
        <translation>أكثر من %1 بايت</translation>
    </message>
    <message>
        <source>a symbolic link is at that name; nothing is written through it</source>
        <translation>يوجد رابط رمزي بهذا الاسم؛ لا يُكتب شيء من خلاله</translation>
    </message>
</context>
<context>
    <name>lexicard::LanguageWindow</name>
    <message>
        <source>The language of the windows and of the program&apos;s printed texts:</source>
        <translation>لغة النوافذ والنصوص التي يطبعها البرنامج:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>اللغات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>A new language applies the next time Lexicard starts.</source>
        <translation>تُطبَّق اللغة الجديدة عند تشغيل Lexicard في المرة القادمة.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System language (%1)</source>
        <translation>لغة النظام (%1)</translation>
    </message>
    <message>
        <source>The language could not be remembered: the settings file cannot be written.</source>
        <translation>تعذّر حفظ اللغة: لا يمكن الكتابة في ملف الإعدادات.</translation>
    </message>
    <message>
        <source>Lexicard will speak %1 the next time it starts.</source>
        <translation>اللغة المختارة: %1. تُطبَّق عند تشغيل Lexicard في المرة القادمة.</translation>
    </message>
</context>
<context>
    <name>lexicard::LexicardTitlePage</name>
    <message>
        <source>Lexicard title page</source>
        <translation>صفحة عنوان Lexicard</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Path/File access error: %1</source>
        <translation>خطأ في الوصول إلى المسار أو الملف: %1</translation>
    </message>
</context>
<context>
    <name>lexicard::ListExchange</name>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>الملف «%1» موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>استيراد قائمة</translation>
    </message>
    <message>
        <source>Word Lists (*.csv *.tsv *.txt *.kvtml *.apkg)</source>
        <translation>قوائم الكلمات (*.csv *.tsv *.txt *.kvtml *.apkg)</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv)</source>
        <translation>قيم مفصولة بفواصل (*.csv)</translation>
    </message>
    <message>
        <source>Tab-Separated Text (*.tsv *.txt)</source>
        <translation>نص مفصول بعلامات جدولة (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>Vocabulary Documents (*.kvtml)</source>
        <translation>مستندات المفردات (*.kvtml)</translation>
    </message>
    <message>
        <source>Anki Decks (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</source>
        <translation>رزم Anki (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>No entries were found to take.</source>
        <translation>لم يُعثر على أي مدخلات لأخذها.</translation>
    </message>
    <message>
        <source>Save Imported List As</source>
        <translation>حفظ القائمة المستوردة باسم</translation>
    </message>
    <message>
        <source>Data Files (*.DAT);;All Files (*)</source>
        <translation>ملفات البيانات (*.DAT);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>The new list cannot replace the file it is imported from. Please choose another name.</source>
        <translation>لا يمكن للقائمة الجديدة أن تحل محل الملف المستوردة منه. يُرجى اختيار اسم آخر.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no notes.</source>
        <translation>لا يحتوي «%1» على أي ملاحظات.</translation>
    </message>
    <message>
        <source>Pasted List</source>
        <translation>قائمة ملصقة</translation>
    </message>
    <message>
        <source>No list is open. Open a list first, then export it.</source>
        <translation>لا توجد قائمة مفتوحة. افتح قائمة أولًا ثم صدّرها.</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>تصدير القائمة</translation>
    </message>
    <message>
        <source>Comma-Separated Values (*.csv);;Tab-Separated Text (*.txt *.tsv);;Anki Deck (*.apkg)</source>
        <translation>قيم مفصولة بفواصل (*.csv);;نص مفصول بعلامات جدولة (*.txt *.tsv);;رزمة Anki (*.apkg)</translation>
    </message>
    <message>
        <source>The list was not exported to &quot;%1&quot;: %2.</source>
        <translation>لم تُصدَّر القائمة إلى «%1»: %2.</translation>
    </message>
    <message>
        <source>The list &quot;%1&quot; no longer exists. It has been removed from Recent Lists.</source>
        <translation>القائمة «%1» لم تعد موجودة. أُزيلت من القوائم الحديثة.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(لا شيء)</translation>
    </message>
</context>
<context>
    <name>lexicard::ListFileDialog</name>
    <message>
        <source>Data Files (*.DAT)</source>
        <translation>ملفات البيانات (*.DAT)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Anki Decks (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</source>
        <translation>رزم Anki (*.apkg *.colpkg *.anki2 *.anki21 *.anki21b)</translation>
    </message>
    <message>
        <source>Enter a name for the new file</source>
        <translation>أدخل اسمًا للملف الجديد</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>اختير الإلغاء.</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow</name>
    <message>
        <source>Replace word in definiton with &quot;___&quot;</source>
        <translation>استبدال الكلمة في التعريف بـ «___»</translation>
    </message>
    <message>
        <source>Select type</source>
        <translation>نوع البطاقات</translation>
    </message>
    <message>
        <source>Create flash cards</source>
        <translation>إنشاء بطاقات تعليمية</translation>
    </message>
    <message>
        <source>Create bingo cards</source>
        <translation>إنشاء بطاقات بينغو</translation>
    </message>
    <message>
        <source>Create Set</source>
        <translation>إنشاء مجموعة</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>عدد الصفوف</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>عدد الأعمدة</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Print grid lines on fronts of flash cards</source>
        <translation>طباعة خطوط الشبكة على وجوه البطاقات التعليمية</translation>
    </message>
    <message>
        <source>Print grid lines on backs of flash cards</source>
        <translation>طباعة خطوط الشبكة على ظهور البطاقات التعليمية</translation>
    </message>
    <message>
        <source>Bingo Cards:</source>
        <translation>بطاقات البينغو:</translation>
    </message>
    <message>
        <source>Number of sheets</source>
        <translation>عدد الأوراق</translation>
    </message>
    <message>
        <source>Print words on bingo cards</source>
        <translation>الكلمات على بطاقات البينغو</translation>
    </message>
    <message>
        <source>Print definitions on bingo cards</source>
        <translation>التعريفات على بطاقات البينغو</translation>
    </message>
    <message>
        <source>Call Cards:</source>
        <translation>بطاقات النداء:</translation>
    </message>
    <message>
        <source>Print call cards</source>
        <translation>طباعة بطاقات النداء</translation>
    </message>
    <message>
        <source>Print call list</source>
        <translation>طباعة قائمة النداء</translation>
    </message>
    <message>
        <source>Print words on call cards</source>
        <translation>الكلمات على بطاقات النداء</translation>
    </message>
    <message>
        <source>Print definitions on call cards</source>
        <translation>التعريفات على بطاقات النداء</translation>
    </message>
    <message>
        <source>Put free space in the middle of bingo cards</source>
        <translation>خانة حرة في وسط بطاقات البينغو</translation>
    </message>
    <message>
        <source>Print a letter or number at the top of each column:</source>
        <translation>طباعة حرف أو رقم أعلى كل عمود:</translation>
    </message>
    <message>
        <source>Letters at the top of the columns</source>
        <translation>الحروف أعلى الأعمدة</translation>
    </message>
    <message>
        <source>Print text at top of bingo cards:</source>
        <translation>نص يُطبع أعلى بطاقات البينغو:</translation>
    </message>
    <message>
        <source>Number the cards</source>
        <translation>ترقيم البطاقات</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>اللعب</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>نداء الكلمات</translation>
    </message>
    <message>
        <source>Check a Card</source>
        <translation>فحص بطاقة</translation>
    </message>
    <message>
        <source>Game forecast</source>
        <translation>توقعات اللعبة</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit List</source>
        <translation>تحرير ال&amp;قائمة</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;صور</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>صو&amp;ت</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Please enter a positive number</source>
        <translation>يُرجى إدخال عدد موجب</translation>
    </message>
    <message>
        <source>Your options could not be saved in %1.</source>
        <translation>تعذّر حفظ خياراتك في %1.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>الملف: %1</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>عدد الصور: %1</translation>
    </message>
    <message>
        <source>%1 words</source>
        <translation>عدد الكلمات: %1</translation>
    </message>
    <message>
        <source>Print captions on bingo cards</source>
        <translation>التسميات على بطاقات البينغو</translation>
    </message>
    <message>
        <source>Print pictures on bingo cards</source>
        <translation>الصور على بطاقات البينغو</translation>
    </message>
    <message>
        <source>Print captions on call cards</source>
        <translation>التسميات على بطاقات النداء</translation>
    </message>
    <message>
        <source>Print pictures on call cards</source>
        <translation>الصور على بطاقات النداء</translation>
    </message>
    <message>
        <source>The set has been created. Would you like to view it now?</source>
        <translation>أُنشئت المجموعة. هل تريد عرضها الآن؟</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>هل تريد حقًا الخروج دون حفظ التغييرات؟</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/EditListMenu</name>
    <message>
        <source>Edit &amp;Word List</source>
        <translation>تحرير قائمة ال&amp;كلمات</translation>
    </message>
    <message>
        <source>&amp;Transfer Words</source>
        <translation>&amp;نقل الكلمات</translation>
    </message>
    <message>
        <source>Edit &amp;Picture List</source>
        <translation>تحرير قائمة ال&amp;صور</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/FileMenu</name>
    <message>
        <source>&amp;Open List</source>
        <translation>&amp;فتح قائمة</translation>
    </message>
    <message>
        <source>Open &amp;Starter List</source>
        <translation>فتح قائمة &amp;جاهزة</translation>
    </message>
    <message>
        <source>Create &amp;Word List</source>
        <translation>إنشاء قائمة &amp;كلمات</translation>
    </message>
    <message>
        <source>Create &amp;Picture List</source>
        <translation>إنشاء قائمة &amp;صور</translation>
    </message>
    <message>
        <source>&amp;Import List...</source>
        <translation>&amp;استيراد قائمة...</translation>
    </message>
    <message>
        <source>Expor&amp;t List...</source>
        <translation>&amp;تصدير القائمة...</translation>
    </message>
    <message>
        <source>P&amp;aste a List...</source>
        <translation>&amp;لصق قائمة...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Lists</source>
        <translation>القوائم ال&amp;حديثة</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup</source>
        <translation>إ&amp;عداد الطابعة</translation>
    </message>
    <message>
        <source>&amp;Log Errors</source>
        <translation>تسجيل الأ&amp;خطاء</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خ&amp;روج</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/HelpMenu</name>
    <message>
        <source>&amp;Welcome to Lexicard</source>
        <translation>&amp;مرحبًا بك في Lexicard</translation>
    </message>
    <message>
        <source>Help &amp;Index</source>
        <translation>&amp;فهرس التعليمات</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>ال&amp;دعم الفني</translation>
    </message>
    <message>
        <source>&amp;About Lexicard</source>
        <translation>&amp;حول Lexicard</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/OptionsMenu</name>
    <message>
        <source>&amp;Language...</source>
        <translation>ال&amp;لغة...</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/PicturesMenu</name>
    <message>
        <source>&amp;Make a Picture List...</source>
        <translation>&amp;إنشاء قائمة صور...</translation>
    </message>
</context>
<context>
    <name>lexicard::MainWindow/SoundMenu</name>
    <message>
        <source>Save the Words as &amp;Audio...</source>
        <translation>حفظ الكلمات &amp;صوتيًا...</translation>
    </message>
</context>
<context>
    <name>lexicard::MarkupLimits</name>
    <message>
        <source> (line %L1)</source>
        <translation> (السطر %L1)</translation>
    </message>
    <message>
        <source>more than %L1 characters from entities%2</source>
        <translation>أكثر من %L1 محرف من الكيانات%2</translation>
    </message>
    <message>
        <source>an element with more than %L1 attributes%2</source>
        <translation>عنصر بأكثر من %L1 سمة%2</translation>
    </message>
</context>
<context>
    <name>lexicard::NewListDialog</name>
    <message>
        <source>Create a New Word List</source>
        <translation>إنشاء قائمة كلمات جديدة</translation>
    </message>
    <message>
        <source>Create by entering words</source>
        <translation>الإنشاء بإدخال الكلمات</translation>
    </message>
    <message>
        <source>Create by transferring words from another word list</source>
        <translation>الإنشاء بنقل الكلمات من قائمة كلمات أخرى</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>lexicard::ProgramText</name>
    <message>
        <source>Version %1 for %2</source>
        <translation>الإصدار %1 لنظام %2</translation>
    </message>
    <message>
        <source>%1 %2-bit</source>
        <translation>%1، %2 بت</translation>
    </message>
</context>
<context>
    <name>lexicard::SettingsStore</name>
    <message>
        <source>The settings file &quot;%1&quot; cannot be used (%2). The program goes on with its default settings and does not change the file.</source>
        <translation>لا يمكن استخدام ملف الإعدادات «%1» (%2). يتابع البرنامج بإعداداته الافتراضية ولا يغيّر الملف.</translation>
    </message>
    <message>
        <source>it is larger than 64 MB</source>
        <translation>حجمه أكبر من 64 ميغابايت</translation>
    </message>
</context>
<context>
    <name>lexicard::StepTrap</name>
    <message>
        <source>Internal error: %1</source>
        <translation>خطأ داخلي: %1</translation>
    </message>
</context>
<context>
    <name>lexicard::UndoActions</name>
    <message>
        <source>Und&amp;o %1</source>
        <extracomment>%1 is the name of the step to undo, or nothing: the text must read well without it.</extracomment>
        <translation>&amp;تراجع %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the name of the step to redo, or nothing: the text must read well without it.</extracomment>
        <translation>إ&amp;عادة %1</translation>
    </message>
</context>
<context>
    <name>lexicard::Welcome</name>
    <message>
        <source>Welcome to Lexicard</source>
        <translation>مرحبًا بك في Lexicard</translation>
    </message>
    <message>
        <source>Welcome to Lexicard. Before starting, you must open a data file. Select an option below.</source>
        <translation>مرحبًا بك في Lexicard. قبل البدء، يجب أن تفتح ملف بيانات. اختر أحد الخيارات أدناه.</translation>
    </message>
    <message>
        <source>Open the sample word list, WORDS.DAT</source>
        <translation>فتح قائمة الكلمات النموذجية WORDS.DAT</translation>
    </message>
    <message>
        <source>Select a data file to open</source>
        <translation>اختيار ملف بيانات لفتحه</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>إنشاء قائمة كلمات جديدة</translation>
    </message>
    <message>
        <source>Create a new picture list</source>
        <translation>إنشاء قائمة صور جديدة</translation>
    </message>
    <message>
        <source>Open a &amp;recent list:</source>
        <translation>فتح قائمة &amp;حديثة:</translation>
    </message>
    <message>
        <source>Recent lists</source>
        <translation>القوائم الحديثة</translation>
    </message>
    <message>
        <source>Open a &amp;starter list:</source>
        <translation>فتح قائمة &amp;جاهزة:</translation>
    </message>
    <message>
        <source>Starter lists</source>
        <translation>القوائم الجاهزة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>lexicard::WidgetUserInterface</name>
    <message>
        <source>&amp;Discard Changes</source>
        <translation>&amp;تجاهل التغييرات</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>إ&amp;نشاء</translation>
    </message>
    <message>
        <source>Name the New List</source>
        <translation>تسمية القائمة الجديدة</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
</context>
</TS>
