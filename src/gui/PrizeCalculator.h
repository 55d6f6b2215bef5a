#pragma once

#include <QObject>

class PrizeCalculation;
class Prompter;

// The prize calculation as the director meets it, from the button, the buy-in, an add-on or re-buy
// and the end of a tournament alike: its refusals shown, its question asked.
class PrizeCalculator : public QObject
{
    Q_OBJECT

public:
    PrizeCalculator(PrizeCalculation &calculation, Prompter &prompter);

public slots:
    // True when the total and the places' amounts were worked out.
    bool calculate();

private:
    PrizeCalculation &m_calculation;
    Prompter &m_prompter;
};
