#pragma once

#include "gui/widgets/Controls.h"

#include <QDialog>
#include <QPushButton>

class GradientPanel;

// The frame the program's small dialogs share: a tool window with a title bar and a close box, the
// caption in brackets, and gradient strips that carry its buttons. Its layout decides its size; it
// opens at its preferred size, but never larger than a small screen holds. Esc, the close box and a
// "Close" button all end it the same way, through reject(), which a dialog overrides to ask first or
// to do more.
class ToolDialog : public QDialog
{
    Q_OBJECT

public:
    // The most a dialog opens at: an 800 × 600 screen less a panel.
    static const QSize largestSize;

    // `name` is the dialog's object name, `title` its caption without the brackets.
    ToolDialog(const QString &name, const QString &title, const QSize &preferredSize, QWidget *parent,
               Qt::WindowFlags extraFlags = {});

    // The caption, in brackets: "[Add Level 3]".
    void setTitle(const QString &title);

protected:
    static constexpr int buttonHeight = 25;

    // A strip on the program's gradient, for buttons or boxes; the caller lays it out.
    GradientPanel *addStrip(const QString &name);
    // A button at least `width` wide and as tall as the program's buttons on a strip that calls one of the dialog's own
    // functions when clicked.
    template <typename Receiver, typename Result>
    QPushButton *addButton(QWidget *strip, const QString &name, const QString &caption, int width,
                           Result (Receiver::*clicked)())
    {
        QPushButton *button = Controls::button(strip, name, caption);
        button->setMinimumSize(width, buttonHeight);
        connect(button, &QPushButton::clicked, static_cast<Receiver *>(this), clicked);
        return button;
    }
};
