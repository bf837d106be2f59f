/*
 * Turns the raw bytes of a vocabulary file into word and definition pairs, and writes such pairs
 * back as delimited text. Work runs in two steps: detectImport decodes the bytes and settles form,
 * separator and HTML flag in an ImportSource, and readImport then builds the entries from that
 * same source. Delimited and annotated text goes row by row through forEachDelimitedRow, while
 * KVTML goes through one streaming XML loop; both count the rows they leave out instead of failing
 * on them. Oversized fields or lists, and damaged XML, end the whole import, so a caller gets no
 * partial list. exportDelimited is the counterpart, and its quoting and apostrophe rules must stay
 * in step with the reading side.
 */
#include "lists/ListImport.h"

#include "core/Failure.h"
#include "core/MarkupLimits.h"
#include "lists/ListFileFormat.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <utility>
#include <QCoreApplication>

namespace lexicard {

namespace {

const char *const ansiName = "windows-1252";

// Just the file's own name goes into the message, without its folders.
[[noreturn]] void failNotAList(const QString &fileName, const QString &why)
{
    // The %1 and %2 are filled by a single arg call, so a percent sign in the file name cannot be
    // taken for a placeholder.
    fail(failure::InvalidPropertyValue,
         QCoreApplication::translate("lexicard::ListImport", "\"%1\" cannot be imported: %2").arg(QFileInfo(fileName).fileName(), why));
}

// Decodes by byte-order mark, then as UTF-8 when that is valid, else Windows-1252.
QString decodeImportBytes(const QByteArray &bytes, QString &encoding)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding = QStringLiteral("UTF-8");
        return QString::fromUtf8(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        encoding = QStringLiteral("UTF-16");
        // The byte order is settled by the mark, which mid(2) then cuts off so that it does not
        // become part of the first word.
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                          : QStringConverter::Utf16BE);
        QString text = utf16.decode(bytes.mid(2));
        // A lone surrogate would be saved as '?': make it the replacement character now.
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A high surrogate followed by a low one is a proper pair, and the extra step passes
            // over both halves. Any surrogate reaching the next branch has no partner.
            if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
            else if (text.at(i).isSurrogate())
                text[i] = QChar::ReplacementCharacter;
        }
        return text;
    }
    // Plain ASCII is valid UTF-8 too, so such a file is reported as UTF-8. Windows-1252 gets its
    // turn last because almost any byte sequence can be read as it, so it could not rule itself
    // out.
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        encoding = QStringLiteral("UTF-8");
        return text;
    }
    encoding = QStringLiteral("Windows-1252");
    QStringDecoder ansi(ansiName);
    return ansi.decode(bytes);
}

// A field without the spaces around it, nor byte-order marks: files joined one after
// another leave theirs inside the text, where they are invisible.
QString trimField(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // isSpace() does not cover U+FEFF, hence the separate test for the byte-order mark.
    const auto blank = [](QChar c) { return c.isSpace() || c == QChar::ByteOrderMark; };
    while (begin < end && blank(text.at(begin)))
        ++begin;
    while (end > begin && blank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// Text files hold few control characters besides tab and the line ends.
bool looksBinary(const QString &text)
{
    qsizetype controls = 0;
    // Looking at the first 65536 characters keeps the test cheap on large files.
    const qsizetype sample = std::min<qsizetype>(text.size(), 64 * 1024);
    for (qsizetype i = 0; i < sample; ++i) {
        const char16_t c = text.at(i).unicode();
        // One NUL within the sample settles it, whatever the share of other control characters.
        if (c == 0)
            return true;
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f')
            ++controls;
    }
    // More than one control character in a hundred counts as binary: in a sample of 1000, 10 still
    // pass (1000 > 1000 is false) and 11 do not. An empty text passes.
    return controls * 100 > sample;
}

// Gives up to count non-blank lines, untrimmed. Quotes are not looked at, so a quoted field that
// runs over a line end is cut there.
QStringList firstLines(const QString &text, int count)
{
    QStringList lines;
    qsizetype pos = 0;
    while (lines.size() < count && pos < text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text.at(end) != u'\n' && text.at(end) != u'\r')
            ++end;
        const QString line = text.mid(pos, end - pos);
        if (!line.trimmed().isEmpty())
            lines << line;
        pos = end;
        // CR and LF are each optional but taken in this order, so CR LF counts as one line end,
        // and a lone CR or lone LF works as well.
        if (pos < text.size() && text.at(pos) == u'\r')
            ++pos;
        if (pos < text.size() && text.at(pos) == u'\n')
            ++pos;
    }
    return lines;
}

// The separator most of the first rows agree on: tab before comma before semicolon.
// Separators inside quoted fields do not count (a quote opens a field only at its
// start), and a quoted field may go on over line ends.
QChar guessSeparator(QStringView text, int rowCount)
{
    static constexpr char16_t candidates[] = {u'\t', u',', u';'};
    int rows = 0;
    // Counts the rows in which a candidate occurs, not how often it occurs: ten commas in one
    // sentence weigh as much as a single one.
    int rowsWith[3] = {};
    bool seen[3] = {};
    bool quoted = false;
    bool fieldStart = true;
    bool rowHasText = false;
    const auto endRow = [&] {
        // Rows of nothing but spaces and tabs are left out of the total, or blank lines would
        // lower the share of the real separator.
        if (rowHasText) {
            ++rows;
            for (int k = 0; k < 3; ++k)
                rowsWith[k] += seen[k] ? 1 : 0;
        }
        std::fill(std::begin(seen), std::end(seen), false);
        rowHasText = false;
        fieldStart = true;
    };
    for (qsizetype i = 0; i < text.size() && rows < rowCount; ++i) {
        const char16_t c = text[i].unicode();
        if (quoted) {
            // Two quotes in a row stand for one quote inside the field, so the pair is passed over
            // and the field stays open.
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"')
                    ++i;
                else
                    quoted = false;
            }
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            endRow();
            continue;
        }
        if (c == u'"' && fieldStart) {
            quoted = rowHasText = true;
            fieldStart = false;
            continue;
        }
        const auto *found = std::find(std::begin(candidates), std::end(candidates), c);
        if (found != std::end(candidates)) {
            // The distance from the start of candidates is the index shared by seen and rowsWith,
            // so the three arrays must keep the same size and order.
            seen[found - std::begin(candidates)] = true;
            fieldStart = true;
        } else if (c != u' ') {
            fieldStart = false;
        }
        if (c != u' ' && c != u'\t')
            rowHasText = true;
    }
    // Closes a last row that has no line end. When the loop stopped because rowCount was reached,
    // this is skipped, or a row beyond the sample could be counted.
    if (rows < rowCount)
        endRow();
    for (int k = 0; k < 3; ++k) {
        // Half of the rows is enough, and the first candidate to reach it wins. With 20 rows, tabs
        // in 10 of them (10 * 2 >= 20) beat commas in all 20. Without any row the result is a null
        // QChar, which detectImport tests for.
        if (rows > 0 && rowsWith[k] * 2 >= rows)
            return QChar(candidates[k]);
    }
    return {};
}

// First-column headings, in lower case, that make detectImport set headerLikely. Callers must
// lower the text before looking it up.
const QSet<QString> &columnNames()
{
    static const QSet<QString> names{
        QStringLiteral("word"),     QStringLiteral("words"),   QStringLiteral("term"),
        QStringLiteral("front"),    QStringLiteral("question"), QStringLiteral("definition"),
        QStringLiteral("meaning"),  QStringLiteral("back"),    QStringLiteral("answer"),
        QStringLiteral("translation")};
    return names;
}

// Settings lines of the spaced-repetition export: "#key:value" before the first row.
struct Annotations
{
    QHash<QString, QString> values;
    qsizetype bodyStart = 0;
};

// Reads the leading "#key:value" lines. With no known key, values stays empty and bodyStart stays
// 0, which is how detectImport tells an ordinary text from an annotated one.
Annotations readAnnotations(const QString &text)
{
    static const QSet<QString> known{
        QStringLiteral("separator"),       QStringLiteral("html"),
        QStringLiteral("tags"),            QStringLiteral("columns"),
        QStringLiteral("notetype"),        QStringLiteral("deck"),
        QStringLiteral("notetype column"), QStringLiteral("deck column"),
        QStringLiteral("tags column"),     QStringLiteral("guid column"),
        QStringLiteral("if matches")};
    Annotations result;
    qsizetype pos = 0;
    while (pos < text.size() && text.at(pos) == u'#') {
        qsizetype end = text.indexOf(u'\n', pos);
        if (end < 0)
            end = text.size();
        // Trimming also removes the CR of a CR LF line end, since the line was cut at the LF.
        const QString line = text.mid(pos + 1, end - pos - 1).trimmed();
        const qsizetype colon = line.indexOf(u':');
        // The first line without a known key ends the settings and belongs to the body, so a card
        // such as "#1: first" is kept as a row. A colon at position 0 means an empty key and ends
        // them too.
        if (colon <= 0 || !known.contains(line.left(colon).trimmed().toLower()))
            break;
        // Keys are stored trimmed and in lower case, as the lookups in detectImport and readImport
        // spell them. A repeated key keeps its last value.
        result.values.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1));
        pos = end + 1;
    }
    // When the last settings line has no line end, pos is one past the end of the text; min brings
    // it back so that cutting off the body stays in range.
    if (!result.values.isEmpty())
        result.bodyStart = std::min(pos, text.size());
    return result;
}

// A text a spreadsheet would take as a formula: it begins with '=', '+', '-' or '@'
// and is not a plain number such as "-5" or "+1.5".
bool startsLikeFormula(const QString &text)
{
    if (text.isEmpty() || !QStringView(u"=+-@").contains(text.front()))
        return false;
    if (text.front() == u'=' || text.front() == u'@')
        return true;
    // A sign alone does not make a formula: "-5" converts and gives false, while "-ly" or "+
    // dative" does not convert and gives true.
    bool number = false;
    text.toDouble(&number);
    return !number;
}

// The apostrophe an export puts before such a text, taken off again.
QString withoutFormulaGuard(const QString &text)
{
    // The apostrophe goes only if the rest would have been given one by exportDelimited. "'-ly"
    // becomes "-ly", but "'tis" and "'-5" keep theirs.
    if (text.size() > 1 && text.front() == u'\'' && startsLikeFormula(text.mid(1)))
        return text.mid(1);
    return text;
}

// Gives the separator for a name such as "tab" or for a single character written out, as in
// "#separator:|". Any other value gives a null QChar, and detectImport then guesses from the rows.
QChar namedSeparator(const QString &value)
{
    const QString name = value.trimmed().toLower();
    if (name == QStringLiteral("tab"))
        return u'\t';
    if (name == QStringLiteral("comma"))
        return u',';
    if (name == QStringLiteral("semicolon"))
        return u';';
    if (name == QStringLiteral("space"))
        return u' ';
    if (name == QStringLiteral("pipe"))
        return u'|';
    if (name == QStringLiteral("colon"))
        return u':';
    if (value.size() == 1)
        return value.at(0);
    return {};
}

// Two limits, because a field full of markup may shrink a great deal once its tags are gone. The
// larger one, 1048576 characters, stops a runaway field (an unclosed quote, for example) while it
// is being read; the smaller one is applied to the finished text.
constexpr qsizetype MaxRawFieldChars = 1 << 20; // a field as read, before HTML is removed
constexpr qsizetype MaxFieldChars = 32767;      // a word or definition, as a list holds it

// The reason is a phrase that fits after "The file holds", so it must be translated as part of
// that sentence.
[[noreturn]] void failTooLarge(const QString &what)
{
    fail(failure::Overflow,
         QCoreApplication::translate("lexicard::ListImport", "The file holds %1. No entries were taken.").arg(what));
}

// Callers pass the limit of the finished text even when the raw limit was hit, since that is the
// figure a user can act on.
[[noreturn]] void failLongField(qsizetype limit)
{
    failTooLarge(QCoreApplication::translate("lexicard::ListImport", "a field of more than %L1 characters, more than a word list "
                                "can hold")
                     .arg(limit));
}

// Walks the XML once without building a tree. Each entry gathers its translations in a map ordered
// by identifier, and finishEntry turns that map into a word and definition at the closing tag. It
// may return one entry more than a list holds; readImport has to check for that.
ImportResult readKvtml(const QString &text)
{
    struct Translation
    {
        QString text;
        QString comment;
    };
    enum class Field { None, Text, Comment };

    // Checked before the parser is given the text, so markup with a reported problem is turned
    // away without being parsed.
    if (const auto problem = markupProblem(text))
        failTooLarge(*problem);
    ImportResult result;
    QXmlStreamReader xml(text);
    int languages = 0;
    // Identifiers are the file's own numbers: 64 bits, so one past the largest fits.
    QMap<qint64, Translation> translations;
    // -1 means outside a translation element; text and comment elements are then ignored.
    qint64 translationId = -1;
    bool inEntry = false;
    int depth = 0;
    // The field being read: its text, including that of any elements inside it (read
    // here, not by recursion, however deep they nest).
    Field field = Field::None;
    qint64 fieldId = 0;
    int fieldDepth = 0;
    QString fieldText;

    // One past the largest identifier so far, or 0 for the first. The map is sorted, so lastKey()
    // is the largest.
    const auto nextId = [&] { return translations.isEmpty() ? 0 : translations.lastKey() + 1; };
    const auto finishEntry = [&] {
        if (translations.isEmpty()) {
            ++result.emptyRows;
            return;
        }
        // The lowest identifier gives the word, whatever order the translations have in the file.
        const Translation first = translations.first();
        QString definition;
        // With exactly one language there is no second text to define the word, so the comment of
        // the first translation serves. In other cases the translation with the next higher
        // identifier is used, and the comment steps in when its text is empty.
        if (languages != 1 && translations.size() > 1)
            definition = std::next(translations.begin())->text;
        if (definition.isEmpty())
            definition = first.comment;
        ImportedEntry entry{trimField(first.text), trimField(definition)};
        if (entry.word.size() > MaxFieldChars || entry.definition.size() > MaxFieldChars)
            failLongField(MaxFieldChars);
        // An entry without a word is counted but not kept. One with a word and no definition is
        // counted and still added.
        if (entry.word.isEmpty()) {
            if (entry.definition.isEmpty())
                ++result.emptyRows;
            else
                ++result.rowsWithoutWord;
            return;
        }
        if (entry.definition.isEmpty())
            ++result.rowsWithoutDefinition;
        result.entries << entry;
    };
    const auto startField = [&](Field kind, qint64 id) {
        field = kind;
        fieldId = id;
        // depth already includes the field's own element, so the field ends when the depth falls
        // below this value.
        fieldDepth = depth;
        fieldText.clear();
    };

    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // Counted before anything else, also inside a field, so that every start tag is
            // matched by the decrease at its end tag.
            if (++depth > MaxMarkupDepth)
                failTooLarge(QCoreApplication::translate("lexicard::ListImport", "elements nested more than %L1 deep (line %L2)")
                                 .arg(MaxMarkupDepth)
                                 .arg(xml.lineNumber()));
            // Elements inside a field change only the depth; their text is still collected, so
            // "run<b>ning</b>" reads as "running".
            if (field != Field::None)
                continue;
            const auto name = xml.name();
            if (name == QStringLiteral("identifier") && !inEntry) {
                // Identifiers outside entries are the declarations of languages. finishEntry uses
                // the count to choose between second translation and comment.
                ++languages;
            } else if (name == QStringLiteral("entry") || name == QStringLiteral("e")) {
                inEntry = true;
                translations.clear();
            } else if (inEntry && (name == QStringLiteral("o") || name == QStringLiteral("t"))) {
                // The first version of the format: <e><o>original</o><t>translation</t></e>.
                startField(Field::Text,
                           name == QStringLiteral("o") ? 0 : std::max<qint64>(1, nextId()));
            } else if (inEntry && name == QStringLiteral("translation")) {
                bool ok = false;
                translationId = xml.attributes().value(QStringLiteral("id")).toInt(&ok);
                // A missing, unreadable or negative identifier is replaced by the next free one.
                if (!ok || translationId < 0)
                    translationId = nextId();
                // Creates the translation even if no text follows. Without this, an empty first
                // translation would vanish from the map and the second would be taken for the
                // word.
                translations[translationId];
            } else if (inEntry && translationId >= 0
                       && (name == QStringLiteral("text") || name == QStringLiteral("comment"))) {
                startField(name == QStringLiteral("text") ? Field::Text : Field::Comment,
                           translationId);
            }
        } else if (xml.isCharacters() || xml.isEntityReference()) {
            if (field != Field::None) {
                fieldText += xml.text();
                // Tested as each piece is added, so an overlong field stops the import before it
                // grows further.
                if (fieldText.size() > MaxRawFieldChars)
                    failLongField(MaxFieldChars);
            }
        } else if (xml.isEndElement()) {
            --depth;
            if (field != Field::None) {
                // The end of an element nested in the field. With the field at depth 5, closing an
                // inner element goes from 6 to 5 and reading goes on; closing the field itself
                // gives 4 and stores the text.
                if (depth >= fieldDepth)
                    continue;
                Translation &t = translations[fieldId];
                (field == Field::Text ? t.text : t.comment) = fieldText;
                field = Field::None;
                fieldText.clear();
                continue;
            }
            const auto name = xml.name();
            if (name == QStringLiteral("translation")) {
                translationId = -1;
            } else if ((name == QStringLiteral("entry") || name == QStringLiteral("e")) && inEntry) {
                inEntry = false;
                finishEntry();
                // One entry too many is enough for readImport to report the overflow; the rest of
                // the document need not be read.
                if (result.entries.size() > MaxListEntries)
                    break;
            }
        }
    }
    // An XML error also ends the loop, because atEnd() is then true. The entries read up to that
    // point are not returned.
    if (xml.hasError() && result.entries.size() <= MaxListEntries)
        fail(failure::InvalidPropertyValue,
             QCoreApplication::translate("lexicard::ListImport", "The vocabulary document is damaged at line %1: %2")
                 .arg(xml.lineNumber())
                 .arg(xml.errorString()));
    return result;
}

} // namespace

bool isListFileName(const QString &path)
{
    // suffix() is the part after the last dot and the comparison ignores case: "A.DAT" matches,
    // "a.dat.csv" does not.
    return QFileInfo(path).suffix().compare(QStringLiteral("dat"), Qt::CaseInsensitive) == 0;
}

QString importFormName(ImportForm form)
{
    switch (form) {
    case ImportForm::Csv:
        return QCoreApplication::translate("lexicard::ListImport", "Comma-separated values");
    case ImportForm::Tabbed:
        return QCoreApplication::translate("lexicard::ListImport", "Tab-separated text");
    case ImportForm::Annotated:
        return QCoreApplication::translate("lexicard::ListImport", "Flash card program text export");
    case ImportForm::Kvtml:
        return QCoreApplication::translate("lexicard::ListImport", "KDE vocabulary document (KVTML)");
    }
    // Reached only by a value outside the listed forms.
    return {};
}

QString separatorName(QChar separator)
{
    switch (separator.unicode()) {
    case u'\t':
        return QCoreApplication::translate("lexicard::ListImport", "Tab");
    case u',':
        return QCoreApplication::translate("lexicard::ListImport", "Comma");
    case u';':
        return QCoreApplication::translate("lexicard::ListImport", "Semicolon");
    case u' ':
        return QCoreApplication::translate("lexicard::ListImport", "Space");
    // The null QChar that stands for no separator.
    case 0:
        return QCoreApplication::translate("lexicard::ListImport", "None");
    default:
        return QStringLiteral("\"%1\"").arg(separator);
    }
}

// Tests run from the most telling sign to the weakest: empty, binary, XML, settings lines, then a
// guessed separator. The content decides; the file name's suffix matters only when no separator is
// found.
ImportSource detectImport(const QByteArray &bytes, const QString &fileName)
{
    ImportSource source;
    source.text = decodeImportBytes(bytes, source.encoding);
    if (source.text.trimmed().isEmpty())
        failNotAList(fileName, QCoreApplication::translate("lexicard::ListImport", "the file is empty."));
    if (looksBinary(source.text))
        failNotAList(fileName, QCoreApplication::translate("lexicard::ListImport", "it is not a text file."));

    const QString suffix = QFileInfo(fileName).suffix().toLower();
    const QString head = source.text.left(4096).trimmed();
    if (head.startsWith(u'<')) {
        // The root tag has to turn up within the first 4096 characters, which leaves room for an
        // XML declaration and comments before it.
        if (head.contains(QStringLiteral("<kvtml"))) {
            source.form = ImportForm::Kvtml;
            return source;
        }
        failNotAList(fileName,
                     QCoreApplication::translate("lexicard::ListImport", "it is an XML file, but not a vocabulary document."));
    }

    const Annotations notes = readAnnotations(source.text);
    if (!notes.values.isEmpty()) {
        source.form = ImportForm::Annotated;
        source.html = notes.values.value(QStringLiteral("html")).trimmed().toLower()
                      == QStringLiteral("true");
        source.separator = namedSeparator(notes.values.value(QStringLiteral("separator")));
        // An unknown or missing separator name falls back to guessing. The settings lines are left
        // out of the sample, as they are not rows, and tab is the last resort for a file of
        // single-column rows.
        if (source.separator.isNull())
            source.separator = guessSeparator(QStringView(source.text).mid(notes.bodyStart), 20);
        if (source.separator.isNull())
            source.separator = u'\t';
        return source;
    }

    const QStringList lines = firstLines(source.text, 1);
    source.separator = guessSeparator(source.text, 20);
    if (source.separator.isNull()) {
        // One column: words without definitions, taken only from a file named as a list.
        if (suffix == QStringLiteral("csv"))
            source.separator = u',';
        else if (suffix == QStringLiteral("tsv") || suffix == QStringLiteral("tab"))
            source.separator = u'\t';
        else
            failNotAList(fileName, QCoreApplication::translate("lexicard::ListImport", "no rows of a word and a definition were found "
                                                  "(comma- or tab-separated text, or a KVTML "
                                                  "vocabulary document)."));
    }
    // Csv stands for every separator other than tab, semicolon included.
    source.form = source.separator == u'\t' ? ImportForm::Tabbed : ImportForm::Csv;
    const QList<QStringList> firstRow = splitDelimited(lines.value(0), source.separator);
    // A hint for the caller: readImport goes by its own skipHeader argument. "Word;Meaning" sets
    // it, because the first field is compared in lower case.
    if (!firstRow.isEmpty() && !firstRow.front().isEmpty())
        source.headerLikely = columnNames().contains(firstRow.front().front().trimmed().toLower());
    return source;
}

// Hands each row to take, which returns false to stop the reading. The row is valid only during
// the call, because the same list is cleared and filled again, so take must copy what it keeps.
// Quotes count only at the start of a field: a,"say ""hi""" gives a and say "hi", while 5" nail
// keeps its quote as plain text.
void forEachDelimitedRow(QStringView text, QChar separator,
                         const std::function<bool(const QStringList &)> &take)
{
    QStringList row;
    QString field;
    bool quoted = false;     // inside a quoted field
    bool fieldStart = true;  // nothing of the current field read yet
    bool rowHasContent = false;
    bool goOn = true;
    const auto endField = [&] {
        row << field;
        field.clear();
        fieldStart = true;
    };
    const auto endRow = [&] {
        // A row ends with a field even when that field is empty, so "a," gives two fields.
        endField();
        goOn = take(row);
        row.clear();
        rowHasContent = false;
    };
    for (qsizetype i = 0; i < text.size() && goOn; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    // Text after the closing quote is still added to the same field, since
                    // fieldStart stays false until the next separator or line end: "ab"cd reads as
                    // abcd.
                    quoted = false;
                }
            } else {
                // Up to the next quote in one piece.
                qsizetype end = text.indexOf(u'"', i);
                if (end < 0)
                    end = text.size();
                field += text.mid(i, end - i);
                // One less than the position found, because the loop's own ++i then lands on the
                // quote.
                i = end - 1;
            }
            if (field.size() > MaxRawFieldChars)
                failLongField(MaxFieldChars);
            continue;
        }
        if (c == u'"' && fieldStart) {
            quoted = true;
            fieldStart = false;
            rowHasContent = true;
        } else if (c == separator) {
            // Sets content as well, so a row of separators alone, such as ",", is delivered as two
            // empty fields and not as a blank line.
            endField();
            rowHasContent = true;
        } else if (c == u'\r' || c == u'\n') {
            // CR LF is one line end; without the extra step each such line would be followed by a
            // blank row.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            if (!rowHasContent && row.isEmpty() && field.isEmpty()) {
                // A blank line: one shared empty row, nothing built (files of
                // millions of them).
                static const QStringList blank{QString()};
                goOn = take(blank);
                continue;
            }
            endRow();
        } else {
            // Plain text runs to the next separator or line end: taken in one piece.
            qsizetype end = i + 1;
            while (end < text.size()) {
                const QChar next = text.at(end);
                if (next == separator || next == u'\r' || next == u'\n')
                    break;
                ++end;
            }
            field += text.mid(i, end - i);
            if (field.size() > MaxRawFieldChars)
                failLongField(MaxFieldChars);
            i = end - 1;
            fieldStart = false;
            rowHasContent = true;
        }
    }
    // Delivers a last row without a line end. goOn is tested so that take is not called again
    // after it asked to stop.
    if (goOn && (rowHasContent || !field.isEmpty()))
        endRow();
}

// Keeps all rows in memory, blank lines included as a row of one empty string. For large texts
// forEachDelimitedRow avoids that cost.
QList<QStringList> splitDelimited(const QString &text, QChar separator)
{
    QList<QStringList> rows;
    forEachDelimitedRow(text, separator, [&](const QStringList &row) {
        rows << row;
        return true;
    });
    return rows;
}

// Drops tags, turns block tags and line breaks into single line ends, and decodes character
// references. It is a plain scan, not a parser: what it does not recognise as a reference stays in
// the text as written.
QString htmlToText(const QString &html)
{
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("ndash"), QStringLiteral("\u2013")},
        {QStringLiteral("mdash"), QStringLiteral("\u2014")},
        {QStringLiteral("hellip"), QStringLiteral("\u2026")}};
    static const QSet<QString> breaking{QStringLiteral("br"),  QStringLiteral("/div"),
                                        QStringLiteral("/p"),  QStringLiteral("/li"),
                                        QStringLiteral("div"), QStringLiteral("p")};
    QString out;
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (c == u'<') {
            const qsizetype end = html.indexOf(u'>', i);
            // A '<' without a later '>' is no tag. The rest is taken over as it stands, character
            // references included.
            if (end < 0) {
                out += html.mid(i);
                break;
            }
            QString tag = html.mid(i + 1, end - i - 1).trimmed().toLower();
            // Cuts off attributes, then a closing slash, so "<br>", "<br/>" and "<br />" all
            // become "br".
            tag = tag.section(u' ', 0, 0);
            if (tag.endsWith(u'/'))
                tag.chop(1);
            // No break at the very start nor after another one, so "</div><div>" gives one line
            // end, not two.
            if (breaking.contains(tag) && !out.isEmpty() && !out.endsWith(u'\n'))
                out += u'\n';
            i = end;
        } else if (c == u'&') {
            // Names are short: the ';' is looked for only that far, or a field of
            // ampersands would search to its end for each of them.
            const qsizetype semicolon = QStringView(html).mid(i, 12).indexOf(u';');
            const qsizetype end = semicolon < 0 ? -1 : i + semicolon;
            const QString name = end > i ? html.mid(i + 1, end - i - 1) : QString();
            QString decoded;
            if (name.startsWith(u'#') && name.size() > 1) {
                bool ok = false;
                // Both "&#39;" and "&#x27;" give code 39, an apostrophe.
                const uint code = name.at(1).toLower() == u'x' ? name.mid(2).toUInt(&ok, 16)
                                                               : name.mid(1).toUInt(&ok, 10);
                // Zero, surrogates and values above 0x10FFFF are not characters a text can carry;
                // decoded then stays null and the reference is left as written.
                if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
                    const char32_t cp = code;
                    decoded = QString::fromUcs4(&cp, 1);
                }
            } else {
                decoded = named.value(name);
            }
            // For an unknown name just the '&' is written and the scan goes on behind it, so "R&D"
            // survives. A decoded reference is skipped whole and not scanned again: "&amp;lt;"
            // gives "&lt;", not "<".
            if (decoded.isNull() || name.size() > 10) {
                out += c;
            } else {
                out += decoded;
                i = end;
            }
        } else {
            out += c;
        }
    }
    return out.trimmed();
}

// Expects a source filled in by detectImport. skipHeader has no effect on KVTML, which has no
// heading row.
ImportResult readImport(const ImportSource &source, bool skipHeader)
{
    if (source.form == ImportForm::Kvtml) {
        ImportResult result = readKvtml(source.text);
        if (result.entries.size() > MaxListEntries)
            fail(failure::Overflow,
                 QCoreApplication::translate("lexicard::ListImport", "The file holds more than %L1 entries, more than a word list "
                                "can hold. No entries were taken.")
                     .arg(MaxListEntries));
        return result;
    }

    // Columns the spaced-repetition export adds around the note's fields.
    QSet<int> skipped;
    qsizetype bodyStart = 0;
    if (source.form == ImportForm::Annotated) {
        // Read a second time for where the body starts and which columns to leave out. Without
        // bodyStart the settings lines would become entries.
        const Annotations notes = readAnnotations(source.text);
        bodyStart = notes.bodyStart;
        for (const QString &key :
             {QStringLiteral("notetype column"), QStringLiteral("deck column"),
              QStringLiteral("tags column"), QStringLiteral("guid column")}) {
            bool ok = false;
            const int column = notes.values.value(key).trimmed().toInt(&ok);
            // The file counts columns from 1 and the rows from 0. With "#guid column:1", index 0
            // is skipped and the word comes from the second column. A missing key does not convert
            // to a number and skips nothing.
            if (ok && column > 0)
                skipped.insert(column - 1);
        }
    }

    // Rows are taken as they are split: a file of millions of rows stops at the first
    // entry more than a list holds, before the rows take the memory.
    ImportResult result;
    bool first = true;
    forEachDelimitedRow(QStringView(source.text).mid(bodyStart), source.separator,
                        [&](const QStringList &row) {
        // The flag is cleared on the first call whatever skipHeader says, so at most one row is
        // passed over.
        if (std::exchange(first, false) && skipHeader) {
            result.headerSkipped = true;
            return true;
        }
        // Blank lines are counted here, before any list is built for them.
        if (row.size() == 1 && row.front().isEmpty()) {
            ++result.emptyRows;
            return true;
        }
        QStringList fields;
        for (qsizetype f = 0; f < row.size(); ++f) {
            if (!skipped.contains(int(f)))
                fields << row.at(f);
        }
        // value() gives an empty string for a column the row lacks. Columns after the second
        // remaining one are ignored.
        QString word = fields.value(0);
        QString definition = fields.value(1);
        if (source.html) {
            word = htmlToText(word);
            definition = htmlToText(definition);
        }
        // The order matters: HTML first, as references may decode to spaces, then trimming, so
        // that a guarding apostrophe stands at the very front when it is looked for. The length is
        // checked last, on the text an entry would hold.
        word = withoutFormulaGuard(trimField(word));
        definition = withoutFormulaGuard(trimField(definition));
        if (word.size() > MaxFieldChars || definition.size() > MaxFieldChars)
            failLongField(MaxFieldChars);
        if (word.isEmpty()) {
            if (definition.isEmpty())
                ++result.emptyRows;
            else
                ++result.rowsWithoutWord;
            return true;
        }
        if (definition.isEmpty())
            ++result.rowsWithoutDefinition;
        // Tested before adding: entry 32767 is accepted and the next one ends the import. Rows
        // without a word have returned earlier and do not count.
        if (result.entries.size() >= MaxListEntries)
            fail(failure::Overflow,
                 QCoreApplication::translate("lexicard::ListImport", "The file holds more than %L1 entries, more than a word list "
                                "can hold. No entries were taken.")
                     .arg(MaxListEntries));
        result.entries << ImportedEntry{word, definition};
        return true;
    });
    return result;
}

// Writes one row per entry, word then definition, each ended by CR LF. An empty definition leaves
// nothing after the separator.
QByteArray exportDelimited(const QList<ImportedEntry> &entries, QChar separator)
{
    // Quoted: any of the separators the reader guesses between (outside quotes only
    // the one separator is seen), and a leading '<' or '#', which would read back as
    // XML or a settings line.
    const auto field = [](QString text) {
        // A spreadsheet runs a cell that begins with one of these as a formula; a
        // leading apostrophe makes it text (and is taken off again on import). A plain
        // signed number stays a number.
        if (startsLikeFormula(text))
            text.prepend(u'\'');
        static const QString special = QStringLiteral("\t,;\"\r\n");
        const bool plain = std::none_of(text.begin(), text.end(),
                                        [](QChar c) { return special.contains(c); })
                           && !text.startsWith(u'<') && !text.startsWith(u'#');
        if (plain)
            return text;
        QString quoted = text;
        // Inner quotes are doubled before the outer ones are added, which is the form
        // forEachDelimitedRow undoes.
        quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return QStringLiteral("\"%1\"").arg(quoted);
    };
    QString out;
    for (const ImportedEntry &entry : entries)
        out += field(entry.word) + separator + field(entry.definition) + QStringLiteral("\r\n");
    // Spreadsheets take a CSV file for UTF-8 only with the byte-order mark.
    QByteArray bytes = separator == u',' ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    // Only comma-separated output gets the mark. Other output is recognised by decodeImportBytes
    // as valid UTF-8 without it.
    return bytes + out.toUtf8();
}

} // namespace lexicard
