/*
 * Connects the Timer tab's six chip slots. Clicking a value label asks for a new value, and
 * clicking a picture steps the colour index held in its tag and redraws it. The save button opens
 * the value-set dialog, but only while a database is connected. Every slot is redrawn once at
 * construction and again whenever that dialog finishes, because loading a set there can change the
 * tags.
 */
#include "gui/chips/ChipSlots.h"

#include "gui/widgets/ClickableLabel.h"
#include "core/Prompter.h"
#include "gui/TimerTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/chips/ChipArtwork.h"
#include "gui/chips/ChipRules.h"
#include "gui/chips/ufrmChipValue.h"

#include <QPushButton>

ChipSlots::ChipSlots(TfrmMainr5VedevEdudu &window, TfrmChipValue &chipValueDialog)
    : m_window(window)
    , m_chipValueDialog(chipValueDialog)
{
    TimerTab *timer = m_window.tabTimer;
    for (int slot = 0; slot < Chips::slotCount; ++slot) {
        // Each lambda captures its own slot number by value, so every label acts on its own slot.
        connect(timer->chipValue(slot), &ClickableLabel::clicked, this, [this, slot] { AssignChipValue(slot); });
        connect(timer->chipPicture(slot), &ClickableLabel::clicked, this, [this, slot] { NextChipColor(slot); });
        ApplyChipColor(slot);
    }
    connect(timer->btnSaveChip, &QPushButton::clicked, this, &ChipSlots::btnSaveChipClick);
    connect(&m_chipValueDialog, &QDialog::finished, this, [this] {
        for (int slot = 0; slot < Chips::slotCount; ++slot)
            ApplyChipColor(slot);
    });
}

// lwhiteClick … lPurpClick
void ChipSlots::AssignChipValue(int slot)
{
    QLabel *value = m_window.tabTimer->chipValue(slot);
    value->setText(Chips::AskChipValue(m_window.services().prompter, value->text()));
}

void ChipSlots::NextChipColor(int slot)
{
    ClickableLabel *picture = m_window.tabTimer->chipPicture(slot);
    // The tag is advanced before ApplyChipColor reads it back: tag 9 becomes 0 and the picture
    // changes to colour 0.
    picture->setTag(Chips::NextChipColor(picture->tag()));
    ApplyChipColor(slot);
}

void ChipSlots::ApplyChipColor(int slot)
{
    ClickableLabel *picture = m_window.tabTimer->chipPicture(slot);
    picture->setPixmap(ChipArtwork::picture(picture->tag()));
    picture->setAccessibleName(ChipArtwork::spokenName(picture->tag()));
}

void ChipSlots::btnSaveChipClick()
{
    // Without a connection the dialog is never opened, so it never runs a query.
    if (!m_window.workspace().databaseConnected) {
        m_window.services().prompter.showInformation(QStringLiteral("No active Database connection."));
        return;
    }
    m_chipValueDialog.open();
}
