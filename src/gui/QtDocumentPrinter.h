#pragma once

#include "gui/DocumentPrinter.h"

class QWidget;

// Printing through Qt's print dialog over the given window.
class QtDocumentPrinter : public DocumentPrinter
{
public:
    explicit QtDocumentPrinter(QWidget *parent);

    bool print(const QTextDocument &document) override;

private:
    QWidget *m_parent;
};
