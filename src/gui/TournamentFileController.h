#pragma once

#include <QObject>
#include <QString>

class Prompter;
class TournamentFile;
class TournamentSettings;

// "Sa&ve Tournament" and "&LoadTournament" as the director meets them: the name asked for when the
// tournament has none, the question before another tournament's file is replaced, another name when
// one will not do, the open-file dialog, and what came of it.
class TournamentFileController : public QObject
{
    Q_OBJECT

public:
    static const QString openDialogFilter;
    static const QString defaultExtension;

    TournamentFileController(TournamentFile &file, TournamentSettings &settings, Prompter &prompter,
                             QObject *parent = nullptr);

public slots:
    void save();
    // The open-file dialog, then the file; cancelling changes nothing.
    void load();

private:
    // True once the file is saved or cannot be saved under any name; false when another name may do.
    bool saveUnderTheName();
    // The empty text when the director gives none.
    QString askAnotherName(const QString &tournamentName);

    TournamentFile &m_file;
    TournamentSettings &m_settings;
    Prompter &m_prompter;
    // The open-file dialog starts with the file chosen last.
    QString m_lastFileName;
};
