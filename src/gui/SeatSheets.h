#pragma once

#include <QString>

class QPagedPaintDevice;
class SeatingPlan;

// The seats on paper: a list by nickname for the door, a list by table, and a card for each player
// ("Table 2 · Seat 7 · Anna") four to a page, to be cut apart. On a printer or a PDF file alike.
namespace SeatSheets {

// False when the device cannot be painted on (a PDF file that cannot be written).
bool print(const SeatingPlan &plan, const QString &tournamentName, QPagedPaintDevice &device);
// "Table 2 · Seat 7 · Anna".
QString cardText(int table, int seat, const QString &nickname);

} // namespace SeatSheets
