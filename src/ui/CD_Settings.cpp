/*
 * Edits a copy of the serial port settings through five drop-down lists. SetPortSettings stores
 * the caller's values, probes which ports can be opened and selects the matching entries. OnOK
 * writes the selections back into the copy, which the caller then reads with GetPortSettings. Each
 * entry carries its number as item data, so the texts shown are not parsed.
 */
#include "ui/CD_Settings.h"

#include "core/CoreTexts.h"
#include "core/PortName.h"
#include "platform/serial/CSerialPort.h"
#include "platform/serial/PortDevice.h"
#include "ui/CWaitCursor.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

namespace {

constexpr int LastPort = 20;

// A port is offered when it can be had now: opened exclusively, then closed at once.
bool PortOpens(int port) {
    CSerialPort probe;
    // The line settings are arbitrary, as nothing is sent. A result other than OpenFailed counts
    // as open, so such a port is still offered.
    const bool opened = probe.Open(PortDevice(port).toStdString(), 9600, 8, CSerialPort::NoParity,
                                   CSerialPort::OneStopBit) != CSerialPort::OpenFailed;
    probe.Close();
    return opened;
}

} // namespace

CD_Settings::CD_Settings(QWidget* parent)
    : CResourceDialog(CoreTexts::SettingsDialog::Id, parent), m_port(new QComboBox(this)),
      m_baud(new QComboBox(this)), m_dataBits(new QComboBox(this)), m_stopBits(new QComboBox(this)),
      m_parity(new QComboBox(this)) {
    auto* layout = new QFormLayout(this);
    layout->addRow(MakeLabel(CoreTexts::SettingsDialog::Port, m_port), m_port);
    layout->addRow(MakeLabel(CoreTexts::SettingsDialog::Baud, m_baud), m_baud);
    layout->addRow(MakeLabel(CoreTexts::SettingsDialog::DataBits, m_dataBits), m_dataBits);
    layout->addRow(MakeLabel(CoreTexts::SettingsDialog::Parity, m_parity), m_parity);
    layout->addRow(MakeLabel(CoreTexts::SettingsDialog::StopBits, m_stopBits), m_stopBits);
    layout->addRow(MakeButtons());

    for (int baud : {1200, 2400, 4800, 9600})
        m_baud->addItem(QString::number(baud), baud);
    for (int bits : {7, 8})
        m_dataBits->addItem(QString::number(bits), bits);
    m_stopBits->addItem(QStringLiteral("1"), CSerialPort::OneStopBit);
    m_stopBits->addItem(QStringLiteral("1.5"), CSerialPort::OneAndHalfStopBits);
    m_stopBits->addItem(QStringLiteral("2"), CSerialPort::TwoStopBits);
    const char* parities[] = {"None", "Odd", "Even", "Mark", "Space"};
    // The parity code is used as the index, so the order of the texts must match the order of the
    // CSerialPort constants.
    for (int code = CSerialPort::NoParity; code <= CSerialPort::SpaceParity; ++code)
        m_parity->addItem(QString::fromLatin1(parities[code]), code);
}

void CD_Settings::SetPortSettings(const PortSettings& settings) {
    m_settings = settings;
    FillPorts();
    Select(m_port, m_settings.port);
    Select(m_baud, m_settings.baud);
    Select(m_dataBits, m_settings.byteSize);
    Select(m_stopBits, m_settings.stopBits);
    Select(m_parity, m_settings.parity);
}

void CD_Settings::OnOK() {
    Take(m_port, m_settings.port);
    Take(m_baud, m_settings.baud);
    Take(m_dataBits, m_settings.byteSize);
    Take(m_stopBits, m_settings.stopBits);
    Take(m_parity, m_settings.parity);
    accept();
}

void CD_Settings::FillPorts() {
    // Probing opens up to LastPort ports one after another while the dialog is blocked.
    const CWaitCursor wait;
    m_port->clear();
    for (int port = 1; port <= LastPort; ++port) {
        if (PortOpens(port))
            m_port->addItem(PortName(port), port);
    }
}

void CD_Settings::Select(QComboBox* list, int value) {
    // findData gives -1 for a value not in the list, which clears the selection. With 19200 baud
    // nothing is selected, and Take later leaves 19200 in place.
    list->setCurrentIndex(list->findData(value));
}

void CD_Settings::Take(const QComboBox* list, int& value) {
    if (list->currentIndex() >= 0)
        value = list->currentData().toInt();
}
