#pragma once

#include "core/Outcome.h"

#include <QObject>
#include <QString>

#include <array>

// The six chips beside the clock: each slot's value as shown, the index of its colour picture and how
// many chips of it the case holds (all 0: not known, as for a set saved before counts were kept).
class ChipSet : public QObject
{
    Q_OBJECT

public:
    static constexpr int slotCount = 6;
    static constexpr int colorCount = 10;

    explicit ChipSet(QObject *parent = nullptr);

    QString value(int slot) const { return m_values[slot]; }
    int color(int slot) const { return m_colors[slot]; }
    qint32 count(int slot) const { return m_counts[slot]; }
    const std::array<qint32, slotCount> &counts() const { return m_counts; }

    void setValue(int slot, const QString &value);
    void setColor(int slot, int colorIndex);
    void setCount(int slot, qint32 count);
    // 0, 1, …, 9 and back to 0; only 9 wraps, so a stored index outside 0 to 9 counts on.
    void nextColor(int slot);

    // A slot's value as the director typed it: a text that is not a whole number is refused and the
    // value stays.
    Outcome setTypedValue(int slot, const QString &typed);

signals:
    void slotChanged(int slot);
    void countChanged(int slot);

private:
    std::array<QString, slotCount> m_values;
    std::array<int, slotCount> m_colors;
    std::array<qint32, slotCount> m_counts{};
};
