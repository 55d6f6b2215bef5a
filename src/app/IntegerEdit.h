#pragma once

#include <QLineEdit>

// A right-aligned edit box for a whole number over the full 32-bit range, without arrows.
class IntegerEdit : public QLineEdit
{
    Q_OBJECT

public:
    IntegerEdit(const QString &name, const QString &caption, QWidget *parent = nullptr);

    // The number shown; 0 while the box holds no number.
    qint32 value() const;
    void setValue(qint32 value);
    // Read-only boxes are silver and skipped by the Tab key.
    void setComputed(bool computed);
};
