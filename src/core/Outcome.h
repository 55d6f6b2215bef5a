#pragma once

#include <QSet>
#include <QString>

// What the tournament's objects answer to a request of the director's: done (perhaps with a notice
// to show), refused with the reason, or a question the director must answer Yes to before the
// request is made again. Core never shows anything; the window that made the request shows the
// outcome and asks.
class Outcome
{
public:
    enum class Kind {
        Done,
        // Refused, or done with something to say: an information box.
        Notice,
        // What was typed or read is malformed: an error box.
        Error,
        Question,
    };
    enum class DefaultAnswer { Yes, No };

    // Done.
    Outcome() = default;

    static Outcome done() { return Outcome(); }
    // Done, with a line the director should read ("Saved to …").
    static Outcome doneSaying(const QString &text) { return Outcome(Kind::Done, text); }
    static Outcome notice(const QString &text) { return Outcome(Kind::Notice, text); }
    static Outcome error(const QString &text) { return Outcome(Kind::Error, text); }
    // A Yes that loses something defaults to No.
    static Outcome question(const QString &text, DefaultAnswer defaultAnswer = DefaultAnswer::Yes)
    {
        Outcome outcome(Kind::Question, text);
        outcome.m_defaultAnswer = defaultAnswer;
        return outcome;
    }

    Kind kind() const { return m_kind; }
    bool isDone() const { return m_kind == Kind::Done; }
    bool isQuestion() const { return m_kind == Kind::Question; }
    const QString &text() const { return m_text; }
    DefaultAnswer defaultAnswer() const { return m_defaultAnswer; }

    friend bool operator==(const Outcome &, const Outcome &) = default;

private:
    Outcome(Kind kind, const QString &text)
        : m_kind(kind)
        , m_text(text)
    {
    }

    Kind m_kind = Kind::Done;
    QString m_text;
    DefaultAnswer m_defaultAnswer = DefaultAnswer::Yes;
};

// The questions the director has answered Yes to so far in one request, known by their text: a
// request asks a question only while it is not among them.
class Answers
{
public:
    bool yesTo(const QString &question) const { return m_yes.contains(question); }
    void addYes(const QString &question) { m_yes.insert(question); }

private:
    QSet<QString> m_yes;
};
