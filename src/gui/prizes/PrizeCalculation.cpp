/*
 * Works out the prize pool from the Setup tab's player count, buy-in and added prize money, then
 * writes the total and each place's share back to the Setup tab. Checks run in a fixed order
 * (players, money, the percentage sum, the 32-bit range, and then the question about a sum under
 * 100%), and each check stops the run before anything is written. The button is connected only
 * when asked, so other callers can run the calculation directly.
 */
#include "gui/prizes/PrizeCalculation.h"

#include "gui/widgets/IntegerEdit.h"
#include "core/Prompter.h"
#include "gui/SetupTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/prizes/AmountFormat.h"

#include <QLabel>
#include <QPushButton>

#include <limits>

PrizeCalculation::PrizeCalculation(TfrmMainr5VedevEdudu &mainWindow, bool connectButton)
    : m_mainWindow(mainWindow)
{
    if (connectButton)
        connect(mainWindow.tabSetup->btnCalc, &QPushButton::clicked, this, &PrizeCalculation::btnCalcClick);
}

void PrizeCalculation::btnCalcClick()
{
    CalculatePriceStructure();
}

bool PrizeCalculation::CalculatePriceStructure()
{
    SetupTab *setup = m_mainWindow.tabSetup;
    Prompter &prompter = m_mainWindow.services().prompter;
    // Read into 64-bit values so that buyIn * players can be range-checked before it is narrowed.
    const qint64 players = setup->ePlayer->value();
    const qint64 buyIn = setup->eBuyIn->value();
    const qint64 price = setup->ePrice->value();

    if (players <= 0) {
        prompter.showInformation(QStringLiteral("The Tournament has no Players."));
        return false;
    }
    // Stops when buy-in and added money together come to zero or less.
    if (buyIn + price <= 0) {
        prompter.showInformation(QStringLiteral("There is no Buyin or Price Money to Calculate."));
        return false;
    }
    qint64 percentageSum = 0;
    // Adds up every place's percentage; places set to 0 add nothing.
    for (int place = 1; place <= SetupTab::places; ++place)
        percentageSum += setup->percentEdit(place)->value();
    if (percentageSum > 100) {
        prompter.showInformation(QStringLiteral("The sum % per Player is > 100%."));
        return false;
    }
    // The total box holds a 32-bit number; a larger total would show a wrong amount for every place.
    const qint64 total = buyIn * players + price;
    // For example, 1000 players at a buy-in of 3,000,000 give 3e9, which is above 2,147,483,647
    // and is refused. The lower bound catches negative inputs.
    if (total > std::numeric_limits<qint32>::max() || total < std::numeric_limits<qint32>::min()) {
        prompter.showError(QStringLiteral("The total prize money of %1 is too large to calculate.").arg(total));
        return false;
    }
    // The question comes after the hard checks, so the director is only asked about a calculation
    // that can go ahead.
    if (percentageSum < 100
        && !prompter.confirm(QStringLiteral("The sum % per Player is < 100% Calculate anyways?")))
        return false;

    // After the range check this cast cannot lose digits.
    setup->ePriceTotal->setValue(static_cast<qint32>(total));
    for (int place = 1; place <= SetupTab::places; ++place) {
        const qint32 percentage = setup->percentEdit(place)->value();
        QLabel *amount = setup->placeResult(place);
        // A place set to 0% or less shows "= 0.00". Otherwise 30% of 1000, for example, shows "= "
        // plus FormatAmount of 300.0.
        if (percentage <= 0)
            amount->setText(QStringLiteral("= 0.00"));
        else
            amount->setText(QStringLiteral("= ") + FormatAmount(percentage / 100.0 * static_cast<double>(total)));
    }
    return true;
}
