#pragma once

#include <QString>

// The text without leading and trailing blanks and control characters, as the director's
// entries are looked up and stored.
QString TrimmedText(const QString &text);
