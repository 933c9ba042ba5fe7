/*
 * Prints a report window to a PDF file, then reads its text back through the external pdftotext
 * program.
 */
#include "PrintedPdf.h"

#include "support/gui/ModalDialogHandler.h"
#include "ui/reports/C_RepFrame.h"

#include <QDialog>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

void PrintToPdf(C_RepFrame& window, QPrinter& printer, const QString& pdf) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    RunWithDialogs([&] { window.Trigger(57607); },
                   {[](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); }});
}

QString PdfText(const QString& pdf, int wait, int page) {
    QStringList arguments;
    // Page 3 gives "-f 3 -l 3", first and last page alike; zero passes no range, so all pages are
    // read.
    if (page > 0)
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    QProcess text;
    // The final dash sends the text to standard output.
    text.start("pdftotext", arguments << pdf << "-");
    EXPECT_TRUE(text.waitForFinished(wait));
    return QString::fromUtf8(text.readAllStandardOutput());
}
