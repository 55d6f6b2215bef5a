/*
 * Lets the director pick a printer or a PDF file, prints the seating plan on it through
 * SeatSheets::print, and tells the director through the prompter when that fails.
 */
#include "gui/SeatPrinting.h"

#include "core/structure/TournamentSettings.h"
#include "core/tables/Seating.h"
#include "gui/Prompter.h"
#include "gui/SeatSheets.h"

#include <QPrintDialog>
#include <QPrinter>

SeatPrinting::SeatPrinting(const Seating &seating, const TournamentSettings &settings, Prompter &prompter,
                           QWidget *dialogParent)
    : QObject(dialogParent)
    , m_seating(seating)
    , m_settings(settings)
    , m_prompter(prompter)
    , m_dialogParent(dialogParent)
{
}

void SeatPrinting::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Seats"));
    QPrintDialog dialog(&printer, m_dialogParent);
    // Cancelling the dialog prints nothing and shows no message.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The message names the output file when printing to one, and otherwise the printer.
    if (!SeatSheets::print(m_seating.plan(), m_settings.name(), printer))
        m_prompter.showError(
            QStringLiteral("The seats could not be printed to %1.")
                .arg(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName()));
}
