#include "ui/reports/C_RepView.h"

#include "reports/ReportTexts.h"
#include "resources/Texts.h"
#include "ui/CMessageBox.h"
#include "ui/FileDialog.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStringDecoder>

C_RepView::C_RepView(QPrinter& printer, QWidget* parent)
    : QTextBrowser(parent), m_printer(printer) {
    setOpenLinks(false);
}

void C_RepView::ShowPage(const QString& html) {
    m_page = html.toUtf8();
    setHtml(html);
}

void C_RepView::ShowReport(const QByteArray& html) {
    m_page = html;
    QStringDecoder decoder(
        QStringConverter::encodingForHtml(html).value_or(QStringConverter::Utf8));
    setHtml(decoder.decode(html));
}

void C_RepView::OnFileSaveAs() {
    FileChoice choice;
    choice.kind = FileChoice::Kind::Save;
    choice.filters = QStringList{LoadString(ReportTextIds::PageFilter)};
    choice.defaultSuffix = QStringLiteral("htm");
    const QString path = RunFileDialog(choice, this);
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_page) != m_page.size() || !file.commit())
        CMessageBox::Show(this, FormatString(ReportTextIds::CannotWrite, path, file.errorString()),
                          QMessageBox::Critical);
}

void C_RepView::OnFilePageSetup() {
    QPageSetupDialog(&m_printer, this).exec();
}

void C_RepView::OnFilePrintPreview() {
    QPrintPreviewDialog preview(&m_printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintPage(*printer); });
    preview.exec();
}

void C_RepView::OnFilePrint() {
    QPrintDialog dialog(&m_printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintPage(m_printer);
}

void C_RepView::PrintPage(QPrinter& printer) {
    document()->print(&printer);
}
