#pragma once

#include "app/ProgramFolder.h"

class Prompter;
class SoundPlayer;
class TimeSource;

// The outside world as the program sees it; the program passes the real ones, tests their own.
struct Services
{
    Prompter &prompter;
    TimeSource &time;
    SoundPlayer &sound;
    ProgramFolder folder;
};
