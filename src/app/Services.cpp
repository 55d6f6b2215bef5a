#include "app/Services.h"

#include "app/ProgramFolder.h"
#include "storage/DatabaseSettings.h"

Services Services::inFolder(const ProgramFolder &folder, Prompter &prompter, TimeSource &time, SoundPlayer &sound)
{
    return Services{prompter,
                    time,
                    sound,
                    folder.dataFolder(),
                    DatabaseSettings::location(folder.dataFolder(), folder.settingsFolder()),
                    folder.settingsFolder()};
}
