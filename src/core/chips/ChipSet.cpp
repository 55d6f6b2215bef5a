#include "core/chips/ChipSet.h"

#include "core/Prompter.h"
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

void ChipSet::nextColor(int slot)
{
    setColor(slot, m_colors[slot] == colorCount - 1 ? 0 : m_colors[slot] + 1);
}

void ChipSet::askValue(int slot, Prompter &prompter)
{
    const QString input =
        prompter.inputBox(QStringLiteral("Assign chip value"), QStringLiteral("New Chip Value: "), QString());
    const std::optional<qint32> value = parseWholeNumber(trimmedText(input));
    if (!value) {
        prompter.showError(QStringLiteral("Just Numbers Please"));
        return;
    }
    setValue(slot, QString::number(*value));
}
