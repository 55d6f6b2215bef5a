/*
 * Builds a small, fixed-size, always-on-top, modeless info dialog: four centred labels on a
 * painted gradient panel, one of them acting as a link. A single left click on the link turns it
 * red. A double click also hands the website address to a replaceable opener, which defaults to
 * the desktop's URL handler. Closing goes through the form animation: while the dialog is visible
 * a close request is refused and the disappear animation starts instead, and only a close arriving
 * once it is hidden is accepted.
 */
#include "gui/ufrmInfo.h"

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

// Used with setFixedSize below, so the dialog cannot be resized. The panel fills it with no
// margins.
const QSize clientSize(388, 162);
const QColor gradientEnd(194, 194, 255);
const int bevelWidth = 2;

// The window's background: a lowered bevel around a gradient from white to light blue-violet.
class GradientPanel : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0.0, 0.0, 0.0, height());
        gradient.setColorAt(0.0, Qt::white);
        gradient.setColorAt(1.0, gradientEnd);
        painter.fillRect(rect(), gradient);
        // Drawn after the fill so the bevel lies over the gradient; true gives the sunken look.
        qDrawShadePanel(&painter, rect(), palette(), true, bevelWidth);
    }
};

// The texts were laid out for a narrow sans-serif; prefer one like it where the machine has one.
QFont pixelFont(int pixelSize, bool bold)
{
    QFont font;
    // Qt uses the first of these families the machine has, so the texts keep much the same width
    // between systems.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                      QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel *addLabel(QWidget *panel, const QString &objectName, const QString &text, const QFont &font,
                 const QColor &color)
{
    auto *label = new QLabel(text, panel);
    label->setObjectName(objectName);
    // Plain text, so headings and addresses are never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
    panel->layout()->addWidget(label);
    // Needs the panel to have a layout already; every call here comes after panelLayout is set on
    // the panel.
    panel->layout()->setAlignment(label, Qt::AlignHCenter);
    return label;
}

} // namespace

QUrl TfrmInfo::websiteAddress()
{
    return QUrl(QStringLiteral("https://www.example.org/r5vedevedudu"));
}

QString TfrmInfo::supportAddress()
{
    return QStringLiteral("support@example.org");
}

TfrmInfo::TfrmInfo(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::WindowStaysOnTopHint)
    , m_formAni(this)
    , m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("[r5RodevOdezi]"));
    // Not modal, so the main window stays usable while the dialog is up.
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

    addLabel(panel, QStringLiteral("lHeading"), QStringLiteral("News and updates on our website:"),
             pixelFont(19, true), Qt::black);

    QFont linkFont = pixelFont(16, true);
    linkFont.setUnderline(true);
    const QString site = websiteAddress().toString();
    JvLinkLabel1 = addLabel(panel, QStringLiteral("JvLinkLabel1"), site, linkFont, Qt::blue);
    JvLinkLabel1->setCursor(Qt::PointingHandCursor);
    JvLinkLabel1->setToolTip(QStringLiteral("Double Click to visit website"));
    JvLinkLabel1->setAccessibleDescription(QStringLiteral("Double Click to visit website"));
    // A QLabel has no click signal, so the dialog sees the label's mouse events through
    // eventFilter.
    JvLinkLabel1->installEventFilter(this);

    // The stretch pushes the two feedback labels to the bottom of the panel.
    panelLayout->addStretch();
    addLabel(panel, QStringLiteral("Label2"), QStringLiteral("Feedback, Bugreport, Suggestions:"), pixelFont(19, true),
             Qt::black);
    addLabel(panel, QStringLiteral("Label1"), supportAddress(), pixelFont(19, false), Qt::blue);
}

void TfrmInfo::showAnimated()
{
    m_formAni.appearRoundRect();
}

void TfrmInfo::setUrlOpener(UrlOpener opener)
{
    // Lets another opener stand in for the desktop handler, for example to test the double click
    // without launching anything.
    m_openUrl = std::move(opener);
}

void TfrmInfo::reject()
{
    // Escape goes through close, so the disappear animation runs instead of the dialog vanishing
    // at once.
    close();
}

void TfrmInfo::closeEvent(QCloseEvent *event)
{
    // While the dialog is visible, the close is refused and the disappear animation starts. It
    // starts only once, even when close is asked for repeatedly. Once the dialog is no longer
    // visible, the close is accepted.
    if (!isVisible()) {
        event->accept();
        return;
    }
    event->ignore();
    if (!m_formAni.isDisappearing())
        m_formAni.disappearTelevision();
}

bool TfrmInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == JvLinkLabel1) {
        // The cast is made only inside the two branches that test for mouse events, so no other
        // event is ever read as a mouse event.
        const auto button = [event] { return static_cast<QMouseEvent *>(event)->button(); };
        if (event->type() == QEvent::MouseButtonPress && button() == Qt::LeftButton)
            markLinkVisited();
        else if (event->type() == QEvent::MouseButtonDblClick && button() == Qt::LeftButton)
            JvLinkLabel1DblClick();
    }
    // The event is always passed on, so the label still handles it itself.
    return QDialog::eventFilter(watched, event);
}

void TfrmInfo::markLinkVisited()
{
    QPalette colors = JvLinkLabel1->palette();
    colors.setColor(QPalette::WindowText, Qt::red);
    JvLinkLabel1->setPalette(colors);
}

void TfrmInfo::JvLinkLabel1DblClick()
{
    // Also marks the link here, as the press that began the double click already did.
    markLinkVisited();
    // Nothing is reported when no program can open the address.
    m_openUrl(websiteAddress());
}
