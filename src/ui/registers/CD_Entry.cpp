/*
 * Shows two text fields and hands their texts back as they stand. The fields keep their texts
 * between showings, so a caller can run the same dialog again after refusing an entry.
 */
#include "ui/registers/CD_Entry.h"

#include "registers/RegisterTexts.h"
#include "ui/CCharacterLimit.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

using namespace RegisterTexts::EntryDialog;
constexpr int SelectedOnShow = 100;

} // namespace

CD_Entry::CD_Entry(QWidget* parent)
    : CResourceDialog(Id, parent), m_id(new QLineEdit(this)), m_name(new QLineEdit(this)) {
    auto* fields = new QFormLayout;
    fields->addRow(MakeLabel(IdField, m_id), m_id);
    fields->addRow(MakeLabel(NameField, m_name), m_name);
    m_id->setMinimumWidth(220);
    LayOut(fields);
}

void CD_Entry::SetTitle(const QString& title) {
    setWindowTitle(title);
}

void CD_Entry::SetLimits(int idCharacters, int nameCharacters) {
    // The validator is a child of its edit, which deletes it.
    m_id->setValidator(new CCharacterLimit(idCharacters, m_id));
    m_name->setValidator(new CCharacterLimit(nameCharacters, m_name));
}

void CD_Entry::SetID(const QString& id) {
    m_id->setText(id);
}

void CD_Entry::SetName(const QString& name) {
    m_name->setText(name);
}

QString CD_Entry::ID() const {
    return m_id->text();
}

QString CD_Entry::Name() const {
    return m_name->text();
}

void CD_Entry::showEvent(QShowEvent* event) {
    CResourceDialog::showEvent(event);
    m_id->setFocus();
    // A shorter text is selected whole: an ID of 5 characters gets all 5 selected, and typing then
    // replaces it.
    m_id->setSelection(0, SelectedOnShow);
}
