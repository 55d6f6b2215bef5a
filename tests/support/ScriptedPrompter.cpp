/*
 * Implements the scripted prompter with one queue of QVariant answers: a bool for Yes or No, a
 * QString for a text, an item or a file name, and a CancelAnswer for Cancel. Each prompt method
 * first records what was shown, then takes the answer at the front of the queue and checks that
 * its type suits that prompt. An empty queue is always noted as unexpected, and so is an answer of
 * the wrong type for a confirmation, an input box or a choice. Only the first note fails the test;
 * later ones are only collected. Without a usable answer, a confirmation gives No, an input box
 * its default text, and a choice or file dialog an empty string.
 */
#include "support/ScriptedPrompter.h"

#include <QTest>

namespace {

// Marks a cancelled input box in the answer queue.
struct CancelAnswer
{
};

} // namespace

// Registering the empty struct as a metatype lets QVariant::fromValue hold it and lets
// canConvert<CancelAnswer> tell a Cancel apart from a wrong answer.
Q_DECLARE_METATYPE(CancelAnswer)

void ScriptedPrompter::answerYes()
{
    m_answers.enqueue(QVariant(true));
}

void ScriptedPrompter::answerYesFirst()
{
    // prepend puts the Yes at the front, so the next takeAnswer dequeues it before the answers
    // queued earlier.
    m_answers.prepend(QVariant(true));
}

void ScriptedPrompter::answerNo()
{
    m_answers.enqueue(QVariant(false));
}

void ScriptedPrompter::answerText(const QString &text)
{
    m_answers.enqueue(QVariant(text));
}

void ScriptedPrompter::answerCancel()
{
    m_answers.enqueue(QVariant::fromValue(CancelAnswer()));
}

void ScriptedPrompter::answerFile(const QString &fileName)
{
    m_answers.enqueue(QVariant(fileName));
}

void ScriptedPrompter::record(Kind kind, const QString &caption, const QString &text, const QString &defaultText)
{
    // The prompt is recorded before its answer is taken, so a prompt that finds no answer still
    // appears in shown; describeState is called only when it is set.
    shown << Shown{kind, caption, text, defaultText, describeState ? describeState() : QString()};
}

void ScriptedPrompter::noteUnexpected(const QString &what)
{
    // The first prompt the test did not expect fails it there and then, named in the failure.
    if (unexpected.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("unexpected prompt: ") + what), __FILE__, __LINE__);
    // Every unexpected prompt is collected, the first included, so a test can inspect the whole
    // list after the failure.
    unexpected << what;
}

QVariant ScriptedPrompter::takeAnswer(const QString &forPrompt)
{
    // The invalid QVariant lets callers tell a missing answer, already noted here, from a wrong
    // one, which they note themselves.
    if (m_answers.isEmpty()) {
        noteUnexpected(forPrompt);
        return QVariant();
    }
    return m_answers.dequeue();
}

void ScriptedPrompter::showInformation(const QString &text)
{
    record(Kind::Information, QString(), text, QString());
}

void ScriptedPrompter::showError(const QString &text)
{
    record(Kind::Error, QString(), text, QString());
}

void ScriptedPrompter::showMessage(const QString &text)
{
    record(Kind::Message, QString(), text, QString());
}

bool ScriptedPrompter::confirm(const QString &text)
{
    return answerConfirmation(text, QStringLiteral("Yes"));
}

bool ScriptedPrompter::confirmDefaultNo(const QString &text)
{
    return answerConfirmation(text, QStringLiteral("No"));
}

bool ScriptedPrompter::answerConfirmation(const QString &text, const QString &defaultButton)
{
    record(Kind::Confirmation, QString(), text, defaultButton);
    const QVariant answer = takeAnswer(text);
    // Only a bool counts. A queued text is noted as not Yes/No, while an invalid answer was
    // already noted by takeAnswer, which is why isValid is checked; both give No.
    if (answer.typeId() != QMetaType::Bool) {
        if (answer.isValid())
            noteUnexpected(QStringLiteral("not a Yes/No answer for: ") + text);
        return false;
    }
    return answer.toBool();
}

QString ScriptedPrompter::inputBox(const QString &caption, const QString &prompt, const QString &defaultText)
{
    record(Kind::Input, caption, prompt, defaultText);
    const QVariant answer = takeAnswer(prompt);
    // answerText("12") returns "12". answerCancel holds a CancelAnswer, which falls through
    // without a note and returns defaultText. A queued Yes is a bool, so it is noted and also
    // returns defaultText.
    if (answer.typeId() == QMetaType::QString)
        return answer.toString();
    if (answer.isValid() && !answer.canConvert<CancelAnswer>())
        noteUnexpected(QStringLiteral("not a text answer for: ") + prompt);
    return defaultText;
}

QString ScriptedPrompter::chooseItem(const QString &caption, const QString &prompt, const QStringList &items)
{
    record(Kind::Choice, caption, prompt, items.join(QLatin1Char('\n')));
    const QVariant answer = takeAnswer(prompt);
    // A text that is not one of the items is handled like a wrong answer: it is noted and gives an
    // empty string, the same result a Cancel gets without a note.
    if (answer.typeId() == QMetaType::QString && items.contains(answer.toString()))
        return answer.toString();
    if (answer.isValid() && !answer.canConvert<CancelAnswer>())
        noteUnexpected(QStringLiteral("not one of the items for: ") + prompt);
    return QString();
}

QString ScriptedPrompter::openFileName(const QString &filter, const QString &defaultExtension,
                                       const QString &initialFolder, const QString &lastFileName_)
{
    // The last file name is shown as the prompt's default text and is also kept, with the other
    // arguments, for the test to inspect.
    record(Kind::OpenFile, QString(), filter, lastFileName_);
    lastFilter = filter;
    lastDefaultExtension = defaultExtension;
    lastInitialFolder = initialFolder;
    lastFileName = lastFileName_;
    // Any queued answer that is not a string, such as a Yes, returns an empty name without a note;
    // only an empty queue is noted.
    const QVariant answer = takeAnswer(QStringLiteral("open file"));
    if (answer.typeId() == QMetaType::QString)
        return answer.toString();
    return QString();
}

QString ScriptedPrompter::saveFileName(const QString &filter, const QString &defaultExtension,
                                       const QString &suggestedFileName)
{
    // lastInitialFolder and lastFileName are left as the last open-file dialog set them.
    record(Kind::SaveFile, QString(), filter, suggestedFileName);
    lastFilter = filter;
    lastDefaultExtension = defaultExtension;
    const QVariant answer = takeAnswer(QStringLiteral("save file"));
    if (answer.typeId() == QMetaType::QString)
        return answer.toString();
    return QString();
}

QStringList ScriptedPrompter::texts() const
{
    QStringList result;
    for (const Shown &prompt : shown)
        result << prompt.text;
    return result;
}

QString ScriptedPrompter::lastText() const
{
    return shown.isEmpty() ? QString() : shown.last().text;
}

void ScriptedPrompter::clear()
{
    // The answer queue is emptied too, so answers left over from one step of a test cannot answer
    // the prompts of the next.
    shown.clear();
    unexpected.clear();
    m_answers.clear();
}
