#include "gui/SetupTab.h"

#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/IntegerEdit.h"
#include "gui/widgets/Logo.h"
#include "gui/widgets/StringGrid.h"
#include "gui/structure/TournamentSettings.h"

#include <QLabel>
#include <QPushButton>

#include <limits>

namespace {

QString placeCaption(int place)
{
    static const char *const suffixes[] = {"st", "nd", "rd"};
    const QString suffix = place <= 3 ? QLatin1String(suffixes[place - 1]) : QStringLiteral("th");
    return QStringLiteral("%1%2 Place %").arg(place).arg(suffix);
}

QFrame *separator(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setLineWidth(1);
    line->setGeometry(geometry);
    return line;
}

// A bold underlined caption over an integer box; the caption is the name a screen reader gives the box.
IntegerEdit *settingsBox(QWidget *parent, const QString &name, const QString &caption, const QRect &box,
                         int captionWidth, const SettingRange &range)
{
    QLabel *title = Controls::label(parent, name + QStringLiteral("Label"), caption,
                                    Fonts::font(Fonts::Face::SansSerif, 11, true, true), Qt::black,
                                    QRect(box.x(), box.y() - 16, captionWidth, 15));
    auto *edit = new IntegerEdit(name, parent);
    edit->setRange(range.minimum, range.maximum);
    edit->setGeometry(box);
    title->setBuddy(edit);
    return edit;
}

} // namespace

SetupTab::SetupTab(QWidget *parent)
    : GradientPanel(QStringLiteral("tabSetup"), parent)
{
    const int rightWidth = 592;
    const int height = 712;
    const int leftWidth = 1016 - rightWidth;

    pBlinds = new GradientPanel(QStringLiteral("pBlinds"), this);
    pBlinds->setGeometry(0, 0, leftWidth, height);
    sgBlind = new StringGrid(QStringLiteral("sgBlind"), QStringLiteral("Blind structure"), 5, pBlinds);
    sgBlind->setGeometry(4, 4, leftWidth - 8, height - 8);

    pRechts = new GradientPanel(QStringLiteral("pRechts"), this);
    pRechts->setGeometry(leftWidth, 0, rightWidth, height);
    QWidget *right = pRechts;

    const int buttonWidth = 158;
    const int buttonHeight = 25;
    auto buttonAt = [&](const QString &name, const QString &caption, int column, int row) {
        return Controls::button(right, name, caption,
                                QRect(8 + column * (buttonWidth + 4), 6 + row * (buttonHeight + 4), buttonWidth,
                                      buttonHeight));
    };
    btnNewTournament = buttonAt(QStringLiteral("btnNewTournament"), QStringLiteral("&New Tournament"), 0, 0);
    btnLoadTournament = buttonAt(QStringLiteral("btnLoadTournament"), QStringLiteral("&LoadTournament"), 1, 0);
    btnSaveTournament = buttonAt(QStringLiteral("btnSaveTournament"), QStringLiteral("Sa&ve Tournament"), 2, 0);
    btnAddLevel = buttonAt(QStringLiteral("btnAddLevel"), QStringLiteral("&Add Level"), 0, 1);
    btnEditLevel = buttonAt(QStringLiteral("btnEditLevel"), QStringLiteral("&Edit Level"), 1, 1);
    btnDeleteLevel = buttonAt(QStringLiteral("btnDeleteLevel"), QStringLiteral("&Delete Level"), 2, 1);
    btnClearData = buttonAt(QStringLiteral("btnClearData"), QStringLiteral("C&lear Tournamentresults"), 0, 2);
    btnAddPlayer = buttonAt(QStringLiteral("btnAddPlayer"), QStringLiteral("A&dd / Edit Player"), 1, 2);
    btnBuyInPlayer = buttonAt(QStringLiteral("btnBuyInPlayer"), QStringLiteral("&BuyIn Player"), 2, 2);

    Image2 = Logo::pictureLabel(right, QStringLiteral("Image2"), QRect(rightWidth - 82 - 6, 37, 82, 22));

    Panel1 = separator(right, QStringLiteral("Panel1"), QRect(4, 96, rightWidth - 8, 2));

    ptName = new GradientPanel(QStringLiteral("ptName"), right);
    ptName->setLowered(true);
    ptName->setGeometry(8, 104, rightWidth - 16, 30);
    ltName = Controls::label(ptName, QStringLiteral("ltName"), QString(),
                             Fonts::font(Fonts::Face::SansSerif, 15, true), Qt::black,
                             QRect(2, 2, rightWidth - 20, 26), Qt::AlignCenter);
    ltName->setAccessibleDescription(QStringLiteral("Tournament name"));

    const int boxWidth = 88;
    const SettingRange anyNumber{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    auto boxAt = [&](const QString &name, const QString &caption, int column, const SettingRange &range) {
        return settingsBox(right, name, caption, QRect(8 + column * (boxWidth + 9), 158, boxWidth, 22), boxWidth + 8,
                           range);
    };
    eLevelMin = boxAt(QStringLiteral("eLevelMin"), QStringLiteral("Level (min)"), 0, SettingRanges::minutes);
    ePauseMin = boxAt(QStringLiteral("ePauseMin"), QStringLiteral("Pause (min)"), 1, SettingRanges::minutes);
    eBuyIn = boxAt(QStringLiteral("eBuyIn"), QStringLiteral("Buy In"), 2, SettingRanges::buyIn);
    ePrice = boxAt(QStringLiteral("ePrice"), QStringLiteral("Price Money"), 3, SettingRanges::priceMoney);
    ePriceTotal = boxAt(QStringLiteral("ePriceTotal"), QStringLiteral("Total Price $"), 4, anyNumber);
    ePlayer = boxAt(QStringLiteral("ePlayer"), QStringLiteral("#-Player"), 5, SettingRanges::players);
    ePriceTotal->setComputed(true);
    ePlayer->setComputed(true);

    btnCalc = Controls::button(right, QStringLiteral("btnCalc"), QStringLiteral("&Calculate Price Structure"),
                               QRect(8, 188, 200, buttonHeight));

    // Twenty places in four columns of five.
    const int columnWidth = 144;
    for (int place = 1; place <= places; ++place) {
        const int column = (place - 1) / 5;
        const int row = (place - 1) % 5;
        const QRect box(8 + column * columnWidth, 236 + row * 38, 52, 20);
        IntegerEdit *edit = settingsBox(right, QStringLiteral("ep%1").arg(place), placeCaption(place), box,
                                        columnWidth - 8, SettingRanges::percentage);
        m_percentEdits << edit;
        QLabel *result = Controls::label(right, QStringLiteral("lp%1").arg(place), QStringLiteral("="),
                                         Fonts::font(Fonts::Face::SansSerif, 13), Qt::black,
                                         QRect(box.right() + 4, box.y(), columnWidth - box.width() - 8, 20));
        m_placeResults << result;
    }

    Panel2 = separator(right, QStringLiteral("Panel2"), QRect(4, 424, rightWidth - 8, 2));

    sgPlayerIn = new StringGrid(QStringLiteral("sgPlayerIn"), QStringLiteral("Entrants"), 4, right);
    sgPlayerIn->setGeometry(8, 432, 432, height - 432 - 8);
    sgPlayerIn->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const QRect entrantButton(448, 432, rightWidth - 448 - 8, buttonHeight);
    btnAddon = Controls::button(right, QStringLiteral("btnAddon"), QStringLiteral("Add&On/ReBuy"), entrantButton);
    btnEliminate = Controls::button(right, QStringLiteral("btnEliminate"), QStringLiteral("&Eliminate "),
                                    entrantButton.translated(0, 31));
    btnReset = Controls::button(right, QStringLiteral("btnReset"), QStringLiteral("Reset Places"),
                                entrantButton.translated(0, 62));
    btnReset->setToolTip(QStringLiteral("Resets the Finished Places"));
}

// The panels and grids reach down to the bottom of the page, whatever height the tab bar leaves.
void SetupTab::resizeEvent(QResizeEvent *event)
{
    GradientPanel::resizeEvent(event);
    const int pageHeight = height();
    pBlinds->resize(pBlinds->width(), pageHeight);
    sgBlind->resize(sgBlind->width(), pageHeight - 8);
    pRechts->resize(pRechts->width(), pageHeight);
    sgPlayerIn->resize(sgPlayerIn->width(), pageHeight - sgPlayerIn->y() - 8);
}
