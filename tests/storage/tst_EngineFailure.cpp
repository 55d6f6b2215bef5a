/*
 * Feeds hand-built engine status vectors to engineFailureKind and checks which DatabaseError::Kind
 * it picks for each. Each row is a run of tag and value pairs that ends in isc_arg_end. An
 * isc_arg_gds tag is followed by an error code, isc_arg_string or isc_arg_cstring by text,
 * isc_arg_number by an integer and isc_arg_unix by an errno value. The rows cover conflicts,
 * connections that failed or broke, shutdowns and a refused login, plus two rows that must fall
 * through to Other.
 */
#include "storage/EngineFailure.h"

#include <ibase.h>

#include <QTest>

#include <cerrno>
#include <vector>

// QTest data columns can hold only registered metatypes, so the vector type is declared here for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(std::vector<std::intptr_t>)

// What the engine's status says went wrong, as the retry of conflicts and the reconnection after a
// lost server act on it. The status vectors are laid out as the client library reports them; most
// of these failures cannot be brought about on a test machine without a network.
class TestEngineFailure : public QObject
{
    Q_OBJECT

private slots:
    void kind_data()
    {
        using Kind = DatabaseError::Kind;
        // Static, so the pointers stored in the rows stay valid when kind reads them after this
        // function has returned.
        static const char host[] = "bar.local";
        static const char table[] = "PLAYER";
        // String arguments travel in the vector as pointers cast to the integer type.
        const auto text = [](const char *value) { return reinterpret_cast<std::intptr_t>(value); };
        QTest::addColumn<std::vector<std::intptr_t>>("status");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("update conflict") << std::vector<std::intptr_t>{isc_arg_gds,    isc_deadlock,
                                                                       isc_arg_gds,    isc_update_conflict,
                                                                       isc_arg_gds,    isc_concurrent_transaction,
                                                                       isc_arg_number, 129,
                                                                       isc_arg_end}
                                         << Kind::Conflict;
        QTest::newRow("lock conflict") << std::vector<std::intptr_t>{isc_arg_gds, isc_lock_conflict, isc_arg_end}
                                       << Kind::Conflict;
        QTest::newRow("unique key just stored by another transaction")
            << std::vector<std::intptr_t>{isc_arg_gds, isc_no_dup, isc_arg_string, text(table), isc_arg_end}
            << Kind::Conflict;
        QTest::newRow("connection not made")
            << std::vector<std::intptr_t>{isc_arg_gds, isc_network_error,   isc_arg_string, text(host),
                                          isc_arg_gds, isc_net_connect_err, isc_arg_end}
            << Kind::ConnectionFailed;
        // An isc_arg_cstring argument takes a length before its pointer; 9 is the length of the
        // host text.
        QTest::newRow("connection refused by the system")
            << std::vector<std::intptr_t>{isc_arg_gds, isc_network_error, isc_arg_cstring, 9,
                                          text(host),  isc_arg_unix,      ECONNREFUSED,    isc_arg_end}
            << Kind::ConnectionFailed;
        QTest::newRow("host not found") << std::vector<std::intptr_t>{isc_arg_gds,    isc_network_error,
                                                                      isc_arg_string, text(host),
                                                                      isc_arg_gds,    isc_net_lookup_err,
                                                                      isc_arg_gds,    isc_host_unknown,
                                                                      isc_arg_end}
                                        << Kind::HostNotFound;
        QTest::newRow("connection broken while reading")
            << std::vector<std::intptr_t>{isc_arg_gds,      isc_network_error, isc_arg_string, text(host), isc_arg_gds,
                                          isc_net_read_err, isc_arg_unix,      ECONNRESET,     isc_arg_end}
            << Kind::NetworkError;
        QTest::newRow("database shut down")
            << std::vector<std::intptr_t>{isc_arg_gds, isc_shutdown, isc_arg_string, text(table), isc_arg_end}
            << Kind::ServerShutDown;
        QTest::newRow("connection shut down")
            << std::vector<std::intptr_t>{isc_arg_gds, isc_att_shutdown, isc_arg_end} << Kind::ServerShutDown;
        QTest::newRow("user name and password refused")
            << std::vector<std::intptr_t>{isc_arg_gds, isc_login, isc_arg_end} << Kind::LoginRejected;
        QTest::newRow("statement error") << std::vector<std::intptr_t>{isc_arg_gds,       isc_dsql_error, isc_arg_gds,
                                                                       isc_sqlerr,        isc_arg_number, -104,
                                                                       isc_arg_sql_state, text("42000"),  isc_arg_end}
                                         << Kind::Other;
        // isc_lock_conflict stands here as the value of an isc_arg_number, not after isc_arg_gds,
        // so it must not count as a conflict; the classifier has to walk the vector pair by pair
        // rather than look for the code anywhere in it.
        QTest::newRow("a number that looks like a code")
            << std::vector<std::intptr_t>{isc_arg_gds, isc_random, isc_arg_number, isc_lock_conflict, isc_arg_end}
            << Kind::Other;
    }

    void kind()
    {
        QFETCH(std::vector<std::intptr_t>, status);
        QFETCH(DatabaseError::Kind, kind);
        // data() hands over the first element; the trailing isc_arg_end is what tells the reader
        // where the vector stops.
        QCOMPARE(engineFailureKind(status.data()), kind);
    }
};

QTEST_GUILESS_MAIN(TestEngineFailure)
#include "tst_EngineFailure.moc"
