#include "gui/ResultsTab.h"

#include "gui/widgets/StringGrid.h"

#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

ResultsTab::ResultsTab(QWidget *parent)
    : GradientPanel(QStringLiteral("tabResult"), parent)
{
    lDatabaseState = new QLabel(this);
    lDatabaseState->setObjectName(QStringLiteral("lDatabaseState"));
    lDatabaseState->setTextFormat(Qt::PlainText);
    lDatabaseState->setWordWrap(true);
    lDatabaseState->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    lDatabaseState->hide();
    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->setHandleWidth(6);
    sgResultP = new StringGrid(QStringLiteral("sgResultP"), QStringLiteral("Player statistics"), 7, splitter);
    sgResultT = new StringGrid(QStringLiteral("sgResultT"), QStringLiteral("Tournaments of the player"), 8, splitter);
    sgResultTD = new StringGrid(QStringLiteral("sgResultTD"), QStringLiteral("Tournament details"), 5, splitter);
    splitter->addWidget(sgResultP);
    splitter->addWidget(sgResultT);
    splitter->addWidget(sgResultTD);
    splitter->setSizes({220, 300, 180});
    splitter->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(lDatabaseState);
    layout->addWidget(splitter);
}

void ResultsTab::setDatabaseState(const QString &text)
{
    lDatabaseState->setText(text);
    lDatabaseState->setVisible(!text.isEmpty());
}
