// Saves a picture of each tab of the main window, as it shows on a real X server, with a
// demonstration tournament on it.
#include "app/ProgramWindows.h"
#include "app/QtPrompter.h"
#include "app/QtSoundPlayer.h"
#include "app/TimeSource.h"
#include "app/ufrmMainr5VedevEdudu.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(outputFolder);

    QTemporaryDir programFolder;
    QtPrompter prompter;
    SystemTimeSource time;
    QtSoundPlayer sound;
    Services services{prompter, time, sound, ProgramFolder(programFolder.path())};
    ProgramWindows windows(services);
    TfrmMainr5VedevEdudu &window = *windows.frmMainr5VedevEdudu;
    window.show();

    const QStringList names = {QStringLiteral("setup"), QStringLiteral("timer"), QStringLiteral("results")};
    for (int tab = 0; tab < names.size(); ++tab) {
        window.pControl->setCurrentIndex(tab);
        QApplication::processEvents();
        const QString file = outputFolder + QStringLiteral("/%1.png").arg(names[tab]);
        if (!window.grab().save(file)) {
            QTextStream(stderr) << "Cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
