/*
 * Declares the Prompter that opens real modal Qt dialogs over the widget it holds as parent. The
 * parent can be given at construction or changed later with setParent.
 */
#pragma once

#include "gui/Prompter.h"

class QWidget;

// The real prompts: modal Qt dialogs over the given parent window.
class QtPrompter : public Prompter
{
public:
    explicit QtPrompter(QWidget *parent = nullptr);
    // Lets dialogs be placed over a window created after the prompter; the pointer is not owned.
    void setParent(QWidget *parent);

    void showInformation(const QString &text) override;
    void showError(const QString &text) override;
    void showMessage(const QString &text) override;
    bool confirm(const QString &text) override;
    bool confirmDefaultNo(const QString &text) override;
    QString inputBox(const QString &caption, const QString &prompt, const QString &defaultText) override;
    QString chooseItem(const QString &caption, const QString &prompt, const QStringList &items) override;
    QString openFileName(const QString &filter, const QString &defaultExtension, const QString &initialFolder,
                         const QString &lastFileName) override;
    QString saveFileName(const QString &filter, const QString &defaultExtension,
                         const QString &suggestedFileName) override;

private:
    // A null parent makes Qt show the dialogs as windows of their own.
    QWidget *m_parent;
};
