#pragma once

#include <QObject>

class Journaling;
class Prompter;

// Tells the director when the running tournament's file cannot be written: once, until a write
// works again.
class JournalWarning : public QObject
{
    Q_OBJECT

public:
    JournalWarning(const Journaling &journaling, Prompter &prompter, QObject *parent = nullptr);

private:
    void failingChanged(bool failing);

    const Journaling &m_journaling;
    Prompter &m_prompter;
};
