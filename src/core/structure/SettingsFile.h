#pragma once

#include "core/structure/Level.h"
#include "core/structure/TournamentSettings.h"

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>

#include <optional>

// What a settings file holds: the tournament's settings (all but what only a running tournament
// keeps, such as the prize calculation's results) and the blind structure.
struct SettingsFileContents
{
    TournamentSettings::Values settings;
    QList<Level> levels;
};

// Tournament settings files (*.r5t): an INI file with the sections "Tournament" and "Level", in the
// layout that earlier versions of the program wrote and read.
namespace SettingsFile {

// Divides the fields of a level record; the byte 165 in the file.
inline constexpr QChar levelFieldSeparator = QChar(0x00A5);

QByteArray toBytes(const SettingsFileContents &settings);
// A missing or empty key reads as the empty name or 0; the levels end at the first missing or empty
// key. Anything the program would not have written (no [Tournament] section, a number out of its
// range, a blind that is no number, a pause flag other than "Yes" or "No", a name too long, more
// levels than a tournament has, more sections and entries than a settings file holds) refuses the
// whole file: nothing, with the first such key, its value and what is wrong in `error`.
std::optional<SettingsFileContents> fromBytes(const QByteArray &bytes, QString &error);

// Ante, small blind, big blind, two reserved fields and the pause flag, each ending with the
// separator; with an empty ante, one more separator keeps the pause flag in reach.
QString levelRecord(const Level &level);
// The level a record holds; an empty blind is none, an empty pause flag no pause, a whole number with
// a sign or leading zeros its number. Nothing for a blind that is no whole number of the blinds'
// range or a pause flag other than "Yes" or "No", with what is wrong in `why`.
std::optional<Level> levelFromRecord(const QString &record, QString &why);

// The file name for a tournament: its name with every character that could lead out of the folder
// or break the name (path separators, control characters) and any leading dot replaced by '_', cut
// at a character's end where needed to keep the whole name, with the extension ".r5t", and the
// temporary name of a save beside it within 255 bytes of the file system's encoding.
QString fileNameFor(const QString &tournamentName);

// False with a reason; a failed save leaves an older file of that name whole.
bool save(const QString &path, const SettingsFileContents &settings, QString &error);
// Nothing with the reason when the file cannot be read or is refused as fromBytes() refuses it.
std::optional<SettingsFileContents> load(const QString &path, QString &error);
// The tournament name in the file, or nothing when the file cannot be read; read within the same
// bounds as load().
std::optional<QString> storedName(const QString &path);

} // namespace SettingsFile
