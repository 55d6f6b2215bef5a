#pragma once

#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentFile.h"
#include "core/structure/TournamentSettings.h"
#include "gui/TournamentFileController.h"
#include "support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A program folder with its data folder in a temporary folder, the tournament's settings and structure,
// and saving and loading them there as the Setup tab's buttons do, with scripted prompts.
class TournamentFileFixture
{
public:
    TournamentFileFixture()
    {
        QDir(folder.path()).mkdir(QStringLiteral("Data"));
        restart();
    }

    // The settings and the structure as after a new start of the program; the files and the prompts
    // shown so far stay.
    void restart()
    {
        m_controller.reset();
        m_file.reset();
        m_structure = std::make_unique<BlindStructure>();
        m_settings = std::make_unique<TournamentSettings>();
        m_file = std::make_unique<TournamentFile>(*m_settings, *m_structure, dataFolder());
        m_controller = std::make_unique<TournamentFileController>(*m_file, *m_settings, prompter);
    }

    TournamentSettings &settings() { return *m_settings; }
    BlindStructure &structure() { return *m_structure; }
    TournamentFile &file() { return *m_file; }
    // "Sa&ve Tournament".
    void save() { m_controller->save(); }

    // What a test left unanswered or unused; empty when every prompt went as scripted.
    QString promptProblems() const
    {
        if (prompter.unexpected.isEmpty() && prompter.allAnswersUsed())
            return QString();
        return QStringLiteral("unanswered: %1; unused answers left: %2")
            .arg(prompter.unexpected.join(QStringLiteral("; ")),
                 prompter.allAnswersUsed() ? QStringLiteral("no") : QStringLiteral("yes"));
    }

    // With a trailing separator.
    QString dataFolder() const { return folder.path() + QStringLiteral("/Data/"); }
    QString dataFile(const QString &name) const { return dataFolder() + name; }
    // Settings files and what saving them may leave behind, in the data folder.
    QStringList settingsFiles() const
    {
        return QDir(dataFolder())
            .entryList({QStringLiteral("*r5t*")}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    static QString fixturePath() { return QFINDTESTDATA("../core/CafeFriday.r5t"); }

    // "&LoadTournament", choosing `path` in the open-file dialog; without a path, cancelling it.
    void load(const QString &path = QString())
    {
        path.isEmpty() ? prompter.answerCancel() : prompter.answerFile(path);
        m_controller->load();
    }

    void setLevels(const QList<LevelValues> &levels)
    {
        QList<Level> structure;
        for (const LevelValues &level : levels)
            structure << level.toLevel();
        m_structure->setLevels(structure);
    }

    // Every level as "Level|Ante|Small Blind|Big Blind|Pause after".
    QStringList levelRows() const
    {
        QStringList rows;
        for (int index = 0; index < m_structure->count(); ++index) {
            const Level &level = m_structure->level(index);
            rows << QStringList({QString::number(index + 1), LevelText::blind(level.ante),
                                 LevelText::blind(level.smallBlind), LevelText::blind(level.bigBlind),
                                 LevelText::pause(level.pauseAfter)})
                        .join(u'|');
        }
        return rows;
    }

    // The message after a save, at that place among the prompts shown.
    void verifySavedMessage(qsizetype index, const QString &path) const
    {
        QVERIFY(index < prompter.shown.size());
        QCOMPARE(prompter.shown[index].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(prompter.shown[index].text, QStringLiteral("The tournament was saved to the file \"%1\".").arg(path));
    }

    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QTemporaryDir folder;
    ScriptedPrompter prompter;

private:
    std::unique_ptr<TournamentSettings> m_settings;
    std::unique_ptr<BlindStructure> m_structure;
    std::unique_ptr<TournamentFile> m_file;
    std::unique_ptr<TournamentFileController> m_controller;
};
