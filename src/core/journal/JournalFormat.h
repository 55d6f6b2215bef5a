#pragma once

#include "core/journal/JournalContents.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The journal as a person can read it: indented JSON. Reading checks every value, since the file
// may have been edited by hand: a value of the wrong kind, out of its range or not known refuses
// the whole file, with the reason.
namespace JournalFormat {

QByteArray toJson(const JournalContents &contents);
// The contents, or nothing with what is wrong in `problem`.
std::optional<JournalContents> fromJson(const QByteArray &json, QString &problem);

} // namespace JournalFormat
