/*
 * Builds the program's buttons and labels in one call each, setting name, geometry and look;
 * button() runs the caption through plainCaption() so that screen readers hear it without its
 * shortcut marks.
 */
#include "app/Controls.h"

#include "app/FitLabel.h"

#include <QPushButton>

QString Controls::plainCaption(const QString &caption)
{
    // Each '&' is dropped and the character after it kept, so "&&Save" becomes "&Save" and "&Open"
    // becomes "Open"; a lone trailing '&' stays.
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain.trimmed();
}

QPushButton *Controls::button(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(name);
    result->setAccessibleName(plainCaption(caption));
    result->setGeometry(geometry);
    return result;
}

QLabel *Controls::label(QWidget *parent, const QString &name, const QString &caption, const QFont &font,
                        const QColor &color, const QRect &geometry, Qt::Alignment alignment)
{
    auto *result = new FitLabel(parent);
    result->setObjectName(name);
    // Plain text keeps a caption from being read as rich text.
    result->setTextFormat(Qt::PlainText);
    result->setText(caption);
    result->setFont(font);
    QPalette colours = result->palette();
    colours.setColor(QPalette::WindowText, color);
    result->setPalette(colours);
    result->setAlignment(alignment);
    result->setGeometry(geometry);
    return result;
}
