/*
 * Sets up an empty dialog with only its object name and title.
 */
#include "structure/ufrmEditLevel.h"

TfrmEditLevel::TfrmEditLevel(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEditLevel"));
    setWindowTitle(QStringLiteral("[Edit Level]"));
}
