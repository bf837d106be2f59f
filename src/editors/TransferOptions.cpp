/*
 * Loads and saves the two save-order marks by walking one table that ties each key to its default
 * and its struct member, so a new mark needs only its field and a table row.
 */
#include "editors/TransferOptions.h"

#include "core/SettingsStore.h"

namespace lexicard::transferoptions {

const QString &section()
{
    static const QString name = QStringLiteral("TransferOptions");
    return name;
}

const QList<Setting> &settings()
{
    static const QList<Setting> table = {
        {QStringLiteral("SaveAlphaMenu"), true, &SaveOrderMarks::saveAlpha},
        {QStringLiteral("SaveEntryMenu"), false, &SaveOrderMarks::saveEntry},
    };
    return table;
}

SaveOrderMarks read()
{
    SaveOrderMarks marks;
    for (const Setting &s : settings()) {
        const QString text = settings::read(settings::WordListApp, section(), s.key,
                                            settings::booleanText(s.defaultValue));
        marks.*s.field = settings::parseBoolean(text).value_or(s.defaultValue);
    }
    return marks;
}

bool write(const SaveOrderMarks &marks)
{
    bool written = true;
    for (const Setting &s : settings()) {
        // The store is written before `written` is looked at, so a failure on the first key does
        // not stop the second from being stored.
        written = settings::write(settings::WordListApp, section(), s.key,
                                  settings::booleanText(marks.*s.field)) &&
                  written;
    }
    return written;
}

} // namespace lexicard::transferoptions
