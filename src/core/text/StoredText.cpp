/*
 * Checks the text's characters against Windows-1252 before its length and returns the first
 * problem as a message, or the empty text.
 */
#include "core/text/StoredText.h"

#include "core/text/Windows1252.h"

QString StoredText::problem(const QString &fieldName, QStringView text, int maximumLength)
{
    const qsizetype unstorable = Windows1252::firstUnencodable(text);
    if (unstorable >= 0) {
        // A character outside the basic plane is quoted whole, as both surrogates, instead of half
        // a pair.
        const qsizetype length = text[unstorable].isHighSurrogate() && unstorable + 1 < text.size() ? 2 : 1;
        return QStringLiteral("The %1 cannot hold the character \"%2\": only Western European (Windows-1252) "
                              "characters can be stored. Please replace it.")
            .arg(fieldName, text.sliced(unstorable, length).toString());
    }
    // The length counts UTF-16 units.
    if (text.size() > maximumLength) {
        return QStringLiteral("The %1 can hold at most %2 characters; this one has %3. Please shorten it.")
            .arg(fieldName)
            .arg(maximumLength)
            .arg(text.size());
    }
    return QString();
}
