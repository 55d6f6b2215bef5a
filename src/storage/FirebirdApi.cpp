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

void raise(const Firebird::FbException &error)
{
    char text[2048];
    master()->getUtilInterface()->formatStatus(text, sizeof text, error.getStatus());
    throw DatabaseError(DatabaseError::engineClass, QString::fromUtf8(text).trimmed());
}

} // namespace FirebirdApi
