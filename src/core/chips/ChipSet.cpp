/*
 * Holds the six chip slots and their value texts, colour indexes and case counts, each indexed by
 * a slot from 0 to slotCount - 1. Each setter stores a value and emits only when it differs. Value
 * and colour share slotChanged, while counts have their own countChanged.
 */
#include "core/chips/ChipSet.h"

#include "core/text/TrimmedText.h"
#include "core/text/WholeNumber.h"

ChipSet::ChipSet(QObject *parent)
    : QObject(parent)
    , m_values{QStringLiteral("1"),  QStringLiteral("5"),   QStringLiteral("10"),
               QStringLiteral("25"), QStringLiteral("100"), QStringLiteral("500")}
    , m_colors{0, 1, 2, 3, 4, 5}
{
}

void ChipSet::setValue(int slot, const QString &value)
{
    if (m_values[slot] == value)
        return;
    m_values[slot] = value;
    emit slotChanged(slot);
}

void ChipSet::setColor(int slot, int colorIndex)
{
    if (m_colors[slot] == colorIndex)
        return;
    m_colors[slot] = colorIndex;
    emit slotChanged(slot);
}

void ChipSet::setCount(int slot, qint32 count)
{
    if (m_counts[slot] == count)
        return;
    m_counts[slot] = count;
    emit countChanged(slot);
}

void ChipSet::nextColor(int slot)
{
    setColor(slot, m_colors[slot] == colorCount - 1 ? 0 : m_colors[slot] + 1);
}

Outcome ChipSet::setTypedValue(int slot, const QString &typed)
{
    // What is stored is the parsed number written out again, not the typed text itself.
    const std::optional<qint32> value = parseWholeNumber(trimmedText(typed));
    if (!value)
        return Outcome::error(QStringLiteral("Just Numbers Please"));
    setValue(slot, QString::number(*value));
    return Outcome::done();
}
