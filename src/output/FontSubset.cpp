/*
 * Cuts a font face down to the glyphs asked for. subsetFont has fontFileFromTables rebuild a font
 * file from the face's tables, gives it to HarfBuzz, then pairs each old glyph number with the one
 * the subset knows it by. In a CID-keyed CFF that number is not the new glyph id, so cffCids reads
 * it from the subset's own CFF table. When no subset can be made the result comes back with an
 * empty file and no error is raised.
 */
#include "output/FontSubset.h"

#include <hb-subset.h>
#include <hb.h>

#include <algorithm>
#include <memory>

namespace lexicard {

namespace {

// Big-endian, as font tables are. A position outside the table reads as 0, so a cut-off INDEX
// looks empty.
quint16 u16(const QByteArray &t, qsizetype at)
{
    return at >= 0 && at + 2 <= t.size() ? quint16((uchar(t[at]) << 8) | uchar(t[at + 1])) : 0;
}

// Writes the high byte first and keeps only the low 16 bits of v.
void append16(QByteArray &t, quint32 v)
{
    t.append(char(v >> 8)).append(char(v));
}

void append32(QByteArray &t, quint32 v)
{
    append16(t, v >> 16);
    append16(t, v & 0xFFFF);
}

// --- the charset of a CFF table: which CID each glyph of a CID-keyed font has ---

struct CffReader
{
    const QByteArray &data;

    // Reads `size` bytes, high byte first; bytes past the end count as 0. More than 4 would push
    // the first ones out of v.
    quint32 offset(qsizetype at, int size) const
    {
        quint32 v = 0;
        for (int k = 0; k < size; ++k)
            v = (v << 8) | (at + k < data.size() ? uchar(data[at + k]) : 0);
        return v;
    }
    // Where the INDEX at `at` ends, and its first entry.
    qsizetype skipIndex(qsizetype at, qsizetype *firstStart = nullptr,
                        qsizetype *firstEnd = nullptr) const
    {
        const quint16 count = u16(data, at);
        // An empty INDEX is its two count bytes alone. The outputs stay untouched, so the caller
        // must set them beforehand.
        if (count == 0)
            return at + 2;
        const int size = at + 2 < data.size() ? uchar(data[at + 2]) : 1;
        // The offsets count from 1, so the base is the byte before the data. With at = 0, two
        // entries and one-byte offsets, the offsets fill bytes 3 to 5, base is 5 and a first
        // offset of 1 points at byte 6.
        const qsizetype base = at + 3 + qsizetype(count + 1) * size - 1;
        if (firstStart) {
            *firstStart = base + offset(at + 3, size);
            *firstEnd = base + offset(at + 3 + size, size);
        }
        // There is one offset more than entries; the last marks the end of the data.
        return base + offset(at + 3 + qsizetype(count) * size, size);
    }
};

// CID of every glyph (index = glyph id), or empty for a name-keyed CFF (CID = glyph id).
std::vector<quint32> cffCids(const QByteArray &cff)
{
    const CffReader r{cff};
    if (cff.size() < 4)
        return {};
    // Byte 2 of the header holds the header's own size, which is where the first INDEX begins.
    qsizetype at = r.skipIndex(uchar(cff[2])); // the name INDEX
    qsizetype dict = 0, dictEnd = 0;
    r.skipIndex(at, &dict, &dictEnd); // the top DICT INDEX: its first DICT
    bool cidKeyed = false;
    qint64 charset = 0, charStrings = 0;
    std::vector<qint64> operands;
    // In a DICT the operands come before their operator, so numbers are gathered until an operator
    // uses them. An empty range leaves cidKeyed false and the result empty.
    for (qsizetype p = dict; p < dictEnd && p < cff.size();) {
        const int b0 = uchar(cff[p]);
        if (b0 <= 21) {
            int op = b0;
            ++p;
            // 12 announces a two-byte operator; adding 1200 keeps its second byte apart from the
            // one-byte operators.
            if (b0 == 12 && p < cff.size())
                op = 1200 + uchar(cff[p++]);
            if (op == 1230)
                cidKeyed = true;
            else if (op == 15 && !operands.empty())
                charset = operands.back();
            else if (op == 17 && !operands.empty())
                charStrings = operands.back();
            operands.clear();
        } else if (b0 == 28) {
            operands.push_back(qint16(u16(cff, p + 1)));
            p += 3;
        } else if (b0 == 29) {
            operands.push_back(qint32(r.offset(p + 1, 4)));
            p += 5;
        } else if (b0 == 30) { // a real number: nibbles up to an 0xF
            ++p;
            // The value is not needed, only its length; a 0 is stored to hold its place among the
            // operands.
            while (p < cff.size() && (uchar(cff[p]) & 0x0F) != 0x0F && (uchar(cff[p]) >> 4) != 0x0F)
                ++p;
            ++p;
            operands.push_back(0);
        } else if (b0 >= 32 && b0 <= 246) {
            // One byte covers -107 to 107: 32 gives -107, 139 gives 0.
            operands.push_back(b0 - 139);
            ++p;
        } else if (b0 >= 247 && b0 <= 250) {
            // Two bytes carry on from there: 247 and 0 give 108, 250 and 255 give 3 * 256 + 255 +
            // 108 = 1131. The next branch mirrors this below zero, from -108 to -1131.
            operands.push_back((b0 - 247) * 256 + uchar(cff[p + 1]) + 108);
            p += 2;
        } else if (b0 >= 251 && b0 <= 254) {
            operands.push_back(-(b0 - 251) * 256 - uchar(cff[p + 1]) - 108);
            p += 2;
        } else {
            ++p;
        }
    }
    // Charset values 0 to 2 name predefined charsets and are no offsets, so there is no table to
    // read.
    if (!cidKeyed || charset <= 2 || charStrings <= 0)
        return {};
    // The CharStrings INDEX has one entry for each glyph, so its count is the number of glyphs.
    const quint16 glyphs = u16(cff, charStrings);
    std::vector<quint32> cids(glyphs, 0);
    const int format = charset < cff.size() ? uchar(cff[charset]) : -1;
    qsizetype p = charset + 1;
    // Glyph 0 is not listed in the charset and keeps CID 0. If the table ends early, the remaining
    // glyphs keep 0 too.
    for (quint32 g = 1; g < glyphs && p < cff.size();) {
        if (format == 0) {
            cids[g++] = u16(cff, p);
            p += 2;
        } else if (format == 1 || format == 2) {
            // A range is a first CID and the number of CIDs that follow it: 10 with 2 left gives
            // 10, 11 and 12. The two formats differ only in the width of that second number.
            const quint32 first = u16(cff, p);
            const quint32 left = format == 1 ? uchar(cff[p + 2]) : u16(cff, p + 2);
            p += format == 1 ? 3 : 4;
            for (quint32 k = 0; k <= left && g < glyphs; ++k)
                cids[g++] = first + k;
        } else {
            return {};
        }
    }
    return cids;
}

struct HbDelete
{
    void operator()(hb_blob_t *b) const { hb_blob_destroy(b); }
    void operator()(hb_face_t *f) const { hb_face_destroy(f); }
    void operator()(hb_subset_input_t *i) const { hb_subset_input_destroy(i); }
    void operator()(hb_subset_plan_t *p) const { hb_subset_plan_destroy(p); }
};
template <typename T>
using HbPtr = std::unique_ptr<T, HbDelete>;

// The caller may pass a temporary, as subsetFont does; without the copy the blob would point at
// freed memory in the next statement. HarfBuzz runs the lambda when the blob is released.
hb_blob_t *blobOf(const QByteArray &bytes)
{
    // The blob keeps its own copy of the bytes' handle.
    auto *copy = new QByteArray(bytes);
    return hb_blob_create(copy->constData(), unsigned(copy->size()), HB_MEMORY_MODE_READONLY, copy,
                          [](void *p) { delete static_cast<QByteArray *>(p); });
}

} // namespace

QByteArray fontFileFromTables(const QRawFont &face, bool withLayout)
{
    static constexpr const char *Printing[] = {"CFF ", "OS/2", "cvt ", "fpgm", "glyf", "head",
                                               "hhea", "hmtx", "loca", "maxp", "name", "post",
                                               "prep", "vhea", "vmtx"};
    static constexpr const char *Layout[] = {"GDEF", "GPOS", "GSUB", "cmap", "kern"};
    struct Table
    {
        QByteArray tag, data;
    };
    std::vector<Table> tables;
    for (const char *tag : Printing)
        tables.push_back({QByteArray(tag), face.fontTable(tag)});
    if (withLayout)
        for (const char *tag : Layout)
            tables.push_back({QByteArray(tag), face.fontTable(tag)});
    // A table the face lacks comes back empty; it must go before the count and the offsets are
    // worked out.
    std::erase_if(tables, [](const Table &t) { return t.data.isEmpty(); });
    // Sorted by tag, as the table directory wants them.
    std::sort(tables.begin(), tables.end(),
              [](const Table &a, const Table &b) { return a.tag < b.tag; });
    const quint32 count = quint32(tables.size());
    quint32 power = 1, log = 0;
    // Finds the largest power of two not above count, for the directory's search fields: 13 tables
    // give power 8 and log 3, written as 128, 3 and 208 - 128 = 80.
    while (power * 2 <= count) {
        power *= 2;
        ++log;
    }
    QByteArray file;
    // The signature tells the outlines apart: the second value spells "OTTO", for CFF.
    append32(file, tables.empty() || face.fontTable("CFF ").isEmpty() ? 0x00010000u : 0x4F54544Fu);
    append16(file, count);
    append16(file, power * 16);
    append16(file, log);
    append16(file, count * 16 - power * 16);
    // The data begins after a 12-byte header and 16 bytes for each table: 172 for 10 tables.
    quint32 offset = 12 + 16 * count;
    for (const Table &t : tables) {
        file.append(t.tag);
        append32(file, 0); // checksums: nothing that reads this file checks them
        append32(file, offset);
        append32(file, quint32(t.data.size()));
        // Rounds up to a multiple of four, 10 to 12, and must agree with the padding below, or the
        // offsets after it would be wrong.
        offset += quint32((t.data.size() + 3) & ~qsizetype(3));
    }
    for (const Table &t : tables) {
        file += t.data;
        while (file.size() % 4)
            file += '\0';
    }
    return file;
}

FontSubset subsetFont(const QRawFont &face, const std::vector<std::uint32_t> &glyphs)
{
    FontSubset result;
    result.cff = !face.fontTable("CFF ").isEmpty();
    if (!result.cff && face.fontTable("glyf").isEmpty())
        return result;
    HbPtr<hb_blob_t> blob(blobOf(fontFileFromTables(face, false)));
    HbPtr<hb_face_t> source(hb_face_create(blob.get(), 0));
    HbPtr<hb_subset_input_t> input(hb_subset_input_create_or_fail());
    if (!input)
        return result;
    // The set belongs to the input, so it is filled here but not released.
    hb_set_t *wanted = hb_subset_input_glyph_set(input.get());
    for (const std::uint32_t g : glyphs)
        hb_set_add(wanted, g);
    // No flag asks to keep the glyph ids, so they are renumbered and the mapping below is needed.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING);
    // The plan is made as a step of its own because it holds the old-to-new glyph map, read after
    // the subset is made.
    HbPtr<hb_subset_plan_t> plan(hb_subset_plan_create_or_fail(source.get(), input.get()));
    if (!plan)
        return result;
    HbPtr<hb_face_t> subset(hb_subset_plan_execute_or_fail(plan.get()));
    if (!subset)
        return result;
    HbPtr<hb_blob_t> bytes(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char *data = hb_blob_get_data(bytes.get(), &length);
    // A deep copy: `data` is valid only while the blob lives.
    result.file = QByteArray(data, qsizetype(length));

    std::vector<quint32> cids;
    if (result.cff) {
        HbPtr<hb_blob_t> cff(hb_face_reference_table(subset.get(), HB_TAG('C', 'F', 'F', ' ')));
        unsigned cffLength = 0;
        const char *cffData = hb_blob_get_data(cff.get(), &cffLength);
        const QByteArray table(cffData, qsizetype(cffLength));
        cids = cffCids(table);
        if (!cids.empty())
            result.cidKeyedCff = table;
    }
    const hb_map_t *oldToNew = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    for (const std::uint32_t g : glyphs) {
        const hb_codepoint_t newGlyph = hb_map_get(oldToNew, g);
        // A glyph missing from the subset gets no pair, so cids can be shorter than `glyphs`.
        if (newGlyph == HB_MAP_VALUE_INVALID)
            continue;
        // If old glyph 500 became 3 and cids[3] is 812, the pair is (500, 812). With cids empty it
        // is (500, 3).
        result.cids.emplace_back(g, newGlyph < cids.size() ? cids[newGlyph] : newGlyph);
    }
    return result;
}

} // namespace lexicard
