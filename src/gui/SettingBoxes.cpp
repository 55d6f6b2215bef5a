/*
 * Builds captioned whole-number boxes and ties each one to a field of TournamentSettings::Values
 * through a member pointer. add records the box and shows the current value. For a typed box, add
 * also writes each text change back to the settings. valuesChanged makes showSettings refresh
 * every recorded box.
 */
#include "gui/SettingBoxes.h"

#include "core/structure/SettingRanges.h"
#include "gui/widgets/Controls.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/IntegerEdit.h"

SettingBoxes::SettingBoxes(TournamentSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    connect(&settings, &TournamentSettings::valuesChanged, this, &SettingBoxes::showSettings);
}

IntegerEdit *SettingBoxes::captionedBox(QWidget *parent, const QString &name, const QString &caption,
                                        const SettingRange &range, QLabel **captionLabel)
{
    *captionLabel = Controls::label(parent, name + QStringLiteral("Label"), caption,
                                    Fonts::font(Fonts::Face::SansSerif, 11, true, true), Qt::black);
    auto *edit = new IntegerEdit(name, parent);
    edit->setRange(range.minimum, range.maximum);
    (*captionLabel)->setBuddy(edit);
    return edit;
}

void SettingBoxes::show(IntegerEdit *edit, qint32 value)
{
    // Skipping an equal value leaves alone the text and cursor of a box being typed into.
    if (edit->value() != value)
        edit->setValue(value);
}

IntegerEdit *SettingBoxes::add(QWidget *parent, const QString &name, const QString &caption, const SettingRange &range,
                               Field field, QLabel **captionLabel, Entry entry)
{
    IntegerEdit *edit = captionedBox(parent, name, caption, range, captionLabel);
    m_boxes.append({edit, field});
    show(edit, m_settings.values().*field);
    // A computed box only displays its value; no text change reaches the settings.
    if (entry == Entry::Computed) {
        edit->setComputed(true);
        return edit;
    }
    TournamentSettings &settings = m_settings;
    // Each keystroke sets the setting. The valuesChanged that follows reshows every box, and show
    // leaves this one untouched because it already holds the value.
    connect(edit, &QLineEdit::textChanged, this, [&settings, edit, field] { settings.setValue(field, edit->value()); });
    return edit;
}

void SettingBoxes::showSettings()
{
    for (const Box &box : std::as_const(m_boxes))
        show(box.edit, m_settings.values().*box.field);
}
