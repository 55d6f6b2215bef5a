#pragma once

#include "core/structure/TournamentSettings.h"

#include <QList>
#include <QObject>

class IntegerEdit;
class QLabel;
class QWidget;
struct SettingRange;

// The whole-number boxes that show the tournament's settings, each under a bold underlined caption
// that is also its name for a screen reader. What is typed into a box is the setting at once, unless
// the program computes it; a change of the settings is shown in every box.
class SettingBoxes : public QObject
{
    Q_OBJECT

public:
    using Field = qint32 TournamentSettings::Values::*;
    enum class Entry { Typed, Computed };

    SettingBoxes(TournamentSettings &settings, QObject *parent = nullptr);

    // A box taking numbers in `range`, and its caption (named after the box), which the caller places.
    static IntegerEdit *captionedBox(QWidget *parent, const QString &name, const QString &caption,
                                     const SettingRange &range, QLabel **captionLabel);
    // Shows the value, unless the box already holds it: a box being typed into keeps its text.
    static void show(IntegerEdit *edit, qint32 value);

    // A captioned box for one setting.
    IntegerEdit *add(QWidget *parent, const QString &name, const QString &caption, const SettingRange &range,
                     Field field, QLabel **captionLabel, Entry entry = Entry::Typed);

private:
    void showSettings();

    struct Box
    {
        IntegerEdit *edit;
        Field field;
    };

    TournamentSettings &m_settings;
    QList<Box> m_boxes;
};
