#pragma once

#include <QObject>

class TfrmChipValue;
class TfrmMainr5VedevEdudu;

// The six chips beside the clock: their values, their colours and the door to the stored value sets.
// A slot's value is its label's caption, its colour index the Tag of its picture.
class ChipSlots : public QObject
{
    Q_OBJECT

public:
    ChipSlots(TfrmMainr5VedevEdudu &window, TfrmChipValue &chipValueDialog);

    void NextChipColor(int slot);
    void ApplyChipColor(int slot);
    void btnSaveChipClick();

private:
    void AssignChipValue(int slot);

    TfrmMainr5VedevEdudu &m_window;
    TfrmChipValue &m_chipValueDialog;
};
