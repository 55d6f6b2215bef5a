#include "gui/widgets/IntegerEdit.h"

#include "core/text/WholeNumber.h"
#include "gui/widgets/RefusalHint.h"

#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

// Digits with a leading minus where the range has negative numbers. Pasted numbers may come
// grouped in thousands ("1,000", "1 000", "1.000", "1'000"): the separators are dropped where
// every group after the first has three digits, so "1.5" is refused rather than read as 15.
class WholeNumberValidator : public QValidator
{
public:
    explicit WholeNumberValidator(IntegerEdit *edit)
        : QValidator(edit)
        , m_edit(edit)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        qsizetype start = 0;
        qsizetype end = input.size();
        while (start < end && input[start].isSpace())
            ++start;
        while (end > start && input[end - 1].isSpace())
            --end;
        QString text = input.mid(start, end - start);
        qsizetype cursor = qBound<qsizetype>(0, pos - start, text.size());
        // Only a separator makes a grouped number; plain digits, the usual case, skip the pattern.
        const bool separated =
            std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !c.isDigit() && c != u'-'; });
        if (separated && groupedNumber().match(text).hasMatch()) {
            for (qsizetype i = text.size() - 1; i >= 0; --i) {
                if (text[i].isDigit() || text[i] == u'-')
                    continue;
                text.remove(i, 1);
                if (i < cursor)
                    --cursor;
            }
        }

        const State state = check(text);
        if (state != Invalid) {
            input = text;
            pos = static_cast<int>(cursor);
        }
        return state;
    }

    // Leaving a box that holds no number of its range yet shows the nearest one: 0 for an empty box
    // or a lone minus.
    void fixup(QString &input) const override
    {
        if (check(input) == Intermediate)
            input = QString::number(qBound(m_edit->minimum(), parseWholeNumber(input).value_or(0), m_edit->maximum()));
    }

private:
    State check(const QString &text) const
    {
        const bool negativeAllowed = m_edit->minimum() < 0;
        const QStringView digits = QStringView(text).sliced(negativeAllowed && text.startsWith(u'-') ? 1 : 0);
        for (QChar c : digits) {
            if (c < u'0' || c > u'9')
                return Invalid;
        }
        if (digits.isEmpty())
            return Intermediate;
        const std::optional<qint32> number = parseWholeNumber(text);
        if (!number)
            return Invalid;
        // More digits move a number away from zero: past the far end of the range there is no way back.
        if (*number > m_edit->maximum())
            return *number >= 0 ? Invalid : Intermediate;
        if (*number < m_edit->minimum())
            return *number < 0 ? Invalid : Intermediate;
        return Acceptable;
    }

    static const QRegularExpression &groupedNumber()
    {
        static const QRegularExpression pattern(QStringLiteral("^-?\\d{1,3}(?:[ ,.'\\x{00A0}\\x{202F}%1]\\d{3})+$")
                                                    .arg(QRegularExpression::escape(QLocale().groupSeparator())));
        return pattern;
    }

    IntegerEdit *m_edit;
};

} // namespace

IntegerEdit::IntegerEdit(const QString &name, QWidget *parent)
    : QLineEdit(parent)
    , m_minimum(std::numeric_limits<qint32>::min())
    , m_maximum(std::numeric_limits<qint32>::max())
{
    setObjectName(name);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new WholeNumberValidator(this));
    setValue(0);
    connect(this, &QLineEdit::editingFinished, this, &IntegerEdit::showHeldNumber);
    connect(this, &QLineEdit::inputRejected, this, &IntegerEdit::showRefusal);
    connect(this, &QLineEdit::textChanged, this, &IntegerEdit::dismissRefusal);
}

// The hint lives in the window, which may outlast the box.
IntegerEdit::~IntegerEdit()
{
    delete m_hint;
}

void IntegerEdit::setRange(qint32 minimum, qint32 maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

qint32 IntegerEdit::value() const
{
    return parseWholeNumber(text()).value_or(qBound(m_minimum, 0, m_maximum));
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

QString IntegerEdit::refusalReason() const
{
    // Grouped as the director reads numbers, whatever the locale's default for grouping.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return QStringLiteral("Whole numbers from %1 to %2").arg(locale.toString(m_minimum), locale.toString(m_maximum));
}

// A blank typed at either end would be trimmed away without a word; it is refused like any other.
void IntegerEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (!isReadOnly() && typed.size() == 1 && typed.front().category() == QChar::Separator_Space) {
        event->accept();
        showRefusal();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void IntegerEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    showHeldNumber();
    // A context menu takes the focus for a moment only.
    if (event->reason() != Qt::PopupFocusReason)
        dismissRefusal();
}

void IntegerEdit::hideEvent(QHideEvent *event)
{
    dismissRefusal();
    QLineEdit::hideEvent(event);
}

void IntegerEdit::showRefusal()
{
    if (!m_hint || m_hint->parentWidget() != window()) {
        delete m_hint;
        m_hint = new RefusalHint(this);
    }
    const QString reason = refusalReason();
    m_hint->showReason(reason);
    setAccessibleDescription(reason);
}

void IntegerEdit::dismissRefusal()
{
    if (m_hint)
        m_hint->hide();
    if (!accessibleDescription().isEmpty())
        setAccessibleDescription(QString());
}

void IntegerEdit::showHeldNumber()
{
    const QString shown = QString::number(value());
    if (text() != shown)
        setText(shown);
}
