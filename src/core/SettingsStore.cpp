#include "core/SettingsStore.h"

#include <QDir>
#include <cmath>
#include <QHash>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace lexicard::settings {

namespace {

QString g_dir;
QString g_lexicardFile;
// One open QSettings per application file: opening an INI file parses it, so keep it.
QHash<QString, std::shared_ptr<QSettings>> g_open;

QString fileFor(const QString &app)
{
    if (app == Lexicard && !g_lexicardFile.isEmpty())
        return g_lexicardFile;
    return QDir(storeDirectory()).filePath(app + QStringLiteral(".ini"));
}

QSettings &storeFor(const QString &app)
{
    const QString file = fileFor(app);
    auto &slot = g_open[file];
    if (!slot)
        slot = std::make_shared<QSettings>(file, QSettings::IniFormat);
    return *slot;
}

QString keyPath(const QString &section, const QString &key)
{
    // QSettings treats "/" as a group separator and gives "General" a special
    // meaning; section and key names of this program have neither.
    return section + QLatin1Char('/') + key;
}

} // namespace

QString storeDirectory()
{
    if (!g_dir.isEmpty())
        return g_dir;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Lexicard"));
}

void setStoreDirectory(const QString &dir)
{
    g_dir = dir;
    g_open.clear();
}

void setLexicardFile(const QString &iniFile)
{
    g_lexicardFile = iniFile;
    g_open.clear();
}

QString read(const QString &app, const QString &section, const QString &key,
             const QString &defaultValue)
{
    const QVariant v = storeFor(app).value(keyPath(section, key));
    if (!v.isValid())
        return defaultValue;
    // A value with commas reads back as a list; the store holds texts only.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

bool write(const QString &app, const QString &section, const QString &key, const QString &value)
{
    QSettings &s = storeFor(app);
    s.setValue(keyPath(section, key), value);
    s.sync();
    return s.status() == QSettings::NoError;
}

QString booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> parseBoolean(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto n = parseSingle(t))
        return *n != 0.0f;
    return std::nullopt;
}

std::optional<short> parseShort(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < -32768 || v > 32767)
        return std::nullopt;
    return short(v);
}

std::optional<float> parseSingle(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    float v = t.toFloat(&ok); // C locale: "10.5"
    if (!ok)
        v = QLocale().toFloat(t, &ok); // the user's own separator: "10,5"
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace lexicard::settings
