#include "core/SettingsStore.h"

#include <QCoreApplication>

#include "core/FileAccess.h"
#include "core/UserInterface.h"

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
// A file found unusable stays null here, so the person is told once.
QHash<QString, std::shared_ptr<QSettings>> g_open;

QString fileFor(const QString &app)
{
    if (app == Lexicard && !g_lexicardFile.isEmpty())
        return g_lexicardFile;
    return QDir(storeDirectory()).filePath(app + QStringLiteral(".ini"));
}

// The open store of `app`, or null when its file is unusable. QSettings would open a
// pipe and wait, or read a file of any size whole, so the file is checked first.
QSettings *storeFor(const QString &app)
{
    const QString file = fileFor(app);
    const auto it = g_open.constFind(file);
    if (it != g_open.constEnd())
        return it->get();
    if (const QString problem = unusableSettingsFile(file); !problem.isEmpty()) {
        g_open.insert(file, nullptr);
        ui().message(
            QCoreApplication::translate("lexicard::SettingsStore",
                                        "The settings file \"%1\" cannot be used (%2). The "
                                        "program goes on with its default settings and does "
                                        "not change the file.")
                .arg(QDir::toNativeSeparators(file), problem));
        return nullptr;
    }
    auto store = std::make_shared<QSettings>(file, QSettings::IniFormat);
    g_open.insert(file, store);
    return store.get();
}

QString keyPath(const QString &section, const QString &key)
{
    // QSettings treats "/" as a group separator and gives "General" a special
    // meaning; section and key names of this program have neither.
    return section + QLatin1Char('/') + key;
}

} // namespace

QString unusableSettingsFile(const QString &path)
{
    const auto problem = regularFileProblem(path, MaxSettingsFileBytes);
    if (!problem || problem->kind == FileProblem::Missing)
        return {};
    if (problem->kind == FileProblem::TooLarge)
        return QCoreApplication::translate("lexicard::SettingsStore", "it is larger than 64 MB");
    return problem->reason;
}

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
    QSettings *store = storeFor(app);
    if (!store)
        return defaultValue;
    const QVariant v = store->value(keyPath(section, key));
    if (!v.isValid())
        return defaultValue;
    // A value with commas reads back as a list; the store holds texts only.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

bool write(const QString &app, const QString &section, const QString &key, const QString &value)
{
    QSettings *s = storeFor(app);
    if (!s)
        return false;
    s->setValue(keyPath(section, key), value);
    s->sync();
    return s->status() == QSettings::NoError;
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
