#pragma once

#include "core/Outcome.h"

#include <QByteArray>
#include <QString>

class Standings;

// The standings for a spreadsheet: UTF-8, comma-separated, fields quoted as RFC 4180 says (a field with a
// comma, a quotation mark or a line break in quotation marks, its quotation marks doubled), lines ending
// in CR LF, the header row first, then the table's rows with a dot before the decimals.
namespace StandingsCsv {

QByteArray text(const Standings &standings);

// Writes the file whole or leaves what was there.
Outcome save(const Standings &standings, const QString &path);

} // namespace StandingsCsv
