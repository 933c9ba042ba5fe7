/*
 * Builds a table with an icon, a label and two edits for each of three terms, and gives the edited
 * words back as one value. The constructor keeps the edits that AddRow returns, and the getters
 * read them directly, so a result reflects the moment of the call. The words are neither checked
 * nor trimmed: an emptied edit comes back as an empty word.
 */
#include "ui/registers/CD_Terms.h"

#include "core/CommandIds.h"
#include "registers/RegisterTexts.h"
#include "ui/BriselIcons.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Limits in characters. A singular of 20 characters comes back as its first 18 even if the user
// types nothing, because Result reads the edit and not the terms passed in.
constexpr int SingularLength = 18;
constexpr int PluralLength = 21;
constexpr int IconSize = 20;

using namespace RegisterTexts::TermsDialog;

// The limit is set before the text: a longer term in force is cut, as the dialog stores it.
QLineEdit* MakeEdit(const QString& text, int maxLength, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(maxLength);
    edit->setText(text);
    return edit;
}

} // namespace

CD_Terms::CD_Terms(const Terms& terms, QWidget* parent)
    : CResourceDialog(Id, parent), m_description(new QLabel(this)) {
    // A wrapped label can shrink to a narrow column; the minimum width keeps the description in
    // long lines.
    m_description->setWordWrap(true);
    m_description->setMinimumWidth(420);

    auto* table = new QGridLayout;
    table->addWidget(new QLabel(ControlText(SingularHeading), this), 0, 2);
    table->addWidget(new QLabel(ControlText(PluralHeading), this), 0, 3);
    const Row reader = AddRow(table, ReaderRow, CommandId::Readers, terms.reader, terms.readers);
    const Row unit = AddRow(table, UnitRow, CommandId::Units, terms.unit, terms.units);
    const Row category =
        AddRow(table, CategoryRow, CommandId::Categories, terms.category, terms.categories);
    m_reader = reader.singular;
    m_readers = reader.plural;
    m_unit = unit.singular;
    m_units = unit.plural;
    m_category = category.singular;
    m_categories = category.plural;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_description);
    layout->addLayout(table);
    layout->addWidget(MakeButtons());
}

CD_Terms::Row CD_Terms::AddRow(QGridLayout* table, unsigned singularControl, unsigned iconId,
                               const QString& singular, const QString& plural) {
    // The row count is one past the last row in use: 1 once the headings stand in row 0, then 2
    // and 3. The headings must therefore be added first, and the order of the calls is the order
    // on the screen.
    const int row = table->rowCount();
    auto* icon = new QLabel(this);
    icon->setPixmap(BriselIcon(static_cast<int>(iconId)).pixmap(IconSize, IconSize));
    const Row edits{MakeEdit(singular, SingularLength, this), MakeEdit(plural, PluralLength, this)};
    table->addWidget(icon, row, 0);
    table->addWidget(MakeLabel(singularControl, edits.singular), row, 1);
    table->addWidget(edits.singular, row, 2);
    table->addWidget(edits.plural, row, 3);
    return edits;
}

void CD_Terms::SetDescription(const QString& text) {
    m_description->setText(text);
}

QString CD_Terms::Reader() const {
    return m_reader->text();
}
QString CD_Terms::Readers() const {
    return m_readers->text();
}
QString CD_Terms::Unit() const {
    return m_unit->text();
}
QString CD_Terms::Units() const {
    return m_units->text();
}
QString CD_Terms::Category() const {
    return m_category->text();
}
QString CD_Terms::Categories() const {
    return m_categories->text();
}

// The values go in by position: the three singulars, then the three plurals, each as reader,
// category, unit. The rows on the screen run reader, unit, category instead. All six are strings,
// so a swapped pair would still compile.
Terms CD_Terms::Result() const {
    return {Reader(), Category(), Unit(), Readers(), Categories(), Units()};
}
