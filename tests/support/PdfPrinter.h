#pragma once

#include "gui/DocumentPrinter.h"

#include <QPdfWriter>
#include <QProcess>
#include <QTextDocument>

// Prints to a PDF file instead of asking for a printer, and reads what was printed back as text with
// pdftotext (poppler-utils).
struct PdfPrinter : DocumentPrinter
{
    explicit PdfPrinter(const QString &file)
        : path(file)
    {
    }

    bool print(const QTextDocument &document) override
    {
        QPdfWriter writer(path);
        document.print(&writer);
        ++printed;
        return true;
    }

    // The text of the last PDF, or the empty text when pdftotext could not read it.
    QString text() const
    {
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
            return QString();
        return QString::fromUtf8(reader.readAllStandardOutput());
    }

    QString path;
    int printed = 0;
};
