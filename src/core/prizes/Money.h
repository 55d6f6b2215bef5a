#pragma once

#include <QtGlobal>

#include <compare>

// An amount of money to the cent. Prize money is split in cents so that the places' shares add up
// exactly; whole amounts (buy-ins, money spent) come in with fromUnits().
class Money
{
public:
    constexpr Money() = default;

    static constexpr Money fromCents(qint64 cents) { return Money(cents); }
    static constexpr Money fromUnits(qint64 units) { return Money(units * 100); }

    constexpr qint64 cents() const { return m_cents; }
    // What the database's floating-point columns hold.
    constexpr double toDouble() const { return static_cast<double>(m_cents) / 100.0; }

    constexpr Money operator+(Money other) const { return Money(m_cents + other.m_cents); }
    constexpr Money &operator+=(Money other)
    {
        m_cents += other.m_cents;
        return *this;
    }

    friend constexpr auto operator<=>(Money, Money) = default;

private:
    constexpr explicit Money(qint64 cents)
        : m_cents(cents)
    {
    }

    qint64 m_cents = 0;
};
