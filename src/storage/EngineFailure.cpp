/*
 * Sorts an engine status vector into a DatabaseError kind. codesOf() walks the vector once,
 * collecting engine codes and operating system error numbers into separate sets.
 * engineFailureKind() then tests them against fixed code groups in a set order, so the first group
 * that matches decides.
 */
#include "storage/EngineFailure.h"

#include <ibase.h>

#include <cerrno>
#include <set>

namespace {

// A unique key that another transaction has just stored counts too: once that transaction has ended,
// an UPDATE OR INSERT matching the key finds its row.
const std::set<std::intptr_t> conflictCodes{isc_lock_conflict, isc_update_conflict, isc_deadlock, isc_lock_timeout,
                                            isc_no_dup};
const std::set<std::intptr_t> shutdownCodes{isc_shutdown, isc_shutinprog, isc_att_shutdown, isc_net_server_shutdown};
// Firebird 3 says that a connection could not be made, not why (refused, unanswered, unreachable).
const std::set<std::intptr_t> connectCodes{isc_net_connect_err, isc_net_connect_listen_err, isc_connect_reject};
const std::set<std::intptr_t> networkCodes{isc_network_error, isc_net_read_err,       isc_net_write_err,
                                           isc_conn_lost,     isc_lost_db_connection, isc_unavailable};

struct Codes
{
    std::set<std::intptr_t> engine;
    std::set<std::intptr_t> system;
};

Codes codesOf(const std::intptr_t *status)
{
    Codes codes;
    // A null vector yields no codes and so Kind::Other.
    while (status && *status != isc_arg_end) {
        const std::intptr_t kind = *status++;
        switch (kind) {
        case isc_arg_gds:
            codes.engine.insert(*status++);
            break;
        case isc_arg_unix:
            codes.system.insert(*status++);
            break;
        case isc_arg_cstring:
            // A counted string takes two entries, its length and its pointer; every other argument
            // kind not handled above is taken to carry one value.
            status += 2;
            break;
        default:
            ++status;
            break;
        }
    }
    return codes;
}

bool hasAny(const std::set<std::intptr_t> &found, const std::set<std::intptr_t> &wanted)
{
    for (const std::intptr_t code : wanted) {
        if (found.count(code))
            return true;
    }
    return false;
}

} // namespace

DatabaseError::Kind engineFailureKind(const std::intptr_t *status)
{
    using Kind = DatabaseError::Kind;
    const Codes codes = codesOf(status);
    // Order matters: a vector holding both a conflict code and a network code is a Conflict, and a
    // refused connection found through ECONNREFUSED outranks a general network error.
    if (hasAny(codes.engine, conflictCodes))
        return Kind::Conflict;
    if (hasAny(codes.engine, shutdownCodes))
        return Kind::ServerShutDown;
    if (codes.engine.count(isc_net_lookup_err))
        return Kind::HostNotFound;
    if (hasAny(codes.engine, connectCodes) || codes.system.count(ECONNREFUSED))
        return Kind::ConnectionFailed;
    if (hasAny(codes.engine, networkCodes))
        return Kind::NetworkError;
    if (codes.engine.count(isc_login))
        return Kind::LoginRejected;
    return Kind::Other;
}
