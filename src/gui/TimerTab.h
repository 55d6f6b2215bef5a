#pragma once

#include "gui/widgets/GradientPanel.h"

#include <QList>

class ClickableLabel;
class QCheckBox;
class QLabel;
class QPushButton;

// The Timer tab: the blinds, the level time and information lines, the chips around the logo and
// the button bar.
class TimerTab : public GradientPanel
{
    Q_OBJECT

public:
    static constexpr int chipSlots = 6;

    explicit TimerTab(QWidget *parent = nullptr);

    // Picture and value label of chip slot 0…5.
    ClickableLabel *chipPicture(int slot) const { return m_chipPictures[slot]; }
    ClickableLabel *chipValue(int slot) const { return m_chipValues[slot]; }

    GradientPanel *pAnte;
    GradientPanel *pSmallBlind;
    GradientPanel *pBigBlind;
    QLabel *lAnte;
    QLabel *lSmallBlind;
    QLabel *lBigBlind;
    GradientPanel *pTIme;
    QLabel *lTime;
    QLabel *lPauseAfter;
    GradientPanel *pInfo;
    QLabel *lInfo;
    GradientPanel *pLogo;
    ClickableLabel *imLogo;
    QLabel *Label20;
    GradientPanel *pchipsLinks;
    GradientPanel *pChipRechts;
    ClickableLabel *ichip0, *ichip1, *ichip2, *ichip3, *ichip4, *ichip5;
    ClickableLabel *lwhite, *lred, *lblue, *lGreen, *lBlack, *lPurp;
    GradientPanel *pBtnDown;
    QPushButton *btnStart;
    QPushButton *btnPause;
    QPushButton *btnEnd;
    QCheckBox *cbSound;
    QPushButton *btnSaveChip;
    ClickableLabel *Image1;

private:
    QList<ClickableLabel *> m_chipPictures;
    QList<ClickableLabel *> m_chipValues;
};
