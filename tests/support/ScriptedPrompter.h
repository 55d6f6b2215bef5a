#pragma once

#include "gui/Prompter.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QVariant>

#include <functional>

// Answers prompts from a queue and records every prompt shown. A question or input box with no
// queued answer fails the running test at once, is recorded in `unexpected` and is answered No /
// cancelled.
class ScriptedPrompter : public Prompter
{
public:
    enum class Kind { Information, Error, Message, Confirmation, Input, Choice, OpenFile, SaveFile };

    struct Shown
    {
        Kind kind;
        QString caption;
        QString text;
        // For an input box its default text; for a confirmation the default button, "Yes" or "No"; for a
        // choice the items, one a line.
        QString defaultText;
        // What `describeState` told as the prompt came up.
        QString state;
    };

    void answerYes();
    // Yes to the next prompt, ahead of the answers queued already.
    void answerYesFirst();
    void answerNo();
    void answerText(const QString &text);
    // Pressing Cancel in an input box: the box returns its default text.
    void answerCancel();
    void answerFile(const QString &fileName);

    void showInformation(const QString &text) override;
    void showError(const QString &text) override;
    void showMessage(const QString &text) override;
    bool confirm(const QString &text) override;
    bool confirmDefaultNo(const QString &text) override;
    QString inputBox(const QString &caption, const QString &prompt, const QString &defaultText) override;
    // Answered by answerText (the item) or answerCancel.
    QString chooseItem(const QString &caption, const QString &prompt, const QStringList &items) override;
    QString openFileName(const QString &filter, const QString &defaultExtension, const QString &initialFolder,
                         const QString &lastFileName) override;
    // Answered like the open-file dialog (answerFile); records the filter and the suggested name.
    QString saveFileName(const QString &filter, const QString &defaultExtension,
                         const QString &suggestedFileName) override;

    // The texts of all prompts shown so far, in order.
    QStringList texts() const;
    QString lastText() const;
    bool allAnswersUsed() const { return m_answers.isEmpty(); }
    void clear();

    QList<Shown> shown;
    QStringList unexpected;
    // When set, each prompt notes the program's state at the moment it is shown.
    std::function<QString()> describeState;
    // The arguments of the last open-file dialog.
    QString lastFilter, lastDefaultExtension, lastInitialFolder, lastFileName;

private:
    bool answerConfirmation(const QString &text, const QString &defaultButton);
    void record(Kind kind, const QString &caption, const QString &text, const QString &defaultText);
    void noteUnexpected(const QString &what);
    QVariant takeAnswer(const QString &forPrompt);
    QQueue<QVariant> m_answers;
};
