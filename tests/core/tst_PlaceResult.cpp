#include "core/prizes/PlaceResult.h"
#include "support/ScriptedPrompter.h"

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// An entrant's place as asked at the end of a tournament, what it wins, and the won text as stored.
class TestPlaceResult : public QObject
{
    Q_OBJECT

private slots:
    void placeAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("place");
        QTest::newRow("digits") << u"3"_s << 3;
        QTest::newRow("plus sign") << u"+12"_s << 12;
        QTest::newRow("negative") << u"-4"_s << -4;
        QTest::newRow("largest 32-bit") << u"2147483647"_s << 2147483647;
        QTest::newRow("letters") << u"x"_s << -999;
        QTest::newRow("empty") << QString() << -999;
        QTest::newRow("sign only") << u"-"_s << -999;
        QTest::newRow("decimals") << u"2.5"_s << -999;
        QTest::newRow("blank around") << u" 2"_s << -999;
        QTest::newRow("beyond 32 bits") << u"2147483648"_s << -999;
    }

    // -999 marks an answer that is not a place: it is refused and the question comes again.
    void placeAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(int, place);
        ScriptedPrompter prompter;
        prompter.answerText(answer);
        if (place == -999)
            prompter.answerText(u"7"_s);
        QCOMPARE(askPlace(prompter, u"Anna"_s), place == -999 ? 7 : place);
        QVERIFY(prompter.unexpected.isEmpty());
        QVERIFY(prompter.allAnswersUsed());
        const QStringList asked =
            place == -999 ? QStringList({u"Anna finished: "_s, u"Just Numbers please."_s, u"Anna finished: "_s})
                          : QStringList({u"Anna finished: "_s});
        QCOMPARE(prompter.texts(), asked);
        QCOMPARE(prompter.shown[0].kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(prompter.shown[0].caption, u"Result for: Anna(0 = no Place)"_s);
        QCOMPARE(prompter.shown[0].defaultText, u"0"_s);
        if (place == -999)
            QCOMPARE(prompter.shown[1].kind, ScriptedPrompter::Kind::Error);
    }

    // -1 is no answer: the question comes again without a message.
    void minusOneAsksAgain()
    {
        ScriptedPrompter prompter;
        prompter.answerText(u"-1"_s);
        prompter.answerText(u"2"_s);
        QCOMPARE(askPlace(prompter, u"Bob"_s), 2);
        QCOMPARE(prompter.texts(), QStringList({u"Bob finished: "_s, u"Bob finished: "_s}));
    }

    void cancelMeansNoPlace()
    {
        ScriptedPrompter prompter;
        prompter.answerCancel();
        QCOMPARE(askPlace(prompter, u"Carl"_s), 0);
        QCOMPARE(prompter.shown.size(), 1);
    }

    void wonByPlace_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percentage");
        QTest::addColumn<QString>("won");
        QTest::newRow("share of the total") << 1 << 95 << 50 << u"47.5"_s;
        QTest::newRow("cents") << 20 << 7 << 33 << u"2.31"_s;
        QTest::newRow("place without a percentage keeps won") << 3 << 95 << 0 << u"kept"_s;
        QTest::newRow("negative percentage keeps won") << 3 << 95 << -5 << u"kept"_s;
        QTest::newRow("place 25") << 25 << 95 << 50 << u"0.00"_s;
        QTest::newRow("place 21") << 21 << 95 << 50 << u"0.00"_s;
        QTest::newRow("no place") << 0 << 95 << 50 << u"0.00"_s;
        QTest::newRow("negative place") << -2 << 95 << 50 << u"0.00"_s;
        QTest::newRow("no prize money") << 1 << 0 << 50 << u"0.00"_s;
        QTest::newRow("negative total") << 1 << -10 << 50 << u"0.00"_s;
    }

    void wonByPlace()
    {
        QFETCH(int, place);
        QFETCH(int, total);
        QFETCH(int, percentage);
        QFETCH(QString, won);
        QCOMPARE(wonForPlace(place, total, percentage, u"kept"_s), won);
    }

    void storedAmounts_data()
    {
        QTest::addColumn<QString>("won");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("amount");
        QTest::newRow("full stop") << u"47.5"_s << u"."_s << u"47.5"_s << std::optional<double>(47.5);
        QTest::newRow("comma read as full stop") << u"47,5"_s << u","_s << u"47.5"_s << std::optional<double>(47.5);
        QTest::newRow("no decimals") << u"19"_s << u","_s << u"19"_s << std::optional<double>(19);
        QTest::newRow("nothing won") << u"0.00"_s << u"."_s << u"0.00"_s << std::optional<double>(0);
        QTest::newRow("empty is 0") << QString() << u"."_s << QString() << std::optional<double>(0);
        QTest::newRow("blanks trimmed") << u" 2.31 "_s << u"."_s << u"2.31"_s << std::optional<double>(2.31);
        QTest::newRow("not a number") << u"kept"_s << u"."_s << u"kept"_s << std::optional<double>();
    }

    void storedAmounts()
    {
        QFETCH(QString, won);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QFETCH(std::optional<double>, amount);
        QCOMPARE(storedAmountText(won, separator), text);
        QCOMPARE(storedAmount(text), amount);
    }
};

QTEST_GUILESS_MAIN(TestPlaceResult)
#include "tst_PlaceResult.moc"
