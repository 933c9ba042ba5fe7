/*
 * Lists the manager's languages and remembers the name chosen. The chosen name starts as the
 * manager's selected language and is replaced only by OnOK, so it stays usable when nothing is
 * selected. ChooseLanguage runs the whole command and stores the choice only when the dialog was
 * accepted.
 */
#include "ui/CLangDialog.h"

#include "core/CLangManager.h"
#include "core/CoreTexts.h"
#include "resources/Texts.h"
#include "ui/CMessageBox.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CLangDialog::CLangDialog(const CLangManager& manager, QWidget* parent)
    : CResourceDialog(CoreTexts::LanguageDialog::Id, parent), m_chosenName(manager.GetLanguage()),
      m_list(new QListWidget(this)) {
    m_list->setObjectName(QStringLiteral("languages"));
    for (const auto& language : manager.GetLanguages()) {
        m_list->addItem(language.first);
    }
    // Like a list box's string search: the first entry starting with the name, in any case.
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->text().startsWith(m_chosenName, Qt::CaseInsensitive)) {
            m_list->setCurrentRow(row);
            break;
        }
    }

    auto* body = new QVBoxLayout;
    body->addWidget(MakeLabel(CoreTexts::LanguageDialog::List, m_list));
    body->addWidget(m_list);
    LayOut(body);
}

void CLangDialog::OnOK() {
    // A list item can be current without being selected, so both are checked.
    if (const QListWidgetItem* item = m_list->currentItem(); item && item->isSelected()) {
        m_chosenName = item->text();
    }
    accept();
}

void CLangDialog::ChooseLanguage(CLangManager& manager, QWidget* parent) {
    CLangDialog dialog(manager, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    manager.SetLanguage(dialog.GetChosenName());
    // Compared with the language in use, not the one stored before: going back to the running
    // language needs no restart.
    if (dialog.GetChosenName() != manager.GetActiveLanguage()) {
        CMessageBox::Show(parent, LoadString(CoreTexts::RestartNeeded), QMessageBox::Information);
    }
}
