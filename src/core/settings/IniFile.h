#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

// An INI file with the semantics of the Windows profile functions: section and key names match
// without regard to case, the first of duplicate sections or keys wins, values lose the blanks at
// both ends and one pair of enclosing quotes; lines end in CR LF, text is Windows-1252. Written back,
// a file keeps the lines that hold no value (comments, blank lines, repeated sections and keys) where
// they were.
class IniFile
{
public:
    static constexpr qsizetype unlimited = std::numeric_limits<qsizetype>::max();

    // Reading stops at the first section or entry beyond `maximumEntries` (the two count alike), so
    // a huge file costs no more than that many; where it stopped is kept as firstUnreadEntry().
    static IniFile fromBytes(const QByteArray &bytes, qsizetype maximumEntries = unlimited);
    QByteArray toBytes() const;

    // Reads the whole file, or up to `maximumEntries` entries; false with a reason when it cannot be read.
    bool load(const QString &path, QString &error, qsizetype maximumEntries = unlimited);
    // Writes the whole file next to the old one and then replaces it, so a failed save leaves the
    // old file whole; false with a reason.
    bool save(const QString &path, QString &error) const;

    struct UnreadEntry
    {
        QString section;
        QString key;
        QString value;
        // Reading stopped at the section's heading, not at an entry in it.
        bool isSection = false;
    };
    // The section or entry at which reading stopped, if it stopped early.
    const std::optional<UnreadEntry> &firstUnreadEntry() const { return m_firstUnreadEntry; }

    bool hasSection(const QString &section) const { return findSection(section) != nullptr; }
    bool hasKey(const QString &section, const QString &key) const;
    QString readString(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    // The default also stands for a value that is not a decimal 32-bit integer.
    qint32 readInteger(const QString &section, const QString &key, qint32 defaultValue) const;

    // A new key goes to the end of its section, a new section to the end of the file.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, qint32 value);

    // Larger files are not settings files; refusing them keeps a wrong choice from filling memory.
    static constexpr qint64 maximumFileSize = 16 * 1024 * 1024;

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    // One line of a section: one of its entries, or a line kept as it was read.
    struct Line
    {
        qsizetype entry = -1;
        QString text;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
        QHash<QString, qsizetype> entryIndex;
        QList<Line> lines;
    };

    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;
    Section &sectionForWriting(const QString &name);
    static void addEntry(Section &section, const QString &key, const QString &value);

    // The lines before the first section.
    QStringList m_leadingLines;
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_sectionIndex;
    std::optional<UnreadEntry> m_firstUnreadEntry;
};
