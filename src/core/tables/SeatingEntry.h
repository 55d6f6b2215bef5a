#pragma once

#include <QString>

// One entry as the seating knows it: a key of its own (a re-entry is a new entry) and the nickname shown.
// An empty seat holds an entry with no key.
struct SeatingEntry
{
    static constexpr qint32 noKey = -1;

    qint32 key = noKey;
    QString nickname;

    bool isEmpty() const { return key < 0; }

    friend bool operator==(const SeatingEntry &, const SeatingEntry &) = default;
};
