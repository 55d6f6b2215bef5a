/*
 * Builds the about window: a fixed-size, frameless-looking panel painted as a vertical
 * white-to-blue-violet gradient inside a sunken bevel, holding four centred plain-text labels. The
 * link label is watched by the dialog's event filter. A single left press turns it red, and a left
 * double click also opens the site through m_openUrl, which defaults to the desktop's handler and
 * can be replaced with setUrlOpener. Closing goes through closeEvent: while the window is visible,
 * the close is refused and the disappearing animation is started once instead.
 */
#include "gui/dialogs/AboutDialog.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <qdrawutil.h>

namespace {

// The whole window is this size; setFixedSize below keeps it from being resized.
const QSize clientSize(388, 162);
const QColor gradientEnd(194, 194, 255);
const int bevelWidth = 2;

// The window's background: a lowered bevel around a gradient from white to light blue-violet.
class GradientPanel : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    // The fill comes first and the bevel is drawn over it. The last argument true draws the bevel
    // sunken.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The gradient line runs from the top edge to the bottom, so the colour changes only
        // downwards. With a height of 162, row 81 is halfway between white and gradientEnd.
        QLinearGradient gradient(0.0, 0.0, 0.0, height());
        gradient.setColorAt(0.0, Qt::white);
        gradient.setColorAt(1.0, gradientEnd);
        painter.fillRect(rect(), gradient);
        qDrawShadePanel(&painter, rect(), palette(), true, bevelWidth);
    }
};

// The texts were laid out for a narrow sans-serif; prefer one like it where the machine has one.
QFont pixelFont(int pixelSize, bool bold)
{
    // setFamilies lists fallbacks in order, and the first one the machine has is used.
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                      QStringLiteral("DejaVu Sans Condensed")});
    // Pixel size, not point size, so the text keeps its proportion to the window, whose size is
    // also given in pixels.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The panel must already have a layout, since panel->layout() is used without a check. Plain text
// keeps the address strings from being read as rich text. The colour goes in through the
// WindowText palette role.
QLabel *addLabel(QWidget *panel, const QString &objectName, const QString &text, const QFont &font, const QColor &color)
{
    auto *label = new QLabel(text, panel);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
    panel->layout()->addWidget(label);
    panel->layout()->setAlignment(label, Qt::AlignHCenter);
    return label;
}

} // namespace

QUrl AboutDialog::websiteAddress()
{
    return QUrl(QStringLiteral("https://www.example.org/r5vedevedudu"));
}

QString AboutDialog::supportAddress()
{
    return QStringLiteral("support@example.org");
}

// CustomizeWindowHint with only the title and close hints leaves a title bar with just a close
// button. The window stays on top of the main window without blocking it.
AboutDialog::AboutDialog(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::WindowStaysOnTopHint)
    , m_animation(this)
    , m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("[r5RodevOdezi]"));
    setModal(false);
    setFixedSize(clientSize);

    auto *panel = new GradientPanel(this);
    panel->setObjectName(QStringLiteral("pInfo"));
    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->addWidget(panel);

    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(6, 8, 6, 10);
    panelLayout->setSpacing(4);

    addLabel(panel, QStringLiteral("lHeading"), QStringLiteral("News and updates on our website:"), pixelFont(19, true),
             Qt::black);

    QFont linkFont = pixelFont(16, true);
    linkFont.setUnderline(true);
    const QString site = websiteAddress().toString();
    // Kept so that eventFilter can recognise the label's events and markLinkVisited can recolour
    // it.
    m_link = addLabel(panel, QStringLiteral("JvLinkLabel1"), site, linkFont, Qt::blue);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setToolTip(QStringLiteral("Double Click to visit website"));
    m_link->setAccessibleDescription(QStringLiteral("Double Click to visit website"));
    // Without this filter, clicks on the label would never reach eventFilter.
    m_link->installEventFilter(this);

    // The stretch pushes the website pair to the top and the support pair to the bottom.
    panelLayout->addStretch();
    addLabel(panel, QStringLiteral("Label2"), QStringLiteral("Feedback, Bugreport, Suggestions:"), pixelFont(19, true),
             Qt::black);
    addLabel(panel, QStringLiteral("Label1"), supportAddress(), pixelFont(19, false), Qt::blue);
}

void AboutDialog::showAnimated()
{
    m_animation.appearRoundRect();
}

void AboutDialog::setUrlOpener(UrlOpener opener)
{
    m_openUrl = std::move(opener);
}

void AboutDialog::reject()
{
    close();
}

// Once the window is hidden, the close is accepted. A close request during the disappearing effect
// does not restart it.
void AboutDialog::closeEvent(QCloseEvent *event)
{
    if (!isVisible()) {
        event->accept();
        return;
    }
    event->ignore();
    if (!m_animation.isDisappearing())
        m_animation.disappearTelevision();
}

// The lambda casts to QMouseEvent only after && has confirmed the event is a press or double
// click. Every event is still passed on to the base class, so the label keeps its normal handling.
bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_link) {
        const auto button = [event] { return static_cast<QMouseEvent *>(event)->button(); };
        if (event->type() == QEvent::MouseButtonPress && button() == Qt::LeftButton)
            markLinkVisited();
        else if (event->type() == QEvent::MouseButtonDblClick && button() == Qt::LeftButton)
            openWebsite();
    }
    return QDialog::eventFilter(watched, event);
}

// Red marks the link as visited and stays until a new dialog is built. A double click's first
// press has already turned it red.
void AboutDialog::markLinkVisited()
{
    QPalette colors = m_link->palette();
    colors.setColor(QPalette::WindowText, Qt::red);
    m_link->setPalette(colors);
}

void AboutDialog::openWebsite()
{
    markLinkVisited();
    // Nothing is reported when no program can open the address.
    m_openUrl(websiteAddress());
}
