#pragma once

class TimerTab;

// Empties the clock's blinds, time and information labels and hides "Pause after this Level":
// the clock display when the window is created and after a tournament has ended.
void ClearTimerLabels(TimerTab &timerTab);
