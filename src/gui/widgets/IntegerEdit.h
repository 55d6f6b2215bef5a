#pragma once

#include <QLineEdit>
#include <QPointer>

class RefusalHint;

// A right-aligned edit box for a whole number, without arrows. It takes digits and, where its range
// has negative numbers, a leading minus; thousands separators in pasted text are dropped. A keystroke
// or a paste that it cannot take (a letter, a decimal point, a minus where there are no negative
// numbers, a number beyond its range) is refused whole, and the box says why in a hint under it and
// in its accessible description, until its text next changes or it loses the focus. The number it
// holds is the number it shows.
class IntegerEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit IntegerEdit(const QString &name, QWidget *parent = nullptr);
    ~IntegerEdit() override;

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
    // What the box says when it refuses something, e.g. "Whole numbers from 0 to 100".
    QString refusalReason() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Leading zeros, "-0", an empty box or a lone minus give way to the number value() reads.
    void showHeldNumber();
    void showRefusal();
    void dismissRefusal();

    qint32 m_minimum;
    qint32 m_maximum;
    QPointer<RefusalHint> m_hint;
};
