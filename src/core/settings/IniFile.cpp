/*
 * Reads and writes INI text with case-insensitive lookup while keeping the file's layout.
 * `fromBytes()` splits Windows-1252 bytes into sections. Each section keeps its entries in a list
 * and a hash keyed by case-folded name, plus an ordered list of lines that point either at an
 * entry or at raw text kept as read. `toBytes()` walks those lines to rebuild the text, so that
 * comments, blanks and duplicates return in place. `load()` and `save()` add size limits and
 * whole-file replacement around them.
 */
#include "core/settings/IniFile.h"

#include "core/text/TrimmedText.h"
#include "core/text/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString nameKey(const QString &name)
{
    // Every insert into and lookup in the two hashes goes through this, so "Port" and "PORT" find
    // one entry.
    return name.toCaseFolded();
}

QString withoutEnclosingQuotes(const QString &value)
{
    // Strips only when both ends carry the same quote character; a single `"` or the text "'a\""
    // is returned as it is.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// A line break inside a written value would start a new entry on reading.
QString singleLine(const QString &text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

// Reading drops the blanks at both ends of a value and one pair of enclosing quotes; quotes around
// such a value keep it whole.
QString writtenValue(const QString &value)
{
    // For example, " x" is written as "\" x\"", and "\"a\"" becomes "\"\"a\"\"", so that reading
    // strips only the outer pair.
    if (trimmedText(value) != value || withoutEnclosingQuotes(value) != value)
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

} // namespace

IniFile IniFile::fromBytes(const QByteArray &bytes, qsizetype maximumEntries)
{
    IniFile file;
    // Where entries are read into, and where the lines that hold none are kept.
    Section *current = nullptr;
    // Lines before any heading go to the leading lines; later ones go to the last section
    // appended, even while a repeated section's lines are being skipped.
    const auto keepLine = [&file](const QString &text) {
        if (file.m_sections.isEmpty())
            file.m_leadingLines << text;
        else
            file.m_sections.last().lines << Line{-1, text};
    };
    qsizetype entryCount = 0;
    const auto isLineBreak = [](char byte) { return byte == '\r' || byte == '\n'; };
    qsizetype lineStart = 0;
    // Line by line, so that a file read only in part is decoded only in part.
    while (lineStart < bytes.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < bytes.size() && !isLineBreak(bytes[lineEnd]))
            ++lineEnd;
        const QString asWritten = Windows1252::decode(QByteArrayView(bytes).sliced(lineStart, lineEnd - lineStart));
        const QString line = trimmedText(asWritten);
        // CR LF counts as one break, and a lone CR or LF counts as one each, so "a\r\rb" yields an
        // empty line between a and b. At the end of the bytes, lineStart passes the size and the
        // loop ends, without adding an empty last line.
        const bool crLf = lineEnd + 1 < bytes.size() && bytes[lineEnd] == '\r' && bytes[lineEnd + 1] == '\n';
        lineStart = lineEnd + (crLf ? 2 : 1);

        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // The name runs from after '[' to the first ']', or to the end when there is none: "[
            // Main ] x" gives "Main", and "[" gives the empty name.
            const QString name = trimmedText(QStringView(line).sliced(1, (close < 0 ? line.size() : close) - 1));
            // With maximumEntries 0, the first heading already stops reading.
            if (++entryCount > maximumEntries) {
                file.m_firstUnreadEntry = UnreadEntry{name, QString(), QString(), true};
                break;
            }
            // A repeated section is never searched: its entries are skipped, and kept as they are.
            current = nullptr;
            if (file.findSection(name)) {
                keepLine(asWritten);
                continue;
            }
            file.m_sectionIndex.insert(nameKey(name), file.m_sections.size());
            file.m_sections.append(Section{name, {}, {}, {}});
            // Valid until the next heading, which clears it before appending and possibly moving
            // the list's elements.
            current = &file.m_sections.last();
            continue;
        }
        // The first '=' splits, so "a=b=c" has key "a" and value "b=c".
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Entries outside a readable section and lines without "=" carry nothing that can be read.
        if (!current || equals < 0) {
            keepLine(asWritten);
            continue;
        }
        const QString key = trimmedText(QStringView(line).first(equals));
        const QString value = withoutEnclosingQuotes(trimmedText(QStringView(line).sliced(equals + 1)));
        if (++entryCount > maximumEntries) {
            file.m_firstUnreadEntry = UnreadEntry{current->name, key, value};
            break;
        }
        // A repeated key is kept as text, so the first one stays the one read.
        if (current->entryIndex.contains(nameKey(key)))
            keepLine(asWritten);
        else
            addEntry(*current, key, value);
    }
    return file;
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (const QString &line : m_leadingLines)
        text += line + QLatin1String("\r\n");
    for (const Section &section : m_sections) {
        // Each heading is rebuilt from the stored name and each entry from its current key and
        // value. Every line ends in CR LF, even if it was read with a bare LF.
        text += QLatin1Char('[') + section.name + QLatin1String("]\r\n");
        for (const Line &line : section.lines) {
            if (line.entry < 0) {
                text += line.text + QLatin1String("\r\n");
                continue;
            }
            const Entry &entry = section.entries[line.entry];
            text += entry.key + QLatin1Char('=') + writtenValue(entry.value) + QLatin1String("\r\n");
        }
    }
    return Windows1252::encode(text);
}

bool IniFile::load(const QString &path, QString &error, qsizetype maximumEntries)
{
    const QFileInfo info(path);
    if (info.isDir()) {
        error = QStringLiteral("it is a folder");
        return false;
    }
    // A size known beforehand is refused before any byte is read.
    if (info.exists() && info.size() > maximumFileSize) {
        error = QStringLiteral("it is too large for a tournament settings file");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    // Reading one byte past the limit shows a file that grew after the check, or one whose size is
    // not reported, as too large without reading the rest.
    const QByteArray bytes = file.read(maximumFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    if (bytes.size() > maximumFileSize) {
        error = QStringLiteral("it is too large for a tournament settings file");
        return false;
    }
    *this = fromBytes(bytes, maximumEntries);
    return true;
}

bool IniFile::save(const QString &path, QString &error) const
{
    QSaveFile file(path);
    // Buffered, a write cut short (disk full, size limit) flushes as a success and the shortened
    // file would replace the old one; unbuffered, the short count shows.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = toBytes();
    if (file.write(bytes) != bytes.size()) {
        // A short count with no device error still needs a reason of its own.
        error = file.error() == QFileDevice::NoError ? QStringLiteral("not all of it could be written")
                                                     : file.errorString();
        // Discards the temporary file so that the old one stays as it was.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Section *found = findSection(section);
    if (!found)
        return defaultValue;
    const auto entry = found->entryIndex.constFind(nameKey(key));
    return entry == found->entryIndex.cend() ? defaultValue : found->entries[*entry].value;
}

// Unlike `readString()`, this tells an empty value from a missing key.
bool IniFile::hasKey(const QString &section, const QString &key) const
{
    const Section *found = findSection(section);
    return found && found->entryIndex.contains(nameKey(key));
}

qint32 IniFile::readInteger(const QString &section, const QString &key, qint32 defaultValue) const
{
    bool isNumber = false;
    // The empty default, "12abc", or a number beyond 32 bits all fail the parse and give
    // defaultValue.
    const qint32 value = readString(section, key).toInt(&isNumber, 10);
    return isNumber ? value : defaultValue;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Section &target = sectionForWriting(section);
    const auto entry = target.entryIndex.constFind(nameKey(key));
    // An existing key keeps the spelling it was first read or written with; only its value
    // changes.
    if (entry == target.entryIndex.cend())
        addEntry(target, singleLine(key), singleLine(value));
    else
        target.entries[*entry].value = singleLine(value);
}

void IniFile::writeInteger(const QString &section, const QString &key, qint32 value)
{
    writeString(section, key, QString::number(value));
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    const auto found = m_sectionIndex.constFind(nameKey(name));
    return found == m_sectionIndex.cend() ? nullptr : &m_sections[*found];
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    const auto found = m_sectionIndex.constFind(nameKey(name));
    return found == m_sectionIndex.cend() ? nullptr : &m_sections[*found];
}

IniFile::Section &IniFile::sectionForWriting(const QString &name)
{
    if (Section *existing = findSection(name))
        return *existing;
    m_sectionIndex.insert(nameKey(name), m_sections.size());
    m_sections.append(Section{singleLine(name), {}, {}, {}});
    return m_sections.last();
}

// After the section's last line that is not blank, so that blank lines still part it from the next.
void IniFile::addEntry(Section &section, const QString &key, const QString &value)
{
    const qsizetype entry = section.entries.size();
    section.entryIndex.insert(nameKey(key), entry);
    section.entries.append(Entry{key, value});
    // Walks back over trailing blank text lines. For example, with lines [entry 0, "; note", "",
    // ""], place ends at 2, and the new entry goes after "; note" and before the blanks.
    qsizetype place = section.lines.size();
    while (place > 0 && section.lines[place - 1].entry < 0 && trimmedText(section.lines[place - 1].text).isEmpty())
        --place;
    section.lines.insert(place, Line{entry, QString()});
}
