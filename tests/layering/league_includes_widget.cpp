// Must not build: the league sees Qt Core only.
#include <QWidget>
