/*
 * Lets the base style paint a button first and then draws a frame over it when the option says it
 * has the focus. drawPrimitive() drops the base style's own focus mark for buttons, so only the
 * frame is seen. applyTo() shares one style object among the buttons of a window.
 */
#include "widgets/FocusFrameStyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>

namespace lexicard {

namespace {

void drawFocusFrame(QPainter *painter, const QRect &rect, const QPalette &palette)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(palette.color(QPalette::Active, QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen is two wide and centred on its path, so the path moves in by one to keep the frame
    // inside `rect`: for 20 by 10 at the origin it runs from (1, 1) to (19, 9) and the paint ends
    // at 20 and 10.
    painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

} // namespace

FocusFrameStyle::FocusFrameStyle() : QProxyStyle(nullptr) {}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    switch (element) {
    case CE_PushButton:
        drawFocusFrame(painter, option->rect.adjusted(2, 2, -2, -2), option->palette);
        break;
    case CE_CheckBox:
        drawFocusFrame(painter, subElementRect(SE_CheckBoxFocusRect, option, widget),
                       option->palette);
        break;
    case CE_RadioButton:
        drawFocusFrame(painter, subElementRect(SE_RadioButtonFocusRect, option, widget),
                       option->palette);
        break;
    default:
        break;
    }
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    // The buttons' own faint focus marks give way to the frame drawn above.
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractButton *>(widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusFrameStyle::applyTo(QWidget *window)
{
    auto *style = new FocusFrameStyle;
    // QWidget::setStyle() does not take ownership, so the window has to. Buttons added after this
    // call are not reached.
    style->setParent(window);
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (qobject_cast<QPushButton *>(button) || qobject_cast<QCheckBox *>(button) ||
            qobject_cast<QRadioButton *>(button))
            button->setStyle(style);
    }
}

} // namespace lexicard
