#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/IntegerEdit.h"
#include "app/ProgramWindows.h"
#include "gui/ResultsTab.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/TimerTab.h"
#include "gui/ufrmInfo.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/chips/ufrmChipValue.h"
#include "gui/players/ufrmAddPlayer.h"
#include "gui/players/ufrmBuyInPlayer.h"
#include "gui/prizes/ufrmResults.h"
#include "gui/stats/ufrmClearData.h"
#include "gui/structure/ufrmAddLevel.h"
#include "gui/structure/ufrmEditLevel.h"
#include "support/ProgramTestCase.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString spokenName(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

// What a screen reader hears, on every window of the program.
class TestAccessibility : public ProgramTestCase
{
    Q_OBJECT

private:
    TfrmMainr5VedevEdudu &window() { return *m_windows->frmMainr5VedevEdudu; }
    SetupTab &setup() { return *window().tabSetup; }
    TimerTab &timer() { return *window().tabTimer; }

    QList<QWidget *> openEveryWindow()
    {
        const QList<QWidget *> windows{&window(),
                                       m_windows->frmEditLevel,
                                       m_windows->frmAddLevel,
                                       m_windows->frmInfo,
                                       m_windows->frmAddPlayer,
                                       m_windows->frmBuyInPlayer,
                                       m_windows->frmResults,
                                       m_windows->frmChipValue,
                                       m_windows->frmClearData};
        for (QWidget *shown : windows)
            shown->show();
        return windows;
    }

    // Two levels and a tournament name, the clock started with the sounds off.
    void startTournament(const QString &name)
    {
        StringGrid &levels = *setup().sgBlind;
        levels.setGridRowCount(3);
        const QList<QStringList> rows = {{u"1"_s, u"10"_s, u"25"_s, u"50"_s, u"No"_s},
                                         {u"2"_s, u"2147483647"_s, u"100"_s, u"200"_s, u"No"_s}};
        for (int row = 1; row <= rows.size(); ++row) {
            for (int column = 0; column < rows[row - 1].size(); ++column)
                levels.setCell(column, row, rows[row - 1][column]);
        }
        setup().eLevelMin->setValue(20);
        m_env->prompter.answerText(name);
        setup().btnNewTournament->click();
        timer().cbSound->setChecked(false);
        timer().btnStart->click();
    }

private slots:
    void noControlIsAnnouncedByItsObjectName()
    {
        const QList<QWidget *> windows = openEveryWindow();
        int walked = 0;
        for (QWidget *top : windows) {
            QList<QWidget *> widgets = top->findChildren<QWidget *>();
            widgets.prepend(top);
            for (QWidget *widget : std::as_const(widgets)) {
                const QString name = spokenName(widget);
                const QString what = widget->objectName() + u' ' + QLatin1String(widget->metaObject()->className())
                                     + u" in "_s + top->objectName() + u": \""_s + name + u'"';
                if (!widget->objectName().isEmpty())
                    QVERIFY2(name != widget->objectName(), qPrintable(what));
                // Qt's own parts of a control are announced through the control.
                if (widget->objectName().isEmpty() || widget->objectName().startsWith(u"qt_"_s)
                    || qobject_cast<QHeaderView *>(widget))
                    continue;
                const auto *label = qobject_cast<QLabel *>(widget);
                const bool showsText = label && !label->text().isEmpty();
                // A control that hands its focus on is announced through the one that takes it.
                const bool focusable = widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy();
                if (focusable || showsText)
                    QVERIFY2(!name.isEmpty(), qPrintable(what));
                ++walked;
            }
        }
        QVERIFY(walked > 100);
    }

    void controlsAreAnnouncedByWhatTheyShow()
    {
        openEveryWindow();
        const QList<QPair<QWidget *, QString>> expected = {
            {setup().sgBlind, u"Blind structure"_s},
            {setup().sgPlayerIn, u"Entrants"_s},
            {window().tabResult->sgResultP, u"Player statistics"_s},
            {window().tabResult->sgResultT, u"Tournaments of the player"_s},
            {window().tabResult->sgResultTD, u"Tournament details"_s},
            {m_windows->frmAddPlayer->sgPlayer, u"Players"_s},
            {m_windows->frmResults->sgResult, u"Tournament results"_s},
            {m_windows->frmClearData->sgResultT, u"Recorded tournaments"_s},
            // Edit boxes by the caption beside them.
            {setup().eLevelMin, u"Level (min)"_s},
            {setup().eBuyIn, u"Buy In"_s},
            {setup().ePriceTotal, u"Total Price $"_s},
            {setup().percentEdit(3), u"3rd Place %"_s},
            {setup().percentEdit(11), u"11th Place %"_s},
            {m_windows->frmAddLevel->eAnte, u"Ante"_s},
            {m_windows->frmEditLevel->eBB, u"Big Blind"_s},
            {m_windows->frmAddPlayer->eNick, u"Nickname"_s},
            {m_windows->frmAddPlayer->eMail, u"EMail Adress"_s},
            // Pictures by what they show.
            {timer().ichip0, u"White chip"_s},
            {timer().ichip5, u"Purple chip"_s},
            {timer().Image1, u"r5VedevEdudu logo"_s},
            {setup().Image2, u"r5VedevEdudu logo"_s},
            // Windows by their titles.
            {&window(), u"[r5VedevEdudu v2.1]"_s},
            {m_windows->frmInfo, u"[r5RodevOdezi]"_s},
            {m_windows->frmClearData, u"[Clear Database]"_s},
        };
        for (const auto &[widget, name] : expected)
            QCOMPARE(spokenName(widget), name);
    }

    void changingCaptionsAndValuesAreAnnouncedAsShown()
    {
        window().show();
        startTournament(u"<b>Friday</b> & more"_s);
        QCOMPARE(setup().ltName->text(), u"<b>Friday</b> & more"_s);
        for (QLabel *label : {setup().ltName, timer().lAnte, timer().lSmallBlind, timer().lBigBlind}) {
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
            QCOMPARE(spokenName(label), label->text());
        }
        QCOMPARE(spokenName(timer().lAnte), u"10"_s);

        timer().btnPause->click();
        QCOMPARE(timer().btnPause->text(), u"Un-&Pause Tournament"_s);
        QCOMPARE(spokenName(timer().btnPause), u"Un-Pause Tournament"_s);
        QCOMPARE(spokenName(timer().lTime), timer().lTime->text());
        timer().btnPause->click();
        QCOMPARE(timer().btnPause->text(), u"&Pause Tournament"_s);
        QCOMPARE(spokenName(timer().btnPause), u"Pause Tournament"_s);

        m_env->prompter.answerText(u"-2147483648"_s);
        QTest::mouseClick(timer().lBlack, Qt::LeftButton);
        QCOMPARE(timer().lBlack->text(), u"-2147483648"_s);
        QCOMPARE(spokenName(timer().lBlack), u"-2147483648"_s);

        QTest::mouseClick(timer().ichip4, Qt::LeftButton);
        QCOMPARE(spokenName(timer().ichip4), u"Purple chip"_s);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
