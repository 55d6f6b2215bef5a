// Makes the program's database in a program folder as the first run does, so that the start-up
// benchmark times a later start.
//
//     r5startupdatabase PROGRAM_FOLDER
#include "app/ProgramFolder.h"
#include "core/settings/ProgramSettings.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/DatabaseSettings.h"
#include "storage/ProgramSchema.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: r5startupdatabase PROGRAM_FOLDER\n");
        return 1;
    }
    try {
        const ProgramFolder folder = ProgramFolder::forProgramIn(QString::fromLocal8Bit(argv[1]));
        Database database(DatabaseSettings::location(folder.dataFolder(), ProgramSettings(folder.settingsFolder())));
        database.create(programSchema());
    } catch (const DatabaseError &error) {
        std::fprintf(stderr, "r5startupdatabase: %s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
