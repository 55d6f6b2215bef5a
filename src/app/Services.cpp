/*
 * Builds the services from a program folder: its data folder, the database location worked out
 * from that folder and the settings, and its plugin folders.
 */
#include "app/Services.h"

#include "app/ProgramFolder.h"
#include "storage/DatabaseSettings.h"

Services Services::inFolder(const ProgramFolder &folder, Prompter &prompter, TimeSource &time, SoundPlayer &sound,
                            ProgramSettings &settings)
{
    return Services{prompter,
                    time,
                    sound,
                    settings,
                    folder.dataFolder(),
                    DatabaseSettings::location(folder.dataFolder(), settings),
                    folder.pluginFolders()};
}
