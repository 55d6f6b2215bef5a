#include "gui/dialogs/ResultsDialog.h"

#include "core/prizes/PlaceResult.h"
#include "gui/Prompter.h"
#include "gui/models/RowsModel.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"
#include "gui/widgets/GridView.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int clientWidth = 446;
constexpr int clientHeight = 478;
constexpr int buttonWidth = 154;

} // namespace

ResultsDialog::ResultsDialog(Prompter &prompter, QWidget *parent)
    : ToolDialog(QStringLiteral("frmResults"), QStringLiteral("Tournament Results"), QSize(clientWidth, clientHeight),
                 parent)
    , m_prompter(prompter)
{
    setFont(Fonts::font(Fonts::Face::SansSerif, 11));

    m_rows = new RowsModel(
        {QStringLiteral("Nickname"), QStringLiteral("Place"), QStringLiteral("Spent"), QStringLiteral("Won")}, this);
    auto *results = new GridView(QStringLiteral("sgResult"), QStringLiteral("Tournament results"), this);
    results->setGridModel(m_rows, {150, 55, 55, 55});

    GradientPanel *buttonStrip = addStrip(QStringLiteral("pButtons"));
    auto *buttons = new QHBoxLayout(buttonStrip);
    buttons->setContentsMargins(0, 8, 0, 12);
    QPushButton *write = addButton(buttonStrip, QStringLiteral("btnWrite"), QStringLiteral("Write To Database"),
                                   buttonWidth, &ResultsDialog::writeRequested);
    buttons->addWidget(write, 0, Qt::AlignHCenter);

    // A large field scrolls in the grid.
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(results, 1);
    frame->addWidget(buttonStrip);
}

void ResultsDialog::showResults(const QList<Entrant> &entrants)
{
    QList<QStringList> rows;
    for (const Entrant &entrant : entrants) {
        const QString won = entrant.won ? wonText(entrant.won) : QStringLiteral("0");
        rows << QStringList{entrant.nickname, QString::number(entrant.place), QString::number(entrant.spent), won};
    }
    m_rows->setRows(rows);
    open();
}

void ResultsDialog::reject()
{
    // Only a successful write accepts the dialog; any other way out loses the results.
    if (m_prompter.confirmDefaultNo(
            QStringLiteral("The results have not been written to the database. Do you want to discard them?")))
        QDialog::reject();
}
