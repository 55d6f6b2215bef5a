#pragma once

#include "gui/widgets/IntegerEdit.h"
#include "app/ProgramWindows.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/TimerTab.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "storage/PlayerRegister.h"
#include "gui/players/ufrmAddPlayer.h"
#include "gui/players/ufrmBuyInPlayer.h"
#include "storage/Database.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The whole program on a fresh database, with helpers to register players, buy them in and start
// the clock.
struct PlayersFixture
{
    PlayersFixture()
    {
        // All the prize money to the winner: the prize calculation asks nothing.
        setup.percentEdit(1)->setValue(100);
    }

    Workspace &workspace() { return window.workspace(); }
    ScriptedPrompter &prompter() { return env.prompter; }

    void registerPlayer(const QString &nickname, const QString &firstName = QString(),
                        const QString &lastName = QString(), const QString &email = QString())
    {
        PlayerRegister::SavePlayer(window.database(),
                                   RegisteredPlayer{QString(), nickname, firstName, lastName, email});
    }

    // Every row of PLAYER ordered by id: id, nickname, first name, last name, e-mail, divided by "|".
    QStringList storedPlayers()
    {
        QMap<int, QString> rows;
        PlayerRegister::ReadAllPlayers(window.database(), [&rows](const RegisteredPlayer &player) {
            rows.insert(player.id.toInt(),
                        QStringList{player.id, player.nickname, player.firstName, player.lastName, player.email}
                            .join('|'));
        });
        return rows.values();
    }

    // The data rows of a grid, cells divided by "|".
    static QStringList gridRows(const StringGrid &grid)
    {
        QStringList rows;
        for (int row = 1; row < grid.gridRowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid.columnCount(); ++column)
                cells << grid.cell(column, row);
            rows << cells.join('|');
        }
        return rows;
    }

    void addLevel()
    {
        setup.sgBlind->setCell(0, 1, "1");
        setup.sgBlind->setCell(1, 1, "0");
        setup.sgBlind->setCell(2, 1, "25");
        setup.sgBlind->setCell(3, 1, "50");
        setup.eLevelMin->setValue(20);
    }

    QListWidgetItem *listItem(const QString &nickname) const
    {
        for (int index = 0; index < buyInDialog.lbPlayers->count(); ++index) {
            QListWidgetItem *item = buyInDialog.lbPlayers->item(index);
            if (item->text().startsWith(nickname + "  ("))
                return item;
        }
        return nullptr;
    }

    // Opens the buy-in dialog, ticks exactly the players named and closes it with its button.
    void buyIn(const QStringList &nicknames)
    {
        setup.btnBuyInPlayer->click();
        QVERIFY(buyInDialog.isVisible());
        for (int index = 0; index < buyInDialog.lbPlayers->count(); ++index)
            buyInDialog.lbPlayers->item(index)->setCheckState(Qt::Unchecked);
        for (const QString &nickname : nicknames) {
            QListWidgetItem *item = listItem(nickname);
            QVERIFY2(item, qPrintable("not listed: " + nickname));
            item->setCheckState(Qt::Checked);
        }
        buyInDialog.btnBuyInPlayer->click();
        QVERIFY(!buyInDialog.isVisible());
    }

    void startTournament() { window.tabTimer->btnStart->click(); }

    // Later statements fail: the connection is closed and the database file is gone.
    void loseDatabase()
    {
        window.database().close();
        QVERIFY(QFile::rename(env.databaseFile(), env.databaseFile() + ".away"));
    }

    TestEnvironment env;
    ProgramWindows windows{env.services};
    TfrmMainr5VedevEdudu &window = *windows.frmMainr5VedevEdudu;
    SetupTab &setup = *window.tabSetup;
    TfrmAddPlayer &addPlayer = *windows.frmAddPlayer;
    TfrmBuyInPlayer &buyInDialog = *windows.frmBuyInPlayer;
};
