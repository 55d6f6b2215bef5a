#pragma once

#include <QObject>

#include <array>

class TfrmChipValue;
class TfrmMainr5VedevEdudu;

// The six chips beside the clock: their values, their colours and the door to the stored value sets.
class ChipSlots : public QObject
{
    Q_OBJECT

public:
    ChipSlots(TfrmMainr5VedevEdudu &window, TfrmChipValue &chipValueDialog);

    // Colour index of a slot (the picture's Tag).
    int tag(int slot) const { return m_tags[slot]; }
    void setTag(int slot, int colorIndex) { m_tags[slot] = colorIndex; }

    // Value text of a slot (its label's caption).
    QString value(int slot) const;
    void setValue(int slot, const QString &value);

    void NextChipColor(int slot);
    void ApplyChipColor(int slot);
    void btnSaveChipClick();

private:
    void AssignChipValue(int slot);

    TfrmMainr5VedevEdudu &m_window;
    TfrmChipValue &m_chipValueDialog;
    std::array<int, 6> m_tags = {0, 1, 2, 3, 4, 5};
};
