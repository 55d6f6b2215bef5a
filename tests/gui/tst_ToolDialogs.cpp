#include "core/Tournament.h"
#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"
#include "gui/dialogs/ToolDialog.h"
#include "storage/PlayerRegister.h"
#include "support/ProgramTestCase.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// The small dialogs share one frame: a tool window with a close box and a bracketed caption,
// which Esc ends as the close box does.
class TestToolDialogs : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void frameAndEsc_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::newRow("add level") << u"btnAddLevel"_s << u"frmAddLevel"_s << u"[Add Level 2]"_s << QSize(300, 126);
        QTest::newRow("clear results") << u"btnClearData"_s << u"frmClearData"_s << u"[Clear Database]"_s
                                       << QSize(550, 376);
        QTest::newRow("chip value sets") << u"btnSaveChip"_s << u"frmChipValue"_s << u"[Manage Chip Values]"_s
                                         << QSize(530, 287);
        QTest::newRow("buy-in") << u"btnBuyInPlayer"_s << u"frmBuyInPlayer"_s << u"[Add Player to the Tournament]"_s
                                << QSize(519, 429);
    }

    void frameAndEsc()
    {
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        // What the buy-in needs before it opens: a level, a buy-in, and a registered player.
        tournament().structure().appendLevel(Level{0, 25, 50, false});
        tournament().settings().setBuyIn(20);
        PlayerRegister(m_app->database()).save(RegisteredPlayer{QString(), u"Ace"_s, u"A"_s, u"B"_s, u"a@b.c"_s});
        mainWindow().show();

        widget<QPushButton>(button)->click();
        auto *opened = widget<ToolDialog>(dialog);
        QVERIFY(opened->isVisible());
        QCOMPARE(opened->windowTitle(), caption);
        // It opens at its usual size, and the director may make it larger or, down to what its
        // controls need, smaller.
        QCOMPARE(opened->size(), size);
        QVERIFY(opened->minimumWidth() < size.width() || opened->minimumHeight() < size.height());
        QVERIFY(opened->maximumWidth() > size.width() && opened->maximumHeight() > size.height());
        QCOMPARE(opened->windowType(), Qt::Tool);
        QVERIFY(opened->windowFlags().testFlag(Qt::WindowCloseButtonHint));

        QSignalSpy finished(opened, &QDialog::finished);
        QTest::keyClick(opened, Qt::Key_Escape);
        QVERIFY(!opened->isVisible());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestToolDialogs)
#include "tst_ToolDialogs.moc"
