/*
 * Builds the empty database once, on the first call, in a temporary folder that lasts the process;
 * every call copies that file and gives the copy owner read and write permission.
 */
#include "support/EmptyDatabase.h"

#include "storage/Database.h"
#include "storage/DatabaseSettings.h"
#include "storage/ProgramSchema.h"

#include <QFile>
#include <QTemporaryDir>

bool EmptyDatabase::copyTo(const QString &path)
{
    static QTemporaryDir templateFolder;
    static const QString file = [] {
        const QString made = templateFolder.path() + QStringLiteral("/R5BTDB.FDB");
        Database database(made, DatabaseSettings::user(), QStringLiteral("pondwater"));
        database.create(programSchema());
        database.close();
        return made;
    }();
    // Fails if path already exists.
    return QFile::copy(file, path) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}
