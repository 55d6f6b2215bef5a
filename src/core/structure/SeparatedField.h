#pragma once

#include <QChar>
#include <QString>

// Field `index` (1 for the first) of a text whose fields each end with `separator`; the empty text
// when the text has fewer fields. A missing separator at the end counts as present, a text that
// is only the separator has no fields, and a leading separator makes field 1 empty and leaves the
// last field out of reach, as the settings files of earlier versions were read.
QString separatedField(const QString &text, QChar separator, int index);
