#pragma once

#include <QObject>

class Prompter;
class QWidget;
class Seating;
class TournamentSettings;

// "Print Seats…": the print dialog (a printer, or a PDF file), then the seat lists and cards on it; a
// failure is told.
class SeatPrinting : public QObject
{
    Q_OBJECT

public:
    SeatPrinting(const Seating &seating, const TournamentSettings &settings, Prompter &prompter, QWidget *dialogParent);

public slots:
    void print();

private:
    const Seating &m_seating;
    const TournamentSettings &m_settings;
    Prompter &m_prompter;
    QWidget *m_dialogParent;
};
