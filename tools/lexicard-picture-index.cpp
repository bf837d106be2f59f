// lexicard-picture-index: makes the picture library at build time, from the emoji
// artwork and the Unicode emoji names. Writes OUT/color/CODE.svg, OUT/outline/CODE.svg
// (when the artwork has an outline set) and OUT/index/LOCALE.index, one line per picture
// in the artwork's order: "CODE<TAB>name<TAB>keyword|keyword|...", UTF-8, compressed
// with qCompress (the 146 languages take 41 MB as plain text, 7 MB so).
//
// Usage: lexicard-picture-index ARTWORK CLDR OUT
//   ARTWORK  the openmoji package folder (data/openmoji.json, color/svg, black/svg)
//   CLDR     the CLDR "common" folder (annotations/, annotationsDerived/)

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

struct Names
{
    QString name;
    QStringList keywords;
};

// An emoji as a key: the characters without the variation selector, which the names
// and the artwork write differently.
QString emojiKey(const QString &emoji)
{
    QString key = emoji;
    key.remove(QChar(0xFE0F));
    return key;
}

void fail(const QString &message)
{
    std::fprintf(stderr, "lexicard-picture-index: %s\n", qPrintable(message));
    std::exit(1);
}

// The names one annotations file gives, added to `names`.
void readAnnotations(const QString &path, QHash<QString, Names> &names)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return; // a locale without derived names
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"annotation")
            continue;
        const QString cp = xml.attributes().value(QStringLiteral("cp")).toString();
        const bool tts = xml.attributes().value(QStringLiteral("type")) == u"tts";
        const QString text = xml.readElementText().trimmed();
        // "↑↑↑" inherits the parent locale's text.
        if (cp.isEmpty() || text.isEmpty() || text == QStringLiteral("↑↑↑"))
            continue;
        Names &n = names[emojiKey(cp)];
        if (tts) {
            n.name = text;
        } else {
            n.keywords.clear();
            for (const QString &k : text.split(u'|')) {
                const QString keyword = k.trimmed();
                if (!keyword.isEmpty() && !n.keywords.contains(keyword))
                    n.keywords << keyword;
            }
        }
    }
    if (xml.hasError())
        fail(QStringLiteral("%1: %2").arg(path, xml.errorString()));
}

struct Picture
{
    QString code; // the artwork's file name: hex code points joined by '-'
    QString key;
};

QString oneLine(QString text)
{
    text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ').replace(u'|', u'/');
    return text;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        fail(QStringLiteral("cannot write %1").arg(path));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        fail(QStringLiteral("usage: lexicard-picture-index ARTWORK CLDR OUT"));
    const QDir artwork(args[1]);
    const QDir cldr(args[2]);
    const QDir out(args[3]);

    QFile catalogue(artwork.filePath(QStringLiteral("data/openmoji.json")));
    if (!catalogue.open(QIODevice::ReadOnly))
        fail(QStringLiteral("no artwork catalogue in %1").arg(artwork.path()));
    const QJsonArray entries = QJsonDocument::fromJson(catalogue.readAll()).array();
    QList<Picture> all;
    for (const QJsonValue &v : entries) {
        const QJsonObject o = v.toObject();
        // Skin-tone variants repeat their base picture; the artwork's own extras have no
        // names in any language but English.
        const QJsonValue tone = o.value(u"skintone"); // "" or the tone's number
        if (tone.isDouble() || !tone.toString().isEmpty() ||
            o.value(u"group").toString().startsWith(u"extras"))
            continue;
        all << Picture{o.value(u"hexcode").toString(), emojiKey(o.value(u"emoji").toString())};
    }
    if (all.isEmpty())
        fail(QStringLiteral("the artwork catalogue lists no pictures"));

    const QDir annotations(cldr.filePath(QStringLiteral("annotations")));
    QStringList locales;
    for (const QString &file : annotations.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        const QString locale = file.chopped(4);
        if (locale != QStringLiteral("root"))
            locales << locale;
    }
    if (!locales.contains(QStringLiteral("en")))
        fail(QStringLiteral("no English emoji names in %1").arg(annotations.path()));

    const auto namesOf = [&](const QString &locale) {
        QHash<QString, Names> names;
        readAnnotations(annotations.filePath(locale + QStringLiteral(".xml")), names);
        readAnnotations(cldr.filePath(QStringLiteral("annotationsDerived/%1.xml").arg(locale)), names);
        return names;
    };

    // A picture is in the library when it has an English name and its artwork exists.
    const QHash<QString, Names> english = namesOf(QStringLiteral("en"));
    const bool outline = artwork.exists(QStringLiteral("black/svg"));
    QList<Picture> library;
    for (const Picture &p : std::as_const(all)) {
        const QString svg = QStringLiteral("color/svg/%1.svg").arg(p.code);
        if (english.value(p.key).name.isEmpty() || !artwork.exists(svg))
            continue;
        library << p;
    }

    for (const QString &folder : {QStringLiteral("color"), QStringLiteral("outline"), QStringLiteral("index")})
        if (!out.mkpath(folder))
            fail(QStringLiteral("cannot make %1").arg(out.filePath(folder)));
    for (const Picture &p : std::as_const(library)) {
        const auto copy = [&](const QString &from, const QString &to) {
            if (!QFile::copy(artwork.filePath(from), out.filePath(to)))
                fail(QStringLiteral("cannot copy %1 to %2").arg(artwork.filePath(from), out.filePath(to)));
        };
        copy(QStringLiteral("color/svg/%1.svg").arg(p.code), QStringLiteral("color/%1.svg").arg(p.code));
        if (outline)
            copy(QStringLiteral("black/svg/%1.svg").arg(p.code),
                 QStringLiteral("outline/%1.svg").arg(p.code));
    }

    for (const QString &locale : std::as_const(locales)) {
        const QHash<QString, Names> names = namesOf(locale);
        QByteArray text;
        for (const Picture &p : std::as_const(library)) {
            const auto found = names.constFind(p.key);
            if (found == names.constEnd())
                continue;
            QStringList keywords;
            for (const QString &k : found->keywords)
                keywords << oneLine(k);
            text += (p.code + u'\t' + oneLine(found->name) + u'\t' + keywords.join(u'|') + u'\n')
                        .toUtf8();
        }
        if (!text.isEmpty())
            writeFile(out.filePath(QStringLiteral("index/%1.index").arg(locale)), qCompress(text, 9));
    }
    std::printf("lexicard-picture-index: %lld pictures, %lld languages\n",
                qlonglong(library.size()), qlonglong(locales.size()));
    return 0;
}
