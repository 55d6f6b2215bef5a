/*
 * Names the dialog object and sets its bracketed window title; no widgets are added.
 */
#include "prizes/ufrmResults.h"

TfrmResults::TfrmResults(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmResults"));
    setWindowTitle(QStringLiteral("[Tournament Results]"));
}
