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
    <name>lexicard::AnkiDeck</name>
    <message>
        <source>&quot;%1&quot; cannot be opened as a deck: %2</source>
        <translation>تعذّر فتح «%1» كرزمة بطاقات: %2</translation>
    </message>
    <message>
        <source>the package is damaged (%1).</source>
        <translation>الحزمة تالفة (%1).</translation>
    </message>
    <message>
        <source>the package holds more than %L1 files.</source>
        <translation>تحتوي الحزمة على أكثر من %L1 ملف.</translation>
    </message>
    <message>
        <source>the package is damaged (&quot;%1&quot;).</source>
        <translation>الحزمة تالفة («%1»).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; would take more than %L2 MB once uncompressed.</source>
        <translation>سيشغل «%1» أكثر من %L2 ميغابايت بعد فك ضغطه.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is compressed more than %L2 times, as no deck is (a zip bomb?).</source>
        <translation>«%1» مضغوط أكثر من %L2 مرة، وهذا لا يحدث في أي رزمة بطاقات (قنبلة zip؟).</translation>
    </message>
    <message>
        <source>its files would take more than %L1 MB once uncompressed.</source>
        <translation>ستشغل ملفاتها أكثر من %L1 ميغابايت بعد فك ضغطها.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read (%2).</source>
        <translation>تعذّرت قراءة «%1» (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (%2).</source>
        <translation>«%1» تالف (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is damaged (its size is not the one stated).</source>
        <translation>«%1» تالف (حجمه ليس الحجم المذكور).</translation>
    </message>
    <message>
        <source>its media list is damaged.</source>
        <translation>قائمة الوسائط فيها تالفة.</translation>
    </message>
    <message>
        <source>its media map is damaged.</source>
        <translation>جدول الوسائط فيها تالف.</translation>
    </message>
    <message>
        <source>its collection cannot be opened (%1).</source>
        <translation>تعذّر فتح مجموعتها (%1).</translation>
    </message>
    <message>
        <source>its collection is not a database.</source>
        <translation>مجموعتها ليست قاعدة بيانات.</translation>
    </message>
    <message>
        <source>reading its collection took more than a minute.</source>
        <translation>استغرقت قراءة مجموعتها أكثر من دقيقة.</translation>
    </message>
    <message>
        <source>its collection holds a value larger than a deck holds.</source>
        <translation>تحتوي مجموعتها على قيمة أكبر مما تسعه رزمة البطاقات.</translation>
    </message>
    <message>
        <source>its collection is damaged (%1).</source>
        <translation>مجموعتها تالفة (%1).</translation>
    </message>
    <message>
        <source>it holds more than %L1 decks.</source>
        <translation>تحتوي على أكثر من %L1 رزمة.</translation>
    </message>
    <message>
        <source>its collection holds no decks.</source>
        <translation>لا تحتوي مجموعتها على أي رزمة.</translation>
    </message>
    <message>
        <source>it holds a field of more than %L1 characters, more than a word list can hold. No entries were taken.</source>
        <translation>تحتوي على حقل من أكثر من %L1 حرف، وهذا أكثر مما تسعه قائمة كلمات. لم يُؤخذ أي إدخال.</translation>
    </message>
    <message>
        <source>its collection holds no notes (it is not a deck).</source>
        <translation>لا تحتوي مجموعتها على أي ملاحظة (ليست رزمة بطاقات).</translation>
    </message>
    <message>
        <source>it holds more cards than a deck can.</source>
        <translation>تحتوي على بطاقات أكثر مما تسعه رزمة.</translation>
    </message>
    <message>
        <source>it holds more than %L1 notes.</source>
        <translation>تحتوي على أكثر من %L1 ملاحظة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its collection</source>
        <translation>«%1»: مجموعتها</translation>
    </message>
    <message>
        <source>the package holds no collection.</source>
        <translation>لا تحتوي الحزمة على أي مجموعة.</translation>
    </message>
    <message>
        <source>no private copy could be made (%1).</source>
        <translation>تعذّر إنشاء نسخة خاصة (%1).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: its media list</source>
        <translation>«%1»: قائمة الوسائط فيها</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the picture &quot;%2&quot;</source>
        <translation>«%1»: الصورة «%2»</translation>
    </message>
    <message>
        <source>its pictures would take more than %L1 MB.</source>
        <translation>ستشغل صورها أكثر من %L1 ميغابايت.</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>الملف غير موجود: %1</translation>
    </message>
    <message>
        <source>it is larger than %L1 MB.</source>
        <translation>حجمها أكبر من %L1 ميغابايت.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>تعذّرت قراءتها.</translation>
    </message>
    <message>
        <source>no private copy could be made.</source>
        <translation>تعذّر إنشاء نسخة خاصة.</translation>
    </message>
    <message>
        <source>it is neither a deck package nor a collection.</source>
        <translation>ليست حزمة بطاقات ولا مجموعة.</translation>
    </message>
    <message>
        <source>The file holds no deck called &quot;%1&quot;.</source>
        <translation>لا يحتوي الملف على رزمة باسم «%1».</translation>
    </message>
    <message>
        <source>The file holds more than %L1 entries, more than a word list can hold. No entries were taken.</source>
        <translation>يحتوي الملف على أكثر من %L1 إدخال، وهذا أكثر مما تسعه قائمة كلمات. لم يُؤخذ أي إدخال.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>تعذّر إنشاء المجلد «%1».</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be written: %2</source>
        <translation>تعذّرت كتابة الصورة «%1»: %2</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 تالف.</translation>
    </message>
    <message>
        <source>%1 would take more than %L2 MB once uncompressed.</source>
        <translation>سيشغل %1 أكثر من %L2 ميغابايت بعد فك ضغطه.</translation>
    </message>
    <message>
        <source>%1 is cut short.</source>
        <translation>%1 مقطوع.</translation>
    </message>
</context>
<context>
    <name>lexicard::AnkiDeckWriter</name>
    <message>
        <source>The deck &quot;%1&quot; cannot be written: %2</source>
        <translation>تعذّرت كتابة الرزمة «%1»: %2</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; cannot be read (%2).</source>
        <translation>تعذّرت قراءة الصورة «%1» (%2).</translation>
    </message>
    <message>
        <source>The deck &quot;%1&quot; cannot be written</source>
        <translation>تعذّرت كتابة الرزمة «%1»</translation>
    </message>
    <message>
        <source>no temporary folder could be made.</source>
        <translation>تعذّر إنشاء مجلد مؤقت.</translation>
    </message>
    <message>
        <source>the package cannot be made.</source>
        <translation>تعذّر إنشاء الحزمة.</translation>
    </message>
</context>
<context>
    <name>lexicard::CallBoard</name>
    <message>
        <source>Class Board</source>
        <translation>لوحة الصف</translation>
    </message>
    <message>
        <source>Class board</source>
        <translation>لوحة الصف</translation>
    </message>
    <message>
        <source>Class Board - %1 of %2 called</source>
        <translation>لوحة الصف - تم نداء %1 من %2</translation>
    </message>
</context>
<context>
    <name>lexicard::CallerWindow</name>
    <message>
        <source>Called word</source>
        <translation>الكلمة المنادى بها</translation>
    </message>
    <message>
        <source>Call &amp;Next</source>
        <translation>&amp;التالي</translation>
    </message>
    <message>
        <source>&amp;Take Back</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;ملء الشاشة</translation>
    </message>
    <message>
        <source>Class &amp;Board</source>
        <translation>&amp;لوحة الصف</translation>
    </message>
    <message>
        <source>Words called</source>
        <translation>الكلمات المنادى بها</translation>
    </message>
    <message>
        <source>Called words</source>
        <translation>الكلمات المنادى بها</translation>
    </message>
    <message>
        <source>&amp;Read aloud</source>
        <translation>قراءة &amp;بصوت عالٍ</translation>
    </message>
    <message>
        <source>Say a&amp;gain</source>
        <translation>&amp;قلها مجددًا</translation>
    </message>
    <message>
        <source>Language of the words</source>
        <translation>لغة الكلمات</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>نداء الكلمات</translation>
    </message>
    <message>
        <source>Says each word aloud as it is called</source>
        <translation>يقرأ كل كلمة بصوت عالٍ عند ندائها</translation>
    </message>
    <message>
        <source>Press Space or Enter to call the first word.</source>
        <translation>اضغط مفتاح المسافة أو Enter لنداء الكلمة الأولى.</translation>
    </message>
    <message>
        <source>%1 of %2 words called: every word has been called.</source>
        <translation>تم نداء %1 من %2 كلمة: نُوديت كل الكلمات.</translation>
    </message>
    <message>
        <source>%1 of %2 words called</source>
        <translation>تم نداء %1 من %2 كلمة</translation>
    </message>
</context>
<context>
    <name>lexicard::CallerWindow/FullScreen</name>
    <message>
        <source>Leave &amp;Full Screen</source>
        <translation>إنهاء ملء &amp;الشاشة</translation>
    </message>
</context>
<context>
    <name>lexicard::CardCheckWindow</name>
    <message>
        <source>Card</source>
        <translation>البطاقة</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>رقم البطاقة</translation>
    </message>
    <message>
        <source>Take Calls from the &amp;Caller</source>
        <translation>أخذ &amp;الكلمات المنادى بها</translation>
    </message>
    <message>
        <source>Words called (tick them):</source>
        <translation>الكلمات المنادى بها (ضع علامة عليها):</translation>
    </message>
    <message>
        <source>Words called</source>
        <translation>الكلمات المنادى بها</translation>
    </message>
    <message>
        <source>C&amp;lear Ticks</source>
        <translation>&amp;مسح العلامات</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>الجواب</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last two of the lines named</comment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the lines named</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>Check a Card - Set %1</source>
        <translation>فحص بطاقة - المجموعة %1</translation>
    </message>
    <message>
        <source>Check a Card</source>
        <translation>فحص بطاقة</translation>
    </message>
    <message>
        <source>Bingo! %1: %2, complete at call %3.</source>
        <translation>بينغو! %1: %2، اكتمل عند النداء %3.</translation>
    </message>
    <message>
        <source>Bingo! %1: %2; the first was complete at call %3.</source>
        <translation>بينغو! %1: %2؛ اكتمل أولها عند النداء %3.</translation>
    </message>
    <message>
        <source>No bingo yet on %1 (%2 words called).</source>
        <translation>لا بينغو بعد على %1 (تم نداء %2 كلمة).</translation>
    </message>
</context>
<context>
    <name>lexicard::CardGenerator</name>
    <message>
        <source>, </source>
        <comment>between the repeated words</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 in your data file.</source>
        <translation>لا يحتوي ملف البيانات على مدخلات كافية لإنشاء بطاقة بينغو من %1 في %2. تحتاج إلى %3 لإنشاء بطاقة بهذا العدد من الصفوف والأعمدة، وليس في ملفك سوى %4.</translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 different words in your data file. Repeated words count once: %5.</source>
        <translation>لا يحتوي ملف البيانات على مدخلات كافية لإنشاء بطاقة بينغو من %1 في %2. تحتاج إلى %3 لإنشاء بطاقة بهذا العدد من الصفوف والأعمدة، وليس في ملفك سوى %4 كلمة مختلفة. الكلمات المكررة تُحسب مرة واحدة: %5.</translation>
    </message>
    <message>
        <source>There are not enough entries in your data file to create a %1 by %2 bingo card. You need %3 to create a card with that many rows and columns and you only have %4 different words in your data file. Repeated words count once: %5 and %6 more.</source>
        <translation>لا يحتوي ملف البيانات على مدخلات كافية لإنشاء بطاقة بينغو من %1 في %2. تحتاج إلى %3 لإنشاء بطاقة بهذا العدد من الصفوف والأعمدة، وليس في ملفك سوى %4 كلمة مختلفة. الكلمات المكررة تُحسب مرة واحدة: %5 و%6 غيرها.</translation>
    </message>
    <message>
        <source> The free space in the middle needs no word.</source>
        <translation> الخانة الحرة في الوسط لا تحتاج إلى كلمة.</translation>
    </message>
    <message>
        <source>Please select a word list with one or more words.</source>
        <translation>يرجى اختيار قائمة كلمات تحتوي على كلمة واحدة على الأقل.</translation>
    </message>
    <message>
        <source>Please select a word list.</source>
        <translation>يرجى اختيار قائمة كلمات.</translation>
    </message>
</context>
<context>
    <name>lexicard::CardLine</name>
    <message>
        <source>row %1</source>
        <translation>الصف %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>العمود %1</translation>
    </message>
    <message>
        <source>diagonal from top left</source>
        <translation>القطر من أعلى اليسار</translation>
    </message>
    <message>
        <source>diagonal from top right</source>
        <translation>القطر من أعلى اليمين</translation>
    </message>
</context>
<context>
    <name>lexicard::CardSize</name>
    <message>
        <source>3 × 5 in</source>
        <translation>3 × 5 بوصة</translation>
    </message>
    <message>
        <source>4 × 6 in</source>
        <translation>4 × 6 بوصة</translation>
    </message>
    <message>
        <source>2 × 3.5 in</source>
        <translation>2 × 3.5 بوصة</translation>
    </message>
    <message>
        <source>A7 (74 × 105 mm)</source>
        <translation>A7 (74 × 105 مم)</translation>
    </message>
    <message>
        <source>A6 (105 × 148 mm)</source>
        <translation>A6 (105 × 148 مم)</translation>
    </message>
    <message>
        <source>Cards of %1 × %2 mm do not fit on paper of %3 × %4 mm.</source>
        <translation>البطاقات بحجم %1 × %2 مم لا تتسع في ورق بحجم %3 × %4 مم.</translation>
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
        <translation>&amp;رزمة:</translation>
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
    <name>lexicard::DocumentBuilder</name>
    <message>
        <source>Text runs over 1 card, first on page %1, row %2, column %3 (&quot;%4&quot;); Format can shrink it to fit.</source>
        <translation>يتجاوز النص حدود بطاقة واحدة، أولًا في الصفحة %1، الصف %2، العمود %3 («%4»)؛ يمكن للتنسيق تصغيره ليتسع.</translation>
    </message>
    <message>
        <source>Text runs over %1 cards, first on page %2, row %3, column %4 (&quot;%5&quot;); Format can shrink it to fit.</source>
        <translation>يتجاوز النص حدود %1 بطاقات، أولًا في الصفحة %2، الصف %3، العمود %4 («%5»)؛ يمكن للتنسيق تصغيره ليتسع.</translation>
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
    <message>
        <source>Invalid procedure call</source>
        <translation>استدعاء إجراء غير صالح</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>تجاوز السعة</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>الفهرس خارج النطاق</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>القسمة على صفر</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>عدم تطابق النوع</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>خطأ داخلي</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>اسم الملف أو رقمه غير صحيح</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>خطأ في إدخال الجهاز أو إخراجه</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>قراءة بعد نهاية الملف</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>خطأ في الوصول إلى المسار أو الملف</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>قيمة خاصية غير صالحة</translation>
    </message>
    <message>
        <source>Invalid picture</source>
        <translation>صورة غير صالحة</translation>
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
    <name>lexicard::FontForm</name>
    <message>
        <source>Flash card fronts</source>
        <translation>أوجه البطاقات التعليمية</translation>
    </message>
    <message>
        <source>Flash card backs</source>
        <translation>ظهور البطاقات التعليمية</translation>
    </message>
    <message>
        <source>Bingo cards</source>
        <translation>بطاقات البينغو</translation>
    </message>
    <message>
        <source>Bingo title
</source>
        <translation>عنوان البينغو
</translation>
    </message>
    <message>
        <source>Call cards
</source>
        <translation>بطاقات النداء
</translation>
    </message>
    <message>
        <source>Call list
</source>
        <translation>قائمة النداء
</translation>
    </message>
    <message>
        <source>Bingo Column Letter
</source>
        <translation>حرف عمود البينغو
</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>خطأ في الوصول إلى المسار أو الملف</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>الخطوط</translation>
    </message>
    <message>
        <source>Click the Change Font command to change the font for flash card fronts, flash card backs, bingo cards, bingo title, call cards, or call list.</source>
        <translation>انقر «تغيير الخط» لتغيير خط أوجه البطاقات التعليمية أو ظهورها، أو بطاقات البينغو، أو عنوان البينغو، أو بطاقات النداء، أو قائمة النداء.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>%1 sample</source>
        <translation>نموذج: %1</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>تغيير الخط</translation>
    </message>
    <message>
        <source>Change Font: %1</source>
        <translation>تغيير الخط: %1</translation>
    </message>
</context>
<context>
    <name>lexicard::FormatDialog</name>
    <message>
        <source>inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>centemeters</source>
        <translation>سنتيمتر</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>سماكة الخطوط</translation>
    </message>
    <message>
        <source>Flashcard front</source>
        <translation>وجه البطاقة التعليمية</translation>
    </message>
    <message>
        <source>Flashcard front line width</source>
        <translation>سماكة خط وجه البطاقة التعليمية</translation>
    </message>
    <message>
        <source>Flashcard front sample line</source>
        <translation>خط نموذجي لوجه البطاقة التعليمية</translation>
    </message>
    <message>
        <source>Flashcard back</source>
        <translation>ظهر البطاقة التعليمية</translation>
    </message>
    <message>
        <source>Flashcard back line width</source>
        <translation>سماكة خط ظهر البطاقة التعليمية</translation>
    </message>
    <message>
        <source>Flashcard back sample line</source>
        <translation>خط نموذجي لظهر البطاقة التعليمية</translation>
    </message>
    <message>
        <source>Bingo card</source>
        <translation>بطاقة البينغو</translation>
    </message>
    <message>
        <source>Bingo card line width</source>
        <translation>سماكة خط بطاقة البينغو</translation>
    </message>
    <message>
        <source>Bingo card sample line</source>
        <translation>خط نموذجي لبطاقة البينغو</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>بطاقة النداء</translation>
    </message>
    <message>
        <source>Call card line width</source>
        <translation>سماكة خط بطاقة النداء</translation>
    </message>
    <message>
        <source>Call card sample line</source>
        <translation>خط نموذجي لبطاقة النداء</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>الهوامش</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>الهامش العلوي</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>الهامش السفلي</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>الهامش الأيسر</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>الهامش الأيمن</translation>
    </message>
    <message>
        <source>Margin unit</source>
        <translation>وحدة الهوامش</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Flash Card Alignment </source>
        <translation>محاذاة البطاقات التعليمية </translation>
    </message>
    <message>
        <source>left</source>
        <translation>إلى اليسار</translation>
    </message>
    <message>
        <source>Shift front sides left</source>
        <translation>إزاحة الأوجه إلى اليسار</translation>
    </message>
    <message>
        <source>right</source>
        <translation>إلى اليمين</translation>
    </message>
    <message>
        <source>Shift front sides right</source>
        <translation>إزاحة الأوجه إلى اليمين</translation>
    </message>
    <message>
        <source>Shift amount</source>
        <translation>مقدار الإزاحة</translation>
    </message>
    <message>
        <source>Shift unit</source>
        <translation>وحدة الإزاحة</translation>
    </message>
    <message>
        <source>Shift front sides</source>
        <translation>إزاحة الأوجه</translation>
    </message>
    <message>
        <source>Cell Padding</source>
        <translation>الحشو داخل الخانات</translation>
    </message>
    <message>
        <source>Cell padding</source>
        <translation>الحشو داخل الخانات</translation>
    </message>
    <message>
        <source>Cell padding unit</source>
        <translation>وحدة الحشو</translation>
    </message>
    <message>
        <source>Flash Card Size</source>
        <translation>حجم البطاقات التعليمية</translation>
    </message>
    <message>
        <source>Card size</source>
        <translation>حجم البطاقة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Card width in mm</source>
        <translation>عرض البطاقة بالمليمتر</translation>
    </message>
    <message>
        <source>Card height in mm</source>
        <translation>ارتفاع البطاقة بالمليمتر</translation>
    </message>
    <message>
        <source>Card layout</source>
        <translation>ترتيب البطاقات</translation>
    </message>
    <message>
        <source>Card si&amp;ze</source>
        <translation>&amp;حجم البطاقة</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;ارتفاع</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>مم</translation>
    </message>
    <message>
        <source>Bingo Cards</source>
        <translation>بطاقات البينغو</translation>
    </message>
    <message>
        <source>Bingo cards to a sheet</source>
        <translation>عدد بطاقات البينغو في الورقة</translation>
    </message>
    <message>
        <source>One card to a sheet</source>
        <translation>بطاقة واحدة في الورقة</translation>
    </message>
    <message>
        <source>One card filling the sheet</source>
        <translation>بطاقة واحدة تملأ الورقة</translation>
    </message>
    <message>
        <source>Two cards to a sheet</source>
        <translation>بطاقتان في الورقة</translation>
    </message>
    <message>
        <source>Four cards to a sheet</source>
        <translation>أربع بطاقات في الورقة</translation>
    </message>
    <message>
        <source>A card filling the sheet has larger text; two or four to a sheet save paper</source>
        <translation>البطاقة التي تملأ الورقة نصها أكبر؛ وبطاقتان أو أربع في الورقة توفّر الورق</translation>
    </message>
    <message>
        <source>&amp;Bingo cards</source>
        <translation>&amp;بطاقات البينغو</translation>
    </message>
    <message>
        <source>Shrink text that does not fit its card</source>
        <translation>تصغير النص الذي لا يتسع في بطاقته</translation>
    </message>
    <message>
        <source>Crop marks</source>
        <translation>علامات القص</translation>
    </message>
    <message>
        <source>Short marks outside the flash card grid at every card edge, on fronts and backs, to cut the sheets along</source>
        <translation>علامات قصيرة خارج شبكة البطاقات التعليمية عند كل حافة بطاقة، على الأوجه والظهور، لقص الأوراق عليها</translation>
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
        <source>Please enter postitive numbers in the boxes</source>
        <translation>يُرجى إدخال أعداد موجبة في الخانات</translation>
    </message>
    <message>
        <source>The format could not be saved.</source>
        <translation>تعذّر حفظ التنسيق.</translation>
    </message>
    <message>
        <source>A card size is chosen from the preview of a flash card set.</source>
        <translation>يُختار حجم البطاقة من معاينة مجموعة بطاقات تعليمية.</translation>
    </message>
    <message>
        <source>Rows and columns as the main window sets them.</source>
        <translation>الصفوف والأعمدة كما تحددها النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>Please enter a width and a height from 10 to 1000 mm.</source>
        <translation>يُرجى إدخال عرض وارتفاع من 10 إلى 1000 مم.</translation>
    </message>
    <message>
        <source>%1 row × %2 column on %3 paper, centred by the margins.</source>
        <translation>%1 صف × %2 عمود على ورق %3، في الوسط بفضل الهوامش.</translation>
    </message>
    <message>
        <source>%1 row × %2 columns on %3 paper, centred by the margins.</source>
        <translation>%1 صف × %2 أعمدة على ورق %3، في الوسط بفضل الهوامش.</translation>
    </message>
    <message>
        <source>%1 rows × %2 column on %3 paper, centred by the margins.</source>
        <translation>%1 صفوف × %2 عمود على ورق %3، في الوسط بفضل الهوامش.</translation>
    </message>
    <message>
        <source>%1 rows × %2 columns on %3 paper, centred by the margins.</source>
        <translation>%1 صفوف × %2 أعمدة على ورق %3، في الوسط بفضل الهوامش.</translation>
    </message>
    <message>
        <source>Please enter a positive integer</source>
        <translation>يُرجى إدخال عدد صحيح موجب</translation>
    </message>
</context>
<context>
    <name>lexicard::FormatSettings</name>
    <message>
        <source>flash cards of this size (millimetres, or 3x5in, 4x6in,
2x3.5in, A7, A6), centred on the paper: rows, columns
and margins follow from it</source>
        <translation>بطاقات تعليمية بهذا المقاس (بالمليمتر، أو 3x5in أو 4x6in
أو 2x3.5in أو A7 أو A6) في وسط الورقة: تُستنتج منه
الصفوف والأعمدة والهوامش</translation>
    </message>
    <message>
        <source>crop marks outside the flash card grid</source>
        <translation>علامات القص خارج شبكة البطاقات التعليمية</translation>
    </message>
    <message>
        <source>bingo cards to a sheet: 1 (one card filling the sheet),
2 or 4; default: one card as the usual layout has it</source>
        <translation>عدد بطاقات البينغو في الورقة: 1 (بطاقة واحدة تملأ الورقة)
أو 2 أو 4؛ الافتراضي: بطاقة واحدة كما في التخطيط المعتاد</translation>
    </message>
</context>
<context>
    <name>lexicard::GameForecast</name>
    <message>
        <source>Game forecast: first bingo at about call %1 (%2 to %3 in 8 games of 10); two or more winners at once in %4% of games.</source>
        <translation>توقعات اللعبة: أول بينغو عند النداء %1 تقريبًا (من %2 إلى %3 في 8 ألعاب من 10)؛ فائزان أو أكثر في الوقت نفسه في %4% من الألعاب.</translation>
    </message>
</context>
<context>
    <name>lexicard::HandPrinting</name>
    <message>
        <source>Take the printed sheet from the printer, the last page on top, and turn the stack over on its short edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>خذ الورقة المطبوعة من الطابعة والصفحة الأخيرة في الأعلى، واقلب الرزمة على حافتها القصيرة بحيث تصبح الصفحة الأولى في الأعلى. أعدها إلى درج الورق لتطبع الطابعة على الأوجه الفارغة. تُطبع الظهور من الصفحة الأولى إلى الأخيرة.</translation>
    </message>
    <message>
        <source>Take the printed sheet from the printer, the last page on top, and turn the stack over on its long edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>خذ الورقة المطبوعة من الطابعة والصفحة الأخيرة في الأعلى، واقلب الرزمة على حافتها الطويلة بحيث تصبح الصفحة الأولى في الأعلى. أعدها إلى درج الورق لتطبع الطابعة على الأوجه الفارغة. تُطبع الظهور من الصفحة الأولى إلى الأخيرة.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer, the last page on top, and turn the stack over on its short edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>خذ الأوراق المطبوعة الـ%1 من الطابعة والصفحة الأخيرة في الأعلى، واقلب الرزمة على حافتها القصيرة بحيث تصبح الصفحة الأولى في الأعلى. أعدها إلى درج الورق لتطبع الطابعة على الأوجه الفارغة. تُطبع الظهور من الصفحة الأولى إلى الأخيرة.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer, the last page on top, and turn the stack over on its long edge, so that the first page lies on top. Put it back into the paper tray so that the printer prints on the blank sides. The backs print from the first page to the last.</source>
        <translation>خذ الأوراق المطبوعة الـ%1 من الطابعة والصفحة الأخيرة في الأعلى، واقلب الرزمة على حافتها الطويلة بحيث تصبح الصفحة الأولى في الأعلى. أعدها إلى درج الورق لتطبع الطابعة على الأوجه الفارغة. تُطبع الظهور من الصفحة الأولى إلى الأخيرة.</translation>
    </message>
    <message>
        <source>Take the printed sheet from the printer as they lie, the last page on top, and put them back into the paper tray without changing their order, so that the printer prints on the blank sides. The backs print from the last page to the first.</source>
        <translation>خذ الورقة المطبوعة من الطابعة كما هي والصفحة الأخيرة في الأعلى، وأعدها إلى درج الورق دون تغيير ترتيبها لتطبع الطابعة على الأوجه الفارغة. تُطبع الظهور من الصفحة الأخيرة إلى الأولى.</translation>
    </message>
    <message>
        <source>Take the %1 printed sheets from the printer as they lie, the last page on top, and put them back into the paper tray without changing their order, so that the printer prints on the blank sides. The backs print from the last page to the first.</source>
        <translation>خذ الأوراق المطبوعة الـ%1 من الطابعة كما هي والصفحة الأخيرة في الأعلى، وأعدها إلى درج الورق دون تغيير ترتيبها لتطبع الطابعة على الأوجه الفارغة. تُطبع الظهور من الصفحة الأخيرة إلى الأولى.</translation>
    </message>
    <message>
        <source> The backs are laid out for sheets turned on their short edge: if they come out upside down, choose the other edge in Printer Setup.</source>
        <translation> الظهور مرتبة لأوراق تُقلب على حافتها القصيرة: إن خرجت مقلوبة فاختر الحافة الأخرى في إعداد الطابعة.</translation>
    </message>
    <message>
        <source> The backs are laid out for sheets turned on their long edge: if they come out upside down, choose the other edge in Printer Setup.</source>
        <translation> الظهور مرتبة لأوراق تُقلب على حافتها الطويلة: إن خرجت مقلوبة فاختر الحافة الأخرى في إعداد الطابعة.</translation>
    </message>
</context>
<context>
    <name>lexicard::HelpTopics</name>
    <message>
        <source>Welcome to Lexicard</source>
        <translation>مرحبًا بك في Lexicard</translation>
    </message>
    <message>
        <source>Word lists and picture lists</source>
        <translation>قوائم الكلمات وقوائم الصور</translation>
    </message>
    <message>
        <source>Lists from other programs</source>
        <translation>قوائم من برامج أخرى</translation>
    </message>
    <message>
        <source>Making flash cards</source>
        <translation>إنشاء بطاقات تعليمية</translation>
    </message>
    <message>
        <source>Making bingo cards</source>
        <translation>إنشاء بطاقات بينغو</translation>
    </message>
    <message>
        <source>Call cards and the call list</source>
        <translation>بطاقات النداء وقائمة النداء</translation>
    </message>
    <message>
        <source>Playing bingo: calling, checking and the forecast</source>
        <translation>لعب البينغو: النداء والفحص والتوقعات</translation>
    </message>
    <message>
        <source>Hearing the words</source>
        <translation>الاستماع إلى الكلمات</translation>
    </message>
    <message>
        <source>The print preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>Printing double-sided</source>
        <translation>الطباعة على الوجهين</translation>
    </message>
    <message>
        <source>Page format and fonts</source>
        <translation>تنسيق الصفحة والخطوط</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>إعداد الطابعة</translation>
    </message>
    <message>
        <source>Editing a word list</source>
        <translation>تحرير قائمة كلمات</translation>
    </message>
    <message>
        <source>Transferring words</source>
        <translation>نقل الكلمات</translation>
    </message>
    <message>
        <source>Editing a picture list</source>
        <translation>تحرير قائمة صور</translation>
    </message>
    <message>
        <source>Technical support</source>
        <translation>الدعم الفني</translation>
    </message>
</context>
<context>
    <name>lexicard::HelpWindow</name>
    <message>
        <source>The help book has no page %1. Installing Lexicard again puts the whole help book back.</source>
        <translation>لا يحتوي دليل التعليمات على الصفحة %1. أعد تثبيت Lexicard لاستعادة دليل التعليمات كاملًا.</translation>
    </message>
    <message>
        <source>Lexicard Help</source>
        <translation>تعليمات Lexicard</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>Type the first letters of a keyword:</source>
        <translation>اكتب الأحرف الأولى من كلمة مفتاحية:</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>كلمة مفتاحية</translation>
    </message>
    <message>
        <source>Keyword index</source>
        <translation>فهرس الكلمات المفتاحية</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>الفهرس</translation>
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
        <translation>السطر الأول &amp;عنوان</translation>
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
    <name>lexicard::JobPrinterChoice</name>
    <message>
        <source>The printer &quot;%1&quot; chosen in Printer Setup is not available, and no other printer is installed. Do you want to save the pages as PDF files instead?</source>
        <translation>الطابعة «%1» المختارة في إعداد الطابعة غير متاحة، ولا توجد طابعة أخرى مثبّتة. هل تريد حفظ الصفحات كملفات PDF بدلًا من ذلك؟</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; chosen in Printer Setup is not available. Do you want to print on &quot;%2&quot; instead?</source>
        <translation>الطابعة «%1» المختارة في إعداد الطابعة غير متاحة. هل تريد الطباعة على «%2» بدلًا منها؟</translation>
    </message>
</context>
<context>
    <name>lexicard::LanguageBox</name>
    <message>
        <source>Language of the words</source>
        <translation>لغة الكلمات</translation>
    </message>
    <message>
        <source>The language the list&apos;s words are in: it picks the voice.</source>
        <translation>لغة كلمات القائمة: بها يُختار الصوت.</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>اللغات</translation>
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
    <name>lexicard::LegacyConversion</name>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Norvale Ropewalk or Gridlore. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %1 (the folder for the program&apos;s own files could not be made, so the backup is kept beside the list)</source>
        <translation>لا يبدو أن هذا الملف بتنسيق قوائم الكلمات الحالي. ربما يكون من إصدار أقدم من Norvale Ropewalk أو Gridlore. سيحاول البرنامج تحديثه تلقائيًا. ستُحفظ نسخة احتياطية باسم %1. إن ظهرت أخطاء بعد هذا التحديث، فاخرج من البرنامج واستعد ملفك القديم من %1 (تعذّر إنشاء مجلد ملفات البرنامج، لذا تُحفظ النسخة الاحتياطية بجوار القائمة)</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Norvale Ropewalk or Gridlore. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %1</source>
        <translation>لا يبدو أن هذا الملف بتنسيق قوائم الكلمات الحالي. ربما يكون من إصدار أقدم من Norvale Ropewalk أو Gridlore. سيحاول البرنامج تحديثه تلقائيًا. ستُحفظ نسخة احتياطية باسم %1. إن ظهرت أخطاء بعد هذا التحديث، فاخرج من البرنامج واستعد ملفك القديم من %1</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>Path/File access error: </source>
        <translation>خطأ في الوصول إلى المسار أو الملف: </translation>
    </message>
    <message>
        <source>A backup copy could not be saved as %1 (%2), so the file was not updated.</source>
        <translation>تعذّر حفظ نسخة احتياطية باسم %1 (%2)، لذا لم يُحدَّث الملف.</translation>
    </message>
    <message>
        <source>Overflow: the file holds %1 records, more than a list can hold</source>
        <translation>تجاوز: يحتوي الملف على %1 سجل، وهذا أكثر مما تسعه قائمة</translation>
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
    <name>lexicard::ListDocument</name>
    <message>
        <source>Subscript out of range</source>
        <translation>الفهرس خارج النطاق</translation>
    </message>
    <message>
        <source>Subscript out of range: the list says it holds %1 entries</source>
        <translation>الفهرس خارج النطاق: تذكر القائمة أنها تحتوي على %1 إدخال</translation>
    </message>
    <message>
        <source>Subscript out of range: the file holds more entries than its count of %1</source>
        <translation>الفهرس خارج النطاق: يحتوي الملف على إدخالات أكثر من العدد المذكور %1</translation>
    </message>
    <message>
        <source>Invalid property value: the list holds no entries</source>
        <translation>قيمة خاصية غير صالحة: لا تحتوي القائمة على أي إدخال</translation>
    </message>
</context>
<context>
    <name>lexicard::ListEntry</name>
    <message>
        <source>Subscript out of range</source>
        <translation>الفهرس خارج النطاق</translation>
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
    <name>lexicard::ListFileFormat</name>
    <message>
        <source>Permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation>خطأ في الوصول إلى المسار أو الملف</translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation>اسم الملف أو رقمه غير صحيح</translation>
    </message>
    <message>
        <source>File not found: </source>
        <translation>الملف غير موجود: </translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>the file is larger than 64 MB and cannot be a list</source>
        <translation>حجم الملف أكبر من 64 ميغابايت فلا يمكن أن يكون قائمة</translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation>خطأ إدخال/إخراج في الجهاز</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>قراءة بعد نهاية الملف</translation>
    </message>
    <message>
        <source>Overflow: the number %1 does not fit</source>
        <translation>تجاوز: العدد %1 لا يتسع</translation>
    </message>
</context>
<context>
    <name>lexicard::ListImport</name>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>تعذّر استيراد «%1»: %2</translation>
    </message>
    <message>
        <source>The file holds %1. No entries were taken.</source>
        <translation>يحتوي الملف على %1. لم يُؤخذ أي إدخال.</translation>
    </message>
    <message>
        <source>a field of more than %L1 characters, more than a word list can hold</source>
        <translation>حقلًا من أكثر من %L1 حرف، وهذا أكثر مما تسعه قائمة كلمات</translation>
    </message>
    <message>
        <source>elements nested more than %L1 deep (line %L2)</source>
        <translation>عناصر متداخلة بعمق أكثر من %L1 (السطر %L2)</translation>
    </message>
    <message>
        <source>The vocabulary document is damaged at line %1: %2</source>
        <translation>مستند المفردات تالف في السطر %1: %2</translation>
    </message>
    <message>
        <source>Comma-separated values</source>
        <translation>قيم مفصولة بفواصل</translation>
    </message>
    <message>
        <source>Tab-separated text</source>
        <translation>نص مفصول بعلامات الجدولة</translation>
    </message>
    <message>
        <source>Flash card program text export</source>
        <translation>تصدير نصي من برنامج بطاقات تعليمية</translation>
    </message>
    <message>
        <source>KDE vocabulary document (KVTML)</source>
        <translation>مستند مفردات KDE (KVTML)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>علامة الجدولة</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>فاصلة</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>فاصلة منقوطة</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>the file is empty.</source>
        <translation>الملف فارغ.</translation>
    </message>
    <message>
        <source>it is not a text file.</source>
        <translation>ليس ملفًا نصيًا.</translation>
    </message>
    <message>
        <source>it is an XML file, but not a vocabulary document.</source>
        <translation>إنه ملف XML، لكنه ليس مستند مفردات.</translation>
    </message>
    <message>
        <source>no rows of a word and a definition were found (comma- or tab-separated text, or a KVTML vocabulary document).</source>
        <translation>لم يُعثر على صفوف من كلمة وتعريف (نص مفصول بفواصل أو بعلامات الجدولة، أو مستند مفردات KVTML).</translation>
    </message>
    <message>
        <source>The file holds more than %L1 entries, more than a word list can hold. No entries were taken.</source>
        <translation>يحتوي الملف على أكثر من %L1 إدخال، وهذا أكثر مما تسعه قائمة كلمات. لم يُؤخذ أي إدخال.</translation>
    </message>
</context>
<context>
    <name>lexicard::ListWriters</name>
    <message>
        <source>Overflow: a list holds at most %1 entries</source>
        <translation>تجاوز: تحتوي القائمة على %1 إدخال على الأكثر</translation>
    </message>
    <message>
        <source>Overflow: the word of &quot;%1&quot; is longer than %2 characters</source>
        <translation>تجاوز: كلمة «%1» أطول من %2 حرف</translation>
    </message>
    <message>
        <source>Overflow: the definition of &quot;%1&quot; is longer than %2 characters</source>
        <translation>تجاوز: تعريف «%1» أطول من %2 حرف</translation>
    </message>
    <message>
        <source>Overflow: the caption of &quot;%1&quot; is longer than %2 characters</source>
        <translation>تجاوز: تسمية «%1» أطول من %2 حرف</translation>
    </message>
    <message>
        <source>Overflow: the picture path of &quot;%1&quot; is longer than %2 characters</source>
        <translation>تجاوز: مسار صورة «%1» أطول من %2 حرف</translation>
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
        <translation>تحرير &amp;القائمة</translation>
    </message>
    <message>
        <source>&amp;Pictures</source>
        <translation>&amp;صور</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;أصوات</translation>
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
        <translation>تحرير قائمة &amp;الكلمات</translation>
    </message>
    <message>
        <source>&amp;Transfer Words</source>
        <translation>&amp;نقل الكلمات</translation>
    </message>
    <message>
        <source>Edit &amp;Picture List</source>
        <translation>&amp;تحرير قائمة الصور</translation>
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
        <translation>قوائم &amp;حديثة</translation>
    </message>
    <message>
        <source>P&amp;rinter Setup</source>
        <translation>&amp;إعداد الطابعة</translation>
    </message>
    <message>
        <source>&amp;Log Errors</source>
        <translation>&amp;سجل الأخطاء</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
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
        <translation>&amp;الدعم الفني</translation>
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
        <translation>&amp;اللغة...</translation>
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
    <name>lexicard::MainWindowOptions</name>
    <message>
        <source>flash cards down a sheet</source>
        <translation>البطاقات التعليمية عموديًا في الورقة</translation>
    </message>
    <message>
        <source>flash cards across a sheet</source>
        <translation>البطاقات التعليمية أفقيًا في الورقة</translation>
    </message>
    <message>
        <source>blank the word inside definitions on flash cards</source>
        <translation>إخفاء الكلمة داخل التعريفات في البطاقات التعليمية</translation>
    </message>
    <message>
        <source>rows of a bingo card</source>
        <translation>صفوف بطاقة البينغو</translation>
    </message>
    <message>
        <source>columns of a bingo card</source>
        <translation>أعمدة بطاقة البينغو</translation>
    </message>
    <message>
        <source>bingo cards, one a sheet</source>
        <translation>بطاقات البينغو، واحدة في كل ورقة</translation>
    </message>
    <message>
        <source>no call cards</source>
        <translation>بلا بطاقات النداء</translation>
    </message>
    <message>
        <source>call cards down a sheet</source>
        <translation>بطاقات النداء عموديًا في الورقة</translation>
    </message>
    <message>
        <source>call cards across a sheet</source>
        <translation>بطاقات النداء أفقيًا في الورقة</translation>
    </message>
    <message>
        <source>definitions (pictures) on bingo cards instead of words</source>
        <translation>التعريفات (الصور) على بطاقات البينغو بدل الكلمات</translation>
    </message>
    <message>
        <source>definitions (pictures) on call cards instead of words</source>
        <translation>التعريفات (الصور) على بطاقات النداء بدل الكلمات</translation>
    </message>
    <message>
        <source>blank the word inside definitions on bingo and call cards</source>
        <translation>إخفاء الكلمة داخل التعريفات في بطاقات البينغو والنداء</translation>
    </message>
    <message>
        <source>free space in the middle of bingo cards</source>
        <translation>خانة حرة في وسط بطاقات البينغو</translation>
    </message>
    <message>
        <source>print &quot;Set N · Card M&quot; at the bottom of each bingo card</source>
        <translation>طباعة «المجموعة N · البطاقة M» أسفل كل بطاقة بينغو</translation>
    </message>
    <message>
        <source>Please enter a positive number</source>
        <translation>يرجى إدخال عدد موجب</translation>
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
    <name>lexicard::Output</name>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>خطأ في الوصول إلى المسار أو الملف: %1 (%2)</translation>
    </message>
    <message>
        <source>Invalid procedure call: no pages %1 to %2 in the document</source>
        <translation>استدعاء إجراء غير صالح: لا توجد الصفحات من %1 إلى %2 في المستند</translation>
    </message>
    <message>
        <source>the PDF could not be started</source>
        <translation>تعذّر بدء ملف PDF</translation>
    </message>
    <message>
        <source>Invalid procedure call: no page %1 in the document</source>
        <translation>استدعاء إجراء غير صالح: لا توجد الصفحة %1 في المستند</translation>
    </message>
    <message>
        <source>A page of %L1 x %L2 pixels at %3 dpi is larger than a page picture can be (%L4 pixels): choose a lower resolution or a smaller paper.</source>
        <translation>صفحة بحجم %L1 x %L2 بكسل بدقة %3 نقطة في البوصة أكبر مما يمكن أن تكون عليه صورة الصفحة (%L4 بكسل): اختر دقة أقل أو ورقًا أصغر.</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>تعذّر إنشاء المجلد</translation>
    </message>
    <message>
        <source>the picture could not be written</source>
        <translation>تعذّرت كتابة الصورة</translation>
    </message>
</context>
<context>
    <name>lexicard::PageBuilder</name>
    <message>
        <source>Processing bingo card %1 of %2</source>
        <translation>جارٍ إعداد بطاقة البينغو %1 من %2</translation>
    </message>
    <message>
        <source>Processing bingo card sheet %1 of %2</source>
        <translation>جارٍ إعداد ورقة بطاقات البينغو %1 من %2</translation>
    </message>
    <message>
        <source>Processing call card page %1 of %2</source>
        <translation>جارٍ إعداد صفحة بطاقات النداء %1 من %2</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>قسمة على صفر</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>الفهرس خارج النطاق</translation>
    </message>
    <message>
        <source>Processing call list</source>
        <translation>جارٍ إعداد قائمة النداء</translation>
    </message>
    <message>
        <source>Processing front of page %1 of %2</source>
        <translation>جارٍ إعداد وجه الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>Processing back of page %1 of %2</source>
        <translation>جارٍ إعداد ظهر الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>%1. Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1. «نعم» تعرض كل صورة مفقودة كإطار يحمل اسم ملفها.</translation>
    </message>
    <message>
        <source>%1 (and 1 more picture of this set). Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1 (وصورة أخرى من هذه المجموعة). «نعم» تعرض كل صورة مفقودة كإطار يحمل اسم ملفها.</translation>
    </message>
    <message>
        <source>%1 (and %2 more pictures of this set). Yes shows each missing picture as a frame with its file name.</source>
        <translation>%1 (و%2 صور أخرى من هذه المجموعة). «نعم» تعرض كل صورة مفقودة كإطار يحمل اسم ملفها.</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>سم</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>Overflow: the left margin of %1 %2 is larger than any page</source>
        <translation>تجاوز: الهامش الأيسر بمقدار %1 %2 أكبر من أي صفحة</translation>
    </message>
    <message>
        <source>Overflow: the top margin of %1 %2 is larger than any page</source>
        <translation>تجاوز: الهامش العلوي بمقدار %1 %2 أكبر من أي صفحة</translation>
    </message>
    <message>
        <source>Overflow: the right margin of %1 %2 is larger than any page</source>
        <translation>تجاوز: الهامش الأيمن بمقدار %1 %2 أكبر من أي صفحة</translation>
    </message>
    <message>
        <source>Overflow: the bottom margin of %1 %2 is larger than any page</source>
        <translation>تجاوز: الهامش السفلي بمقدار %1 %2 أكبر من أي صفحة</translation>
    </message>
    <message>
        <source>Invalid property value: the left and right margins (%1 %3 together) leave no room on a page %2 %3 wide. Make them smaller in the Format dialog.</source>
        <translation>قيمة خاصية غير صالحة: الهامشان الأيسر والأيمن (%1 %3 معًا) لا يتركان مساحة في صفحة عرضها %2 %3. صغّرهما في نافذة التنسيق.</translation>
    </message>
    <message>
        <source>Invalid property value: the top and bottom margins (%1 %3 together) leave no room on a page %2 %3 high. Make them smaller in the Format dialog.</source>
        <translation>قيمة خاصية غير صالحة: الهامشان العلوي والسفلي (%1 %3 معًا) لا يتركان مساحة في صفحة ارتفاعها %2 %3. صغّرهما في نافذة التنسيق.</translation>
    </message>
    <message>
        <source>Invalid property value: a cell padding of %1 twips leaves no room in cells of %2 × %3 twips. Make the padding smaller in the Format dialog, or use fewer rows or columns.</source>
        <translation>قيمة خاصية غير صالحة: حشو بمقدار %1 توب لا يترك مساحة في خانات بحجم %2 × %3 توب. صغّره في نافذة التنسيق أو استخدم صفوفًا أو أعمدة أقل.</translation>
    </message>
    <message>
        <source>Overflow: the front side shift of %1 %2 is larger than any page</source>
        <translation>تجاوز: إزاحة الأوجه بمقدار %1 %2 أكبر من أي صفحة</translation>
    </message>
    <message>
        <source>Overflow: the cell padding of %1 %2 is larger than any page</source>
        <translation>تجاوز: الحشو داخل الخانات بمقدار %1 %2 أكبر من أي صفحة</translation>
    </message>
</context>
<context>
    <name>lexicard::PageSetup</name>
    <message>
        <source>move every back page DX mm right and DY mm down as
the back is read (-10 to 10 each; default: stored
for the output chosen in Printer Setup)</source>
        <translation>إزاحة كل صفحة ظهر DX مم إلى اليمين وDY مم إلى الأسفل
كما يُقرأ الظهر (من -10 إلى 10 لكلٍّ منهما؛ الافتراضي:
القيمة المحفوظة للمخرج المختار في إعداد الطابعة)</translation>
    </message>
    <message>
        <source>the edge the sheets turn on; short turns every back
page half round (default: stored as above)</source>
        <translation>الحافة التي تُقلب عليها الأوراق؛ short تدير كل صفحة ظهر
نصف دورة (الافتراضي: المحفوظ كما سبق)</translation>
    </message>
</context>
<context>
    <name>lexicard::PageView</name>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
</context>
<context>
    <name>lexicard::PaperSetup</name>
    <message>
        <source>&amp;Two-Sided Printing...</source>
        <translation>طباعة على &amp;وجهين...</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>إعداد الطابعة</translation>
    </message>
    <message>
        <source>No printer is installed: pages are printed to PDF files. Choose the paper they are made for.</source>
        <translation>لا توجد طابعة مثبّتة: تُطبع الصفحات في ملفات PDF. اختر الورق الذي تُعدّ له.</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>حجم الورق</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>طولي</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>عرضي</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;الورق:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>الاتجاه:</translation>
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
    <name>lexicard::PasteList</name>
    <message>
        <source>Paste a List</source>
        <translation>لصق قائمة</translation>
    </message>
    <message>
        <source>&amp;Paste the list, one term and its definition on each row:</source>
        <translation>&amp;الصق القائمة، مصطلح وتعريفه في كل صف:</translation>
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
        <translation>&amp;سطر جديد</translation>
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
        <translation>&amp;إنشاء القائمة...</translation>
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
    <name>lexicard::PastedList</name>
    <message>
        <source>Type the separator between term and definition.</source>
        <translation>اكتب الفاصل بين المصطلح والتعريف.</translation>
    </message>
    <message>
        <source>Type the separator between rows.</source>
        <translation>اكتب الفاصل بين الصفوف.</translation>
    </message>
    <message>
        <source>The text holds a field of more than %L1 characters, more than a word list can hold.</source>
        <translation>يحتوي النص على حقل من أكثر من %L1 حرف، وهذا أكثر مما تسعه قائمة كلمات.</translation>
    </message>
    <message>
        <source>The text holds more than %L1 entries, more than a word list can hold.</source>
        <translation>يحتوي النص على أكثر من %L1 إدخال، وهذا أكثر مما تسعه قائمة كلمات.</translation>
    </message>
</context>
<context>
    <name>lexicard::PdfFiles</name>
    <message>
        <source>The file &quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>الملف «%1» موجود بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <source>The PDF file was saved in the folder
%1

%2

Do you want to open the folder?</source>
        <translation>حُفظ ملف PDF في المجلد
%1

%2

هل تريد فتح المجلد؟</translation>
    </message>
    <message>
        <source>The PDF files were saved in the folder
%1

%2

Do you want to open the folder?</source>
        <translation>حُفظت ملفات PDF في المجلد
%1

%2

هل تريد فتح المجلد؟</translation>
    </message>
    <message>
        <source>Lexicard flash cards.pdf</source>
        <translation>Lexicard بطاقات تعليمية.pdf</translation>
    </message>
    <message>
        <source>Lexicard bingo cards.pdf</source>
        <translation>Lexicard بطاقات بينغو.pdf</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>حفظ PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saving PDF...</source>
        <translation>جارٍ حفظ PDF...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Saving PDF: page %1 of %2</source>
        <translation>جارٍ حفظ PDF: الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>lexicard::PdfJobPrinter</name>
    <message>
        <source>Choose a folder for the PDF files</source>
        <translation>اختر مجلدًا لملفات PDF</translation>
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
        <translation>عرض الملفات &amp;المدعومة</translation>
    </message>
    <message>
        <source>Show &amp;all files</source>
        <translation>عرض &amp;كل الملفات</translation>
    </message>
    <message>
        <source>Search the picture &amp;library:</source>
        <translation>البحث &amp;في مكتبة الصور:</translation>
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
        <translation>&amp;للتلوين</translation>
    </message>
    <message>
        <source>Outline pictures, for colouring in</source>
        <translation>رسوم مفرغة للتلوين</translation>
    </message>
    <message>
        <source>Clip art &amp;gallery:</source>
        <translation>&amp;قصاصات فنية:</translation>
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
        <translation>&amp;إضافة</translation>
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
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;استعراض</translation>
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
        <translation>حفظ &amp;وخروج</translation>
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
    <name>lexicard::Pictures</name>
    <message>
        <source>Invalid picture: %1 (%2)</source>
        <translation>صورة غير صالحة: %1 (%2)</translation>
    </message>
    <message>
        <source>the bitmap file is cut short</source>
        <translation>ملف الصورة النقطية مقطوع</translation>
    </message>
    <message>
        <source>%1 × %2 pixels is too large</source>
        <translation>%1 × %2 بكسل حجم كبير جدًا</translation>
    </message>
    <message>
        <source>compressed drawings (SVGZ) are not read</source>
        <translation>الرسوم المضغوطة (SVGZ) لا تُقرأ</translation>
    </message>
    <message>
        <source>the drawing holds %1</source>
        <translation>يحتوي الرسم على %1</translation>
    </message>
    <message>
        <source>elements nested more than %L1 deep</source>
        <translation>عناصر متداخلة بعمق أكثر من %L1</translation>
    </message>
    <message>
        <source>not a readable SVG drawing</source>
        <translation>ليس رسم SVG قابلًا للقراءة</translation>
    </message>
    <message>
        <source>the drawing has no usable size</source>
        <translation>ليس للرسم حجم صالح للاستخدام</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>the metafile has no usable size</source>
        <translation>ليس لملف الرسم حجم صالح للاستخدام</translation>
    </message>
    <message>
        <source>the metafile could not be drawn</source>
        <translation>تعذّر رسم ملف الرسم</translation>
    </message>
    <message>
        <source>not a Windows metafile</source>
        <translation>ليس ملف رسم Windows</translation>
    </message>
    <message>
        <source>unknown format</source>
        <translation>تنسيق غير معروف</translation>
    </message>
    <message>
        <source>the file name holds a NUL character</source>
        <translation>يحتوي اسم الملف على محرف NUL</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>الملف غير موجود: %1</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>Permission denied: %1 (%2)</source>
        <translation>الإذن مرفوض: %1 (%2)</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>خطأ في الوصول إلى المسار أو الملف: %1 (%2)</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>كبيرة جدًا</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>الملف مقطوع</translation>
    </message>
    <message>
        <source>the picture&apos;s data is damaged</source>
        <translation>بيانات الصورة تالفة</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
    <message>
        <source>the picture holds more data than its size needs</source>
        <translation>تحتوي الصورة على بيانات أكثر مما يحتاجه حجمها</translation>
    </message>
    <message>
        <source>the metafile ends inside a record</source>
        <translation>ينتهي ملف الرسم داخل سجل</translation>
    </message>
    <message>
        <source>a bitmap record is cut short</source>
        <translation>سجل صورة نقطية مقطوع</translation>
    </message>
    <message>
        <source>a bitmap record has an unknown header</source>
        <translation>سجل صورة نقطية برأس غير معروف</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible size</source>
        <translation>سجل صورة نقطية بحجم مستحيل</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible colour depth</source>
        <translation>سجل صورة نقطية بعمق ألوان مستحيل</translation>
    </message>
    <message>
        <source>a compressed bitmap record is not supported</source>
        <translation>سجل الصورة النقطية المضغوط غير مدعوم</translation>
    </message>
    <message>
        <source>a bitmap record has an impossible palette</source>
        <translation>سجل صورة نقطية بلوحة ألوان مستحيلة</translation>
    </message>
    <message>
        <source>a bitmap record holds fewer bits than its picture needs</source>
        <translation>يحتوي سجل صورة نقطية على بتات أقل مما تحتاجه صورته</translation>
    </message>
    <message>
        <source>a record holds less than it says</source>
        <translation>يحتوي سجل على أقل مما يذكره</translation>
    </message>
    <message>
        <source>a text record has a negative length</source>
        <translation>سجل نص بطول سالب</translation>
    </message>
    <message>
        <source>the metafile header is cut short</source>
        <translation>رأس ملف الرسم مقطوع</translation>
    </message>
    <message>
        <source>the metafile gives no units per inch</source>
        <translation>لا يذكر ملف الرسم الوحدات في البوصة</translation>
    </message>
    <message>
        <source>the metafile&apos;s picture box is empty</source>
        <translation>إطار الصورة في ملف الرسم فارغ</translation>
    </message>
    <message>
        <source>no metafile header</source>
        <translation>لا يوجد رأس لملف الرسم</translation>
    </message>
    <message>
        <source>the metafile has too many records</source>
        <translation>في ملف الرسم سجلات كثيرة جدًا</translation>
    </message>
    <message>
        <source>the metafile has no end record</source>
        <translation>ليس لملف الرسم سجل نهاية</translation>
    </message>
    <message>
        <source>a record&apos;s size runs past the end of the file</source>
        <translation>يتجاوز حجم سجل نهاية الملف</translation>
    </message>
    <message>
        <source>the metafile reader could not start</source>
        <translation>تعذّر بدء قارئ ملفات الرسم</translation>
    </message>
    <message>
        <source>the metafile could not be opened</source>
        <translation>تعذّر فتح ملف الرسم</translation>
    </message>
    <message>
        <source>the metafile could not be read</source>
        <translation>تعذّرت قراءة ملف الرسم</translation>
    </message>
    <message>
        <source>the metafile draws nothing of any size</source>
        <translation>لا يرسم ملف الرسم شيئًا ذا حجم</translation>
    </message>
</context>
<context>
    <name>lexicard::Preview</name>
    <message>
        <source>Print Preview</source>
        <translation>معاينة الطباعة</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Change Font</source>
        <translation>تغيير الخط</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>حفظ PDF</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Call Words</source>
        <translation>نداء الكلمات</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>رقم الصفحة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>من %1</translation>
    </message>
    <message>
        <source>Zoom: %1%</source>
        <translation>التكبير: %1%</translation>
    </message>
    <message>
        <source>Print Preview: Page %1 of %2</source>
        <translation>معاينة الطباعة: الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>%1 landscape</source>
        <translation>%1 عرضي</translation>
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
    <name>lexicard::PrintOptions</name>
    <message>
        <source>Print Options</source>
        <translation>خيارات الطباعة</translation>
    </message>
    <message>
        <source>Number of copies:</source>
        <translation>عدد النسخ:</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>عدد النسخ</translation>
    </message>
    <message>
        <source>Print front sheets</source>
        <translation>طباعة أوراق الأوجه</translation>
    </message>
    <message>
        <source>Print back sheets</source>
        <translation>طباعة أوراق الظهور</translation>
    </message>
    <message>
        <source>Print bingo cards</source>
        <translation>طباعة بطاقات البينغو</translation>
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
        <source>Print fronts and backs as one double-sided job</source>
        <translation>طباعة الأوجه والظهور في مهمة واحدة على الوجهين</translation>
    </message>
    <message>
        <source>Print fronts and backs by hand</source>
        <translation>طباعة الأوجه والظهور يدويًا</translation>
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
        <source>Printing page %1 of %2</source>
        <translation>جارٍ طباعة الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintPlan</name>
    <message>
        <source>Lexicard front pages copy %1</source>
        <translation>Lexicard صفحات الأوجه النسخة %1</translation>
    </message>
    <message>
        <source>Lexicard back pages copy %1</source>
        <translation>Lexicard صفحات الظهور النسخة %1</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>تجاوز</translation>
    </message>
    <message>
        <source>Lexicard front and back pages copy %1</source>
        <translation>Lexicard صفحات الأوجه والظهور النسخة %1</translation>
    </message>
    <message>
        <source>Lexicard bingo cards copy %1</source>
        <translation>Lexicard بطاقات البينغو النسخة %1</translation>
    </message>
    <message>
        <source>Lexicard call cards copy %1</source>
        <translation>Lexicard بطاقات النداء النسخة %1</translation>
    </message>
    <message>
        <source>Lexicard call list copy %1</source>
        <translation>Lexicard قائمة النداء النسخة %1</translation>
    </message>
    <message>
        <source>%1: pages %2 to %3 are not in the document of %4 pages</source>
        <translation>%1: الصفحات من %2 إلى %3 ليست في المستند ذي الـ%4 صفحات</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintSurface</name>
    <message>
        <source>Invalid property value: font name &quot;%1...&quot; (%2 characters)</source>
        <translation>قيمة خاصية غير صالحة: اسم الخط «%1...» (%2 حرف)</translation>
    </message>
    <message>
        <source>Type mismatch: font size &quot;%1&quot;</source>
        <translation>عدم تطابق النوع: حجم الخط «%1»</translation>
    </message>
    <message>
        <source>Invalid property value: font size %1</source>
        <translation>قيمة خاصية غير صالحة: حجم الخط %1</translation>
    </message>
    <message>
        <source>Type mismatch: font bold &quot;%1&quot;</source>
        <translation>عدم تطابق النوع: الخط العريض «%1»</translation>
    </message>
    <message>
        <source>Type mismatch: font italic &quot;%1&quot;</source>
        <translation>عدم تطابق النوع: الخط المائل «%1»</translation>
    </message>
    <message>
        <source>Type mismatch: font underline &quot;%1&quot;</source>
        <translation>عدم تطابق النوع: الخط المسطّر «%1»</translation>
    </message>
</context>
<context>
    <name>lexicard::PrintTheBacks</name>
    <message>
        <source>How to put the stack back</source>
        <translation>كيف تعيد رزمة الأوراق</translation>
    </message>
    <message>
        <source>last page on top, printed side up</source>
        <translation>الصفحة الأخيرة في الأعلى، والوجه المطبوع للأعلى</translation>
    </message>
    <message>
        <source>last page on top, printed side down</source>
        <translation>الصفحة الأخيرة في الأعلى، والوجه المطبوع للأسفل</translation>
    </message>
    <message>
        <source>first page on top</source>
        <translation>الصفحة الأولى في الأعلى</translation>
    </message>
    <message>
        <source>last page on top</source>
        <translation>الصفحة الأخيرة في الأعلى</translation>
    </message>
    <message>
        <source>as it lies</source>
        <translation>كما هي</translation>
    </message>
    <message>
        <source>turn over on the short edge</source>
        <translation>اقلبها على الحافة القصيرة</translation>
    </message>
    <message>
        <source>turn over on the long edge</source>
        <translation>اقلبها على الحافة الطويلة</translation>
    </message>
    <message>
        <source>into the tray</source>
        <translation>في الدرج</translation>
    </message>
    <message>
        <source>Print the Backs</source>
        <translation>طباعة الظهور</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>When you print these PDF files, do the printed pages come out of your printer face up, with the printed side on top?</source>
        <translation>عند طباعة ملفات PDF هذه، هل تخرج الصفحات من طابعتك ووجهها المطبوع إلى الأعلى؟</translation>
    </message>
    <message>
        <source>Do the printed pages come out of &quot;%1&quot; face up, with the printed side on top?</source>
        <translation>هل تخرج الصفحات من «%1» ووجهها المطبوع إلى الأعلى؟</translation>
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
    <name>lexicard::Render</name>
    <message>
        <source>(answered Yes)</source>
        <translation>(الإجابة: نعم)</translation>
    </message>
    <message>
        <source>choose either --flash or --bingo</source>
        <translation>اختر --flash أو --bingo، لا كليهما</translation>
    </message>
    <message>
        <source>--%1 needs a whole number from 1 to 32767, not &quot;%2&quot;</source>
        <translation>يحتاج --%1 إلى عدد صحيح من 1 إلى 32767، لا «%2»</translation>
    </message>
    <message>
        <source>--set-number needs a whole number from 1 to 999999, not &quot;%1&quot;</source>
        <translation>يحتاج --set-number إلى عدد صحيح من 1 إلى 999999، لا «%1»</translation>
    </message>
    <message>
        <source>--cards-per-sheet is 1, 2 or 4, not &quot;%1&quot;</source>
        <translation>قيمة --cards-per-sheet هي 1 أو 2 أو 4، لا «%1»</translation>
    </message>
    <message>
        <source>--calibration takes no LIST</source>
        <translation>لا يأخذ --calibration أي LIST</translation>
    </message>
    <message>
        <source>no LIST given</source>
        <translation>لم تُحدَّد أي LIST</translation>
    </message>
    <message>
        <source>one LIST only</source>
        <translation>LIST واحدة فقط</translation>
    </message>
    <message>
        <source>--first-line is header or entry, not &quot;%1&quot;</source>
        <translation>قيمة --first-line هي header أو entry، لا «%1»</translation>
    </message>
    <message>
        <source>--seed needs a whole number, not &quot;%1&quot;</source>
        <translation>يحتاج --seed إلى عدد صحيح، لا «%1»</translation>
    </message>
    <message>
        <source>--export writes .apkg, .csv, .tsv or .txt, not &quot;%1&quot;</source>
        <translation>يكتب --export ملفات .apkg أو .csv أو .tsv أو .txt، لا «%1»</translation>
    </message>
    <message>
        <source>--dpi needs a whole number from 10 to 1200, not &quot;%1&quot;</source>
        <translation>يحتاج --dpi إلى عدد صحيح من 10 إلى 1200، لا «%1»</translation>
    </message>
    <message>
        <source>--paper is letter or a4, not &quot;%1&quot;</source>
        <translation>قيمة --paper هي letter أو a4، لا «%1»</translation>
    </message>
    <message>
        <source>--check needs a card number from 1, not &quot;%1&quot;</source>
        <translation>يحتاج --check إلى رقم بطاقة من 1 فأكثر، لا «%1»</translation>
    </message>
    <message>
        <source>--called goes with --check</source>
        <translation>يُستخدم --called مع --check</translation>
    </message>
    <message>
        <source>--simulate needs a number of games from 1 to 10000000, not &quot;%1&quot;</source>
        <translation>يحتاج --simulate إلى عدد ألعاب من 1 إلى 10000000، لا «%1»</translation>
    </message>
    <message>
        <source>--back-offset needs two numbers of millimetres from -10 to 10 as DX,DY, not &quot;%1&quot;</source>
        <translation>يحتاج --back-offset إلى عددين بالمليمترات من -10 إلى 10 بالصيغة DX,DY، لا «%1»</translation>
    </message>
    <message>
        <source>--flip is long or short, not &quot;%1&quot;</source>
        <translation>قيمة --flip هي long أو short، لا «%1»</translation>
    </message>
    <message>
        <source>--card-size is WxH in millimetres or one of 3x5in, 4x6in, 2x3.5in, A7, A6, not &quot;%1&quot;</source>
        <translation>قيمة --card-size هي WxH بالمليمترات أو أحد 3x5in أو 4x6in أو 2x3.5in أو A7 أو A6، لا «%1»</translation>
    </message>
    <message>
        <source>--make-picture-list needs the file to write</source>
        <translation>يحتاج --make-picture-list إلى الملف المراد كتابته</translation>
    </message>
    <message>
        <source>--make-picture-list makes a list, not a set: it goes with --json only</source>
        <translation>ينشئ --make-picture-list قائمة لا مجموعة: لا يُستخدم إلا مع --json</translation>
    </message>
    <message>
        <source>--outline goes with --make-picture-list</source>
        <translation>يُستخدم --outline مع --make-picture-list</translation>
    </message>
    <message>
        <source>--pause goes with --speak</source>
        <translation>يُستخدم --pause مع --speak</translation>
    </message>
    <message>
        <source>--language goes with --make-picture-list or --speak</source>
        <translation>يُستخدم --language مع --make-picture-list أو --speak</translation>
    </message>
    <message>
        <source>--pause needs a number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>يحتاج --pause إلى عدد ثوانٍ من 0 إلى 60، لا «%1»</translation>
    </message>
    <message>
        <source>--calibration makes no listening track</source>
        <translation>لا ينشئ --calibration مسارًا صوتيًا</translation>
    </message>
    <message>
        <source>--calibration needs --pdf or --png</source>
        <translation>يحتاج --calibration إلى --pdf أو --png</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; does not exist.</source>
        <translation>ملف القائمة «%1» غير موجود.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; does not exist.</source>
        <translation>ملف الإعدادات «%1» غير موجود.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; is %2.</source>
        <translation>ملف القائمة «%1» هو %2.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is %2.</source>
        <translation>ملف الإعدادات «%1» هو %2.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>ملف القائمة «%1» أكبر من %2 ميغابايت.</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is larger than %2 MB.</source>
        <translation>ملف الإعدادات «%1» أكبر من %2 ميغابايت.</translation>
    </message>
    <message>
        <source>The list file &quot;%1&quot; cannot be read: %2</source>
        <translation>تتعذّر قراءة ملف القائمة «%1»: %2</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; cannot be read: %2</source>
        <translation>تتعذّر قراءة ملف الإعدادات «%1»: %2</translation>
    </message>
    <message>
        <source>Sounds skipped: %L1 fields (a list holds no sounds).</source>
        <translation>تم تخطي الأصوات: %L1 حقل (لا تحتوي القائمة على أصوات).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no entries.</source>
        <translation>«%1» لا يحتوي على مدخلات.</translation>
    </message>
    <message>
        <source>Cannot write the JSON to standard output.</source>
        <translation>تتعذّر كتابة JSON إلى المخرج القياسي.</translation>
    </message>
    <message>
        <source>Cannot write the JSON file &quot;%1&quot;: %2</source>
        <translation>تتعذّر كتابة ملف JSON «%1»: %2</translation>
    </message>
    <message>
        <source>The picture library is not installed.</source>
        <translation>مكتبة الصور غير مثبّتة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a picture list: make a picture list from a word list.</source>
        <translation>«%1» قائمة صور: أنشئ قائمة الصور من قائمة كلمات.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no words.</source>
        <translation>«%1» لا يحتوي على كلمات.</translation>
    </message>
    <message>
        <source>The picture library has no names in the language &quot;%1&quot;.</source>
        <translation>ليس في مكتبة الصور أسماء باللغة «%1».</translation>
    </message>
    <message>
        <source>%1 of %2 words have a picture; the list is %3</source>
        <translation>لـ %1 من %2 كلمة صورة؛ القائمة هي %3</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet</source>
        <translation>ورقة معايرة Lexicard</translation>
    </message>
    <message>
        <source>Only a bingo set can be checked or forecast.</source>
        <translation>لا يمكن فحص أو توقع إلا مجموعة بينغو.</translation>
    </message>
    <message>
        <source>The set has no card %1: its cards are numbered 1 to %2.</source>
        <translation>ليس في المجموعة بطاقة رقم %1: بطاقاتها مرقّمة من 1 إلى %2.</translation>
    </message>
    <message>
        <source>Not in the list, so not counted: %1</source>
        <translation>ليست في القائمة، فلم تُحسب: %1</translation>
    </message>
    <message>
        <source>A forecast of %L1 games of %L2 cards calling %L3 words is more than can be played at once: at most %L4 games for this set.</source>
        <translation>توقع %L1 لعبة من %L2 بطاقة بنداء %L3 كلمة أكثر مما يمكن لعبه دفعة واحدة: %L4 لعبة على الأكثر لهذه المجموعة.</translation>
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
        <translation>ينشئ مجموعة بطاقات تعليمية أو بطاقات بينغو من ملف القائمة LIST: قائمة Lexicard (.DAT)
أو قائمة أداة أخرى (CSV، نص مفصول بعلامات الجدولة، نص مصدَّر من برنامج بطاقات
تعليمية، مستند مفردات KVTML، رزمة Anki)، يُتعرّف عليها كما يفعل «استيراد قائمة».
مع --export وحده، يكتب القائمة فقط بصيغة أخرى.
</translation>
    </message>
    <message>
        <source>card type (default: flash)</source>
        <translation>نوع البطاقات (الافتراضي: flash)</translation>
    </message>
    <message>
        <source>print column letters TEXT (header check on)</source>
        <translation>يطبع أحرف الأعمدة TEXT (مع تفعيل الترويسة)</translation>
    </message>
    <message>
        <source>print the call list</source>
        <translation>يطبع قائمة النداء</translation>
    </message>
    <message>
        <source>the set number (1 to 999999): the same list, options
and set number make the same bingo cards</source>
        <translation>رقم المجموعة (1 إلى 999999): القائمة والخيارات ورقم
المجموعة نفسها تعطي بطاقات البينغو نفسها</translation>
    </message>
    <message>
        <source>check bingo card N against the words called, in
order (JSON &quot;check&quot;)</source>
        <translation>يفحص بطاقة البينغو N مقابل الكلمات المنادى بها،
بالترتيب (JSON «check»)</translation>
    </message>
    <message>
        <source>forecast N games of random calls (JSON &quot;simulation&quot;)</source>
        <translation>يتوقع N لعبة بنداءات عشوائية (JSON «simulation»)</translation>
    </message>
    <message>
        <source>for Anki decks: take the deck NAME (with its subdecks)
only (default: all decks)</source>
        <translation>لرزم Anki: يأخذ الرزمة NAME وحدها (مع رزمها
الفرعية) (الافتراضي: كل الرزم)</translation>
    </message>
    <message>
        <source>write the list to OUT as its extension says: an Anki
deck (.apkg), CSV (.csv) or tab-separated text (.tsv,
.txt)</source>
        <translation>يكتب القائمة في OUT حسب امتدادها: رزمة Anki
(.apkg) أو CSV (.csv) أو نص مفصول بعلامات
الجدولة (.tsv، .txt)</translation>
    </message>
    <message>
        <source>for imported lists: whether the first line is a
header (default: recognised from its words)</source>
        <translation>للقوائم المستوردة: هل السطر الأول ترويسة
(الافتراضي: يُتعرّف عليه من كلماته)</translation>
    </message>
    <message>
        <source>the &quot;Lexicard&quot; settings store to read (INI file);
default: the user&apos;s own store</source>
        <translation>مخزن إعدادات «Lexicard» المراد قراءته (ملف INI)؛
الافتراضي: مخزن المستخدم نفسه</translation>
    </message>
    <message>
        <source>reproducible random draws</source>
        <translation>سحب عشوائي قابل للتكرار</translation>
    </message>
    <message>
        <source>write what was made as JSON (&apos;-&apos; for standard output)</source>
        <translation>يكتب ما أُنشئ بصيغة JSON (&apos;-&apos; للمخرج القياسي)</translation>
    </message>
    <message>
        <source>the whole document as one PDF (a flash set sheet by
sheet: front 1, back 1, front 2, ...)</source>
        <translation>المستند كله في ملف PDF واحد (مجموعة البطاقات التعليمية ورقة
ورقة: الوجه 1، الظهر 1، الوجه 2، ...)</translation>
    </message>
    <message>
        <source>one PNG per page (page-001.png, ...)</source>
        <translation>ملف PNG لكل صفحة (page-001.png، ...)</translation>
    </message>
    <message>
        <source>resolution of the PNGs (default 96)</source>
        <translation>دقة ملفات PNG (الافتراضية 96)</translation>
    </message>
    <message>
        <source>paper size (default: the stored printer set-up)</source>
        <translation>حجم الورق (الافتراضي: إعداد الطابعة المحفوظ)</translation>
    </message>
    <message>
        <source>the two-page calibration sheet instead of a set</source>
        <translation>ورقة المعايرة ذات الصفحتين بدل مجموعة</translation>
    </message>
    <message>
        <source>a picture list instead of a set: each word of LIST
with its best picture from the picture library,
copied into a &quot;pictures&quot; folder beside OUT.dat
(JSON &quot;pictures&quot;)</source>
        <translation>قائمة صور بدل مجموعة: كل كلمة من LIST مع أفضل
صورة لها من مكتبة الصور، منسوخة إلى مجلد
«pictures» بجانب OUT.dat
(JSON «pictures»)</translation>
    </message>
    <message>
        <source>the language of LIST&apos;s words, for pictures and speech (&quot;en&quot;, &quot;fr&quot;, &quot;pt-BR&quot;);
default: the one chosen for LIST, else the interface&apos;s</source>
        <translation>لغة كلمات LIST، للصور والنطق («en»، «fr»، «pt-BR»)؛
الافتراضي: اللغة المختارة لـ LIST، وإلا لغة الواجهة</translation>
    </message>
    <message>
        <source>the library&apos;s outline pictures, for colouring in</source>
        <translation>صور المكتبة المحددة بالخطوط، للتلوين</translation>
    </message>
    <message>
        <source>every word said aloud into a 16-bit mono WAV file, in
list order (with --bingo: in the call order --seed
gives)</source>
        <translation>كل كلمة منطوقة بصوت عالٍ في ملف WAV أحادي 16 بت،
بترتيب القائمة (مع --bingo: بترتيب النداء الذي
يعطيه --seed)</translation>
    </message>
    <message>
        <source>the silence between two words (default 2)</source>
        <translation>الصمت بين كلمتين (الافتراضي 2)</translation>
    </message>
    <message>
        <source>show this help and end</source>
        <translation>يعرض هذه المساعدة وينتهي</translation>
    </message>
    <message>
        <source>show the version and end</source>
        <translation>يعرض الإصدار وينتهي</translation>
    </message>
    <message>
        <source>
Options not given take the values the main window would start with.
Exit status: 0 a set (or picture list) was made, 2 none was made, 1 usage error.</source>
        <translation>
الخيارات غير المحددة تأخذ القيم التي تبدأ بها النافذة الرئيسية.
حالة الخروج: 0 أُنشئت مجموعة (أو قائمة صور)، 2 لم يُنشأ شيء، 1 خطأ في الاستخدام.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>الاستخدام:</translation>
    </message>
</context>
<context>
    <name>lexicard::SaveAudioDialog</name>
    <message>
        <source>Save the Words as Audio</source>
        <translation>حفظ الكلمات صوتيًا</translation>
    </message>
    <message>
        <source>Pause between words</source>
        <translation>الفاصل بين الكلمات</translation>
    </message>
    <message>
        <source> s</source>
        <comment>seconds</comment>
        <translation> ث</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;حفظ...</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;اللغة:</translation>
    </message>
    <message>
        <source>&amp;Pause between words:</source>
        <translation>الفاصل &amp;بين الكلمات:</translation>
    </message>
    <message>
        <source>The list holds no words to save as audio.</source>
        <translation>لا تحتوي القائمة على كلمات لحفظها صوتيًا.</translation>
    </message>
    <message>
        <source>Sound Files (*.wav)</source>
        <translation>ملفات صوتية (*.wav)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already. Replace it?</source>
        <translation>«%1» موجود من قبل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Saving the words as audio...</source>
        <translation>جارٍ حفظ الكلمات صوتيًا...</translation>
    </message>
</context>
<context>
    <name>lexicard::SayButton</name>
    <message>
        <source>Says the chosen word aloud (F5)</source>
        <translation>يقرأ الكلمة المختارة بصوت عالٍ (F5)</translation>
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
    <name>lexicard::Speaker</name>
    <message>
        <source>No speech engine is installed. Install the packages qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng to hear the words.</source>
        <translation>لا يوجد محرك نطق مثبّت. ثبّت الحزمتين qt6-speech-speechd-plugin وspeech-dispatcher-espeak-ng لسماع الكلمات.</translation>
    </message>
</context>
<context>
    <name>lexicard::SpokenTrack</name>
    <message>
        <source>The espeak-ng speech engine could not start: are its voices (the espeak-ng-data package) installed?</source>
        <translation>تعذّر تشغيل محرك النطق espeak-ng: هل أصواته (الحزمة espeak-ng-data) مثبّتة؟</translation>
    </message>
    <message>
        <source>No installed voice speaks the language &quot;%1&quot;.</source>
        <translation>لا يوجد صوت مثبّت يتحدث اللغة «%1».</translation>
    </message>
    <message>
        <source>The speech engine could not say &quot;%1&quot;.</source>
        <translation>تعذّر على محرك النطق نطق «%1».</translation>
    </message>
    <message>
        <source>The list holds no words to say.</source>
        <translation>لا تحتوي القائمة على كلمات لنطقها.</translation>
    </message>
    <message>
        <source>Cannot write the sound file &quot;%1&quot;: %2</source>
        <translation>تعذّرت كتابة الملف الصوتي «%1»: %2</translation>
    </message>
    <message>
        <source>The sound file would be larger than 4 GB: choose a shorter pause or fewer words.</source>
        <translation>سيتجاوز الملف الصوتي 4 غيغابايت: اختر فاصلًا أقصر أو كلمات أقل.</translation>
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
    <name>lexicard::StepTrap</name>
    <message>
        <source>Internal error: %1</source>
        <translation>خطأ داخلي: %1</translation>
    </message>
</context>
<context>
    <name>lexicard::SystemJobPrinter</name>
    <message>
        <source>The printer could not print %1.</source>
        <translation>تعذّر على الطابعة طباعة %1.</translation>
    </message>
    <message>
        <source>The printer %1 could not print %2.</source>
        <translation>تعذّر على الطابعة %1 طباعة %2.</translation>
    </message>
    <message>
        <source>No printer is installed.</source>
        <translation>لا توجد طابعة مثبّتة.</translation>
    </message>
</context>
<context>
    <name>lexicard::TwoSidedPrinting</name>
    <message>
        <source> mm</source>
        <translation> مم</translation>
    </message>
    <message>
        <source>Two-Sided Printing</source>
        <translation>الطباعة على الوجهين</translation>
    </message>
    <message>
        <source>Settings for PDF files</source>
        <translation>إعدادات ملفات PDF</translation>
    </message>
    <message>
        <source>Settings for the printer &quot;%1&quot;</source>
        <translation>إعدادات الطابعة «%1»</translation>
    </message>
    <message>
        <source>Move backs right</source>
        <translation>إزاحة الظهور إلى اليمين</translation>
    </message>
    <message>
        <source>Move backs down</source>
        <translation>إزاحة الظهور إلى الأسفل</translation>
    </message>
    <message>
        <source>Move backs &amp;right:</source>
        <translation>إزاحة الظهور &amp;يمينًا:</translation>
    </message>
    <message>
        <source>Move backs &amp;down:</source>
        <translation>إزاحة الظهور &amp;نزولًا:</translation>
    </message>
    <message>
        <source>As the back is read; a negative number moves it left or up. The calibration sheet shows how much.</source>
        <translation>كما يُقرأ الظهر؛ والعدد السالب يزيحه إلى اليسار أو إلى الأعلى. ورقة المعايرة تبيّن المقدار.</translation>
    </message>
    <message>
        <source>Back offset</source>
        <translation>إزاحة الظهور</translation>
    </message>
    <message>
        <source>&amp;Long edge</source>
        <translation>حافة &amp;طويلة</translation>
    </message>
    <message>
        <source>&amp;Short edge</source>
        <translation>حافة &amp;قصيرة</translation>
    </message>
    <message>
        <source>Sheets turn on the</source>
        <translation>تُقلب الأوراق على</translation>
    </message>
    <message>
        <source>Face do&amp;wn</source>
        <translation>الوجه المطبوع &amp;للأسفل</translation>
    </message>
    <message>
        <source>Face &amp;up</source>
        <translation>&amp;الوجه المطبوع للأعلى</translation>
    </message>
    <message>
        <source>Printed pages come out (for printing by hand)</source>
        <translation>تخرج الصفحات المطبوعة (للطباعة اليدوية)</translation>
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
        <source>Print &amp;Calibration Sheet</source>
        <translation>طباعة ورقة &amp;معايرة</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet</source>
        <translation>Lexicard ورقة المعايرة</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet front</source>
        <translation>Lexicard ورقة المعايرة الوجه</translation>
    </message>
    <message>
        <source>Lexicard calibration sheet back</source>
        <translation>Lexicard ورقة المعايرة الظهر</translation>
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
        <translation>&amp;إعادة %1</translation>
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
        <translation>&amp;إنشاء</translation>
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
        <translation>&amp;الكلمة</translation>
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
        <translation>&amp;إضافة</translation>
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
        <translation>حفظ &amp;وخروج</translation>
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
        <translation>تراجع عن &amp;الكتابة</translation>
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
        <translation>&amp;لصق</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;تحديد الكل</translation>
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
        <translation>حفظ بالترتيب &amp;الأبجدي</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>حفظ &amp;بترتيب الإدخال</translation>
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
        <translation>حفظ &amp;وخروج</translation>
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
        <translation>فتح قائمة الكلمات &amp;الهدف</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>حفظ &amp;بالترتيب الأبجدي</translation>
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
        <translation>حفظ &amp;وخروج</translation>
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
