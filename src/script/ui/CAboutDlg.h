#pragma once

#include <QDialog>

namespace BriselScript {

// The About box: program icon, version line, OK.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

} // namespace BriselScript
