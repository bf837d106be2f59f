#pragma once

#include "core/SettingsRegistry.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QWidget>

#include <span>

namespace lexicard {

// The controls a settings table names, found among a window's children by object name:
// a check box, option button or checkable menu entry for a flag, a text box for a text.
// A field whose control the window lacks is left alone.

// GCC follows the text branch into a table that has no text fields (its member pointer
// is null there, so the branch is never taken) and warns of an access out of bounds.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif

// Shows `values` in the window's controls.
template <typename Values>
void showFields(QWidget *window, std::span<const settings::Field<Values>> fields,
                const Values &values)
{
    for (const settings::Field<Values> &f : fields) {
        if (!f.control)
            continue;
        const QString name = QString::fromLatin1(f.control);
        if (f.text) {
            if (auto *box = window->findChild<QLineEdit *>(name))
                box->setText(values.*(f.text));
        } else if (auto *button = window->findChild<QAbstractButton *>(name)) {
            // The selected option of a group cannot be cleared; its partner's true
            // value selects the partner instead.
            button->setChecked(values.*(f.flag));
        } else if (auto *action = window->findChild<QAction *>(name)) {
            action->setChecked(values.*(f.flag));
        }
    }
}

// The values the window's controls show, over `values` for fields without a control.
template <typename Values>
Values shownFields(const QWidget *window, std::span<const settings::Field<Values>> fields,
                   Values values = {})
{
    for (const settings::Field<Values> &f : fields) {
        if (!f.control)
            continue;
        const QString name = QString::fromLatin1(f.control);
        if (f.text) {
            if (const auto *box = window->findChild<QLineEdit *>(name))
                values.*(f.text) = box->text();
        } else if (const auto *button = window->findChild<QAbstractButton *>(name)) {
            values.*(f.flag) = button->isChecked();
        } else if (const auto *action = window->findChild<QAction *>(name)) {
            values.*(f.flag) = action->isChecked();
        }
    }
    return values;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

} // namespace lexicard
