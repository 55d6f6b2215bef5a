#pragma once

#include "gui/widgets/GradientPanel.h"

#include <QList>

class ClickableLabel;
class IntegerEdit;
class QLabel;
class QPushButton;
class StringGrid;

// The Setup tab: the level grid on the left; tournament, level and player buttons, the tournament's
// name, its settings, the prize structure and the entrants on the right.
class SetupTab : public GradientPanel
{
    Q_OBJECT

public:
    static constexpr int places = 20;

    explicit SetupTab(QWidget *parent = nullptr);

    // Percentage box and result label of a place (1…20).
    IntegerEdit *percentEdit(int place) const { return m_percentEdits[place - 1]; }
    QLabel *placeResult(int place) const { return m_placeResults[place - 1]; }

    GradientPanel *pBlinds;
    StringGrid *sgBlind;
    GradientPanel *pRechts;
    QPushButton *btnNewTournament;
    QPushButton *btnLoadTournament;
    QPushButton *btnSaveTournament;
    QPushButton *btnAddLevel;
    QPushButton *btnEditLevel;
    QPushButton *btnDeleteLevel;
    QPushButton *btnClearData;
    QPushButton *btnAddPlayer;
    QPushButton *btnBuyInPlayer;
    ClickableLabel *Image2;
    QFrame *Panel1;
    GradientPanel *ptName;
    QLabel *ltName;
    IntegerEdit *eLevelMin;
    IntegerEdit *ePauseMin;
    IntegerEdit *eBuyIn;
    IntegerEdit *ePrice;
    IntegerEdit *ePriceTotal;
    IntegerEdit *ePlayer;
    QPushButton *btnCalc;
    QFrame *Panel2;
    StringGrid *sgPlayerIn;
    QPushButton *btnAddon;
    QPushButton *btnEliminate;
    QPushButton *btnReset;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<IntegerEdit *> m_percentEdits;
    QList<QLabel *> m_placeResults;
};
