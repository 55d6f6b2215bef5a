/*
 * Sets up an empty dialog with only its object name and title.
 */
#include "structure/ufrmAddLevel.h"

TfrmAddLevel::TfrmAddLevel(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAddLevel"));
    setWindowTitle(QStringLiteral("[Add Level]"));
}
