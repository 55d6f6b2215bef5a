#include "storage/FirebirdApi.h"

#include "storage/DatabaseError.h"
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

namespace {

// The engine's ways of saying that the connection is gone for good.
bool reportsLostConnection(const Firebird::IStatus *status)
{
    const intptr_t *vector = status->getErrors();
    for (int i = 0; vector[i] != isc_arg_end; i += vector[i] == isc_arg_cstring ? 3 : 2) {
        if (vector[i] != isc_arg_gds)
            continue;
        switch (vector[i + 1]) {
        case isc_att_shutdown:
        case isc_shutdown:
        case isc_network_error:
        case isc_net_read_err:
        case isc_net_write_err:
        case isc_lost_db_connection:
            return true;
        }
    }
    return false;
}

} // namespace

void raise(const Firebird::FbException &error)
{
    char text[2048];
    master()->getUtilInterface()->formatStatus(text, sizeof text, error.getStatus());
    throw DatabaseError(DatabaseError::engineClass, QString::fromUtf8(text).trimmed(),
                        reportsLostConnection(error.getStatus()));
}

} // namespace FirebirdApi

#if defined(__SANITIZE_ADDRESS__)
// Under a UTF-8 locale the client library opens its character set converters once per process
// and never closes them; that is no leak of ours. Nor are fontconfig's caches, which Qt frees with
// the application object, when the program ends during start-up without unwinding to main().
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfbclient.so\nleak:libfontconfig.so\n";
}
#endif
