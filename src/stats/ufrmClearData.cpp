/*
 * Names the dialog object and sets its bracketed window title; no widgets are added.
 */
#include "stats/ufrmClearData.h"

TfrmClearData::TfrmClearData(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmClearData"));
    setWindowTitle(QStringLiteral("[Clear Database]"));
}
