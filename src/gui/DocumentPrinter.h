#pragma once

class QTextDocument;

// Where the program's printed pages go: the real one asks for a printer (or a PDF file) in the print
// dialog; tests write a PDF file without asking.
class DocumentPrinter
{
public:
    virtual ~DocumentPrinter() = default;

    // Prints the document; false when the director cancelled.
    virtual bool print(const QTextDocument &document) = 0;
};
