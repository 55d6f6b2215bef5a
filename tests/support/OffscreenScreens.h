#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Runs a test case on the offscreen platform with these screens: the JSON of the platform's
// configuration file, {"screens": [{"name": …, "x": …, "y": …, "width": …, "height": …}, …]}.
template <typename TestCase>
int runOnScreens(int argc, char **argv, const QByteArray &screens)
{
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("screens.json"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly) || file.write(screens) != screens.size())
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(configuration));
    QApplication application(argc, argv);
    TestCase test;
    return QTest::qExec(&test, argc, argv);
}
