/*
 * Scans raw markup once, without building elements, and stops at the first limit broken. Entity
 * declarations met on the way record how much text a reference may produce; later references, in
 * text or in attribute values, add to one total for the whole document. Comments, CDATA sections
 * and processing instructions are jumped over, so that markup-like text in them counts for
 * nothing.
 */
#include "core/MarkupLimits.h"

#include <QCoreApplication>
#include <QHash>

namespace lexicard {

namespace {

// The XML reader expands one entity reference into at most this many characters.
constexpr qsizetype XmlEntityExpansion = 4096;

QString atLine(QStringView text, qsizetype pos)
{
    return QCoreApplication::translate("lexicard::MarkupLimits", " (line %L1)")
        .arg(text.left(pos).count(u'\n') + 1);
}

} // namespace

std::optional<QString> markupProblem(QStringView text)
{
    const auto startsAt = [&](qsizetype at, QStringView what) {
        return text.mid(at, what.size()) == what;
    };
    // Gives the index of the last character of `end`, because the loop's own ++i then steps past
    // it: "-->" found at 10 gives 12, and the scan resumes at 13. Without a closing mark the
    // result is the text's size, which ends the loop.
    const auto skipTo = [&](qsizetype from, QStringView end) {
        const qsizetype found = text.indexOf(end, from);
        return found < 0 ? text.size() : found + end.size() - 1;
    };
    const auto isNameChar = [](QChar c) {
        return c.isLetterOrNumber() || c == u'_' || c == u':' || c == u'-' || c == u'.';
    };
    const auto nameAt = [&](qsizetype at) {
        qsizetype end = at;
        while (end < text.size() && end - at < 256 && isNameChar(text[end]))
            ++end;
        return text.mid(at, end - at);
    };
    // What one reference to each entity of the document's own declarations produces
    // at most: its value, or the reader's limit when that value refers on.
    QHash<QString, qsizetype> entityChars;
    std::optional<QString> problem;
    qsizetype fromEntities = 0;
    const auto reference = [&](qsizetype at) { // `at` is the '&'
        const QStringView name = nameAt(at + 1);
        // A character reference such as "&#65;" has no name here and is ignored; a name not
        // declared earlier, such as "amp", adds 0.
        if (name.isEmpty() || !startsAt(at + 1 + name.size(), u";"))
            return;
        // An entity whose value refers on counts 4096 each time: 244 references make 999,424 and
        // pass, the 245th makes 1,003,520 and is reported.
        fromEntities += entityChars.value(name.toString(), 0);
        // The tag loop below can go on to more references after the limit is broken; the test on
        // `problem` keeps the first line reported.
        if (fromEntities > MaxEntityChars && !problem)
            problem = QCoreApplication::translate("lexicard::MarkupLimits",
                                                  "more than %L1 characters from entities%2")
                          .arg(MaxEntityChars)
                          .arg(atLine(text, at));
    };
    for (qsizetype i = 0; i < text.size() && !problem; ++i) {
        if (text[i] == u'&') {
            reference(i);
            continue;
        }
        if (text[i] != u'<')
            continue;
        if (startsAt(i, u"<!--")) {
            i = skipTo(i + 4, u"-->");
            continue;
        }
        if (startsAt(i, u"<![CDATA[")) {
            i = skipTo(i + 9, u"]]>");
            continue;
        }
        if (startsAt(i, u"<?")) {
            i = skipTo(i + 2, u"?>");
            continue;
        }
        if (startsAt(i, u"<!ENTITY")) {
            qsizetype at = i + 8;
            while (at < text.size() && text[at].isSpace())
                ++at;
            if (at < text.size() && text[at] == u'%')
                continue; // a parameter entity: used only inside declarations
            const QStringView name = nameAt(at);
            at += name.size();
            while (at < text.size() && text[at].isSpace())
                ++at;
            if (name.isEmpty() || at >= text.size())
                continue;
            const QChar quote = text[at];
            if (quote != u'"' && quote != u'\'')
                continue; // an external entity: never read
            const qsizetype end = text.indexOf(quote, at + 1);
            if (end < 0)
                continue;
            const QStringView value = text.mid(at + 1, end - at - 1);
            entityChars.insert(name.toString(),
                               value.contains(u'&') || value.contains(u'%') || value.contains(u'<')
                                   ? XmlEntityExpansion
                                   : value.size());
            // Jumping to the closing quote keeps a '&' or '<' inside the value from being taken
            // for a reference or a tag.
            i = end;
            continue;
        }
        // Only the '<' is passed, not the whole declaration, so the entity declarations inside a
        // DOCTYPE's brackets are still reached.
        if (startsAt(i, u"<!"))
            continue;
        const qsizetype tagStart = i;
        int attributes = 0;
        char16_t quote = 0;
        for (++i; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            // Inside quotes '=' and '>' are plain text: a="x>y=z" is one attribute and does not
            // end the tag.
            if (quote) {
                if (c == quote)
                    quote = 0;
                else if (c == u'&')
                    reference(i);
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'=') {
                // Each '=' outside quotes stands for one attribute, so the 257th returns at once,
                // with the line where the tag began.
                if (++attributes > MaxAttributesPerElement) {
                    return QCoreApplication::translate("lexicard::MarkupLimits",
                                                       "an element with more than %L1 attributes%2")
                        .arg(MaxAttributesPerElement)
                        .arg(atLine(text, tagStart));
                }
            } else if (c == u'>') {
                break;
            }
        }
    }
    return problem;
}

} // namespace lexicard
