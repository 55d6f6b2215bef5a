#pragma once

#include <QString>

// The text without the blanks and control characters (U+0000 to U+0020) at either end: how the
// program trims what the director types and what it reads from files and the database.
QString trimmedText(QStringView text);
