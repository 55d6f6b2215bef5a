#pragma once

// Helpers of the database layer around the Firebird client library; not for use outside storage/.

#include "storage/Database.h"
#include "storage/DatabaseError.h"

#include <firebird/Interface.h>

#include <memory>
#include <type_traits>
#include <utility>

namespace FirebirdApi {

// The client library's file, as the dynamic linker finds it.
inline constexpr char clientLibrary[] = "libfbclient.so.2";

// The client library's entry point, the library loaded at the first call; the embedded engine's lock
// folder is prepared before first use. Raises DatabaseError when the library cannot be loaded.
Firebird::IMaster *master();

// Gives a Firebird interface back: reference-counted ones are released, disposable ones disposed.
struct Release
{
    template <typename Interface>
    void operator()(Interface *object) const
    {
        if constexpr (std::is_base_of_v<Firebird::IReferenceCounted, Interface>)
            object->release();
        else
            object->dispose();
    }
};

template <typename Interface>
using Ref = std::unique_ptr<Interface, Release>;

// The status of a sequence of calls: engine errors throw Firebird::FbException, warnings never do.
class Status
{
public:
    Status();
    ~Status();
    Status(const Status &) = delete;
    Status &operator=(const Status &) = delete;

    Firebird::ThrowStatusWrapper *get() { return &m_wrapper; }

private:
    Ref<Firebird::IStatus> m_status;
    Firebird::ThrowStatusWrapper m_wrapper;
};

// The engine's error as a DatabaseError carrying the engine's message.
DatabaseError engineError(const Firebird::FbException &error);
[[noreturn]] void raise(const Firebird::FbException &error);

// Runs calls into the engine with a fresh status; an engine error leaves as a DatabaseError.
template <typename Calls>
decltype(auto) guarded(Calls &&calls)
{
    Status status;
    try {
        return calls(status.get());
    } catch (const Firebird::FbException &error) {
        raise(error);
    }
}

// The same for calls on the database's connection: when that was lost, it is dropped and the error
// says so (Database::reportFailure).
template <typename Calls>
decltype(auto) guarded(Database &database, Calls &&calls)
{
    Status status;
    try {
        return calls(status.get());
    } catch (const Firebird::FbException &error) {
        database.reportFailure(engineError(error));
    }
}

} // namespace FirebirdApi
