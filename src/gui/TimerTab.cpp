#include "gui/TimerTab.h"

#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/Logo.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor maroon(128, 0, 0);
const QColor clockPanelColor(195, 195, 255);

constexpr int pageWidth = 1016;
constexpr int clockWidth = 937;
constexpr int clockLeft = (pageWidth - clockWidth) / 2;

GradientPanel *clockPanel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *panel = new GradientPanel(name, parent);
    panel->setLowered(true);
    panel->setGeometry(geometry);
    return panel;
}

// A blinds panel: title on top, the amount centred below it. The amount is announced as shown, with
// the title to tell which it is.
QLabel *blindsPanel(QWidget *parent, GradientPanel *&panel, const QString &name, const QString &title,
                    const QString &valueName, int left)
{
    panel = clockPanel(parent, name, QRect(left, 6, 305, 153));
    Controls::label(panel, name + QStringLiteral("Title"), title, Fonts::font(Fonts::Face::Condensed, 32, true, true),
                    maroon, QRect(4, 4, 297, 40), Qt::AlignCenter);
    QLabel *value = Controls::label(panel, valueName, QString(), Fonts::font(Fonts::Face::ArialRounded, 64),
                                    Qt::black, QRect(4, 50, 297, 90), Qt::AlignCenter);
    value->setAccessibleDescription(title);
    return value;
}

} // namespace

TimerTab::TimerTab(QWidget *parent)
    : GradientPanel(QStringLiteral("tabTimer"), parent)
{
    lAnte = blindsPanel(this, pAnte, QStringLiteral("pAnte"), QStringLiteral("Ante"), QStringLiteral("lAnte"),
                        clockLeft);
    lSmallBlind = blindsPanel(this, pSmallBlind, QStringLiteral("pSmallBlind"), QStringLiteral("Small Blind"),
                              QStringLiteral("lSmallBlind"), clockLeft + 316);
    lBigBlind = blindsPanel(this, pBigBlind, QStringLiteral("pBigBlind"), QStringLiteral("Big Blind"),
                            QStringLiteral("lBigBlind"), clockLeft + 632);

    pTIme = clockPanel(this, QStringLiteral("pTIme"), QRect(clockLeft, 165, clockWidth, 131));
    lTime = Controls::label(pTIme, QStringLiteral("lTime"), QString(), Fonts::font(Fonts::Face::Arial, 64, false, true),
                            Qt::black, QRect(4, 4, clockWidth - 8, 86), Qt::AlignCenter);
    lPauseAfter = Controls::label(pTIme, QStringLiteral("lPauseAfter"), QStringLiteral("Pause after this Level"),
                                  Fonts::font(Fonts::Face::Arial, 24), Qt::black, QRect(4, 92, clockWidth - 8, 34),
                                  Qt::AlignCenter);
    lPauseAfter->hide();

    pInfo = clockPanel(this, QStringLiteral("pInfo"), QRect(clockLeft, 302, clockWidth, 65));
    lInfo = Controls::label(pInfo, QStringLiteral("lInfo"), QString(), Fonts::font(Fonts::Face::Arial, 27, false, true),
                            Qt::black, QRect(4, 4, clockWidth - 8, 57), Qt::AlignCenter);

    // Chips: three on each side of the logo, each with its value written over its middle.
    const int chipTop = 372;
    const int columnWidth = 150;
    pchipsLinks = new GradientPanel(QStringLiteral("pchipsLinks"), this);
    pchipsLinks->setPlainColor(Qt::white);
    pchipsLinks->setGeometry(clockLeft, chipTop, columnWidth, 318);
    pChipRechts = new GradientPanel(QStringLiteral("pChipRechts"), this);
    pChipRechts->setPlainColor(Qt::white);
    pChipRechts->setGeometry(clockLeft + clockWidth - columnWidth, chipTop, columnWidth, 318);
    const QStringList valueNames = {QStringLiteral("lwhite"), QStringLiteral("lred"),   QStringLiteral("lblue"),
                                    QStringLiteral("lGreen"), QStringLiteral("lBlack"), QStringLiteral("lPurp")};
    const QStringList defaultValues = {QStringLiteral("1"),  QStringLiteral("5"),   QStringLiteral("10"),
                                       QStringLiteral("25"), QStringLiteral("100"), QStringLiteral("500")};
    for (int slot = 0; slot < chipSlots; ++slot) {
        QWidget *column = slot < 3 ? pchipsLinks : pChipRechts;
        const QRect chip((columnWidth - 140) / 2, 2 + (slot % 3) * 105, 140, 105);
        auto *picture = new ClickableLabel(QStringLiteral("ichip%1").arg(slot), column);
        picture->setGeometry(chip);
        picture->setCursor(Qt::SplitVCursor);
        picture->setToolTip(QStringLiteral("Click to change Chip Color"));
        picture->setTag(slot);
        m_chipPictures << picture;

        auto *value = new ClickableLabel(valueNames[slot], column);
        value->setText(defaultValues[slot]);
        value->setFont(Fonts::font(Fonts::Face::Condensed, 24, true));
        QPalette colours = value->palette();
        colours.setColor(QPalette::WindowText, Qt::red);
        value->setPalette(colours);
        value->setAlignment(Qt::AlignCenter);
        value->setGeometry(QRect(0, 0, 66, 29).translated(chip.center() - QPoint(33, 18)));
        value->setCursor(Qt::PointingHandCursor);
        value->setToolTip(QStringLiteral("Click to assign a new value"));
        m_chipValues << value;
    }
    ichip0 = m_chipPictures[0];
    ichip1 = m_chipPictures[1];
    ichip2 = m_chipPictures[2];
    ichip3 = m_chipPictures[3];
    ichip4 = m_chipPictures[4];
    ichip5 = m_chipPictures[5];
    lwhite = m_chipValues[0];
    lred = m_chipValues[1];
    lblue = m_chipValues[2];
    lGreen = m_chipValues[3];
    lBlack = m_chipValues[4];
    lPurp = m_chipValues[5];

    const int logoLeft = clockLeft + columnWidth + 8;
    const int logoWidth = clockWidth - 2 * columnWidth - 16;
    pLogo = new GradientPanel(QStringLiteral("pLogo"), this);
    pLogo->setPlainColor(Qt::white);
    pLogo->setLowered(true);
    pLogo->setGeometry(logoLeft, chipTop, logoWidth, 318);
    auto *upperGradient = new GradientPanel(QStringLiteral("pLogoTop"), pLogo);
    upperGradient->setReversed(true);
    upperGradient->setGeometry(2, 2, logoWidth - 4, 60);
    auto *lowerGradient = new GradientPanel(QStringLiteral("pLogoBottom"), pLogo);
    lowerGradient->setGeometry(2, 318 - 62, logoWidth - 4, 60);
    imLogo = Logo::pictureLabel(pLogo, QStringLiteral("imLogo"), QRect(20, 110, logoWidth - 40, 70));
    Label20 = Controls::label(pLogo, QStringLiteral("Label20"),
                              QStringLiteral("Want r5VedevEdudu made to measure for your club? Write to "
                                             "support@example.org"),
                              Fonts::font(Fonts::Face::SansSerif, 13, false, true), maroon,
                              QRect(10, 190, logoWidth - 20, 50), Qt::AlignCenter);
    Label20->setWordWrap(true);

    pBtnDown = new GradientPanel(QStringLiteral("pBtnDown"), this);
    pBtnDown->setReversed(true);
    pBtnDown->setGeometry(0, 696, pageWidth, 42);
    btnStart = Controls::button(pBtnDown, QStringLiteral("btnStart"), QStringLiteral("St&art Tournament"),
                                QRect(8, 8, 150, 26));
    btnPause = Controls::button(pBtnDown, QStringLiteral("btnPause"), QStringLiteral("&Pause Tournament"),
                                QRect(164, 8, 150, 26));
    btnEnd = Controls::button(pBtnDown, QStringLiteral("btnEnd"), QStringLiteral("&End Tournament"),
                              QRect(320, 8, 150, 26));
    btnPause->setEnabled(false);
    btnEnd->setEnabled(false);
    cbSound = new QCheckBox(QStringLiteral("Enable Sounds"), pBtnDown);
    cbSound->setObjectName(QStringLiteral("cbSound"));
    cbSound->setChecked(true);
    cbSound->setGeometry(486, 8, 130, 26);
    btnSaveChip = Controls::button(pBtnDown, QStringLiteral("btnSaveChip"), QStringLiteral("&Load/Save Chip Values"),
                                   QRect(628, 8, 180, 26));
    Image1 = Logo::pictureLabel(pBtnDown, QStringLiteral("Image1"), QRect(pageWidth - 120 - 10, 3, 120, 35));
}
