#pragma once

#include <QString>
#include <QStringList>

// Every message box, question, input box and file dialog of the program goes through this
// interface, so that tests can answer them and check their texts.
class Prompter
{
public:
    virtual ~Prompter() = default;

    // Information box with OK (refusals and notices).
    virtual void showInformation(const QString &text) = 0;
    // Error box with OK (malformed input).
    virtual void showError(const QString &text) = 0;
    // Plain box with OK and no symbol (database problems).
    virtual void showMessage(const QString &text) = 0;
    // Confirmation with Yes and No; true for Yes.
    virtual bool confirm(const QString &text) = 0;
    // Confirmation with Yes and No whose default is No, for a Yes that loses something; true for Yes.
    virtual bool confirmDefaultNo(const QString &text) = 0;
    // Text input box with caption, prompt and default text; cancelling returns the default text.
    virtual QString inputBox(const QString &caption, const QString &prompt, const QString &defaultText) = 0;
    // A choice of one of the items; returns the chosen item, or an empty text when cancelled.
    virtual QString chooseItem(const QString &caption, const QString &prompt, const QStringList &items) = 0;
    // Open-file dialog; returns the chosen file or an empty text when cancelled.
    virtual QString openFileName(const QString &filter, const QString &defaultExtension, const QString &initialFolder,
                                 const QString &lastFileName) = 0;
    // Save-file dialog (it asks before replacing a file); returns the chosen file or an empty text when
    // cancelled.
    virtual QString saveFileName(const QString &filter, const QString &defaultExtension,
                                 const QString &suggestedFileName) = 0;
};
