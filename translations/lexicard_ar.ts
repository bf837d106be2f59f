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
    <name>lexicard::ClipArtBrowser</name>
    <message>
        <source>(not in a category) (%L1)</source>
        <translation>(بلا فئة) (%L1)</translation>
    </message>
    <message>
        <source>Install the openclipart-svg package</source>
        <translation>ثبّت الحزمة openclipart-svg</translation>
    </message>
    <message>
        <source>Install the openclipart-svg package for a gallery of public domain drawings</source>
        <translation>ثبّت الحزمة openclipart-svg للحصول على معرض رسوم في الملك العام</translation>
    </message>
    <message>
        <source>Reading the clip art gallery...</source>
        <translation>جارٍ قراءة معرض القصاصات الفنية...</translation>
    </message>
    <message>
        <source>Choose a category</source>
        <translation>اختر فئة</translation>
    </message>
    <message>
        <source>The gallery has no public domain drawings</source>
        <translation>لا يحتوي المعرض على رسوم في الملك العام</translation>
    </message>
    <message>
        <source>Public domain drawings of the openclipart-svg package</source>
        <translation>رسوم في الملك العام من الحزمة openclipart-svg</translation>
    </message>
    <message>
        <source>Public domain drawings of the openclipart-svg package (%L1 drawings whose metadata does not say public domain are left out)</source>
        <translation>رسوم في الملك العام من الحزمة openclipart-svg (استُبعد %L1 من الرسوم لا تذكر بياناتها الوصفية أنها في الملك العام)</translation>
    </message>
</context>
<context>
    <name>lexicard::DeckImportPreview</name>
    <message>
        <source>%L1 note</source>
        <translation>%L1 ملاحظة</translation>
    </message>
    <message>
        <source>%L1 notes</source>
        <translation>%L1 ملاحظات</translation>
    </message>
    <message>
        <source>%L1 pictures will be taken (the first %L2 are shown), as a picture list; the pictures go into a &quot;pictures&quot; folder beside the list.</source>
        <translation>ستؤخذ %L1 صورة (تُعرض أول %L2)، كقائمة صور؛ توضع الصور في مجلد «pictures» بجانب القائمة.</translation>
    </message>
    <message>
        <source>%L1 picture will be taken, as a picture list; the pictures go into a &quot;pictures&quot; folder beside the list.</source>
        <translation>ستؤخذ %L1 صورة، كقائمة صور؛ توضع الصور في مجلد «pictures» بجانب القائمة.</translation>
    </message>
    <message>
        <source>%L1 pictures will be taken, as a picture list; the pictures go into a &quot;pictures&quot; folder beside the list.</source>
        <translation>ستؤخذ %L1 صور، كقائمة صور؛ توضع الصور في مجلد «pictures» بجانب القائمة.</translation>
    </message>
    <message>
        <source>Import List</source>
        <translation>استيراد قائمة</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>الملف: %1</translation>
    </message>
    <message>
        <source>Recognised as: Anki deck (%1), %2</source>
        <translation>تم التعرف عليه: رزمة Anki ‏(%1)، %2</translation>
    </message>
    <message>
        <source>current format</source>
        <translation>الصيغة الحالية</translation>
    </message>
    <message>
        <source>legacy format</source>
        <translation>الصيغة القديمة</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>الرزمة</translation>
    </message>
    <message>
        <source>All decks</source>
        <translation>كل الرزم</translation>
    </message>
    <message>
        <source>&amp;Deck:</source>
        <translation>ال&amp;رزمة:</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;استيراد...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>التعريف</translation>
    </message>
    <message>
        <source>%L1 empty note</source>
        <translation>%L1 ملاحظة فارغة</translation>
    </message>
    <message>
        <source>%L1 empty notes</source>
        <translation>%L1 ملاحظات فارغة</translation>
    </message>
    <message>
        <source>%L1 note without a word</source>
        <translation>%L1 ملاحظة بلا كلمة</translation>
    </message>
    <message>
        <source>%L1 notes without a word</source>
        <translation>%L1 ملاحظات بلا كلمة</translation>
    </message>
    <message>
        <source>%L1 note without a picture</source>
        <translation>%L1 ملاحظة بلا صورة</translation>
    </message>
    <message>
        <source>%L1 picture note</source>
        <translation>%L1 ملاحظة بصورة</translation>
    </message>
    <message>
        <source>%L1 notes without a picture</source>
        <translation>%L1 ملاحظات بلا صورة</translation>
    </message>
    <message>
        <source>%L1 picture notes</source>
        <translation>%L1 ملاحظات بصور</translation>
    </message>
    <message>
        <source>%L1 note whose picture is missing</source>
        <translation>%L1 ملاحظة صورتها مفقودة</translation>
    </message>
    <message>
        <source>%L1 notes whose pictures are missing</source>
        <translation>%L1 ملاحظات صورها مفقودة</translation>
    </message>
    <message>
        <source>Sounds skipped: %L1 field (a list holds no sounds).</source>
        <translation>تم تخطي الأصوات: %L1 حقل (لا تحتوي القائمة على أصوات).</translation>
    </message>
    <message>
        <source>Sounds skipped: %L1 fields (a list holds no sounds).</source>
        <translation>تم تخطي الأصوات: %L1 حقول (لا تحتوي القائمة على أصوات).</translation>
    </message>
</context>
<context>
    <name>lexicard::ImportPreview</name>
    <message>
        <source>Import List</source>
        <translation>استيراد قائمة</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>الملف: %1</translation>
    </message>
    <message>
        <source>Recognised as: %1, %2</source>
        <translation>تم التعرف عليه: %1، %2</translation>
    </message>
    <message>
        <source>, separator: %1</source>
        <translation>، الفاصل: %1</translation>
    </message>
    <message>
        <source>, HTML removed</source>
        <translation>، أزيلت وسوم HTML</translation>
    </message>
    <message>
        <source>&amp;First line is a header</source>
        <translation>السطر ال&amp;أول عنوان</translation>
    </message>
    <message>
        <source>First line is a header</source>
        <translation>السطر الأول عنوان</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;استيراد...</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>التعريف</translation>
    </message>
    <message>
        <source>the header line</source>
        <translation>سطر العنوان</translation>
    </message>
    <message>
        <source>%L1 empty line</source>
        <translation>%L1 سطر فارغ</translation>
    </message>
    <message>
        <source>%L1 empty lines</source>
        <translation>%L1 أسطر فارغة</translation>
    </message>
    <message>
        <source>%L1 line without a word</source>
        <translation>%L1 سطر بلا كلمة</translation>
    </message>
    <message>
        <source>%L1 lines without a word</source>
        <translation>%L1 أسطر بلا كلمة</translation>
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
</context>
<context>
    <name>lexicard::MainWindow/OptionsMenu</name>
    <message>
        <source>&amp;Language...</source>
        <translation>ال&amp;لغة...</translation>
    </message>
</context>
<context>
    <name>lexicard::MakePictureList</name>
    <message>
        <source>Make a Picture List</source>
        <translation>إنشاء قائمة صور</translation>
    </message>
    <message>
        <source>Each word has the picture that matches it best. Click one of the other pictures to use it instead, change a word to look again, choose a picture file of your own, or remove a word. Words without a picture keep their caption.</source>
        <translation>لكل كلمة الصورة الأنسب لها. انقر صورة أخرى لاستخدامها بدلًا منها، أو غيّر كلمة للبحث من جديد، أو اختر ملف صورة من عندك، أو أزل كلمة. تحتفظ الكلمات التي بلا صورة بتسميتها.</translation>
    </message>
    <message>
        <source>&amp;Language of the words:</source>
        <translation>&amp;لغة الكلمات:</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>لغة الكلمات</translation>
    </message>
    <message>
        <source>&amp;Outlines, for colouring in</source>
        <translation>&amp;رسوم مفرغة للتلوين</translation>
    </message>
    <message>
        <source>Words and their pictures</source>
        <translation>الكلمات وصورها</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Other pictures</source>
        <translation>صور أخرى</translation>
    </message>
    <message>
        <source>&amp;Save Picture List...</source>
        <translation>&amp;حفظ قائمة الصور...</translation>
    </message>
    <message>
        <source>Picture of %1: %2</source>
        <translation>صورة %1: %2</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>لا صورة</translation>
    </message>
    <message>
        <source>No picture for %1</source>
        <translation>لا صورة لـ %1</translation>
    </message>
    <message>
        <source>Use %1 for %2</source>
        <translation>استخدام %1 لـ %2</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>اختيار...</translation>
    </message>
    <message>
        <source>Choose a picture file for %1</source>
        <translation>اختيار ملف صورة لـ %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>إزالة %1</translation>
    </message>
    <message>
        <source>%1 of %2 words have a picture.</source>
        <translation>لـ %1 من %2 كلمة صورة.</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>الصور (%1)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>No words left.</source>
        <translation>لم تبقَ أي كلمة.</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>مكتبة الصور غير مثبتة.</translation>
    </message>
    <message>
        <source>Choose a Word List</source>
        <translation>اختيار قائمة كلمات</translation>
    </message>
    <message>
        <source>%1 holds no words to find pictures for.</source>
        <translation>لا يحتوي %1 على كلمات يُبحث لها عن صور.</translation>
    </message>
    <message>
        <source>There are no words to make a picture list of.</source>
        <translation>لا توجد كلمات لإنشاء قائمة صور منها.</translation>
    </message>
    <message>
        <source>Save the Picture List</source>
        <translation>حفظ قائمة الصور</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 موجود من قبل. هل تريد استبداله؟</translation>
    </message>
</context>
<context>
    <name>lexicard::MathFacts</name>
    <message>
        <source>Please enter numbers from -32768 to 32767.</source>
        <translation>يرجى إدخال أعداد من -32768 إلى 32767.</translation>
    </message>
    <message>
        <source>Division needs a number other than 0 in the range. No facts were added.</source>
        <translation>تحتاج القسمة إلى عدد غير 0 في المجال. لم تُضف أي عملية.</translation>
    </message>
    <message>
        <source>A list holds at most %1 entries, and these %2 facts would make it longer. No facts were added.</source>
        <translation>تتسع القائمة لـ %1 مدخل على الأكثر، وهذه العمليات الـ %2 ستجعلها أطول. لم تُضف أي عملية.</translation>
    </message>
</context>
<context>
    <name>lexicard::MathFactsDialog</name>
    <message>
        <source>Additon</source>
        <translation>الجمع</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>الجمع</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>الطرح</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>الضرب</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>القسمة</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>الأعداد &amp;من</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>الأعداد من</translation>
    </message>
    <message>
        <source>t&amp;o</source>
        <translation>&amp;إلى</translation>
    </message>
    <message>
        <source>to</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Include all possible combinations in this range..</source>
        <translation>تضمين كل التركيبات الممكنة في هذا المجال</translation>
    </message>
    <message>
        <source>Randomly generate </source>
        <translation>توليد عشوائي لـ </translation>
    </message>
    <message>
        <source>Number of combinations to generate</source>
        <translation>عدد التركيبات المراد توليدها</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>تركيبات من هذا </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>المجال لكل عملية مختارة.</translation>
    </message>
    <message>
        <source>Allow negative answers for subtraction</source>
        <translation>السماح بنتائج سالبة في الطرح</translation>
    </message>
    <message>
        <source>Allow fractions in answers for division</source>
        <translation>السماح بالكسور في نتائج القسمة</translation>
    </message>
    <message>
        <source>Add Functions</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>إضافة عمليات حسابية إلى القائمة</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>يرجى إدخال عدد</translation>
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
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 موجود من قبل. سيُفتح الملف الموجود.</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>يجب إدخال اسم الملف الجديد.</translation>
    </message>
    <message>
        <source>This is not a word list. The word list editor will be closed.</source>
        <translation>هذه ليست قائمة كلمات. سيُغلق محرر قوائم الكلمات.</translation>
    </message>
    <message>
        <source>This is not a word list.</source>
        <translation>هذه ليست قائمة كلمات.</translation>
    </message>
</context>
<context>
    <name>lexicard::NewPictureList</name>
    <message>
        <source>This picture list does not contain any pictures. It will not be saved.</source>
        <translation>لا تحتوي قائمة الصور هذه على أي صورة. لن تُحفظ.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 موجود من قبل. سيُفتح الملف الموجود.</translation>
    </message>
</context>
<context>
    <name>lexicard::PasteList</name>
    <message>
        <source>Paste a List</source>
        <translation>لصق قائمة</translation>
    </message>
    <message>
        <source>&amp;Paste the list, one term and its definition on each row:</source>
        <translation>ال&amp;صق القائمة، مصطلح وتعريفه في كل صف:</translation>
    </message>
    <message>
        <source>Pasted text</source>
        <translation>النص الملصق</translation>
    </message>
    <message>
        <source>Between term and definition</source>
        <translation>بين المصطلح والتعريف</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;جدولة</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;فاصلة</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;مخصص</translation>
    </message>
    <message>
        <source>Custom separator between term and definition</source>
        <translation>فاصل مخصص بين المصطلح والتعريف</translation>
    </message>
    <message>
        <source>Between rows</source>
        <translation>بين الصفوف</translation>
    </message>
    <message>
        <source>&amp;New line</source>
        <translation>سطر ج&amp;ديد</translation>
    </message>
    <message>
        <source>&amp;Semicolon</source>
        <translation>فاصلة من&amp;قوطة</translation>
    </message>
    <message>
        <source>Custo&amp;m</source>
        <translation>م&amp;خصص</translation>
    </message>
    <message>
        <source>Custom separator between rows</source>
        <translation>فاصل مخصص بين الصفوف</translation>
    </message>
    <message>
        <source>C&amp;reate List...</source>
        <translation>إ&amp;نشاء القائمة...</translation>
    </message>
    <message>
        <source>Create List</source>
        <translation>إنشاء القائمة</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>التعريف</translation>
    </message>
    <message>
        <source>Paste the list above (Ctrl+V).</source>
        <translation>الصق القائمة في الأعلى (Ctrl+V).</translation>
    </message>
    <message>
        <source>%L1 empty row</source>
        <translation>%L1 صف فارغ</translation>
    </message>
    <message>
        <source>%L1 empty rows</source>
        <translation>%L1 صفوف فارغة</translation>
    </message>
    <message>
        <source>%L1 row without a term</source>
        <translation>%L1 صف بلا مصطلح</translation>
    </message>
    <message>
        <source>%L1 rows without a term</source>
        <translation>%L1 صفوف بلا مصطلح</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureFinder</name>
    <message>
        <source>Select Image</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>a word, such as apple</source>
        <translation>كلمة، مثل تفاحة</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>مكتبة الصور غير مثبتة.</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>المجلد الشخصي</translation>
    </message>
    <message>
        <source>Lexicard pictures</source>
        <translation>صور Lexicard</translation>
    </message>
    <message>
        <source>Folder of the open list</source>
        <translation>مجلد القائمة المفتوحة</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>الأماكن</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>المجلدات</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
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
        <source>Show &amp;supported files</source>
        <translation>عرض الملفات ال&amp;مدعومة</translation>
    </message>
    <message>
        <source>Show &amp;all files</source>
        <translation>عرض &amp;كل الملفات</translation>
    </message>
    <message>
        <source>Search the picture &amp;library:</source>
        <translation>البحث في مكتبة ال&amp;صور:</translation>
    </message>
    <message>
        <source>Search the picture library</source>
        <translation>البحث في مكتبة الصور</translation>
    </message>
    <message>
        <source>Language of the picture names</source>
        <translation>لغة أسماء الصور</translation>
    </message>
    <message>
        <source>&amp;Outlines</source>
        <translation>لل&amp;تلوين</translation>
    </message>
    <message>
        <source>Outline pictures, for colouring in</source>
        <translation>رسوم مفرغة للتلوين</translation>
    </message>
    <message>
        <source>Clip art &amp;gallery:</source>
        <translation>ال&amp;قصاصات الفنية:</translation>
    </message>
    <message>
        <source>Clip art gallery categories</source>
        <translation>فئات معرض القصاصات الفنية</translation>
    </message>
    <message>
        <source>Library pictures</source>
        <translation>صور المكتبة</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureListEditor</name>
    <message>
        <source>This is not a picture list. The picture list editor will be closed.</source>
        <translation>هذه ليست قائمة صور. سيُغلق محرر قوائم الصور.</translation>
    </message>
    <message>
        <source>Picture List Editor</source>
        <translation>محرر قوائم الصور</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Picture doesn&apos;t exist.</source>
        <translation>الصورة غير موجودة.</translation>
    </message>
    <message>
        <source>This picture list does not contain any pictures. It will not be saved.</source>
        <translation>لا تحتوي قائمة الصور هذه على أي صورة. لن تُحفظ.</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>هل تريد حقًا الخروج دون حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Picture List</source>
        <translation>قائمة الصور</translation>
    </message>
    <message>
        <source>Path of the open list</source>
        <translation>مسار القائمة المفتوحة</translation>
    </message>
    <message>
        <source>Find a caption</source>
        <translation>البحث عن تسمية</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>التسميات</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>الوصف:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>الموقع:</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>إ&amp;ضافة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>OK, store the entry</source>
        <translation>موافق، تخزين المدخل</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>تع&amp;ديل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cancel the entry</source>
        <translation>إلغاء المدخل</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ح&amp;ذف</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>است&amp;عراض</translation>
    </message>
    <message>
        <source>Browse for a picture</source>
        <translation>استعراض للبحث عن صورة</translation>
    </message>
    <message>
        <source>OK, save and close</source>
        <translation>موافق، الحفظ والإغلاق</translation>
    </message>
    <message>
        <source>Cancel, close without saving</source>
        <translation>إلغاء، الإغلاق دون حفظ</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>انطق</translation>
    </message>
    <message>
        <source>&amp;Say</source>
        <translation>ان&amp;طق</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>لغة الكلمات</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureListEditor/FileMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>حفظ و&amp;خروج</translation>
    </message>
</context>
<context>
    <name>lexicard::PictureListMaker</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be read: %2</source>
        <translation>تتعذر قراءة الصورة «%1»: %2</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be written: %2</source>
        <translation>تتعذر كتابة الصورة «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>يتعذر إنشاء المجلد «%1».</translation>
    </message>
</context>
<context>
    <name>lexicard::PreviewParts</name>
    <message>
        <source>First entries that will be taken</source>
        <translation>أوائل المدخلات التي ستؤخذ</translation>
    </message>
    <message>
        <source>No entries were found to take.</source>
        <translation>لم يُعثر على مدخلات تؤخذ.</translation>
    </message>
    <message>
        <source>%L1 entries will be taken (the first %L2 are shown).</source>
        <translation>ستؤخذ %L1 مدخلات (تُعرض أول %L2).</translation>
    </message>
    <message>
        <source>%L1 entry will be taken.</source>
        <translation>سيؤخذ %L1 مدخل.</translation>
    </message>
    <message>
        <source>%L1 entries will be taken.</source>
        <translation>ستؤخذ %L1 مدخلات.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>المستبعد: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts left out</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>Taken without a definition: %L1 entry.</source>
        <translation>أُخذ بلا تعريف: %L1 مدخل.</translation>
    </message>
    <message>
        <source>Taken without a definition: %L1 entries.</source>
        <translation>أُخذت بلا تعريف: %L1 مدخلات.</translation>
    </message>
</context>
<context>
    <name>lexicard::StarterLists</name>
    <message>
        <source>The starter list &quot;%1&quot; could not be read: %2</source>
        <translation>تعذرت قراءة قائمة البداية «%1»: %2</translation>
    </message>
    <message>
        <source>The starter list could not be written to &quot;%1&quot;: %2</source>
        <translation>تعذرت كتابة قائمة البداية في «%1»: %2</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>تعذر إنشاء المجلد «%1».</translation>
    </message>
</context>
<context>
    <name>lexicard::UnsavedList</name>
    <message>
        <source>The changes to &quot;%1&quot; have not been saved.

Discard them and open another list?</source>
        <translation>لم تُحفظ التغييرات على «%1».

هل تريد تجاهلها وفتح قائمة أخرى؟</translation>
    </message>
    <message>
        <source>The changes to the open list have not been saved.

Discard them and open another list?</source>
        <translation>لم تُحفظ التغييرات على القائمة المفتوحة.

هل تريد تجاهلها وفتح قائمة أخرى؟</translation>
    </message>
</context>
<context>
    <name>lexicard::WordListEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>محرر قوائم الكلمات</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>إضافة عمليات &amp;حسابية</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>The picture list %1 is saved.</source>
        <translation>حُفظت قائمة الصور %1.</translation>
    </message>
    <message>
        <source>Enter starts a new line; Ctrl+Enter stores the entry, as OK does.</source>
        <translation>يبدأ Enter سطرًا جديدًا؛ ويخزّن Ctrl+Enter المدخل كما يفعل زر موافق.</translation>
    </message>
    <message>
        <source>A list holds at most %1 entries. Delete an entry before you add another.</source>
        <translation>تتسع القائمة لـ %1 مدخل على الأكثر. احذف مدخلًا قبل أن تضيف آخر.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>لا تحتوي قائمة الكلمات هذه على أي كلمة. لن تُحفظ.</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>هل تريد حقًا الخروج دون حفظ التغييرات؟</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>خطأ في التحميل من الملف.</translation>
    </message>
    <message>
        <source>This is not a word list. The word list editor will be closed.</source>
        <translation>هذه ليست قائمة كلمات. سيُغلق محرر قوائم الكلمات.</translation>
    </message>
    <message>
        <source>Word List</source>
        <translation>قائمة الكلمات</translation>
    </message>
    <message>
        <source>List file</source>
        <translation>ملف القائمة</translation>
    </message>
    <message>
        <source>Find a word</source>
        <translation>البحث عن كلمة</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <translation>ال&amp;كلمة</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>Defi&amp;nition</source>
        <translation>التع&amp;ريف</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>التعريف</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>إ&amp;ضافة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>تع&amp;ديل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ح&amp;ذف</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>حفظ و&amp;خروج</translation>
    </message>
    <message>
        <source>Cancel and close</source>
        <translation>الإلغاء والإغلاق</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>انطق</translation>
    </message>
    <message>
        <source>&amp;Say</source>
        <translation>ان&amp;طق</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>لغة الكلمات</translation>
    </message>
</context>
<context>
    <name>lexicard::WordListEditor/EditMenu</name>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع عن ال&amp;كتابة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ل&amp;صق</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>تحديد الك&amp;ل</translation>
    </message>
</context>
<context>
    <name>lexicard::WordListEditor/FileMenu</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>حفظ بالترتيب ال&amp;أبجدي</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>حفظ بترتيب الإ&amp;دخال</translation>
    </message>
    <message>
        <source>Make a &amp;Picture List...</source>
        <translation>إنشاء قائمة &amp;صور...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>حفظ و&amp;خروج</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransfer</name>
    <message>
        <source>%1 is not a word list, nor a word list of an older version. It has been left as it is.</source>
        <translation>%1 ليس قائمة كلمات ولا قائمة كلمات من إصدار أقدم. تُرك كما هو.</translation>
    </message>
    <message>
        <source>Transfer Words</source>
        <translation>نقل الكلمات</translation>
    </message>
    <message>
        <source>Delete Words</source>
        <translation>حذف الكلمات</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransferWindow</name>
    <message>
        <source>Source Word List:</source>
        <translation>قائمة الكلمات المصدر:</translation>
    </message>
    <message>
        <source>Source word list file</source>
        <translation>ملف قائمة الكلمات المصدر</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>قائمة الكلمات الهدف:</translation>
    </message>
    <message>
        <source>Destination word list file</source>
        <translation>ملف قائمة الكلمات الهدف</translation>
    </message>
    <message>
        <source>Save and Exit</source>
        <translation>حفظ وخروج</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>الهدف</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>نقل الكلمات</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>This is not a word list. The word list editor will be closed.</source>
        <translation>هذه ليست قائمة كلمات. سيُغلق محرر قوائم الكلمات.</translation>
    </message>
    <message>
        <source>This is not a word list.</source>
        <translation>هذه ليست قائمة كلمات.</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>يجب أن يختلف ملف المصدر عن ملف الهدف.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>يجب أن يختلف ملف الهدف عن ملف المصدر.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>يجب اختيار قائمة كلمات هدف.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>يجب اختيار قائمة كلمات مصدر.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>هذه الكلمة ليست في القائمة المصدر.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>لا تحتوي قائمة الكلمات هذه على أي كلمة. لن تُحفظ.</translation>
    </message>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>هل تريد حقًا الخروج دون حفظ التغييرات؟</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransferWindow/FileMenu</name>
    <message>
        <source>&amp;Open Source Word List</source>
        <translation>&amp;فتح قائمة الكلمات المصدر</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>فتح قائمة الكلمات ال&amp;هدف</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>حفظ بالترتيب ال&amp;أبجدي</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>حفظ بترتيب الإ&amp;دخال</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>حفظ و&amp;خروج</translation>
    </message>
</context>
<context>
    <name>lexicard::WordTransferWindow/HelpMenu</name>
    <message>
        <source>Word Transfer &amp;Help</source>
        <translation>&amp;مساعدة نقل الكلمات</translation>
    </message>
</context>
</TS>
