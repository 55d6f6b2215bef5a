#pragma once

class Database;

namespace Firebird {
class ITransaction;
}

// A transaction on the database; queries made with it take effect together on commit(). Rolled
// back when it ends without a commit, so that a failure part-way stores nothing. A lock conflict
// raises at once instead of waiting, as the one connection would wait for itself; writers that may
// meet another station's transaction run through writeRetrying().
class Transaction
{
public:
    // A read-only transaction writes nothing on commit, which makes a lone select much cheaper.
    enum class Access { ReadWrite, ReadOnly };

    // Opens the database first when its connection is closed; raises DatabaseError on failure, and
    // StepGate::GivenUp when the step it belongs to was given up.
    explicit Transaction(Database &database, Access access = Access::ReadWrite);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Raises StepGate::GivenUp instead when the step it belongs to was given up: it is rolled back.
    void commit();
    bool isActive() const { return m_transaction != nullptr; }

    Database &database() const { return m_database; }
    Firebird::ITransaction *handle() const { return m_transaction; }

private:
    void start(Access access);

    Database &m_database;
    Access m_access;
    Firebird::ITransaction *m_transaction = nullptr;
};
