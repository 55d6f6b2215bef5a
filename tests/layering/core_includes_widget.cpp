// Must not build: the core layer sees Qt Core only.
#include <QWidget>
