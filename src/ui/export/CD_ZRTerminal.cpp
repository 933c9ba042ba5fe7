/*
 * Assigns terminal numbers to readers and lists the assignments. The constructor fills the reader
 * box once and keeps each reader's serial in m_readerIds at the same index, which OnAdd uses to
 * get from the chosen entry to its key. OnRemove takes the key from the list instead. After either
 * change FillList reads the register again, so the rows show what is stored.
 */
#include "ui/export/CD_ZRTerminal.h"

#include "core/CoreTexts.h"
#include "export/ExportTexts.h"
#include "resources/Texts.h"
#include "ui/CMessageBox.h"
#include "ui/FirstSelectedRow.h"
#include "ui/FittingWidth.h"
#include "ui/PlainList.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

namespace {

using namespace ExportTexts::TerminalsDialog;

constexpr std::int32_t HighestNumber = 65535;

} // namespace

CD_ZRTerminal::CD_ZRTerminal(const DatabasePtr& database, const QString& readersTerm,
                             QWidget* parent)
    : CZRMappingDialog(Id, parent), m_register(database), m_readers(new QComboBox(this)),
      m_number(new QLineEdit(QStringLiteral("0"), this)),
      m_list(MakePlainList({{LoadString(CoreTexts::SerialNumberColumn), 48},
                            {LoadString(CoreTexts::NameColumn), 156},
                            {LoadString(CoreTexts::IdColumn), 48}},
                           this)) {
    setWindowTitle(FormatString(ExportTexts::TerminalsCaption, readersTerm));
    FitColumns(*m_list, {});
    // Keeps out signs and letters but allows an empty text and any number of digits, so Number
    // still has to check the value.
    m_number->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));

    auto* fields = new QGridLayout;
    fields->addWidget(MakeLabel(ReaderBox, m_readers), 0, 0);
    fields->addWidget(m_readers, 0, 1);
    fields->addWidget(MakeLabel(NumberField, m_number), 1, 0);
    fields->addWidget(m_number, 1, 1);
    fields->setColumnStretch(1, 1);
    LayOut(fields, AddButton, RemoveButton, m_list);
    if (!CheckOpen(m_register.IsOpen(), m_register.OpenError()))
        return;
    Run([this] {
        // Name and serial are added in the same step, which keeps the box and m_readerIds aligned.
        for (const Reader& reader : m_register.ReadReaders()) {
            m_readers->addItem(reader.name);
            m_readerIds.push_back(reader.serial);
        }
    });
    // An empty box has the index -1, which OnAdd turns away.
    m_readers->setCurrentIndex(m_readers->count() > 0 ? 0 : -1);
    Run([this] { FillList(); });
}

void CD_ZRTerminal::FillList() {
    m_list->clear();
    for (const ZRTerminal& terminal : m_register.ReadTerminals())
        new QTreeWidgetItem(
            m_list, {terminal.readerId, terminal.readerName, QString::number(terminal.number)});
}

// There are two ways to fail, each with its own message. 70000 can be read but is above 65535, so
// the user is told the range; an empty field, or digits too many for an int, cannot be read and
// gets the general text about integers. Either way the field is selected for retyping.
std::optional<std::int32_t> CD_ZRTerminal::Number() {
    bool parsed = false;
    const int number = m_number->text().toInt(&parsed);
    if (parsed && number >= 0 && number <= HighestNumber)
        return number;
    CMessageBox::Show(this,
                      parsed ? FormatString(ExportTexts::IntegerRange, 0, HighestNumber)
                             : LoadString(ExportTexts::Integer),
                      QMessageBox::Warning);
    m_number->setFocus();
    m_number->selectAll();
    return std::nullopt;
}

void CD_ZRTerminal::OnAdd() {
    const std::optional<std::int32_t> number = Number();
    if (!number)
        return;
    const int reader = m_readers->currentIndex();
    if (reader < 0 || reader >= int(m_readerIds.size()))
        return;
    Run([&] { m_register.Add(m_readerIds[reader], *number); });
    Run([this] { FillList(); });
}

void CD_ZRTerminal::OnRemove() {
    const int row = FirstSelectedRow(*m_list);
    if (row < 0)
        return;
    // Column 0 holds the reader's ID as FillList wrote it, so a change to the column order there
    // has to be made here too.
    const QString readerId = m_list->topLevelItem(row)->text(0);
    Run([&] { m_register.Remove(readerId); });
    Run([this] { FillList(); });
}
