/*
 * Builds the add/edit player dialog: a gradient band across the top with four captioned edit boxes
 * and the save and delete buttons, and a five-column player grid filling the rest. Selecting a
 * grid row copies that row's columns 1 to 4 into the edits, trimmed. EnteredPlayer reads the edits
 * back, trimmed and with an empty id. The dialog connects neither button itself; it only signals
 * when it was opened or when a click left no row chosen. Caption finds an edit's label by the
 * "<name>Label" object name that playerEdit gives it, so the two names must keep matching.
 */
#include "gui/players/ufrmAddPlayer.h"

#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/GradientPanel.h"
#include "gui/widgets/StringGrid.h"
#include "core/text/TrimmedText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

constexpr int dialogWidth = 703;
constexpr int dialogHeight = 486;
constexpr int bandHeight = 88;
constexpr int editWidth = 165;

int editColumnX(int column)
{
    // Columns sit editWidth plus a 9-pixel gap apart, starting 8 from the left: column 0 at 8, 1
    // at 182, 2 at 356 and 3 at 530. The last one ends at 695, inside the 703-wide dialog.
    return 8 + column * (editWidth + 9);
}

// An edit box with its bold underlined caption under it, which is also its name for a screen reader.
QLineEdit *playerEdit(QWidget *band, const QString &name, const QString &caption, int column)
{
    auto *edit = new QLineEdit(band);
    edit->setObjectName(name);
    edit->setGeometry(editColumnX(column), 8, editWidth, 22);
    // The label's name is the edit's name plus "Label", which is how Caption finds it again. It
    // sits 2 pixels below the 22-high edit (8 + 22 = 30, label at 32).
    QLabel *title = Controls::label(band, name + QStringLiteral("Label"), caption,
                                    Fonts::font(Fonts::Face::SansSerif, 11, true, true), Qt::black,
                                    QRect(editColumnX(column), 32, editWidth, 15));
    title->setBuddy(edit);
    return edit;
}

} // namespace

TfrmAddPlayer::TfrmAddPlayer(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAddPlayer"));
    setWindowTitle(QStringLiteral("[Add/Edit Player]"));
    setFixedSize(dialogWidth, dialogHeight);

    auto *band = new GradientPanel(QStringLiteral("pPlayerEdits"), this);
    band->setGeometry(0, 0, dialogWidth, bandHeight);
    eNick = playerEdit(band, QStringLiteral("eNick"), QStringLiteral("Nickname"), 0);
    eFirst = playerEdit(band, QStringLiteral("eFirst"), QStringLiteral("Firstname"), 1);
    eLast = playerEdit(band, QStringLiteral("eLast"), QStringLiteral("Lastname"), 2);
    eMail = playerEdit(band, QStringLiteral("eMail"), QStringLiteral("EMail Adress"), 3);
    // The buttons line up under the third and fourth edit columns, below the captions, which end
    // at 32 + 15 = 47.
    btnSavePlayer = Controls::button(band, QStringLiteral("btnSavePlayer"), QStringLiteral("Save Player"),
                                     QRect(editColumnX(2), 54, editWidth, 25));
    btnDeletePlayer = Controls::button(band, QStringLiteral("btnDeletePlayer"), QStringLiteral("Delete Player"),
                                       QRect(editColumnX(3), 54, editWidth, 25));

    // Five columns to match the headers FormCreate sets. The grid fills the space under the band:
    // 486 - 88 = 398 pixels high.
    sgPlayer = new StringGrid(QStringLiteral("sgPlayer"), QStringLiteral("Players"), 5, this);
    sgPlayer->setGeometry(0, bandHeight, dialogWidth, dialogHeight - bandHeight);
    connect(sgPlayer, &StringGrid::rowSelected, this, &TfrmAddPlayer::sgPlayerClick);
    // A click that leaves no row chosen (Ctrl on the chosen row) copies nothing and says so.
    connect(sgPlayer, &StringGrid::cellClicked, this, [this] {
        // Data rows start at 1, so 0 or less means no player row is chosen.
        if (sgPlayer->selectedRow() <= 0)
            emit noPlayerChosen();
    });

    // Runs last because it sets headers on sgPlayer, which must exist by then.
    FormCreate();
}

void TfrmAddPlayer::FormCreate()
{
    sgPlayer->setHeaders({QStringLiteral("ID"), QStringLiteral("Nickname"), QStringLiteral("Firstname"),
                          QStringLiteral("Lastname"), QStringLiteral("EMail Adress")},
                         {50, 150, 150, 150, 150});
}

void TfrmAddPlayer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Restoring a minimised window is no new opening.
    if (!event->spontaneous())
        emit shown();
}

RegisteredPlayer TfrmAddPlayer::EnteredPlayer() const
{
    // The id stays empty because the edits hold no id.
    return RegisteredPlayer{QString(), TrimmedText(eNick->text()), TrimmedText(eFirst->text()),
                            TrimmedText(eLast->text()), TrimmedText(eMail->text())};
}

QString TfrmAddPlayer::Caption(const QLineEdit *edit) const
{
    // Only the four edits made by playerEdit have a label under this name.
    return findChild<QLabel *>(edit->objectName() + QStringLiteral("Label"))->text();
}

void TfrmAddPlayer::ClearPlayerEdits()
{
    for (QLineEdit *edit : {eNick, eFirst, eLast, eMail})
        edit->clear();
    // Focus goes back to the nickname box, the first field.
    eNick->setFocus();
}

void TfrmAddPlayer::sgPlayerClick()
{
    const int row = sgPlayer->selectedRow();
    ClearPlayerEdits();
    // Columns 1 to 4 follow FormCreate's headers. Column 0, the ID, goes into no edit.
    eNick->setText(TrimmedText(sgPlayer->cell(1, row)));
    eFirst->setText(TrimmedText(sgPlayer->cell(2, row)));
    eLast->setText(TrimmedText(sgPlayer->cell(3, row)));
    eMail->setText(TrimmedText(sgPlayer->cell(4, row)));
}
