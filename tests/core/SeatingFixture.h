#pragma once

#include "core/tables/Seating.h"
#include "support/ManualTimeSource.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

Q_DECLARE_METATYPE(SeatingSettings)
Q_DECLARE_METATYPE(SeatLocation)

// A seating on the test's own clock and a seeded random source, laid out from a short description.
// The player the layout puts at table t, seat s is called "t.s" and has the key 100 t + s, so that a
// move names where its player first sat.
struct SeatingFixture
{
    explicit SeatingFixture(quint32 seed = 20261217)
        : random(seed)
    {
    }

    ManualTimeSource time;
    QRandomGenerator random;
    Seating seating{time, random};

    static SeatingEntry entryAt(int table, int seat)
    {
        return {table * 100 + seat, QStringLiteral("%1.%2").arg(table).arg(seat)};
    }
    static qint32 keyOf(const QString &name)
    {
        const QStringList parts = name.split('.');
        return parts.at(0).toInt() * 100 + parts.at(1).toInt();
    }

    // The players of tables 1, 2, … seated from seat 1: "9 9 8". "-" leaves that number out of play, and
    // "9/12" gives the table 12 seats instead of the seats per table.
    void layOut(const QString &layout, const SeatingSettings &settings = {})
    {
        SeatingState state;
        state.settings = settings;
        int number = 0;
        for (const QString &table : layout.split(' ', Qt::SkipEmptyParts)) {
            ++number;
            if (table == "-")
                continue;
            const QStringList parts = table.split('/');
            state.plan.openTable(number, parts.size() > 1 ? parts.at(1).toInt() : settings.seatsPerTable);
            for (int seat = 1; seat <= parts.at(0).toInt(); ++seat)
                state.plan.seat(entryAt(number, seat), {number, seat});
        }
        seating.restore(state);
    }

    // The players at each table as layOut takes them, without seat counts: "8 - 9".
    static QString sizes(const SeatingPlan &plan)
    {
        QStringList sizes;
        for (const SeatingTable &table : plan.tables()) {
            while (sizes.size() < table.number() - 1)
                sizes << "-";
            sizes << QString::number(table.playerCount());
        }
        return sizes.join(' ');
    }
    QString sizes() const { return sizes(seating.plan()); }

    // "1.4>3 Balance": who moved, to which table, why; from the move `first` on.
    QStringList moves(qsizetype first = 0) const
    {
        QStringList lines;
        for (const SeatMove &move : seating.moves().mid(first))
            lines << QStringLiteral("%1>%2 %3").arg(move.nickname).arg(move.to.table).arg(move.whyText());
        return lines;
    }
    // The same, with the tables of the moves that `expected` gives as "*" left open.
    QStringList movesLike(const QStringList &expected, qsizetype first = 0) const
    {
        QStringList lines = moves(first);
        for (qsizetype index = 0; index < qMin(lines.size(), expected.size()); ++index) {
            if (expected.at(index).contains(">*"))
                lines[index].replace(QRegularExpression(">\\d+"), ">*");
        }
        return lines;
    }

    // Answers each question in turn with the seat of the button, 0 for Cancel.
    void answer(QList<int> buttons)
    {
        while (seating.question()) {
            QVERIFY2(!buttons.isEmpty(), qPrintable("unexpected: " + seating.question()->text()));
            const int button = buttons.takeFirst();
            const Outcome outcome = button ? seating.answerButton(button) : seating.cancelButton();
            QCOMPARE(outcome.kind(), Outcome::Kind::Done);
        }
        QVERIFY2(buttons.isEmpty(), "fewer questions than answers");
    }
};
