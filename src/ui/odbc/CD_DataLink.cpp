#include "ui/odbc/CD_DataLink.h"

#include "core/ConnectionStringFault.h"
#include "platform/odbc/COdbcConnection.h"
#include "platform/odbc/COdbcEnvironment.h"
#include "platform/odbc/COdbcException.h"
#include "resources/Texts.h"
#include "ui/CMessageBox.h"
#include "ui/CWaitCursor.h"
#include "ui/FileDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr unsigned DataLinkDialog = 240;
constexpr unsigned UseDriver = 1201;
constexpr unsigned UseDataSource = 1202;
constexpr unsigned FileEdit = 1205;
constexpr unsigned BrowseButton = 1206;
constexpr unsigned ServerEdit = 1207;
constexpr unsigned PortEdit = 1208;
constexpr unsigned DatabaseEdit = 1209;
constexpr unsigned UserEdit = 1210;
constexpr unsigned PasswordEdit = 1211;
constexpr unsigned OptionsEdit = 1212;
constexpr unsigned TestButton = 1213;

constexpr unsigned TestSucceeded = 240;
constexpr unsigned TestFailed = 241;
constexpr unsigned DatabaseFiles = 242;
constexpr unsigned AllFiles = 243;

// The installed drivers or data sources; none when the driver manager can't list them.
template <typename List> List Listed(List (COdbcEnvironment::*list)() const) {
    // Shared() is called inside the try too, so a COdbcException from it also ends in an empty
    // list. The dialog still opens, and a driver can be typed in.
    try {
        return (*COdbcEnvironment::Shared().*list)();
    } catch (const COdbcException&) {
        return {};
    }
}

// Makes the text the current entry and adds it when the list lacks it, so a driver or source that
// isn't installed here still shows. The match is exact and minds case: with "Abc" listed, "abc"
// becomes a second entry. Empty text leaves the box at its present entry.
void Select(QComboBox* box, const QString& text) {
    if (text.isEmpty())
        return;
    if (box->findText(text) < 0)
        box->addItem(text);
    box->setCurrentIndex(box->findText(text));
}

} // namespace

CD_DataLink::CD_DataLink(const QString& connectionString, QWidget* parent)
    : CResourceDialog(DataLinkDialog, parent),
      m_useDriver(new QRadioButton(ControlText(UseDriver), this)),
      m_useDataSource(new QRadioButton(ControlText(UseDataSource), this)),
      m_drivers(new QComboBox(this)), m_dataSources(new QComboBox(this)), m_form(new QFormLayout),
      m_fileRow(new QWidget(this)) {
    // A driver may also be named by its file.
    m_drivers->setEditable(true);
    m_drivers->addItems(Listed(&COdbcEnvironment::Drivers));
    for (const OdbcDataSource& source : Listed(&COdbcEnvironment::DataSources))
        m_dataSources->addItem(source.name);
    m_form->addRow(m_useDriver, m_drivers);
    m_form->addRow(m_useDataSource, m_dataSources);

    m_file = new QLineEdit(m_fileRow);
    m_file->setObjectName("file");
    auto* browse = new QPushButton(ControlText(BrowseButton), m_fileRow);
    auto* fileLayout = new QHBoxLayout(m_fileRow);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->addWidget(m_file);
    fileLayout->addWidget(browse);
    // The field of this row is m_fileRow, not the edit inside it, so UpdateRows() has to name
    // m_fileRow to hide the row.
    m_form->addRow(MakeLabel(FileEdit, m_file), m_fileRow);
    m_server = AddEdit(m_form, ServerEdit, "server");
    m_port = AddEdit(m_form, PortEdit, "port");
    m_database = AddEdit(m_form, DatabaseEdit, "database");
    m_user = AddEdit(m_form, UserEdit, "user");
    m_password = AddEdit(m_form, PasswordEdit, "password");
    m_password->setEchoMode(QLineEdit::Password);
    m_options = AddEdit(m_form, OptionsEdit, "options");
    m_options->setMinimumWidth(360);

    auto* test = new QPushButton(ControlText(TestButton), this);
    auto* body = new QVBoxLayout;
    body->addLayout(m_form);
    body->addWidget(test, 0, Qt::AlignLeft);
    LayOut(body);

    Show(CDataLinkFields::FromConnectionString(connectionString));
    // Connected after Show(), which updates the rows itself at its end, so UpdateRows() doesn't
    // run on a half-filled form. The two radio buttons exclude each other, so the signal of one
    // reports a change in either direction.
    connect(m_useDriver, &QRadioButton::toggled, this, &CD_DataLink::UpdateRows);
    connect(m_drivers, &QComboBox::currentTextChanged, this, &CD_DataLink::UpdateRows);
    connect(browse, &QPushButton::clicked, this, &CD_DataLink::BrowseFile);
    connect(test, &QPushButton::clicked, this, &CD_DataLink::TestConnection);
}

// Label and edit share one form row, so UpdateRows() can hide both by naming the edit.
QLineEdit* CD_DataLink::AddEdit(QFormLayout* form, unsigned controlId, const char* name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    form->addRow(MakeLabel(controlId, edit), edit);
    return edit;
}

void CD_DataLink::Show(const CDataLinkFields& fields) {
    const bool dataSource = fields.kind == CDataLinkFields::Kind::DataSource;
    (dataSource ? m_useDataSource : m_useDriver)->setChecked(true);
    Select(m_drivers, fields.driver);
    Select(m_dataSources, fields.dataSource);
    m_file->setText(fields.file);
    m_server->setText(fields.server);
    m_port->setText(fields.port);
    m_database->setText(fields.database);
    m_user->setText(fields.user);
    m_password->setText(fields.password);
    m_options->setText(fields.options);
    UpdateRows();
}

// Reads hidden and disabled widgets too: the result can hold a server while that row is hidden,
// and both a driver and a data source, of which kind tells the chosen one.
CDataLinkFields CD_DataLink::Fields() const {
    CDataLinkFields fields;
    fields.kind = m_useDataSource->isChecked() ? CDataLinkFields::Kind::DataSource
                                               : CDataLinkFields::Kind::Driver;
    fields.driver = m_drivers->currentText();
    fields.dataSource = m_dataSources->currentText();
    fields.file = m_file->text();
    fields.server = m_server->text();
    fields.port = m_port->text();
    fields.database = m_database->text();
    fields.user = m_user->text();
    fields.password = m_password->text();
    fields.options = m_options->text();
    return fields;
}

// Hidden rows keep their text, so a server typed for one driver is there again after switching to
// another and back.
void CD_DataLink::UpdateRows() {
    const CDataLinkFields fields = Fields();
    m_drivers->setEnabled(fields.kind == CDataLinkFields::Kind::Driver);
    m_dataSources->setEnabled(fields.kind == CDataLinkFields::Kind::DataSource);
    m_form->setRowVisible(m_fileRow, fields.UsesFile());
    for (QLineEdit* edit : {m_server, m_port, m_database})
        m_form->setRowVisible(edit, fields.UsesServer());
    for (QLineEdit* edit : {m_user, m_password})
        m_form->setRowVisible(edit, fields.UsesLogin());
}

void CD_DataLink::BrowseFile() {
    FileChoice choice;
    choice.filters = {LoadString(DatabaseFiles), LoadString(AllFiles)};
    choice.initialName = m_file->text();
    const QString path = RunFileDialog(choice, this);
    // An empty path means that no file was chosen; the field then keeps its text.
    if (!path.isEmpty())
        m_file->setText(path);
}

void CD_DataLink::TestConnection() {
    // The other fields are braced as they need; the options are written by the user.
    QString failure = ConnectionStringFault(m_options->text());
    if (failure.isEmpty()) {
        CWaitCursor wait;
        try {
            COdbcConnection connection;
            connection.Open(ConnectionString());
        } catch (const COdbcException& e) {
            failure = QString::fromUtf8(e.what());
        }
    }
    if (failure.isEmpty())
        CMessageBox::Show(this, LoadString(TestSucceeded), QMessageBox::Information);
    else
        CMessageBox::Show(this, FormatString(TestFailed, failure), QMessageBox::Critical);
}
