/*
 * Sets the dialog's object name and title; it has no other contents.
 */
#include "app/ufrmInfo.h"

TfrmInfo::TfrmInfo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInfo"));
    setWindowTitle(QStringLiteral("[r5RodevOdezi]"));
}
