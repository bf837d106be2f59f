/*
 * Builds the about box: an icon on the left, a centred column of texts on the right, and picture
 * credits when a picture library directory is known. The constructor lays everything out once and
 * leaves a placeholder in the version label. Each show event then finds that label by its object
 * name, fills in the real text and centres the box again.
 */
#include "app/AboutForm.h"

#include "app/Artwork.h"
#include "widgets/Centre.h"
#include "app/ProgramText.h"
#include "core/ProgramDir.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace lexicard {

AboutForm::AboutForm(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About Lexicard"));
    setFont(QFont(QStringLiteral("Arial"), 9));

    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("IconImage"));
    icon->setPixmap(artwork::programIcon().pixmap(48, 48));
    // The 48 pixel icon leaves a margin of 2 pixels on each side.
    icon->setFixedSize(52, 52);
    icon->setAlignment(Qt::AlignCenter);

    auto *name = new QLabel(QStringLiteral("Lexicard"));
    name->setObjectName(QStringLiteral("ProductName"));
    QFont nameFont(QStringLiteral("Arial"));
    nameFont.setPointSizeF(9.75);
    nameFont.setBold(true);
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignCenter);

    auto *version = new QLabel(tr("Version"));
    // showEvent() searches for exactly this name and uses the result directly, so change both
    // together.
    version->setObjectName(QStringLiteral("VersionLabel"));
    version->setAlignment(Qt::AlignCenter);

    auto *texts = new QVBoxLayout;
    // This stretch and the one after the last text share the spare height, which keeps the texts
    // vertically centred.
    texts->addStretch();
    texts->addWidget(name);
    texts->addWidget(version);
    // The picture library's artwork asks for its attribution wherever it is shown.
    if (!pictureLibraryDirectory().isEmpty()) {
        auto *credits =
            new QLabel(tr("Library pictures: OpenMoji, the open-source emoji and icon project\n"
                          "(openmoji.org), licence CC BY-SA 4.0.\n"
                          "Picture names: Unicode CLDR emoji annotations, Unicode, Inc."));
        credits->setObjectName(QStringLiteral("PictureCredits"));
        credits->setAlignment(Qt::AlignCenter);
        credits->setTextInteractionFlags(Qt::TextSelectableByMouse);
        texts->addSpacing(8);
        texts->addWidget(credits);
    }
    texts->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 16, 28, 16);
    layout->setSpacing(16);
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    // The labels were created without a parent. Joining the window's layout makes them its
    // children, so findChild() can reach them and the window deletes them.
    layout->addLayout(texts, 1);
    // The window takes its size from the layout, so it is larger when the credits are present.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The box has no buttons: Escape closes it where no window manager gives a close box.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

void AboutForm::showEvent(QShowEvent *event)
{
    findChild<QLabel *>(QStringLiteral("VersionLabel"))->setText(aboutVersionText());
    QWidget::showEvent(event);
    centreOnScreen(this);
}

} // namespace lexicard
