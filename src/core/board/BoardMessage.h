#pragma once

#include <QByteArray>

#include <chrono>

struct BoardTexts;

// The board as the page receives it: its texts, and the remaining time in milliseconds with whether
// it is counting down, so that the page can count the seconds between messages.
QByteArray boardMessage(const BoardTexts &texts, std::chrono::milliseconds remaining);
