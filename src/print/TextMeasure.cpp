#include "print/TextMeasure.h"

#include <QChar>
#include <QString>

#include <cmath>
#include <limits>

namespace lexicard {

namespace {
constexpr double Unmeasured = std::numeric_limits<double>::quiet_NaN();
constexpr int LatinCount = 256;
} // namespace

TextMeasure::TextMeasure(const QFontMetricsF &metrics) : m_metrics(metrics) {}

TextMeasure::~TextMeasure() = default;

bool TextMeasure::pairwise(char16_t c)
{
    if (c < 0x20)
        return false; // tabs and controls are laid out specially
    if (c < 0x7F)
        return true;
    const QChar ch(c);
    if (ch.isSurrogate() || ch.isMark() || ch.category() == QChar::Other_Format ||
        ch.category() == QChar::Other_Control)
        return false;
    switch (ch.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        // Letters that mirror or join by direction go whole.
        return ch.direction() == QChar::DirL || ch.direction() == QChar::DirWS ||
               ch.direction() == QChar::DirON || ch.direction() == QChar::DirEN ||
               ch.direction() == QChar::DirES || ch.direction() == QChar::DirET ||
               ch.direction() == QChar::DirCS;
    default:
        return false;
    }
}

bool TextMeasure::pairwise(QStringView text)
{
    for (const QChar c : text)
        if (!pairwise(c.unicode()))
            return false;
    return true;
}

double TextMeasure::shapedWidth(QStringView text) const
{
    return m_metrics.horizontalAdvance(text.toString());
}

double TextMeasure::advance(char16_t c) const
{
    if (c < LatinCount) {
        if (m_latinAdvance.empty())
            m_latinAdvance.assign(LatinCount, Unmeasured);
        double &slot = m_latinAdvance[c];
        if (std::isnan(slot))
            slot = m_metrics.horizontalAdvance(QString(QChar(c)));
        return slot;
    }
    auto it = m_advance.constFind(c);
    if (it == m_advance.constEnd())
        it = m_advance.insert(c, m_metrics.horizontalAdvance(QString(QChar(c))));
    return *it;
}

double TextMeasure::kerning(char16_t a, char16_t b) const
{
    const auto measure = [&] {
        const QChar pair[2] = {QChar(a), QChar(b)};
        return m_metrics.horizontalAdvance(QString(pair, 2)) - advance(a) - advance(b);
    };
    if (a < LatinCount && b < LatinCount) {
        if (m_latinKerning.empty())
            m_latinKerning.assign(LatinCount * LatinCount, Unmeasured);
        double &slot = m_latinKerning[std::size_t(a) * LatinCount + b];
        if (std::isnan(slot))
            slot = measure();
        return slot;
    }
    const quint32 key = (quint32(a) << 16) | b;
    auto it = m_kerning.constFind(key);
    if (it == m_kerning.constEnd())
        it = m_kerning.insert(key, measure());
    return *it;
}

double TextMeasure::width(QStringView text) const
{
    if (!pairwise(text))
        return shapedWidth(text);
    double total = 0;
    char16_t previous = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        total += advance(c);
        if (i > 0)
            total += kerning(previous, c);
        previous = c;
    }
    return total;
}

} // namespace lexicard
