/*
 * The results dialog: a four-column grid of the entrants that ShowResults copies in, refilled on
 * every show, and a button whose only action is to emit writeRequested. Storing the results and
 * accepting the dialog are left to whoever listens. reject is overridden so that Esc and the close
 * box ask before the results are thrown away. accept is not overridden, so closing after a
 * successful write asks nothing.
 */
#include "gui/prizes/ufrmResults.h"

#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"
#include "core/Prompter.h"
#include "gui/widgets/StringGrid.h"

#include <QPushButton>

namespace {

constexpr int clientWidth = 446;
constexpr int clientHeight = 478;
constexpr int gridHeight = 433;

} // namespace

TfrmResults::TfrmResults(Prompter &prompter, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmResults"));
    setWindowTitle(QStringLiteral("[Tournament Results]"));
    setFixedSize(clientWidth, clientHeight);
    setFont(Fonts::font(Fonts::Face::SansSerif, 11));

    sgResult = new StringGrid(QStringLiteral("sgResult"), QStringLiteral("Tournament results"), 4, this);
    // 433 pixels of grid plus a 45-pixel strip make up the 478-pixel height.
    sgResult->setGeometry(0, 0, clientWidth, gridHeight);
    // The director may type into the cells; nothing typed is read.
    sgResult->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Cells can be edited, but every show refills them, and writing uses m_entrants.
    sgResult->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed);

    auto *buttonStrip = new GradientPanel(QStringLiteral("pButtons"), this);
    buttonStrip->setGeometry(0, gridHeight, clientWidth, clientHeight - gridHeight);
    btnWrite = Controls::button(buttonStrip, QStringLiteral("btnWrite"), QStringLiteral("Write To Database"),
                                QRect(142, 441 - gridHeight, 154, 25));
    connect(btnWrite, &QPushButton::clicked, this, &TfrmResults::btnWriteClick);

    FormCreate();
}

void TfrmResults::FormCreate()
{
    sgResult->setHeaders({QStringLiteral("Nickname"), QStringLiteral("Place"), QStringLiteral("Spent"),
                          QStringLiteral("Won")},
                         {150, 55, 55, 55});
}

void TfrmResults::ShowResults(const QList<TPlayer> &entrants)
{
    // A copy is kept, so later changes to the workspace's entrants do not show until ShowResults
    // is called again.
    m_entrants = entrants;
    open();
}

void TfrmResults::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmResults::FormShow()
{
    FillResultGrid();
}

void TfrmResults::FillResultGrid()
{
    // Back to the header row; data rows start at 1.
    sgResult->clearRows();
    int row = 1;
    for (const TPlayer &entrant : std::as_const(m_entrants)) {
        // A blank won text shows as "0".
        const QString won = entrant.won.trimmed().isEmpty() ? QStringLiteral("0") : entrant.won;
        sgResult->setCell(0, row, entrant.nickname);
        sgResult->setCell(1, row, QString::number(entrant.place));
        sgResult->setCell(2, row, QString::number(entrant.spent));
        sgResult->setCell(3, row, won);
        ++row;
    }
}

void TfrmResults::btnWriteClick()
{
    emit writeRequested();
}

void TfrmResults::reject()
{
    // Only a successful write accepts the dialog; any other way out loses the results.
    if (m_prompter.confirmDefaultNo(
            QStringLiteral("The results have not been written to the database. Do you want to discard them?")))
        QDialog::reject();
}
