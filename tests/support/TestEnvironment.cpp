#include "support/TestEnvironment.h"

TestEnvironment::TestEnvironment()
    : services{prompter, time, sound, ProgramFolder(folder.path())}
{
}
