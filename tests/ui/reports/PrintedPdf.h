#pragma once

#include <QString>

class C_RepFrame;
class QPrinter;

// Prints the window's page through its Print command, the print dialog accepted, to the
// PDF file on A4 paper.
void PrintToPdf(C_RepFrame& window, QPrinter& printer, const QString& pdf);
// The text of the PDF file's page, or of all its pages, waiting for it so many milliseconds.
QString PdfText(const QString& pdf, int wait, int page = 0);
