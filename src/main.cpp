#include "app/ProgramWindows.h"
#include "app/QtPrompter.h"
#include "app/QtSoundPlayer.h"
#include "app/TProcessExists.h"
#include "app/TimeSource.h"
#include "app/ufrmMainr5VedevEdudu.h"

#include <QApplication>
#include <exception>

namespace {

// An error that no handler caught ends that handler and is reported; the program goes on.
class Application : public QApplication
{
public:
    Application(int &argc, char **argv, Prompter &prompter)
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

} // namespace

int main(int argc, char *argv[])
{
    if (anotherInstanceRunning())
        return 0;

    QtPrompter prompter;
    Application application(argc, argv, prompter);
    QApplication::setApplicationName(QStringLiteral("r5VedevEdudu"));
    // Lets the desktop match the window to the menu entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("org.example.r5vedevedudu"));
    SystemTimeSource time;
    QtSoundPlayer sound;
    Services services{prompter, time, sound, ProgramFolder::ofRunningProgram()};
    ProgramWindows windows(services);
    prompter.setParent(windows.frmMainr5VedevEdudu.get());
    windows.frmMainr5VedevEdudu->show();
    return application.exec();
}
