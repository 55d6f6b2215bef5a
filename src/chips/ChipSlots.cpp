/*
 * Ties each chip slot's value label and picture on the timer tab to the actions that change them.
 * A click on a value asks for a new number, and a click on a picture moves its colour index to the
 * next colour. The save button opens the chip value dialog only while a database is connected.
 * Pictures are drawn from the stored colour indexes at construction and again whenever that dialog
 * closes.
 */
#include "chips/ChipSlots.h"

#include "app/ClickableLabel.h"
#include "app/Prompter.h"
#include "app/TimerTab.h"
#include "app/ufrmMainr5VedevEdudu.h"
#include "chips/ChipArtwork.h"
#include "chips/ChipRules.h"
#include "chips/ufrmChipValue.h"

#include <QPushButton>

ChipSlots::ChipSlots(TfrmMainr5VedevEdudu &window, TfrmChipValue &chipValueDialog)
    : m_window(window)
    , m_chipValueDialog(chipValueDialog)
{
    TimerTab *timer = m_window.tabTimer;
    for (int slot = 0; slot < Chips::slotCount; ++slot) {
        // Each lambda captures its own slot number, so one handler serves every slot.
        connect(timer->chipValue(slot), &ClickableLabel::clicked, this, [this, slot] { AssignChipValue(slot); });
        connect(timer->chipPicture(slot), &ClickableLabel::clicked, this, [this, slot] { NextChipColor(slot); });
        ApplyChipColor(slot);
    }
    connect(timer->btnSaveChip, &QPushButton::clicked, this, &ChipSlots::btnSaveChipClick);
    // setTag does not redraw, so every picture is refreshed once the dialog closes.
    connect(&m_chipValueDialog, &QDialog::finished, this, [this] {
        for (int slot = 0; slot < Chips::slotCount; ++slot)
            ApplyChipColor(slot);
    });
}

QString ChipSlots::value(int slot) const
{
    return m_window.tabTimer->chipValue(slot)->text();
}

void ChipSlots::setValue(int slot, const QString &value)
{
    m_window.tabTimer->chipValue(slot)->setText(value);
}

// lwhiteClick … lPurpClick
void ChipSlots::AssignChipValue(int slot)
{
    setValue(slot, Chips::AskChipValue(m_window.services().prompter, value(slot)));
}

void ChipSlots::NextChipColor(int slot)
{
    m_tags[slot] = Chips::NextChipColor(m_tags[slot]);
    ApplyChipColor(slot);
}

void ChipSlots::ApplyChipColor(int slot)
{
    m_window.tabTimer->chipPicture(slot)->setPixmap(ChipArtwork::picture(m_tags[slot]));
}

void ChipSlots::btnSaveChipClick()
{
    if (!m_window.workspace().databaseConnected) {
        m_window.services().prompter.showInformation(QStringLiteral("No active Database connection."));
        return;
    }
    m_chipValueDialog.open();
}
