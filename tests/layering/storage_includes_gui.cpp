// Must not build: the storage layer sees itself and the core only.
#include "gui/MainWindow.h"
