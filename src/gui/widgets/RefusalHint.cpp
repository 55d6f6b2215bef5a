/*
 * A label in tooltip colours, placed in the box's window so that it can overlap the window's other
 * controls. Each time showReason is called, it sizes the label to the text and positions it from
 * the box's geometry.
 */
#include "gui/widgets/RefusalHint.h"

RefusalHint::RefusalHint(QWidget *box)
    : QLabel(box->window())
    , m_box(box)
{
    setObjectName(box->objectName() + QStringLiteral("Hint"));
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::Box);
    setMargin(2);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);
    // The director goes on clicking what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RefusalHint::showReason(const QString &reason)
{
    setText(reason);
    adjustSize();
    const QWidget *window = parentWidget();
    QPoint place = m_box->mapTo(window, QPoint(0, m_box->height()));
    // Below the window's bottom edge the hint would be clipped, so it goes above the box instead.
    // The x position is then clamped so the hint stays within the window's width where it fits.
    if (place.y() + height() > window->height())
        place.setY(m_box->mapTo(window, QPoint(0, 0)).y() - height());
    place.setX(qBound(0, place.x(), qMax(0, window->width() - width())));
    move(place);
    raise();
    show();
}
