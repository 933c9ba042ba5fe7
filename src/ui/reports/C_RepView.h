#pragma once

#include <QByteArray>
#include <QTextBrowser>

class QPrinter;

// The page of a report window: a status page, the finished report or the page of a failed
// one. It prints, previews and saves the page on the printer it is given, which every report
// window shares.
class C_RepView : public QTextBrowser {
    Q_OBJECT
public:
    C_RepView(QPrinter& printer, QWidget* parent = nullptr);

    void ShowPage(const QString& html);
    // The bytes the stylesheet wrote, in the character set their page declares.
    void ShowReport(const QByteArray& html);
    // The bytes of the page shown, as Save as writes them.
    const QByteArray& Page() const { return m_page; }

    void OnFileSaveAs();
    void OnFilePageSetup();
    void OnFilePrintPreview();
    void OnFilePrint();
    // The page on the printer as it is set up.
    void PrintPage(QPrinter& printer);

private:
    QPrinter& m_printer;
    QByteArray m_page;
};
