#pragma once

#include <QProxyStyle>

class QWidget;

namespace lexicard {

// The platform's style, with a plain two-pixel frame in the highlight colour around a
// focused push button, check box or option button, so that a person working with the
// keyboard sees where the focus is.
class FocusFrameStyle : public QProxyStyle
{
public:
    FocusFrameStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    // Gives every push button, check box and option button under `window` this style.
    // The style belongs to `window`.
    static void applyTo(QWidget *window);
};

} // namespace lexicard
