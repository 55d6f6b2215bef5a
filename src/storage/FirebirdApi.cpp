#include "storage/FirebirdApi.h"

#include "storage/DatabaseError.h"
#include "storage/EngineFailure.h"
#include "storage/EngineLockFolder.h"

namespace FirebirdApi {

Firebird::IMaster *master()
{
    static Firebird::IMaster *const instance = [] {
        prepareEngineLockFolder();
        return Firebird::fb_get_master_interface();
    }();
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
