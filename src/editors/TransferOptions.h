#pragma once

#include <QList>
#include <QString>

// The save order of the word transfer, kept in "NorvaleWdLst" / "TransferOptions".
namespace lexicard::transferoptions {

// The two check marks of the order menu.
struct SaveOrderMarks
{
    bool saveAlpha = true;  // "Save In Alphabetical Order"
    bool saveEntry = false; // "Save In Entry Order"
};

struct Setting
{
    QString key;
    bool defaultValue;
    bool SaveOrderMarks::*field;
};

const QString &section();
// Every key of the section with its default and the mark it fills.
const QList<Setting> &settings();

// The stored marks; a key that is absent or not a Boolean text gives its default.
SaveOrderMarks read();
// Stores both marks as "True" or "False"; false when the store could not be written.
bool write(const SaveOrderMarks &marks);

} // namespace lexicard::transferoptions
