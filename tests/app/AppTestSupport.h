#pragma once

// Helpers for driving the application's windows offscreen.

#include "support/TestFiles.h"
#include "support/TestList.h"
#include "app/Welcome.h"
#include "lists/ListDocument.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

namespace lexicard::test {

// Acts on the next modal welcome dialog from inside its own event loop, which a
// test function cannot reach while the dialog's exec() runs.
class WhenWelcomeShows : public QObject
{
public:
    explicit WhenWelcomeShows(std::function<void(Welcome *)> act) : m_act(std::move(act))
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (auto *w = qobject_cast<Welcome *>(QApplication::activeModalWidget())) {
                m_poll.stop();
                seen = true;
                m_act(w);
            }
        });
        m_poll.start();
    }
    bool seen = false;

private:
    std::function<void(Welcome *)> m_act;
    QTimer m_poll;
};

// Chooses option `number` of the welcome dialog and presses OK.
inline std::function<void(Welcome *)> chooseWelcomeOption(int number)
{
    return [number](Welcome *w) {
        w->option(number)->setChecked(true);
        w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    };
}

} // namespace lexicard::test
