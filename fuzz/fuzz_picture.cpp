// Picture bytes of every kind the program reads; the first byte picks the file's
// suffix, so content and suffix disagree as often as they agree.
#include "FuzzSupport.h"

#include "core/Failure.h"
#include "pictures/Pictures.h"

#include <QImage>
#include <QPainter>

#include <iterator>

using namespace lexicard;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const char *const suffixes[] = {"bmp", "dib", "ico", "cur", "wmf",  "png",
                                           "jpg", "gif", "svg", "",    "jpeg", "svgz"};
    if (size < 1)
        return 0;
    const QString suffix = QString::fromLatin1(suffixes[data[0] % std::size(suffixes)]);
    try {
        const PicturePtr picture =
            pictureFromBytes(fuzz::bytesOf(data + 1, size - 1), suffix, QStringLiteral("fuzz"));
        const QSize natural = picture->naturalSizeTwips();
        if (natural.width() <= 0 || natural.height() <= 0)
            fuzz::broken("a picture without a size");
        QImage page(64, 64, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&page);
        picture->draw(painter, QRectF(4, 4, 56, 56));
    } catch (const Failure &) {
    }
    return 0;
}
