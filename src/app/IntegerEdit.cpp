/*
 * A line edit that takes 32-bit whole numbers only, and whose computed mode turns it into a
 * silver, read-only box outside the Tab order.
 */
#include "app/IntegerEdit.h"

#include <QIntValidator>

IntegerEdit::IntegerEdit(const QString &name, const QString &caption, QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    setAccessibleName(caption);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QIntValidator(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), this));
    setValue(0);
}

qint32 IntegerEdit::value() const
{
    bool ok = false;
    const qint32 number = text().trimmed().toInt(&ok);
    // The validator still lets through unfinished text, such as an empty box or a lone minus sign,
    // which toInt rejects, so that text reads as 0.
    return ok ? number : 0;
}

void IntegerEdit::setValue(qint32 value)
{
    setText(QString::number(value));
}

void IntegerEdit::setComputed(bool computed)
{
    setReadOnly(computed);
    setFocusPolicy(computed ? Qt::NoFocus : Qt::StrongFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, computed ? QColor(192, 192, 192) : QColor(Qt::white));
    setPalette(colours);
}
