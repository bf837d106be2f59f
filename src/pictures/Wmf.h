#pragma once

#include <QByteArray>
#include <QSize>

namespace lexicard::wmf {

// A Windows metafile turned into an SVG drawing.
struct Drawing
{
    QByteArray svg;
    QSize naturalTwips; // placeable: its header box; otherwise the drawing's extent
};

// Whether the bytes start like a metafile (placeable or standard header).
bool looksLikeMetafile(const QByteArray &bytes);

// Checks the header and the record framing first, so that the metafile library only
// ever sees well-formed input, then converts. Fails with "Invalid picture" otherwise.
Drawing toSvg(const QByteArray &bytes);

} // namespace lexicard::wmf
