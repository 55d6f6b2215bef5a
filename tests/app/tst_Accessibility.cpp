/*
 * Checks what a screen reader is told about the program's windows, reading each widget's
 * accessible name through QAccessible. One test opens every window the way a user would and walks
 * all their widgets, failing where a name merely repeats the object name or where a focusable
 * control or a label with text has no name. Another compares chosen grids, edit boxes, pictures
 * and windows with the names they must have. A third checks that labels and buttons whose text
 * changes during play are announced as shown, with the shortcut ampersand left out.
 */
#include "core/Tournament.h"
#include "gui/MainWindow.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/ClearResultsDialog.h"
#include "gui/dialogs/LevelDialog.h"
#include "gui/dialogs/PlayerRegisterDialog.h"
#include "gui/dialogs/ResultsDialog.h"
#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/IntegerEdit.h"
#include "support/GridChoice.h"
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
    // Empty when Qt has no accessible interface for the object, so such a widget counts as
    // unnamed.
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

// What a screen reader hears, on every window of the program.
class TestAccessibility : public ProgramTestCase
{
    Q_OBJECT

private:
    QWidget &window() { return mainWindow(); }
    template <typename Dialog>
    Dialog *dialog(const QString &titleStart = QString())
    {
        // Returns the first dialog whose title starts with titleStart; the empty default matches
        // any title.
        for (Dialog *found : window().findChildren<Dialog *>()) {
            if (found->windowTitle().startsWith(titleStart))
                return found;
        }
        // qFatal ends the process, so no value is needed after it.
        qFatal("No such window: %s", qPrintable(titleStart));
    }
    template <typename Widget>
    Widget *in(QWidget *top, const QString &name)
    {
        // findChild searches all descendants of top, not only its direct children.
        auto *found = top->findChild<Widget *>(name);
        if (!found)
            qFatal("No widget named %s", qPrintable(name));
        return found;
    }

    // Opens every window of the program as the director does (the results window as the end of a
    // tournament shows it), and returns them with the main window first.
    QList<QWidget *> openEveryWindow()
    {
        window().show();
        tournament().settings().setName(u"Friday"_s);
        tournament().settings().setBuyIn(10);
        // Added first, so that sgBlind has a row 0 to select before the edit dialog is opened.
        tournament().structure().appendLevel(Level{0, 10, 20, false});
        widget<QAbstractButton>(u"btnAddLevel"_s)->click();
        GridChoice::clickRow(*widget<GridView>(u"sgBlind"_s), 0);
        widget<QAbstractButton>(u"btnEditLevel"_s)->click();
        QTest::mouseClick(widget<QWidget>(u"Image2"_s), Qt::LeftButton);
        for (const char *button : {"btnAddPlayer", "btnBuyInPlayer", "btnSaveChip", "btnClearData"})
            widget<QAbstractButton>(QLatin1String(button))->click();
        Entrant anna;
        anna.nickname = u"Anna"_s;
        anna.place = 1;
        tournament().entrants().setEntrants({anna});
        tournament().clock().start();
        // The confirmation that pressEnd asks for is answered yes beforehand, so the tournament
        // really ends.
        m_env->prompter.answerYes();
        pressEnd();
        QList<QWidget *> windows{&window()};
        // Every QDialog child is gathered, open or not; the caller then checks that each one is
        // visible.
        for (QDialog *opened : window().findChildren<QDialog *>())
            windows << opened;
        return windows;
    }

    // Two levels and a tournament name, the clock started with the sounds off.
    void startTournament(const QString &name)
    {
        // 2147483647 is the largest qint32, so the labels must show an ante of full width.
        tournament().structure().setLevels({Level{10, 25, 50, false}, Level{2147483647, 100, 200, false}});
        tournament().settings().setLevelMinutes(20);
        // Queued as the answer to the name prompt that btnNewTournament shows.
        m_env->prompter.answerText(name);
        widget<QAbstractButton>(u"btnNewTournament"_s)->click();
        widget<QCheckBox>(u"cbSound"_s)->setChecked(false);
        widget<QAbstractButton>(u"btnStart"_s)->click();
    }

private slots:
    void noControlIsAnnouncedByItsObjectName()
    {
        const QList<QWidget *> windows = openEveryWindow();
        // The main window plus eight dialogs; any other count means a window failed to open or an
        // extra one appeared.
        QCOMPARE(windows.size(), 9);
        for (QWidget *top : windows)
            QVERIFY2(top->isVisible(), qPrintable(top->windowTitle()));
        int walked = 0;
        for (QWidget *top : windows) {
            QList<QWidget *> widgets = top->findChildren<QWidget *>();
            widgets.prepend(top);
            for (QWidget *widget : std::as_const(widgets)) {
                const QString name = spokenName(widget);
                const QString what = widget->objectName() + u' ' + QLatin1String(widget->metaObject()->className())
                                     + u" in "_s + top->objectName() + u": \""_s + name + u'"';
                // Checked before the skips below, so even Qt's own parts must not be announced by
                // their object name.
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
        // A floor that fails when the walk finds far fewer widgets than the windows hold, for
        // instance when a window came up empty.
        QVERIFY(walked > 100);
    }

    void controlsAreAnnouncedByWhatTheyShow()
    {
        openEveryWindow();
        auto *players = dialog<PlayerRegisterDialog>();
        const QList<QPair<QWidget *, QString>> expected = {
            {widget<GridView>(u"sgBlind"_s), u"Blind structure"_s},
            {widget<GridView>(u"sgPlayerIn"_s), u"Entrants"_s},
            {in<GridView>(widget<QWidget>(u"tabResult"_s), u"sgResultP"_s), u"Player statistics"_s},
            {in<GridView>(widget<QWidget>(u"tabResult"_s), u"sgResultT"_s), u"Tournaments of the player"_s},
            {in<GridView>(widget<QWidget>(u"tabResult"_s), u"sgResultTD"_s), u"Tournament details"_s},
            {in<GridView>(players, u"sgPlayer"_s), u"Players"_s},
            {in<GridView>(dialog<ResultsDialog>(), u"sgResult"_s), u"Tournament results"_s},
            {in<GridView>(dialog<ClearResultsDialog>(), u"sgResultT"_s), u"Recorded tournaments"_s},
            // Edit boxes by the caption beside them.
            {widget<IntegerEdit>(u"eLevelMin"_s), u"Level (min)"_s},
            {widget<IntegerEdit>(u"eBuyIn"_s), u"Buy In"_s},
            {widget<IntegerEdit>(u"ePriceTotal"_s), u"Total Price $"_s},
            {widget<IntegerEdit>(u"ep3"_s), u"3rd Place %"_s},
            {widget<IntegerEdit>(u"ep11"_s), u"11th Place %"_s},
            {in<IntegerEdit>(dialog<LevelDialog>(u"[Add Level"_s), u"eAnte"_s), u"Ante"_s},
            {in<IntegerEdit>(dialog<LevelDialog>(u"[Edit Level"_s), u"eBB"_s), u"Big Blind"_s},
            {in<QLineEdit>(players, u"eNick"_s), u"Nickname"_s},
            {in<QLineEdit>(players, u"eMail"_s), u"EMail Adress"_s},
            // Pictures by what they show.
            {widget<QWidget>(u"ichip0"_s), u"White chip"_s},
            {widget<QWidget>(u"ichip5"_s), u"Purple chip"_s},
            {widget<QWidget>(u"Image1"_s), u"r5VedevEdudu logo"_s},
            {widget<QWidget>(u"Image2"_s), u"r5VedevEdudu logo"_s},
            // Windows by their titles.
            {&window(), u"[r5VedevEdudu v2.1]"_s},
            {dialog<AboutDialog>(), u"[r5RodevOdezi]"_s},
            {dialog<ClearResultsDialog>(), u"[Clear Database]"_s},
        };
        // QCOMPARE returns at the first mismatch, so a failure names only the first widget that is
        // announced wrongly.
        for (const auto &[widget, name] : expected)
            QCOMPARE(spokenName(widget), name);
    }

    void changingCaptionsAndValuesAreAnnouncedAsShown()
    {
        window().show();
        // Markup and an ampersand in the name check that it is shown and spoken exactly as typed,
        // not rendered.
        startTournament(u"<b>Friday</b> & more"_s);
        auto *name = widget<QLabel>(u"ltName"_s);
        QCOMPARE(name->text(), u"<b>Friday</b> & more"_s);
        for (QLabel *label :
             {name, widget<QLabel>(u"lAnte"_s), widget<QLabel>(u"lSmallBlind"_s), widget<QLabel>(u"lBigBlind"_s)}) {
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
            QCOMPARE(spokenName(label), label->text());
        }
        // 10 is the first level's ante, so the clock is showing level one.
        QCOMPARE(spokenName(widget<QLabel>(u"lAnte"_s)), u"10"_s);

        auto *pause = widget<QAbstractButton>(u"btnPause"_s);
        pause->click();
        QCOMPARE(pause->text(), u"Un-&Pause Tournament"_s);
        // The ampersand marks the keyboard shortcut and is left out of what is spoken.
        QCOMPARE(spokenName(pause), u"Un-Pause Tournament"_s);
        QCOMPARE(spokenName(widget<QLabel>(u"lTime"_s)), widget<QLabel>(u"lTime"_s)->text());
        pause->click();
        QCOMPARE(pause->text(), u"&Pause Tournament"_s);
        QCOMPARE(spokenName(pause), u"Pause Tournament"_s);

        auto *black = widget<QLabel>(u"lBlack"_s);
        // The smallest qint32, checking that a negative value of full width is shown and spoken
        // unchanged.
        m_env->prompter.answerText(u"-2147483648"_s);
        QTest::mouseClick(black, Qt::LeftButton);
        QCOMPARE(black->text(), u"-2147483648"_s);
        QCOMPARE(spokenName(black), u"-2147483648"_s);

        auto *chip = widget<QWidget>(u"ichip4"_s);
        // A click must not change what the chip is announced as.
        QTest::mouseClick(chip, Qt::LeftButton);
        QCOMPARE(spokenName(chip), u"Purple chip"_s);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
