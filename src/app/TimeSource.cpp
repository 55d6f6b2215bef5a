/*
 * Reads the system's local clock as the program's day count.
 */
#include "app/TimeSource.h"

#include "app/DateTime.h"

double SystemTimeSource::now() const
{
    return DateTime::fromQDateTime(QDateTime::currentDateTime());
}
