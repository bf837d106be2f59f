/*
 * Offers six ways to get a list and carries out the one chosen. The constructor lays out the radio
 * buttons, the last two with a box beside them, and the recent lists are read again at each
 * showing. OK runs openChosen(), which loads a file into the shared list itself but passes new
 * lists and starter lists on as signals. The position of a button in m_options is what ties the
 * layout, option() and openChosen() together.
 */
#include "app/Welcome.h"

#include "widgets/Centre.h"
#include "core/Failure.h"
#include "widgets/ListFileDialog.h"
#include "core/ProgramDir.h"
#include "editors/StarterLists.h"
#include "editors/ui/UnsavedList.h"
#include "lists/ListDocument.h"
#include "lists/RecentLists.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lexicard {

// CustomizeWindowHint switches off the default window decorations, leaving the title and the close
// button named here.
Welcome::Welcome(ListDocument &list, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_list(list)
{
    setObjectName(QStringLiteral("Welcome"));
    setWindowTitle(tr("Welcome to Lexicard"));
    setFont(QFont(QStringLiteral("Arial"), 9));

    auto *text = new QLabel(tr("Welcome to Lexicard. Before starting, you must open a "
                               "data file. Select an option below."));
    text->setWordWrap(true);
    text->setMinimumWidth(330);

    const QString captions[4] = {
        tr("Open the sample word list, WORDS.DAT"),
        tr("Select a data file to open"),
        tr("Create a new word list"),
        tr("Create a new picture list"),
    };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);
    layout->addWidget(text);
    layout->addSpacing(4);
    for (int i = 0; i < 4; ++i) {
        m_options[i] = new QRadioButton(captions[i]);
        m_options[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        layout->addWidget(m_options[i]);
    }
    // A list opened before, or a ready-made one, chosen from a box beside its option.
    const auto choice = [&](int i, const QString &caption, const QString &name,
                            const QString &accessible) {
        m_options[i] = new QRadioButton(caption);
        m_options[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        auto *box = new QComboBox;
        box->setObjectName(name);
        box->setAccessibleName(accessible);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(28);
        auto *row = new QHBoxLayout;
        row->addWidget(m_options[i]);
        row->addWidget(box, 1);
        layout->addLayout(row);
        QRadioButton *option = m_options[i];
        // activated comes from the person's own choice, not from filling the box in code, so
        // refilling the recent lists does not move the selection to that option.
        connect(box, &QComboBox::activated, option, [option] { option->setChecked(true); });
        return box;
    };
    m_recent =
        choice(4, tr("Open a &recent list:"), QStringLiteral("RecentListBox"), tr("Recent lists"));
    m_starter = choice(5, tr("Open a &starter list:"), QStringLiteral("StarterListBox"),
                       tr("Starter lists"));
    // Added in the order of starterLists(), because openChosen() uses the box's current index to
    // look the starter up there.
    for (const StarterList &starter : starterLists())
        m_starter->addItem(starter.title);
    // Needs both the recent box and its radio button, so it follows the choice() calls above.
    fillRecentLists();
    m_options[0]->setChecked(true);

    auto *ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    ok->setMinimumWidth(90);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // Ties the dialog's size to its layout, so it cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &Welcome::openChosen);
}

QRadioButton *Welcome::option(int number) const
{
    // Numbers run from 1 to 6 and are not checked: option(1) is m_options[0], option(6) is
    // m_options[5].
    return m_options[number - 1];
}

void Welcome::fillRecentLists()
{
    m_recent->clear();
    for (const QString &path : recentlists::read()) {
        // A file that has gone is left out of the box, but its entry in the stored list is not
        // touched here.
        if (!QFileInfo(path).isFile())
            continue;
        // The bare file name is shown and the full path kept as item data, which openChosen()
        // loads from. Two files of the same name in different folders can be told apart by the
        // tooltip.
        m_recent->addItem(QFileInfo(path).fileName(), path);
        m_recent->setItemData(m_recent->count() - 1, QDir::toNativeSeparators(path),
                              Qt::ToolTipRole);
    }
    const bool any = m_recent->count() > 0;
    m_recent->setEnabled(any);
    m_options[4]->setEnabled(any);
    // A disabled button would otherwise stay selected, and OK would then do nothing.
    if (!any && m_options[4]->isChecked())
        m_options[0]->setChecked(true);
}

void Welcome::showEvent(QShowEvent *event)
{
    // The dialog is kept between showings, and files may have been opened or removed since the
    // last one.
    fillRecentLists();
    QDialog::showEvent(event);
    centreOnScreen(this);
}

void Welcome::openChosen()
{
    // Options 3 and 4 are missing on purpose of this test: they load nothing here, so they go
    // ahead without the question. If the person declines, the dialog stays up with the choice
    // intact.
    const bool opens = m_options[0]->isChecked() || m_options[1]->isChecked() ||
                       m_options[4]->isChecked() || m_options[5]->isChecked();
    if (opens && !mayReplaceOpenList(m_list))
        return;
    // Hiding first ends a modal showing; the list is opened before the caller goes on.
    hide();
    // A modal exec() reads the result once its loop has unwound, which is after this function
    // returns, so setting it after hide() is early enough.
    setResult(QDialog::Accepted);
    try {
        if (m_options[0]->isChecked()) {
            m_list.setPath(QDir(programDirectory()).filePath(QStringLiteral("words.dat")));
            m_list.load();
        } else if (m_options[1]->isChecked()) {
            const QString chosen = chooseListFile();
            m_list.setPath(chosen);
            // With no file chosen the path is still set to empty, but nothing is loaded.
            if (!chosen.isEmpty())
                m_list.load();
        } else if (m_options[2]->isChecked()) {
            emit newWordListRequested();
        } else if (m_options[3]->isChecked()) {
            emit newPictureListChosen();
        } else if (m_options[4]->isChecked() && m_recent->currentIndex() >= 0) {
            // An empty box has index -1. The check here keeps an empty path from being loaded, and
            // the one below keeps at() within the list.
            m_list.setPath(m_recent->currentData().toString());
            m_list.load();
        } else if (m_options[5]->isChecked() && m_starter->currentIndex() >= 0) {
            emit starterListChosen(starterLists().at(m_starter->currentIndex()));
        }
    } catch (const Failure &) {
        // Cancelled or failed: nothing is opened and nothing is said.
    }
}

} // namespace lexicard
