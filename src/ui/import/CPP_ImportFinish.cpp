/*
 * Sums up the import before it is run. The constructor creates the widgets that fit the kind of
 * source, and each visit asks the columns page for a fresh overview and fills them from it.
 * Nothing is written back, so going back, changing a choice and returning shows the new state. The
 * text and the database wizard share this code and differ in a table of control ids and in how the
 * source is shown.
 */
#include "ui/import/CPP_ImportFinish.h"

#include "import/ImportTexts.h"
#include "resources/Texts.h"
#include "ui/CTitleLabel.h"
#include "ui/import/CPP_ImportColumns.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using namespace ImportTexts::OverviewPage;

// Controls of the text and of the database overview pages.
struct OverviewControls {
    unsigned title;
    unsigned list;
    unsigned source;
    unsigned mediaType;
    unsigned sourceHeading;
    unsigned destinationHeading;
};
// The values go to the members by position, and as all are unsigned, a swapped pair would still
// compile. Both tables must follow the order of the struct.
constexpr OverviewControls TextControls{TextTitle,     TextList,          TextSource,
                                        TextMediaType, TextSourceHeading, TextDestinationHeading};
constexpr OverviewControls DatabaseControls{DbTitle,     DbList,          DbSource,
                                            DbMediaType, DbSourceHeading, DbDestinationHeading};
constexpr int ColumnWidth = 120;

// Any source other than text gets the database ids. The result refers to a constant at namespace
// scope, so callers may hold on to the reference.
const OverviewControls& ControlsOf(const ImportWizardKind& kind) {
    return kind.source == ImportSource::Text ? TextControls : DatabaseControls;
}

} // namespace

// The kind is copied, but the columns page is kept by reference and read on each visit, so it must
// live as long as this page is in use.
CPP_ImportFinish::CPP_ImportFinish(const ImportWizardKind& kind, const CPP_ImportColumns& columns,
                                   const QPixmap& watermark)
    : m_kind(kind), m_columns(columns), m_list(new QTreeWidget(this)),
      m_mediaType(new QLabel(this)) {
    setPixmap(QWizard::WatermarkPixmap, watermark);
    const OverviewControls& ids = ControlsOf(kind);
    const auto text = [&kind](unsigned control) { return DialogText(kind.overviewPage, control); };
    const auto label = [&text](unsigned control) { return text(BRISEL_LABEL(control)); };

    auto* title = new CTitleLabel(this);
    title->setText(text(ids.title));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->header()->setSectionsClickable(false);

    auto* form = new QFormLayout;
    // Just one branch's widgets are created and the other pointers stay null. initializePage()
    // goes by m_file alone, so m_connection and m_table must be created together.
    if (kind.source == ImportSource::Text) {
        m_file = new QLineEdit(this);
        m_file->setReadOnly(true);
        form->addRow(label(ids.source), m_file);
    } else {
        m_connection = new QPlainTextEdit(this);
        m_connection->setReadOnly(true);
        // About four lines of text; a longer connection string scrolls instead of pushing the list
        // down.
        m_connection->setMaximumHeight(m_connection->fontMetrics().lineSpacing() * 4);
        m_table = new QLabel(this);
        form->addRow(label(ids.source), m_connection);
        form->addRow(label(TableLabel), m_table);
    }
    form->addRow(label(ids.list), m_list);
    form->addRow(label(ids.mediaType), m_mediaType);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(form);
    layout->addWidget(new QLabel(text(ImportTexts::FinishHint), this));
    layout->addWidget(new QLabel(text(ImportTexts::BackHint), this));
}

void CPP_ImportFinish::initializePage() {
    const ImportOverview overview = m_columns.Overview();
    const OverviewControls& ids = ControlsOf(m_kind);
    if (m_file) {
        m_file->setText(overview.source);
    } else {
        m_connection->setPlainText(overview.source);
        m_table->setText(overview.table);
    }

    // Without this a second visit would add three more rows below the old ones.
    m_list->clear();
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({LoadString(ids.sourceHeading), LoadString(ids.destinationHeading)});
    m_list->setColumnWidth(0, ColumnWidth);
    m_list->setColumnWidth(1, ColumnWidth);
    // Each row pairs a column chosen in the source with the text of what it is imported as. The
    // order is fixed here and doesn't follow the order of the columns in the source.
    const std::pair<QString, unsigned> rows[] = {
        {overview.idColumn, IdText},
        {overview.nameColumn, NameText},
        {overview.mediaIdColumn, MediaIdText},
    };
    // The tree takes ownership of the items, and the clear() of the next visit deletes them.
    for (const auto& [column, destination] : rows)
        m_list->addTopLevelItem(new QTreeWidgetItem(QStringList{column, LoadString(destination)}));

    m_mediaType->setText(
        LoadString(overview.mediaType == MediaType::RfCard ? RfCardText : IButtonText));
}
