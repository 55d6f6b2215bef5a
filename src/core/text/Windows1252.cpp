/*
 * Converts between QString and Windows-1252 bytes. One table covers the bytes 0x80 to 0x9F, and
 * every other byte maps to the character of the same value. decode and encode undo each other for
 * each character encodeOne accepts, and firstUnencodable finds the first character it refuses.
 */
#include "core/text/Windows1252.h"

#include <array>
#include <optional>

namespace {

// Characters of the bytes 0x80…0x9F; the undefined bytes keep their own value.
constexpr std::array<char16_t, 32> upperControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<char> encodeOne(char16_t character)
{
    // Bytes below 0x80 and from 0xA0 to 0xFF stand for the character of the same value.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    // A table hit at index i becomes byte 0x80 + i. The undefined bytes sit in the table as their
    // own value, so those control characters encode back to the same byte.
    for (std::size_t index = 0; index < upperControlRange.size(); ++index) {
        if (upperControlRange[index] == character)
            return static_cast<char>(0x80 + index);
    }
    return std::nullopt;
}

} // namespace

QString Windows1252::decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // Each byte gives exactly one character, so the text is as long as the bytes.
        const char16_t character = value >= 0x80 && value <= 0x9F ? upperControlRange[value - 0x80] : value;
        text.append(QChar(character));
    }
    return text;
}

QByteArray Windows1252::encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text[index];
        // A character outside the basic plane is one '?', not two.
        if (character.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
            ++index;
        bytes.append(encodeOne(character.unicode()).value_or('?'));
    }
    return bytes;
}

qsizetype Windows1252::firstUnencodable(QStringView text)
{
    for (qsizetype index = 0; index < text.size(); ++index) {
        // A surrogate half is never one of the code page's characters.
        if (!encodeOne(text[index].unicode()))
            return index;
    }
    return -1;
}
