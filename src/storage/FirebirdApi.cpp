#include "storage/FirebirdApi.h"

#include "storage/DatabaseError.h"
#include "storage/EngineFailure.h"
#include "storage/EngineLockFolder.h"

#include <dlfcn.h>

namespace FirebirdApi {

namespace {

// The client library is opened when the database is first used, not at the program's start: an
// existing database file is opened after the window is first drawn, and so is the library.
Firebird::IMaster *loadMaster()
{
    void *client = dlopen(clientLibrary, RTLD_NOW | RTLD_GLOBAL);
    if (!client)
        throw DatabaseError(DatabaseError::engineClass,
                            QStringLiteral("The Firebird client library could not be loaded: %1")
                                .arg(QString::fromLocal8Bit(dlerror())));
    using MasterInterface = Firebird::IMaster *(*)();
    const auto masterInterface = reinterpret_cast<MasterInterface>(dlsym(client, "fb_get_master_interface"));
    if (!masterInterface)
        throw DatabaseError(DatabaseError::engineClass,
                            QStringLiteral("The Firebird client library %1 has no fb_get_master_interface")
                                .arg(QString::fromLatin1(clientLibrary)));
    prepareEngineLockFolder();
    return masterInterface();
}

} // namespace

Firebird::IMaster *master()
{
    // A library that could not be loaded is tried again at the next use.
    static Firebird::IMaster *const instance = loadMaster();
    return instance;
}

Status::Status()
    : m_status(master()->getStatus())
    , m_wrapper(m_status.get())
{
}

Status::~Status() = default;

DatabaseError engineError(const Firebird::FbException &error)
{
    char text[2048];
    master()->getUtilInterface()->formatStatus(text, sizeof text, error.getStatus());
    return DatabaseError(DatabaseError::engineClass, QString::fromUtf8(text).trimmed(),
                         engineFailureKind(error.getStatus()->getErrors()));
}

void raise(const Firebird::FbException &error)
{
    throw engineError(error);
}

} // namespace FirebirdApi

#if defined(__SANITIZE_ADDRESS__)
// Under a UTF-8 locale the client library opens its character set converters once per process
// and never closes them, and fontconfig keeps the configuration it parsed on first use for the
// process's life; neither is a leak of ours. A program ending through std::exit shows both.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfbclient.so\n"
           "leak:libfontconfig.so\n";
}
#endif
