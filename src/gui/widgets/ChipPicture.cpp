#include "gui/widgets/ChipPicture.h"

#include "gui/widgets/ChipArtwork.h"
#include "gui/widgets/Fonts.h"

namespace {

// The value's box and font on a picture of the artwork's own size.
const QSize valueSize(66, 29);
constexpr int valueFontSize = 24;

} // namespace

ChipPicture::ChipPicture(const QString &name, const QString &valueName, QWidget *parent)
    : ClickableLabel(name, parent)
{
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SplitVCursor);
    setToolTip(QStringLiteral("Click or press Enter to change Chip Color"));

    m_value = new ClickableLabel(valueName, this);
    m_value->setFont(Fonts::font(Fonts::Face::Condensed, valueFontSize, true));
    QPalette colours = m_value->palette();
    colours.setColor(QPalette::WindowText, Qt::red);
    m_value->setPalette(colours);
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setFocusPolicy(Qt::StrongFocus);
    m_value->setCursor(Qt::PointingHandCursor);
    m_value->setToolTip(QStringLiteral("Click or press Enter to assign a new value"));
    m_value->growWithHeight(valueSize.height());
}

void ChipPicture::showChip(int colorIndex, const QString &value)
{
    if (colorIndex != m_colorIndex) {
        m_colorIndex = colorIndex;
        setAccessibleName(ChipArtwork::spokenName(colorIndex));
        showPicture();
    }
    m_value->setText(value);
}

// As small as a third of the artwork: the layout gives chips their share of the room.
QSize ChipPicture::sizeHint() const
{
    return ChipArtwork::pictureSize / 3;
}

QSize ChipPicture::minimumSizeHint() const
{
    return sizeHint();
}

void ChipPicture::resizeEvent(QResizeEvent *event)
{
    ClickableLabel::resizeEvent(event);
    showPicture();
}

// The artwork keeps its shape; the value keeps its place and proportion on it.
void ChipPicture::showPicture()
{
    setPixmap(ChipArtwork::picture(m_colorIndex, size()));
    const QSize shown = ChipArtwork::fittedSize(size());
    const qreal scale = qreal(shown.height()) / ChipArtwork::pictureSize.height();
    const QSize valueBox = (QSizeF(valueSize) * scale).toSize();
    // Slightly above the middle, where the artwork's light centre is.
    const QPoint centre = rect().center() - QPoint(0, qRound(3 * scale));
    m_value->setGeometry(QRect(centre - QPoint(valueBox.width() / 2, valueBox.height() / 2), valueBox));
}
