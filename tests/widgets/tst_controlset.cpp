#include "widgets/ControlSet.h"
#include "widgets/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace lexicard;
using namespace lexicard::controls;

namespace {

// A widget the builder does not know, made by the row.
class Swatch : public QWidget
{
public:
    using QWidget::QWidget;
};

QRect pixels(int left, int top, int width, int height)
{
    return {twips::toPixelsX(left), twips::toPixelsY(top), twips::toPixelsX(width),
            twips::toPixelsY(height)};
}

} // namespace

class ControlSetTest : public QObject
{
    Q_OBJECT

private slots:
    // Frames hold the rows that name them, a caption before a text box is its buddy,
    // hidden rows stay hidden, and a row's own maker supplies the widget.
    void buildsFramesBuddiesAndCustomRows()
    {
        QWidget window;
        const QString frame = QStringLiteral("Frame1");
        ControlSet set;
        set.build(&window,
                  {{Kind::Frame, frame, QStringLiteral("Format"), 120, 720, 3000, 1200},
                   {Kind::Caption, QStringLiteral("RowsLabel"), QStringLiteral("&Rows"), 240, 300,
                    1000, 255, {}, {}, frame},
                   {Kind::LineEdit, QStringLiteral("RowsText"), {}, 1300, 270, 700, 315,
                    QStringLiteral("Number of rows"), {}, frame},
                   {Kind::Custom, QStringLiteral("Swatch"), {}, 3300, 120, 900, 900, {},
                    {100, 50, 0, 50}, {}, false,
                    [](QWidget *parent) -> QWidget * { return new Swatch(parent); }}});

        auto *box = set.get<QGroupBox>(frame);
        auto *label = set.get<QLabel>(QStringLiteral("RowsLabel"));
        auto *rows = set.get<QLineEdit>(QStringLiteral("RowsText"));
        QWidget *swatch = set.widget(QStringLiteral("Swatch"));
        QVERIFY(box && label && rows && swatch);
        QCOMPARE(rows->parentWidget(), box);
        QCOMPARE(rows->geometry(), pixels(1300, 270, 700, 315));
        QCOMPARE(label->buddy(), rows);
        QCOMPARE(rows->accessibleName(), QStringLiteral("Number of rows"));
        QCOMPARE(label->accessibleName(), QStringLiteral("Rows"));
        QVERIFY(dynamic_cast<Swatch *>(swatch));
        QCOMPARE(swatch->parentWidget(), &window);
        QVERIFY(swatch->isHidden());

        // Growth is shared out by the follow shares; a smaller window keeps the design.
        set.follow(QSize(40, 20));
        QCOMPARE(swatch->geometry(), pixels(3300, 120, 900, 900).adjusted(40, 10, 40, 20));
        QCOMPARE(rows->geometry(), pixels(1300, 270, 700, 315));
        set.follow(QSize(-40, -20));
        QCOMPARE(swatch->geometry(), pixels(3300, 120, 900, 900));
    }
};

QTEST_MAIN(ControlSetTest)
#include "tst_controlset.moc"
