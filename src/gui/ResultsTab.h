#pragma once

#include "gui/widgets/GradientPanel.h"

class QLabel;
class QSplitter;
class StringGrid;

// The Results tab: players, their tournaments and a tournament's details, one above the other;
// above them, while the database is not open, a line saying why.
class ResultsTab : public GradientPanel
{
    Q_OBJECT

public:
    explicit ResultsTab(QWidget *parent = nullptr);

    // Shows the line about the database, or hides it when the text is empty.
    void setDatabaseState(const QString &text);

    QLabel *lDatabaseState;
    StringGrid *sgResultP;
    StringGrid *sgResultT;
    StringGrid *sgResultTD;
    QSplitter *splitter;
};
