#pragma once

#include <QString>

#include <limits>
#include <optional>
#include <type_traits>

// One key of the program's settings file: its section, its name, and the value it stands for while
// the file lacks it or holds no value of its type there. A new setting is one constant beside the
// code that uses it, e.g.
//     const ProgramSetting<quint16> liveViewPort{u"LiveView"_s, u"Port"_s, 8080};
template <typename T>
struct ProgramSetting
{
    QString section;
    QString key;
    T defaultValue{};
};

// How a value of a type is written in the file, and read back: nothing when the text is no such value.
template <typename T, typename = void>
struct SettingText;

template <>
struct SettingText<QString>
{
    static std::optional<QString> read(const QString &text) { return text; }
    static QString written(const QString &value) { return value; }
};

// Decimal digits within the type's range, so that a port of 70000 is no port rather than 4464. Types
// narrower than 64 bits, whose every value the parse can hold.
template <typename T>
struct SettingText<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && (sizeof(T) < 8)>>
{
    static std::optional<T> read(const QString &text)
    {
        bool isNumber = false;
        const qlonglong number = text.toLongLong(&isNumber, 10);
        if (!isNumber || number < qlonglong(std::numeric_limits<T>::min())
            || number > qlonglong(std::numeric_limits<T>::max()))
            return std::nullopt;
        return T(number);
    }
    static QString written(T value) { return QString::number(value); }
};
