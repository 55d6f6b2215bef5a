#pragma once

#include "gui/widgets/Controls.h"

#include <QDialog>
#include <QPushButton>

class GradientPanel;

// The frame the program's small dialogs share: a tool window with a title bar and a close box, the
// caption in brackets, a fixed client size, and gradient strips that carry its buttons. Esc, the close
// box and a "Close" button all end it the same way, through reject(), which a dialog overrides to ask
// first or to do more.
class ToolDialog : public QDialog
{
    Q_OBJECT

public:
    // `name` is the dialog's object name, `title` its caption without the brackets.
    ToolDialog(const QString &name, const QString &title, const QSize &clientSize, QWidget *parent,
               Qt::WindowFlags extraFlags = {});

    // The caption, in brackets: "[Add Level 3]".
    void setTitle(const QString &title);

protected:
    // A strip on the program's gradient, for buttons or boxes.
    GradientPanel *addStrip(const QString &name, const QRect &geometry);
    // A button on a strip that calls one of the dialog's own functions when clicked.
    template <typename Receiver, typename Result>
    QPushButton *addButton(QWidget *strip, const QString &name, const QString &caption, const QRect &geometry,
                           Result (Receiver::*clicked)())
    {
        QPushButton *button = Controls::button(strip, name, caption, geometry);
        connect(button, &QPushButton::clicked, static_cast<Receiver *>(this), clicked);
        return button;
    }
};
