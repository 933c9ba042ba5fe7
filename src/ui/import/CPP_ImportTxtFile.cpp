/*
 * Lets the user choose the text file to import and keeps its path. The path lives in the read-only
 * line edit alone: the dialog writes it there, and Path() reads it back for the pages that follow.
 */
#include "ui/import/CPP_ImportTxtFile.h"

#include "import/ImportTexts.h"
#include "resources/Texts.h"
#include "ui/CMessageBox.h"
#include "ui/FileDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace ImportTexts::TextFilePage;

} // namespace

CPP_ImportTxtFile::CPP_ImportTxtFile(unsigned dialogId, const QString& path)
    : m_path(new QLineEdit(path, this)) {
    setTitle(LoadString(HeaderTitle));
    setSubTitle(LoadString(HeaderSubTitle));
    // Typing is ruled out, so the path is either the one given at the start or one from the file
    // dialog.
    m_path->setReadOnly(true);
    auto* label = new QLabel(DialogText(dialogId, BRISEL_LABEL(PathEdit)), this);
    label->setBuddy(m_path);
    auto* browse = new QPushButton(DialogText(dialogId, BrowseButton), this);
    connect(browse, &QPushButton::clicked, this, &CPP_ImportTxtFile::OnBrowse);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_path, 1);
    layout->addWidget(browse);
}

QString CPP_ImportTxtFile::Path() const {
    return m_path->text();
}

void CPP_ImportTxtFile::OnBrowse() {
    FileChoice choice;
    // Linux names are case-sensitive: the upper-case endings too.
    choice.filters = {QStringLiteral("Text files (*.txt *.csv *.TXT *.CSV)")};
    const QString path = RunFileDialog(choice, this);
    // An empty result means no file was chosen, and the earlier path stays.
    if (!path.isEmpty())
        m_path->setText(path);
}

bool CPP_ImportTxtFile::validatePage() {
    if (!Path().isEmpty())
        return true;
    CMessageBox::Show(this, LoadString(NoFile), QMessageBox::Critical);
    return false;
}
