#pragma once

#include "cards/CardSet.h"
#include "core/ErrorReporter.h"
#include "lists/ListDocument.h"
#include "print/DocumentBuilder.h"

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <initializer_list>

namespace lexicard::test {

// Entries "word1" / "definition1", ... in list order.
inline QList<ListEntry> numberedEntries(int count)
{
    QList<ListEntry> entries;
    for (int i = 1; i <= count; ++i)
        entries.append(
            ListEntry{QStringLiteral("word%1").arg(i), QStringLiteral("definition%1").arg(i), 0});
    return entries;
}

// A flash set as Create Set lays it out: fronts row by row, each back row mirrored.
inline CardSet flashSet(const QList<ListEntry> &entries, int cols)
{
    const int rows = int(std::nearbyint(double(entries.size()) / cols + 1));
    CardSet set;
    set.FrontGrid = TextGrid(rows, cols);
    set.BackGrid = TextGrid(rows, cols);
    for (int i = 0; i < entries.size(); ++i) {
        set.FrontGrid.at(i / cols, i % cols) = entries[i].word;
        set.BackGrid.at(i / cols, cols - 1 - i % cols) = entries[i].definition;
    }
    return set;
}

inline BuildInput inputFor(const QList<ListEntry> &entries, short kind = WordListKind)
{
    BuildInput input;
    input.entries = entries;
    input.entryCount = int(entries.size());
    input.listKind = kind;
    input.pageSizeTwips = QSize(12240, 15840);
    input.failures = reportToPerson();
    return input;
}

// A small placeable metafile: a box of width × height units at `inch` units per
// inch, holding one filled red rectangle (over the whole box unless given) and,
// when given, a line of text in Arial.
inline QByteArray placeableWmf(int width, int height, int inch, int rectRight = -1,
                               int rectBottom = -1, const QByteArray &text = {})
{
    if (rectRight < 0)
        rectRight = width;
    if (rectBottom < 0)
        rectBottom = height;
    QByteArray out;
    const auto u16 = [&](int v) {
        char b[2];
        qToLittleEndian<quint16>(quint16(v), b);
        out.append(b, 2);
    };
    const auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian<quint32>(v, b);
        out.append(b, 4);
    };
    const auto record = [&](int function, std::initializer_list<int> params) {
        u32(quint32(3 + params.size()));
        u16(function);
        for (int p : params)
            u16(p);
    };
    u32(0x9AC6CDD7);
    u16(0);
    u16(0), u16(0), u16(width), u16(height);
    u16(inch);
    u32(0);
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= qFromLittleEndian<quint16>(out.constData() + i);
    u16(checksum);
    const qsizetype standard = out.size();
    u16(1), u16(9), u16(0x0300), u32(0), u16(text.isEmpty() ? 1 : 2), u32(16), u16(0);
    record(0x020B, {0, 0});                        // window origin
    record(0x020C, {height, width});               // window extent
    record(0x02FC, {0, 0x00FF, 0x0000, 0});        // solid red brush
    record(0x012D, {0});                           // select it
    record(0x041B, {rectBottom, rectRight, 0, 0}); // the rectangle
    if (!text.isEmpty()) {
        // Font: height, width, escapement, orientation, weight, five flag bytes
        // in three words and a half, then the face name.
        u32(3 + 9 + 4), u16(0x02FB);
        u16(-height / 4), u16(0), u16(0), u16(0), u16(400), u16(0), u16(0), u16(0), u16(0);
        out.append("Arial\0\0\0", 8);
        record(0x012D, {1});
        const QByteArray padded = text.size() % 2 ? text + '\0' : text;
        u32(quint32(3 + 1 + padded.size() / 2 + 2)), u16(0x0521), u16(int(text.size()));
        out.append(padded);
        u16(height / 2), u16(0); // y, x
    }
    record(0x0000, {}); // end of file
    qToLittleEndian<quint32>(quint32((out.size() - standard) / 2), out.data() + standard + 6);
    return out;
}

} // namespace lexicard::test
