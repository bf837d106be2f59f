#include "app/Welcome.h"

#include "widgets/Centre.h"
#include "core/Failure.h"
#include "core/ListFileDialog.h"
#include "core/ProgramDir.h"
#include "lists/ListDocument.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lexicard {

Welcome::Welcome(ListDocument &list, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_list(list)
{
    setObjectName(QStringLiteral("Welcome"));
    setWindowTitle(QStringLiteral("Welcome to Lexicard"));
    setFont(QFont(QStringLiteral("Arial"), 9));

    auto *text = new QLabel(QStringLiteral("Welcome to Lexicard. Before starting, you must open a "
                                           "data file. Select an option below."));
    text->setWordWrap(true);
    text->setMinimumWidth(330);

    const char *captions[4] = {
        "Open the sample word list, WORDS.DAT",
        "Select a data file to open",
        "Create a new word list",
        "Create a new picture list",
    };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);
    layout->addWidget(text);
    layout->addSpacing(4);
    for (int i = 0; i < 4; ++i) {
        m_options[i] = new QRadioButton(QString::fromLatin1(captions[i]));
        m_options[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        layout->addWidget(m_options[i]);
    }
    m_options[0]->setChecked(true);

    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    ok->setMinimumWidth(90);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &Welcome::openChosen);
}

QRadioButton *Welcome::option(int number) const
{
    return m_options[number - 1];
}

void Welcome::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}

void Welcome::openChosen()
{
    // Hiding first ends a modal showing; the list is opened before the caller goes on.
    hide();
    setResult(QDialog::Accepted);
    try {
        if (m_options[0]->isChecked()) {
            m_list.setPath(QDir(programDirectory()).filePath(QStringLiteral("words.dat")));
            m_list.load();
        } else if (m_options[1]->isChecked()) {
            const QString chosen = chooseListFile();
            m_list.setPath(chosen);
            if (!chosen.isEmpty())
                m_list.load();
        } else if (m_options[2]->isChecked()) {
            emit newWordListRequested();
        } else if (m_options[3]->isChecked()) {
            emit newPictureListChosen();
        }
    } catch (const Failure &) {
        // Cancelled or failed: nothing is opened and nothing is said.
    }
}

} // namespace lexicard
