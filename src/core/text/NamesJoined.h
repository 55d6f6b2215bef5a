#pragma once

#include <QString>
#include <QStringList>

// Names as a sentence lists them: "Anna", "Anna and Bob", "Anna, Bob and Carl".
QString namesJoined(const QStringList &names);
