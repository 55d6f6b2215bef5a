/*
 * Scans in from each end past characters at or below U+0020 and copies the rest; an all-blank text
 * gives the empty text.
 */
#include "core/text/TrimmedText.h"

namespace {

bool isBlankOrControl(QChar character)
{
    return character.unicode() <= 0x20;
}

} // namespace

QString trimmedText(QStringView text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && isBlankOrControl(text[first]))
        ++first;
    // The end scan stops where the first scan stopped, so no character is passed twice.
    while (end > first && isBlankOrControl(text[end - 1]))
        --end;
    return text.sliced(first, end - first).toString();
}
