/*
 * Implements the widget checks by walking the widget tree under a window. The placement check
 * compares the rectangles of the chosen controls, mapped into a common ancestor, with each parent
 * and with one another. The mnemonic check collects Alt keys from the texts of buttons, labels
 * with a buddy and group boxes, and from tab titles. The focus check presses the real Tab key
 * through QTest and counts how often each widget takes focus. Widgets are reported by objectName,
 * or by class name when that is empty.
 */
#include "support/WidgetChecks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>

namespace {

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// Every ancestor is checked, not only the direct parent, so an edit nested deep inside a spin box
// or item view is also counted as part of it.
bool isPartOfControl(const QWidget *widget)
{
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(parent) || qobject_cast<const QComboBox *>(parent)
            || qobject_cast<const QAbstractSpinBox *>(parent))
            return true;
    }
    return false;
}

bool isControl(const QWidget *widget)
{
    // A label counts only when it shows text or a picture; empty labels are left out.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QScrollArea *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QAbstractItemView *>(widget);
}

QRect rectIn(const QWidget *widget, const QWidget *ancestor)
{
    // The widget's top-left corner mapped into the ancestor, together with the widget's own size,
    // lets widgets at different depths be compared in one coordinate system.
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

QString mnemonicText(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    // Only a label with a buddy contributes its text; a label without one gives no key.
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->buddy() ? label->text() : QString();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    return {};
}

} // namespace

QList<QWidget *> WidgetChecks::visibleControls(QWidget *root)
{
    QList<QWidget *> result;
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        // isVisibleTo is relative to root, so the check also works on a window that is not shown
        // on screen.
        if (widget->isVisibleTo(root) && isControl(widget) && !isPartOfControl(widget))
            result << widget;
    }
    return result;
}

QStringList WidgetChecks::placementProblems(QWidget *root)
{
    QStringList problems;
    const QList<QWidget *> controls = visibleControls(root);
    for (QWidget *control : controls) {
        // Each ancestor from the direct parent up to root must hold the control's whole rectangle.
        // For example, a 100-pixel-wide button at x 60 in a 140-pixel-wide parent ends at 160 and
        // is reported as cut off.
        for (QWidget *parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
            // What a scroll area holds is reached by scrolling; the area itself is checked.
            if (qobject_cast<QScrollArea *>(parent->parentWidget()))
                break;
            if (!parent->rect().contains(rectIn(control, parent)))
                problems << QStringLiteral("%1 is cut off by %2").arg(nameOf(control), nameOf(parent));
            // The walk stops at root, so nothing above the window is checked.
            if (parent == root)
                break;
        }
    }
    // Each unordered pair is compared once because j starts after i. Pairs where one widget holds
    // the other are skipped, since the inner one lies on the outer. Rectangles that only touch do
    // not intersect: one at x 0 that is 50 wide ends at 49, so a neighbour at x 50 passes.
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            const QWidget *one = controls[i];
            const QWidget *other = controls[j];
            if (one->isAncestorOf(other) || other->isAncestorOf(one))
                continue;
            if (rectIn(one, root).intersects(rectIn(other, root)))
                problems << QStringLiteral("%1 overlaps %2").arg(nameOf(one), nameOf(other));
        }
    }
    return problems;
}

QStringList WidgetChecks::mnemonicClashes(const QList<QWidget *> &controls)
{
    // owners maps each key to the names that answer it. keys keeps the order in which keys were
    // first seen, because QHash has no order, so the report lines come out the same every run.
    QHash<int, QStringList> owners;
    QList<int> keys;
    const auto add = [&](const QString &text, const QString &owner) {
        // mnemonic gives Alt plus the letter after '&', so "&Save" gives Alt+S. Text without one
        // gives an empty sequence, whose first key combines to 0.
        const int key = QKeySequence::mnemonic(text)[0].toCombined();
        if (key == 0)
            return;
        if (!owners.contains(key))
            keys << key;
        owners[key] << owner;
    };
    for (const QWidget *control : controls) {
        // A tab bar is one widget, but each tab has its own mnemonic, so every tab's text is added
        // and named by that text.
        if (const auto *bar = qobject_cast<const QTabBar *>(control)) {
            for (int tab = 0; tab < bar->count(); ++tab)
                add(bar->tabText(tab), bar->tabText(tab));
        } else {
            add(mnemonicText(control), nameOf(control));
        }
    }
    QStringList clashes;
    for (const int key : std::as_const(keys)) {
        if (owners[key].size() > 1)
            clashes << QStringLiteral("%1: %2").arg(QKeySequence(key).toString(),
                                                    owners[key].join(QLatin1String(", ")));
    }
    return clashes;
}

QStringList WidgetChecks::focusChainProblems(QWidget *first, QWidget *scope)
{
    // Focus is set with a Tab reason and then moved by real key presses, so the widgets' own tab
    // order and focus proxies decide the path.
    first->setFocus(Qt::TabFocusReason);
    QHash<QWidget *, int> visits;
    QWidget *focused = QApplication::focusWidget();
    // The loop ends when focus returns to first, when no widget has focus, or after 400 presses,
    // which stops a chain that cycles without ever coming back.
    for (int step = 0; step < 400 && focused; ++step) {
        ++visits[focused];
        QTest::keyClick(focused, Qt::Key_Tab);
        focused = QApplication::focusWidget();
        if (focused == first)
            break;
    }
    QStringList problems;
    // If the presses ran out or focus was lost, focused is not first.
    if (focused != first)
        problems << QStringLiteral("Tab does not come back to %1").arg(nameOf(first));
    const QList<QWidget *> all = scope->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        // A widget with a focus proxy hands its focus on, so it is counted through the proxy;
        // parts of a control are skipped as in visibleControls. A count of 0 means Tab never
        // reaches the widget, and 2 or more means the chain passes it again before returning.
        const bool takesTab = (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled()
                              && widget->isVisibleTo(scope) && !widget->focusProxy();
        if (!takesTab || isPartOfControl(widget))
            continue;
        const int count = visits.value(widget);
        if (count != 1)
            problems << QStringLiteral("%1 reached %2 times").arg(nameOf(widget)).arg(count);
    }
    return problems;
}
