/*
 * Resets the Timer tab's clock labels; chips and buttons are left untouched.
 */
#include "gui/clock/TimerLabels.h"

#include "gui/TimerTab.h"

#include <QLabel>

void ClearTimerLabels(TimerTab &timerTab)
{
    timerTab.lPauseAfter->hide();
    timerTab.lAnte->clear();
    timerTab.lSmallBlind->clear();
    timerTab.lBigBlind->clear();
    timerTab.lTime->clear();
    timerTab.lInfo->clear();
}
