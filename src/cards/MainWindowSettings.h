#pragma once

#include <QList>
#include <QString>

namespace lexicard::mainwindow {

// How a stored value is written and read back.
enum class Form {
    Text,       // a text box's text, unchanged
    CheckState, // a check box's state: "0", "1" (or "2" greyed)
    Boolean,    // an option button: "True" / "False"
    FontName,   // the title box's font, read only: the font dialog writes it
    FontSize,
    FontBold,
    FontItalic,
};

// One stored option of the main window. `control` is the object name of the
// control that shows it; `defaultText` is both the design value and the default
// used when the store has no value.
struct Setting
{
    QString section;
    QString key;
    QString control;
    Form form;
    QString defaultText;

    // The title font is only read here; everything else is written back at exit.
    bool written() const
    {
        return form == Form::Text || form == Form::CheckState || form == Form::Boolean;
    }
};

// Every stored option, in the order GetLexicardSettings reads them and
// SaveLexicardSettings writes them.
const QList<Setting> &storedOptions();

// The setting shown by `control`; nullptr when the control is not stored.
const Setting *settingFor(const QString &control);

// The seven number boxes; each falls back to its default when given a bad value.
const QStringList &numberBoxes();

// The error-log switch.
bool readLogOn();
bool writeLogOn(bool on);

} // namespace lexicard::mainwindow
