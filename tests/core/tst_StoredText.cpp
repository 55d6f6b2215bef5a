/*
 * Table-driven test of StoredText::problem, which takes a label, a text and a maximum length and
 * returns an empty string when the text can be stored, or otherwise a message. Rows cover
 * Windows-1252 letters, the exact limit, empty text, characters outside that code page (one of
 * them outside the basic plane), and text that is too long. The last row shows that the character
 * message is given before the length one when both apply.
 */
#include "core/text/StoredText.h"

#include <QTest>

class TestStoredText : public QObject
{
    Q_OBJECT

private slots:
    void problem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximumLength");
        QTest::addColumn<QString>("expected");
        // €, the en dash and the curly quotes exist in Windows-1252 though not in Latin-1, so the
        // check goes by the code page and not by the first 256 code points.
        QTest::newRow("Western European letters") << QStringLiteral("Zoë Café €5 – “O'Brien”") << 100 << QString();
        // 100 characters with a limit of 100 passes: the limit is inclusive.
        QTest::newRow("exactly the limit") << QString(100, QLatin1Char('a')) << 100 << QString();
        QTest::newRow("empty") << QString() << 100 << QString();
        QTest::newRow("spade") << QStringLiteral("Night \u2660") << 255
                               << QStringLiteral("The tournament name cannot hold the character \"\u2660\": only "
                                                 "Western European (Windows-1252) characters can be stored. Please "
                                                 "replace it.");
        QTest::newRow("Polish L") << QStringLiteral("\u0141ukasz") << 100
                                  << QStringLiteral("The tournament name cannot hold the character \"\u0141\": only "
                                                    "Western European (Windows-1252) characters can be stored. Please "
                                                    "replace it.");
        // U+1F0A1 takes two UTF-16 units in a QString; the message names the whole character, not
        // a lone half.
        QTest::newRow("outside the basic plane, named whole")
            << QStringLiteral("A \U0001F0A1") << 255
            << QStringLiteral("The tournament name cannot hold the character \"\U0001F0A1\": only Western European "
                              "(Windows-1252) characters can be stored. Please replace it.");
        QTest::newRow("one over the limit")
            << QString(101, QLatin1Char('a')) << 100
            << QStringLiteral(
                   "The tournament name can hold at most 100 characters; this one has 101. Please shorten it.");
        // The text is 301 characters long with a limit of 255, yet the message names the spade and
        // says nothing of the length.
        QTest::newRow("character named before length")
            << QString(300, QLatin1Char('a')) + QStringLiteral("\u2660") << 255
            << QStringLiteral("The tournament name cannot hold the character \"\u2660\": only Western European "
                              "(Windows-1252) characters can be stored. Please replace it.");
    }

    void problem()
    {
        QFETCH(QString, text);
        QFETCH(int, maximumLength);
        QFETCH(QString, expected);
        // The label is placed into the message after "The", as in "The tournament name …".
        QCOMPARE(StoredText::problem(QStringLiteral("tournament name"), text, maximumLength), expected);
    }
};

QTEST_GUILESS_MAIN(TestStoredText)
#include "tst_StoredText.moc"
