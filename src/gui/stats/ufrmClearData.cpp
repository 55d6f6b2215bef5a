/*
 * Builds the fixed-size "[Clear Database]" tool dialog: a gradient strip across the top with one
 * centred button, and the tournament grid filling the rest. showEvent forwards each showing as the
 * activated signal, which listeners use to refresh the grid.
 */
#include "gui/stats/ufrmClearData.h"

#include "gui/widgets/Controls.h"
#include "gui/widgets/GradientPanel.h"
#include "gui/widgets/StringGrid.h"

#include <QPushButton>

namespace {

constexpr int clientWidth = 550;
constexpr int clientHeight = 376;
constexpr int stripHeight = 40;
constexpr int buttonWidth = 154;
constexpr int buttonHeight = 25;

} // namespace

TfrmClearData::TfrmClearData(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmClearData"));
    setWindowTitle(QStringLiteral("[Clear Database]"));
    setFixedSize(clientWidth, clientHeight);

    auto *buttonStrip = new GradientPanel(QStringLiteral("pTop"), this);
    buttonStrip->setGeometry(0, 0, clientWidth, stripHeight);
    // Centred by integer halves: x = (550 - 154) / 2 = 198 and y = (40 - 25) / 2 = 7.
    btnClearData = Controls::button(buttonStrip, QStringLiteral("btnClearData"), QStringLiteral("Delete Tournament"),
                                    QRect((clientWidth - buttonWidth) / 2, (stripHeight - buttonHeight) / 2,
                                          buttonWidth, buttonHeight));

    sgResultT = new StringGrid(QStringLiteral("sgResultT"), QStringLiteral("Recorded tournaments"), 4, this);
    // The grid starts under the strip and takes the remaining 376 - 40 = 336 pixels of height.
    sgResultT->setGeometry(0, stripHeight, clientWidth, clientHeight - stripHeight);
}

void TfrmClearData::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Emitted after the base handling, on every showing and not only the first.
    emit activated();
}
