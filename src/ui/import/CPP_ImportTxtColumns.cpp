/*
 * Shows the first line of the chosen file as numbered fields and lets the user say which field is
 * which. Entering the page reads the line, splits it and feeds the captions to the preview and to
 * one string model shared by the three boxes. Each box writes its index into a position member
 * through its own handler; validation and the hand-over read those members, while the overview
 * takes the captions from the boxes. On a new visit the positions are put back where the file
 * still has such a field.
 */
#include "ui/import/CPP_ImportTxtColumns.h"

#include "import/CImportLineReader.h"
#include "import/ImportTexts.h"
#include "resources/Texts.h"
#include "ui/CMessageBox.h"
#include "ui/import/CFieldPreviewModel.h"
#include "ui/import/CPP_ImportTxtFile.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QStringListModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

using ImportTexts::Incomplete;
using namespace ImportTexts::TextColumnsPage;

constexpr int PreviewColumnWidth = 100;

} // namespace

// The boxes are made in the initializer list, and MakeBox() uses m_captions and refers to the
// position members. These must stay declared before the boxes, since members are initialized in
// the order of declaration.
CPP_ImportTxtColumns::CPP_ImportTxtColumns(unsigned dialogId, const CPP_ImportTxtFile& file,
                                           const TextImportParams& start)
    : m_file(file), m_fields(new CFieldPreviewModel(this)), m_captions(new QStringListModel(this)),
      m_preview(new QTreeView(this)), m_idBox(MakeBox(m_idPosition)),
      m_nameBox(MakeBox(m_namePosition)), m_mediaIdBox(MakeBox(m_mediaIdPosition)),
      m_medium(this, dialogId, IButtonRadio, start.mediaType, start.validFromDate,
               start.validFromTime) {
    setTitle(LoadString(HeaderTitle));
    setSubTitle(LoadString(HeaderSubTitle));
    const auto text = [dialogId](unsigned control) { return DialogText(dialogId, control); };
    const auto label = [this, &text](unsigned control, QWidget* buddy) {
        auto* label = new QLabel(text(BRISEL_LABEL(control)), this);
        label->setBuddy(buddy);
        return label;
    };

    m_preview->setModel(m_fields);
    m_preview->setRootIsDecorated(false);
    m_preview->setUniformRowHeights(true);
    m_preview->setSelectionMode(QAbstractItemView::SingleSelection);
    m_preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_preview->header()->setSectionsClickable(false);
    // Set for every column at once: one by one, each width costs as much as all columns.
    m_preview->header()->setDefaultSectionSize(PreviewColumnWidth);
    m_preview->setMaximumHeight(m_preview->fontMetrics().lineSpacing() * 4);

    auto* boxes = new QGridLayout;
    const std::pair<unsigned, QComboBox*> roles[] = {
        {IdBox, m_idBox}, {NameBox, m_nameBox}, {MediaIdBox, m_mediaIdBox}};
    for (const auto& [control, box] : roles) {
        const int row = boxes->rowCount();
        boxes->addWidget(label(control, box), row, 0);
        boxes->addWidget(box, row, 1);
    }

    auto* choices = new QHBoxLayout;
    choices->addLayout(boxes);
    choices->addWidget(m_medium.TypeGroup());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label(PreviewList, m_preview));
    layout->addWidget(m_preview);
    layout->addLayout(choices);
    layout->addLayout(m_medium.ValidFromRow());
    layout->addStretch();
}

QComboBox* CPP_ImportTxtColumns::MakeBox(int& position) {
    auto* box = new QComboBox(this);
    // The three boxes list the same captions and are not measured item by item: the last
    // caption is the longest.
    box->setModel(m_captions);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* list = qobject_cast<QListView*>(box->view()))
        list->setUniformItemSizes(true);
    // The reference is to a member of this page, which also owns the box, so the two go together.
    // An index of -1 is stored as well and means that nothing is chosen.
    connect(box, &QComboBox::currentIndexChanged, this,
            [&position](int index) { position = index; });
    return box;
}

void CPP_ImportTxtColumns::Choices(TextImportParams& params) const {
    // The hand-over is by field number from 0, not by caption: "Column 2" is passed as 2.
    params.idField = m_idPosition;
    params.nameField = m_namePosition;
    params.mediaIdField = m_mediaIdPosition;
    params.mediaType = m_medium.Type();
    params.validFromDate = m_medium.Date();
    params.validFromTime = m_medium.Time();
}

ImportOverview CPP_ImportTxtColumns::Overview() const {
    ImportOverview overview;
    overview.source = m_file.Path();
    overview.idColumn = m_idBox->currentText();
    overview.nameColumn = m_nameBox->currentText();
    overview.mediaIdColumn = m_mediaIdBox->currentText();
    overview.mediaType = m_medium.Type();
    return overview;
}

std::optional<QString> CPP_ImportTxtColumns::ReadFirstLine() {
    CImportLineReader reader;
    QString line;
    // Next() returning false without an error text means a file with no line. That counts as read,
    // and the empty line is returned, so only a real error ends in the message.
    if (reader.Open(m_file.Path()) && (reader.Next(line) || reader.Error().isEmpty()))
        return line;
    CMessageBox::Show(this, reader.Error(), QMessageBox::Critical);
    return std::nullopt;
}

void CPP_ImportTxtColumns::initializePage() {
    // A file that cannot be read leaves the fields of the last one it could.
    m_fields->RemoveRow();
    if (const std::optional<QString> line = ReadFirstLine())
        ShowFields(*line);
}

void CPP_ImportTxtColumns::ShowFields(const QString& line) {
    // Every comma separates, even between quotes, and empty parts are kept: "12,,A" gives the
    // three fields "12", "" and "A". An empty line still gives one empty field, so the list is
    // never empty and captions.last() below is valid.
    QStringList fields = line.split(u',');
    const QString column = LoadString(ColumnText);
    QStringList captions;
    captions.reserve(fields.size());
    for (qsizetype j = 0; j < fields.size(); ++j)
        captions << FormatText(QStringLiteral("%s %d"), {column, j});

    // The same field numbers stay chosen while the file has them.
    const std::pair<QComboBox*, int> chosen[] = {
        {m_idBox, m_idPosition}, {m_mediaIdBox, m_mediaIdPosition}, {m_nameBox, m_namePosition}};
    // Replacing the list resets the model, which can move the selection of the boxes, and their
    // handlers then overwrite the positions. That is why the positions were copied into chosen
    // beforehand.
    m_captions->setStringList(captions);
    // Must be taken before the captions are moved into the preview on the next line. With 12
    // fields it is the length of "Column 11", 9 characters.
    const int longest = int(captions.last().size());
    m_fields->Show(std::move(captions), std::move(fields));
    for (const auto& [box, position] : chosen) {
        box->setMinimumContentsLength(longest);
        // With three fields, position 2 is selected again, while position 4 becomes -1 and has to
        // be chosen anew. A position that was -1 stays so. The handler stores the outcome in the
        // member.
        box->setCurrentIndex(position < box->count() ? position : -1);
    }
}

bool CPP_ImportTxtColumns::validatePage() {
    // The handlers keep the positions in step with the boxes, so the members can be tested in
    // their place.
    if (m_idPosition >= 0 && m_namePosition >= 0 && m_mediaIdPosition >= 0)
        return true;
    CMessageBox::Show(this, LoadString(Incomplete), QMessageBox::Critical);
    return false;
}
