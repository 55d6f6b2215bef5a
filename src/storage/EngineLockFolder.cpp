/*
 * Points the embedded engine's lock folder at a per-user folder before the client library needs
 * it. privateFolder() prefers a fixed name under the user's runtime folder or the temporary
 * folder, then falls back to a fresh mkdtemp folder, and returns an empty name when both fail.
 */
#include "storage/EngineLockFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char lockVariable[] = "FIREBIRD_LOCK";

QString baseFolder()
{
    const QFileInfo runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (!runtime.filePath().isEmpty() && runtime.isDir() && runtime.isWritable())
        return runtime.absoluteFilePath();
    return QDir::tempPath();
}

// A folder in a shared place is only used when it is ours and no link planted by someone else.
bool isOwnFolder(const QByteArray &folder)
{
    struct stat info;
    return ::lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
}

QByteArray privateFolder()
{
    const QString name = QStringLiteral("/r5VedevEdudu-firebird-") + QString::number(::geteuid());
    const QByteArray folder = QFile::encodeName(baseFolder() + name);
    ::mkdir(folder.constData(), 0700);
    // mkdir's result is ignored: whether the folder was made now or earlier, the path is used only
    // when lstat finds a real directory owned by the effective user and chmod can restrict it to
    // its owner.
    if (isOwnFolder(folder) && ::chmod(folder.constData(), 0700) == 0)
        return folder;
    QByteArray unique = QFile::encodeName(QDir::tempPath() + name + QStringLiteral("-XXXXXX"));
    if (::mkdtemp(unique.data()) != nullptr)
        return unique;
    return {};
}

} // namespace

void prepareEngineLockFolder()
{
    if (qEnvironmentVariableIsSet(lockVariable))
        return;
    const QByteArray folder = privateFolder();
    // Without a folder the variable stays unset and the engine keeps its default.
    if (!folder.isEmpty())
        qputenv(lockVariable, folder);
}
