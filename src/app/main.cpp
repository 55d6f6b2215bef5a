#include "app/Application.h"
#include "app/ProcessFinder.h"
#include "app/ProgramEnding.h"
#include "app/ProgramFolder.h"
#include "core/TimeSource.h"
#include "core/settings/ProgramSettings.h"
#include "gui/MainWindow.h"
#include "gui/QtPrompter.h"
#include "gui/QtSoundPlayer.h"

#include <QApplication>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <thread>
#include <unistd.h>

namespace {

// An error that no handler caught ends that handler and is reported; the program goes on.
class ReportingApplication : public QApplication
{
public:
    ReportingApplication(int &argc, char **argv, Prompter &prompter)
        : QApplication(argc, argv)
        , m_prompter(prompter)
    {
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &error) {
            m_prompter.showError(QString::fromLocal8Bit(error.what()));
        }
        return false;
    }

private:
    Prompter &m_prompter;
};

// Ending on a signal must not hang, whatever waits (the database engine, a loop that asks again):
// past the limit the process ends at once.
void endProcessAfter(std::chrono::milliseconds limit)
{
    std::thread([limit] {
        std::this_thread::sleep_for(limit);
        const char message[] = "r5VedevEdudu: the program did not end in time and was stopped\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
        std::_Exit(EXIT_FAILURE);
    }).detach();
}

} // namespace

int main(int argc, char *argv[])
{
    ProgramEnding::holdBackSignals();
    if (anotherInstanceRunning())
        return 0;

    QtPrompter prompter;
    ReportingApplication qtApplication(argc, argv, prompter);
    QApplication::setApplicationName(QStringLiteral("r5VedevEdudu"));
    // Lets the desktop match the window to the menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.example.r5vedevedudu"));
    ProgramEnding ending;
    QObject::connect(&ending, &ProgramEnding::ending, [] { endProcessAfter(std::chrono::milliseconds(1500)); });
    SystemTimeSource time;
    const ProgramFolder folder = ProgramFolder::ofRunningProgram();
    QtSoundPlayer sound(folder.pluginFolders());
    ProgramSettings settings(folder.settingsFolder());
    Services services = Services::inFolder(folder, prompter, time, sound, settings);
    Application application(services);
    prompter.setParent(&application.mainWindow());
    application.endOn(ending);
    application.mainWindow().showInPlace();
    return qtApplication.exec();
}
