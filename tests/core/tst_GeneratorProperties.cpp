#include "GeneratorFixture.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace GeneratorFixture;

// The structure generator over many evenings: whatever the players, stack, time and chips, the
// structure holds what every structure must.
class TestGeneratorProperties : public QObject
{
    Q_OBJECT

private slots:
    // Evenings drawn at random within what directors ask for, each checked for every property; a
    // fixed seed keeps a failure reproducible, and the failing evening is named.
    void propertiesOverManyEvenings()
    {
        QRandomGenerator draw(20261217);
        const QList<qint32> denominations{1, 5, 10, 25, 50, 100, 500, 1000, 5000, 10000, 25000};
        const int runs = 1000;
        int warned = 0;
        for (int run = 0; run < runs; ++run) {
            GeneratorInput input;
            input.players = draw.bounded(2, 501);
            input.startingStack = draw.bounded(1000, 100001);
            input.playingMinutes = draw.bounded(60, 601);
            input.levelMinutes = draw.bounded(10, 41);
            input.breakEveryMinutes = draw.bounded(4) == 0 ? 0 : draw.bounded(40, 181);
            input.breakMinutes = draw.bounded(0, 21);
            input.antes = static_cast<AnteSchedule>(draw.bounded(3));
            input.expectedRebuyChips =
                draw.bounded(2) == 0 ? 0 : draw.bounded(0, input.players * input.startingStack / 2 + 1);
            QList<qint32> values = denominations;
            const int kinds = 3 + draw.bounded(4);
            while (values.size() > kinds)
                values.removeAt(draw.bounded(values.size()));
            QList<qint32> counts;
            if (draw.bounded(2) == 0) {
                for (qsizetype index = 0; index < values.size(); ++index)
                    counts << draw.bounded(0, 1001);
            }
            input.chips = chipsOf(values, counts);
            if (input.chips.isEmpty())
                continue;
            const GeneratedStructure structure = StructureGenerator::generate(input);
            const QString fault = faultOf(input, structure);
            QVERIFY2(fault.isEmpty(), qPrintable(describe(input) + u": "_s + fault));
            warned += structure.warning.isEmpty() ? 0 : 1;
        }
        // Both kinds of evening occur: the draw is no walk along one path.
        QVERIFY(warned > 0 && warned < runs);
    }
};

QTEST_GUILESS_MAIN(TestGeneratorProperties)
#include "tst_GeneratorProperties.moc"
