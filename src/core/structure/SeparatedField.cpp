/*
 * Extracts one separator-ended field by counting separators, reproducing how older settings files
 * were read.
 */
#include "core/structure/SeparatedField.h"

QString separatedField(const QString &text, QChar separator, int index)
{
    if (index < 1 || text.isEmpty() || text == QString(separator))
        return QString();
    const QString terminated = text.endsWith(separator) ? text : text + separator;
    // For example, "a;b" becomes "a;b;" with 2 fields, while ";a;b" counts 3 - 1 = 2, so "b" in
    // field 3 is never reached.
    const qsizetype fieldCount = terminated.count(separator) - (text.startsWith(separator) ? 1 : 0);
    if (fieldCount < index)
        return QString();
    qsizetype begin = 0;
    // Steps past index - 1 separators: for "a;b;c" and index 2, begin is 2 and the field ends at
    // 3, giving "b".
    for (int skipped = 1; skipped < index; ++skipped)
        begin = terminated.indexOf(separator, begin) + 1;
    return terminated.mid(begin, terminated.indexOf(separator, begin) - begin);
}
