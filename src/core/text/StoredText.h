#pragma once

#include <QString>
#include <QStringView>

// Texts that go into the database or a settings file: both hold Windows-1252 characters only, and
// each database column holds a fixed number of them. A text that does not fit is refused where it is
// typed, with a message that names the field and the reason.
namespace StoredText {

// Column lengths of the program's tables, in characters.
inline constexpr int tournamentNameLength = 255;
inline constexpr int nicknameLength = 100;
inline constexpr int firstNameLength = 100;
inline constexpr int lastNameLength = 100;
inline constexpr int emailLength = 255;
inline constexpr int chipSetNameLength = 100;
inline constexpr int chipValueLength = 50;
inline constexpr int leagueNameLength = 100;
inline constexpr int leagueFormulaLength = 1000;

// Why `text` cannot be kept in the field called `fieldName` (at most `maximumLength` characters), or
// the empty text when it can.
QString problem(const QString &fieldName, QStringView text, int maximumLength);

} // namespace StoredText
