#pragma once

#include <QLineEdit>

// A right-aligned edit box for a whole number, without arrows. It takes digits and, where its range
// has negative numbers, a leading minus; a keystroke that would leave its range is refused, and
// thousands separators in pasted text are dropped. The number it holds is the number it shows.
class IntegerEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit IntegerEdit(const QString &name, QWidget *parent = nullptr);

    // The full 32-bit range unless set otherwise.
    void setRange(qint32 minimum, qint32 maximum);
    qint32 minimum() const { return m_minimum; }
    qint32 maximum() const { return m_maximum; }

    // The number shown; while typing has left the box empty or with a lone minus, the number that
    // leaving the box will show (0).
    qint32 value() const;
    void setValue(qint32 value);
    // Read-only boxes are silver and skipped by the Tab key.
    void setComputed(bool computed);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Leading zeros, "-0", an empty box or a lone minus give way to the number value() reads.
    void showHeldNumber();

    qint32 m_minimum;
    qint32 m_maximum;
};
