#pragma once

#include <QByteArray>
#include <QRawFont>

#include <cstdint>
#include <vector>

namespace lexicard {

// A face cut down to the glyphs a document uses, by HarfBuzz's subsetter: glyphs
// renumbered, hinting dropped, PostScript (CFF) outlines kept as they are.
struct FontSubset
{
    QByteArray file; // an OpenType file (TrueType or CFF outlines)
    bool cff = false;
    // A CID-keyed CFF: its bare CFF table, which readers map CIDs through (wrapped in
    // OpenType, some take the CIDs for glyph ids).
    QByteArray cidKeyedCff;
    // For each glyph asked for (the face's own numbering), the number the PDF's
    // CIDFont knows it by: its new glyph id, or its CID in a CID-keyed CFF.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> cids;
};

// Empty `file` when the face has no outlines HarfBuzz can subset (Type 1, bitmaps).
FontSubset subsetFont(const QRawFont &face, const std::vector<std::uint32_t> &glyphs);

// The face's tables as one OpenType file in memory: only the tables printing needs
// (outlines, metrics, names), none of the layout tables.
QByteArray fontFileFromTables(const QRawFont &face, bool withLayout);

} // namespace lexicard
