/*
 * Shows the journaling failure through the prompter each time journaling starts failing; when
 * writes work again nothing is shown.
 */
#include "gui/JournalWarning.h"

#include "core/journal/Journaling.h"
#include "gui/Asking.h"

JournalWarning::JournalWarning(const Journaling &journaling, Prompter &prompter, QObject *parent)
    : QObject(parent)
    , m_journaling(journaling)
    , m_prompter(prompter)
{
    connect(&journaling, &Journaling::failingChanged, this, &JournalWarning::failingChanged);
}

void JournalWarning::failingChanged(bool failing)
{
    if (failing)
        Asking::show(m_prompter, m_journaling.failure());
}
