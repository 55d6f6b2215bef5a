#pragma once

#include "core/Tournament.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/IntegerEdit.h"
#include "storage/Database.h"
#include "storage/PlayerRegister.h"
#include "support/GridChoice.h"
#include "support/ProgramTestCase.h"

#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTest>

// The whole program on a fresh database, with helpers to register players, buy them in and start
// the clock. All the prize money goes to the winner, so that the prize calculation asks nothing.
class PlayersTestCase : public ProgramTestCase
{
protected:
    void startPlayersProgram()
    {
        startProgram();
        tournament().settings().setPercentage(1, 100);
    }

    ScriptedPrompter &prompter() { return m_env->prompter; }

    // The Setup tab's control of that name; the buy-in dialog has a button of the same name as the tab.
    template <typename Widget>
    Widget *setupControl(const QString &name)
    {
        auto *found = widget<QWidget>("tabSetup")->findChild<Widget *>(name);
        if (!found)
            qFatal("No control named %s on the Setup tab", qPrintable(name));
        return found;
    }
    GridView &entrantGrid() { return *setupControl<GridView>("sgPlayerIn"); }
    IntegerEdit &setupBox(const QString &name) { return *setupControl<IntegerEdit>(name); }

    // Exists once opened.
    QDialog &buyInDialog() { return *widget<QDialog>("frmBuyInPlayer"); }
    QListWidget &buyInList() { return *widget<QListWidget>("lbPlayers"); }
    QPushButton &buyInButton() { return *buyInDialog().findChild<QPushButton *>("btnBuyInPlayer"); }

    void registerPlayer(const QString &nickname, const QString &firstName = QString(),
                        const QString &lastName = QString(), const QString &email = QString())
    {
        PlayerRegister(m_app->database()).save(RegisteredPlayer{QString(), nickname, firstName, lastName, email});
    }

    // Every row of PLAYER ordered by id: id, nickname, first name, last name, e-mail, divided by "|".
    QStringList storedPlayers()
    {
        QMap<int, QString> rows;
        PlayerRegister(m_app->database()).readAll([&rows](const RegisteredPlayer &player) {
            rows.insert(
                player.id.toInt(),
                QStringList{player.id, player.nickname, player.firstName, player.lastName, player.email}.join('|'));
        });
        return rows.values();
    }

    void addLevel()
    {
        tournament().structure().appendLevel(Level{0, 25, 50, false});
        tournament().settings().setLevelMinutes(20);
    }

    QListWidgetItem *listItem(const QString &nickname)
    {
        QListWidget &list = buyInList();
        for (int index = 0; index < list.count(); ++index) {
            QListWidgetItem *item = list.item(index);
            if (item->text().startsWith(nickname + "  ("))
                return item;
        }
        return nullptr;
    }

    // Opens the buy-in dialog, ticks exactly the players named and closes it with its button.
    void buyIn(const QStringList &nicknames)
    {
        setupControl<QPushButton>("btnBuyInPlayer")->click();
        QVERIFY(buyInDialog().isVisible());
        QListWidget &list = buyInList();
        for (int index = 0; index < list.count(); ++index)
            list.item(index)->setCheckState(Qt::Unchecked);
        for (const QString &nickname : nicknames) {
            QListWidgetItem *item = listItem(nickname);
            QVERIFY2(item, qPrintable("not listed: " + nickname));
            item->setCheckState(Qt::Checked);
        }
        buyInButton().click();
        QVERIFY(!buyInDialog().isVisible());
    }

    void startTournament() { widget<QPushButton>("btnStart")->click(); }

    // Later statements fail: the connection is closed and the database file is gone.
    void loseDatabase()
    {
        m_app->database().close();
        QVERIFY(QFile::rename(m_env->databaseFile(), m_env->databaseFile() + ".away"));
    }
};
