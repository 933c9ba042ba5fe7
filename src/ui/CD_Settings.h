#pragma once

#include "terminal/PortSettings.h"
#include "ui/CResourceDialog.h"

class QComboBox;

// The serial port and its line settings. Only the ports that open at that moment are
// offered; a list without a selection leaves its value as it was.
class CD_Settings : public CResourceDialog {
    Q_OBJECT
public:
    explicit CD_Settings(QWidget* parent = nullptr);

    // Fills the lists and selects the values given.
    void SetPortSettings(const PortSettings& settings);
    const PortSettings& GetPortSettings() const { return m_settings; }

protected:
    void OnOK() override;

private:
    void FillPorts();
    static void Select(QComboBox* list, int value);
    static void Take(const QComboBox* list, int& value);

    PortSettings m_settings;
    QComboBox* m_port;
    QComboBox* m_baud;
    QComboBox* m_dataBits;
    QComboBox* m_stopBits;
    QComboBox* m_parity;
};
