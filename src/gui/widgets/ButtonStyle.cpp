/*
 * Draws push buttons itself and leaves every other element to the base style. drawControl splits a
 * whole button into its bevel and its label. The bevel becomes drawPrimitive's tint plus an
 * indented frame. The base style draws the label with the pressed state taken off.
 * sizeFromContents and subElementRect both use the same frame-plus-padding margin of 4 pixels a
 * side, so the label area always matches the room the size added. Button shift is set to zero, so
 * pressed text does not move.
 */
#include "gui/widgets/ButtonStyle.h"

#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>

namespace {

constexpr int frameWidth = 2;
constexpr int padding = 2;

const QColor frameColor(150, 150, 210);
const QColor focusFrameColor(90, 90, 180);
const QColor disabledFrameColor(190, 190, 220);
const QColor disabledTextColor(140, 140, 160);
const QColor hoverTint(255, 255, 255, 90);
const QColor pressedTint(120, 120, 200, 90);

// An indented frame: the upper and left edges in the colour, the lower and right ones lighter, each
// edge mitred into its neighbours.
void drawIndentedFrame(QPainter *painter, const QRect &rect, const QColor &color)
{
    const int left = rect.left();
    const int top = rect.top();
    // right() and bottom() are one less than left plus width, so +1 gives the outer edge the
    // polygons reach. A 100-wide rect starting at 0 has right() 99, and the frame runs to 100.
    const int right = rect.right() + 1;
    const int bottom = rect.bottom() + 1;
    const int w = frameWidth;
    painter->save();
    painter->setPen(Qt::NoPen);
    // With antialiasing off, the diagonal mitres land on whole pixels instead of blending into the
    // neighbouring edge.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(color);
    // Top edge: a trapezoid from the outer corners in to points w from each side, so it meets the
    // side edges on a diagonal.
    painter->drawPolygon(QPolygon({{left, top}, {right, top}, {right - w, top + w}, {left + w, top + w}}));
    painter->drawPolygon(QPolygon({{left, top}, {left + w, top + w}, {left + w, bottom - w}, {left, bottom}}));
    // lighter() with no factor gives 150 per cent brightness for the lower and right edges.
    painter->setBrush(color.lighter());
    painter->drawPolygon(QPolygon({{left, bottom}, {left + w, bottom - w}, {right - w, bottom - w}, {right, bottom}}));
    painter->drawPolygon(QPolygon({{right, top}, {right, bottom}, {right - w, bottom - w}, {right - w, top + w}}));
    painter->restore();
}

bool isPushButton(const QStyleOption *option)
{
    // Options of any other kind, such as those of tool buttons, fall through to the base style.
    return qstyleoption_cast<const QStyleOptionButton *>(option) != nullptr;
}

} // namespace

void ButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    if (element != PE_PanelButtonCommand || !isPushButton(option)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QStyle::State state = option->state;
    const bool enabled = state & State_Enabled;
    // Pressed or checked wins over hover, and a disabled button gets no tint at all.
    if (enabled && (state & (State_Sunken | State_On)))
        painter->fillRect(option->rect, pressedTint);
    else if (enabled && (state & State_MouseOver))
        painter->fillRect(option->rect, hoverTint);
    // Disabled beats focus: a disabled button with focus still gets the pale frame.
    const QColor color = !enabled ? disabledFrameColor : state & State_HasFocus ? focusFrameColor : frameColor;
    drawIndentedFrame(painter, option->rect, color);
}

void ButtonStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (!button || (element != CE_PushButton && element != CE_PushButtonBevel && element != CE_PushButtonLabel)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (element == CE_PushButton) {
        // Recursing through this style's own bevel and label cases keeps both drawn the custom
        // way.
        drawControl(CE_PushButtonBevel, option, painter, widget);
        QStyleOptionButton label = *button;
        // The label gets the contents rect, shrunk by the 4-pixel margin on every side.
        label.rect = subElementRect(SE_PushButtonContents, option, widget);
        drawControl(CE_PushButtonLabel, &label, painter, widget);
        return;
    }
    if (element == CE_PushButtonBevel) {
        drawPrimitive(PE_PanelButtonCommand, option, painter, widget);
        return;
    }
    QStyleOptionButton label = *button;
    // Only the disabled colour group changes, so enabled text keeps the palette's colour.
    label.palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabledTextColor);
    // The pressed look is the tint; the text stays where it is.
    label.state &= ~(State_Sunken | State_On);
    QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
}

QSize ButtonStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                                    const QWidget *widget) const
{
    if (type != CT_PushButton || !isPushButton(option))
        return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    // An 80 by 20 label gives an 88 by 28 button: a 2-pixel frame plus 2 pixels of padding on each
    // side.
    const int margin = 2 * (frameWidth + padding);
    return contentsSize + QSize(margin, margin);
}

QRect ButtonStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    if (element != SE_PushButtonContents || !isPushButton(option))
        return QProxyStyle::subElementRect(element, option, widget);
    const int margin = frameWidth + padding;
    return option->rect.adjusted(margin, margin, -margin, -margin);
}

int ButtonStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // Zero shift keeps the label in place when pressed, matching the sunken state cleared in
    // drawControl.
    if ((metric == PM_ButtonShiftHorizontal || metric == PM_ButtonShiftVertical) && isPushButton(option))
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
