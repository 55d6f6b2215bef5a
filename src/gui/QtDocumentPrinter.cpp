/*
 * Shows Qt's print dialog over the parent window and prints the document to the chosen printer;
 * cancelling prints nothing and returns false.
 */
#include "gui/QtDocumentPrinter.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

QtDocumentPrinter::QtDocumentPrinter(QWidget *parent)
    : m_parent(parent)
{
}

bool QtDocumentPrinter::print(const QTextDocument &document)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document.print(&printer);
    return true;
}
