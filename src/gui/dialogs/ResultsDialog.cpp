/*
 * Shows the finished tournament's results in a grid and offers Write To Database. showResults()
 * fills the grid and opens the dialog. The button only emits writeRequested(), and whoever stores
 * the results accepts the dialog. Any other way out goes through reject(), which closes only after
 * the director agrees to discard the results.
 */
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
    m_grid = new GridView(QStringLiteral("sgResult"), QStringLiteral("Tournament results"), this);
    m_grid->setGridModel(m_rows, {150, 55, 55, 55});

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
    frame->addWidget(m_grid, 1);
    frame->addWidget(buttonStrip);
}

void ResultsDialog::showResults(const QList<Entrant> &entrants, qint32 bounty)
{
    QStringList headers{QStringLiteral("Nickname"), QStringLiteral("Place"), QStringLiteral("Spent"),
                        QStringLiteral("Won")};
    if (bounty > 0)
        headers << QStringLiteral("Bounties");
    // The column set depends on the bounty. When the count differs, a new model replaces the old
    // one, and the old one is deleted later, after the grid has moved to the new model.
    if (m_rows->columnCount() != headers.size()) {
        RowsModel *shown = m_rows;
        m_rows = new RowsModel(headers, this);
        m_grid->setGridModel(m_rows, {150, 55, 55, 55, 55});
        shown->deleteLater();
    }
    QList<QStringList> rows;
    for (const Entrant &entrant : entrants) {
        // Only place 1 adds the bounty. Example: bounty 10 and 20 units taken gives a winner 30.
        const qint32 bounties = entrant.bounties + (bounty > 0 && entrant.place == 1 ? bounty : 0);
        // An entrant with no winnings shows 0.
        QString won = entrant.won ? wonText(entrant.won) : QStringLiteral("0");
        if (bounties > 0)
            won = wonText(entrant.won.value_or(Money()) + Money::fromUnits(bounties));
        QStringList row{entrant.shownName(), QString::number(entrant.place), QString::number(entrant.spent), won};
        if (bounty > 0)
            row << QString::number(bounties);
        rows << row;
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
