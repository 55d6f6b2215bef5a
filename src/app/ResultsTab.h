#pragma once

#include "app/GradientPanel.h"

class QSplitter;
class StringGrid;

// The Results tab: players, their tournaments and a tournament's details, one above the other.
class ResultsTab : public GradientPanel
{
    Q_OBJECT

public:
    explicit ResultsTab(QWidget *parent = nullptr);

    StringGrid *sgResultP;
    StringGrid *sgResultT;
    StringGrid *sgResultTD;
    QSplitter *splitter;
};
