/*
 * Checks the connected database's catalogue against the columns the program reads and writes, and
 * describes in words each way it falls short. expectedColumns lists what each of the four tables
 * must hold. foundColumns reads the catalogue's description of those tables' columns, and
 * tablesWithInsertTrigger finds which of PLAYER and TOURNAMENT get their ids from an active
 * trigger. programTableProblems walks the expected list and asks columnProblem to compare each
 * expected column with what was found, using typeName to put the found type into words.
 */
#include "storage/ProgramTableLayout.h"

#include "storage/Query.h"

#include <QHash>
#include <QSet>

namespace {

// What the program stores in a column; columnProblem maps each kind to the catalogue types that
// can hold it.
enum class Kind { Integer, Text, Fraction, DateTime };

// One column the program needs. Its table and column names are matched exactly, case included,
// against the trimmed names the catalogue returns.
struct ExpectedColumn
{
    QLatin1String table;
    QLatin1String name;
    Kind kind;
    // Characters a text column holds at least; the program refuses longer texts where they are typed.
    int length = 0;
    // The database gives the value on insert.
    bool generated = false;
};

// The tables whose existence is checked; when one is missing, its columns are not reported one by
// one.
const QList<QLatin1String> programTables{QLatin1String("PLAYER"), QLatin1String("TOURNAMENT"), QLatin1String("RESULT"),
                                         QLatin1String("CHIPVALUE")};

QList<ExpectedColumn> expectedColumns()
{
    // length and generated default to 0 and false, so only text columns and the two id columns set
    // them.
    const auto column = [](const char *table, const char *name, Kind kind, int length = 0, bool generated = false) {
        return ExpectedColumn{QLatin1String(table), QLatin1String(name), kind, length, generated};
    };
    QList<ExpectedColumn> columns{
        column("PLAYER", "PLAYER_ID", Kind::Integer, 0, true),
        column("PLAYER", "PLAYER_NICKNAME", Kind::Text, 100),
        column("PLAYER", "PLAYER_FIRSTNAME", Kind::Text, 100),
        column("PLAYER", "PLAYER_LASTNAME", Kind::Text, 100),
        column("PLAYER", "PLAYER_EMAIL", Kind::Text, 255),
        column("TOURNAMENT", "TOURNAMENT_ID", Kind::Integer, 0, true),
        column("TOURNAMENT", "TOURNAMENT_NAME", Kind::Text, 255),
        column("TOURNAMENT", "TOURNAMENT_PLAYERS", Kind::Integer),
        column("TOURNAMENT", "TOURNAMENT_BUYIN", Kind::Integer),
        column("TOURNAMENT", "TOURNAMENT_PRICETOTAL", Kind::Integer),
        column("TOURNAMENT", "TOURNAMENT_START", Kind::DateTime),
        column("TOURNAMENT", "TOURNAMENT_END", Kind::DateTime),
        column("RESULT", "TOURNAMENT_ID", Kind::Integer),
        column("RESULT", "PLAYER_ID", Kind::Integer),
        column("RESULT", "RESULT_FINISH", Kind::Integer),
        column("RESULT", "RESULT_SPENT", Kind::Integer),
        column("RESULT", "RESULT_WON", Kind::Fraction),
        column("CHIPVALUE", "CHIPVALUE_TEXT", Kind::Text, 100),
    };
    // The six colour columns and six tag columns are added in loops, giving CHIPVALUE thirteen
    // expected columns in all.
    for (const char *colour : {"CHIPVALUE_WHITE", "CHIPVALUE_RED", "CHIPVALUE_BLUE", "CHIPVALUE_GREEN",
                               "CHIPVALUE_BLACK", "CHIPVALUE_PURPLE"})
        columns << column("CHIPVALUE", colour, Kind::Text, 50);
    for (const char *tag :
         {"CHIPVALUE_TAG0", "CHIPVALUE_TAG1", "CHIPVALUE_TAG2", "CHIPVALUE_TAG3", "CHIPVALUE_TAG4", "CHIPVALUE_TAG5"})
        columns << column("CHIPVALUE", tag, Kind::Integer);
    return columns;
}

// A column as the catalogue describes it (RDB$FIELDS types).
struct FoundColumn
{
    // The RDB$FIELD_TYPE code, compared against the named constants below.
    int type = 0;
    // Negative for decimals: typeName shows -scale as the count of decimals, so a scale of -2
    // means two.
    int scale = 0;
    // RDB$CHARACTER_LENGTH, compared against the expected length of text columns.
    int length = 0;
    // Empty when the left join finds no character set, because Query::text gives empty for NULL.
    QString characterSet;
    // Set from the catalogue's identity type, and later also when the table has an active insert
    // trigger.
    bool identity = false;
};

// Field type codes as RDB$FIELDS stores them; any code not listed here is shown by its number.
constexpr int smallintType = 7;
constexpr int integerType = 8;
constexpr int floatType = 10;
constexpr int dateType = 12;
constexpr int timeType = 13;
constexpr int charType = 14;
constexpr int bigintType = 16;
constexpr int doubleType = 27;
constexpr int timestampType = 35;
constexpr int varcharType = 37;

// Smallint, integer and bigint are exact; their scale decides whether they hold whole numbers or
// fixed decimals.
bool isExactNumber(const FoundColumn &column)
{
    return column.type == smallintType || column.type == integerType || column.type == bigintType;
}

QString typeName(const FoundColumn &column)
{
    // Example: a bigint with scale -2 is described as "numbers with 2 decimals".
    if (isExactNumber(column))
        return column.scale == 0 ? QStringLiteral("whole numbers")
                                 : QStringLiteral("numbers with %1 decimals").arg(-column.scale);
    switch (column.type) {
    case floatType:
        return QStringLiteral("single-precision numbers");
    case doubleType:
        return QStringLiteral("fractional numbers");
    case charType:
    case varcharType:
        return QStringLiteral("text");
    case timestampType:
        return QStringLiteral("dates and times");
    case dateType:
        return QStringLiteral("dates without time");
    case timeType:
        return QStringLiteral("times of day");
    default:
        return QStringLiteral("data of type %1").arg(column.type);
    }
}

// Why the column cannot hold what the program stores in it; empty when it can.
QString columnProblem(const ExpectedColumn &expected, const FoundColumn &found)
{
    // Each check returns at the first rule that fails, so one column reports at most one problem.
    switch (expected.kind) {
    case Kind::Integer:
        if (!isExactNumber(found) || found.scale != 0)
            return QStringLiteral("holds %1, not whole numbers").arg(typeName(found));
        break;
    case Kind::Fraction:
        // Money with cents: a double-precision number or an exact one with at least two decimals.
        if (found.type != doubleType && !(isExactNumber(found) && found.scale <= -2))
            return QStringLiteral("holds %1, not amounts with cents").arg(typeName(found));
        break;
    case Kind::DateTime:
        if (found.type != timestampType)
            return QStringLiteral("holds %1, not dates with their time of day").arg(typeName(found));
        break;
    case Kind::Text:
        if (found.type != charType && found.type != varcharType)
            return QStringLiteral("holds %1, not text").arg(typeName(found));
        // Both WIN1252 and UTF8 are accepted. A column with no character set has an empty name and
        // fails here.
        if (found.characterSet != QLatin1String("WIN1252") && found.characterSet != QLatin1String("UTF8"))
            return QStringLiteral("holds text in the character set %1, not WIN1252").arg(found.characterSet);
        // The found length only has to reach the expected one: a 255-character column passes where
        // 100 is expected.
        if (found.length < expected.length)
            return QStringLiteral("holds %1 characters, fewer than %2").arg(found.length).arg(expected.length);
        break;
    }
    // Checked after the type, so an id column of the wrong type reports its type and not the
    // missing identity.
    if (expected.generated && !found.identity)
        return QStringLiteral("gets no value from the database on insert (it is no identity column)");
    return {};
}

QHash<QString, QHash<QString, FoundColumn>> foundColumns(Database &database)
{
    // Returns one row per column of the four tables. The view BLR test leaves out views, the left
    // join keeps columns with no character set, and trim removes the padding of the catalogue's
    // names.
    Query query(database,
                QStringLiteral("select trim(rf.rdb$relation_name) as table_name, trim(rf.rdb$field_name) as "
                               "column_name, f.rdb$field_type as field_type, f.rdb$field_scale as field_scale, "
                               "f.rdb$character_length as text_length, trim(cs.rdb$character_set_name) as "
                               "character_set, rf.rdb$identity_type as identity_type "
                               "from rdb$relation_fields rf "
                               "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
                               "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                               "left join rdb$character_sets cs on cs.rdb$character_set_id = f.rdb$character_set_id "
                               "where r.rdb$view_blr is null and rf.rdb$relation_name in "
                               "('PLAYER', 'TOURNAMENT', 'RESULT', 'CHIPVALUE')"));
    QHash<QString, QHash<QString, FoundColumn>> tables;
    for (query.open(); !query.eof(); query.next()) {
        // identity_type is non-null only for identity columns, so its presence alone sets the
        // flag.
        FoundColumn column{query.integer(QStringLiteral("field_type")), query.integer(QStringLiteral("field_scale")),
                           query.integer(QStringLiteral("text_length")), query.text(QStringLiteral("character_set")),
                           !query.isNull(QStringLiteral("identity_type"))};
        // Grouped by table and then by column name, so programTableProblems can look up each
        // expected column by name.
        tables[query.text(QStringLiteral("table_name"))].insert(query.text(QStringLiteral("column_name")), column);
    }
    return tables;
}

// Tables whose ids an active before-insert trigger gives, as in databases made before identity columns.
QSet<QString> tablesWithInsertTrigger(Database &database)
{
    // Only active triggers count, because coalesce treats a missing inactive flag as 0.
    Query query(database, QStringLiteral("select distinct trim(rdb$relation_name) as table_name from rdb$triggers "
                                         "where rdb$trigger_type = 1 and coalesce(rdb$trigger_inactive, 0) = 0 "
                                         "and rdb$relation_name in ('PLAYER', 'TOURNAMENT')"));
    QSet<QString> tables;
    for (query.open(); !query.eof(); query.next())
        tables.insert(query.text(QStringLiteral("table_name")));
    return tables;
}

} // namespace

QStringList programTableProblems(Database &database)
{
    // Both catalogue reads run before any check, so a failed read raises DatabaseError and no
    // problem list is returned.
    const auto tables = foundColumns(database);
    const QSet<QString> triggered = tablesWithInsertTrigger(database);
    QStringList problems;
    // Missing tables are reported first, in the order of programTables.
    for (const QLatin1String &table : programTables) {
        if (!tables.contains(table))
            problems << QStringLiteral("table %1 is missing").arg(table);
    }
    for (const ExpectedColumn &expected : expectedColumns()) {
        // The columns of a missing table are skipped, because the table itself is already
        // reported.
        if (!tables.contains(expected.table))
            continue;
        const auto &columns = tables.value(expected.table);
        const QString name = expected.table + QLatin1Char('.') + expected.name;
        if (!columns.contains(expected.name)) {
            problems << QStringLiteral("column %1 is missing").arg(name);
            continue;
        }
        FoundColumn found = columns.value(expected.name);
        // An insert trigger on the table counts as identity, so a table whose ids come from a
        // trigger passes the generated check.
        found.identity = found.identity || triggered.contains(expected.table);
        const QString problem = columnProblem(expected, found);
        if (!problem.isEmpty())
            problems << QStringLiteral("column %1 %2").arg(name, problem);
    }
    return problems;
}
