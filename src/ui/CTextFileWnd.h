#pragma once

#include <QMainWindow>

class QPlainTextEdit;

// A popup that shows one text file of the program read-only, with a menu to open another
// file, reload it and close. Closing only hides it. The log and records windows are two
// kinds of it.
class CTextFileWnd : public QMainWindow {
    Q_OBJECT
public:
    // What sets one kind apart.
    struct Kind {
        QString caption;  // before the first reload
        unsigned titleId; // the caption after a reload: text + ": " + file name
        unsigned menuId;  // its popup and the three commands below
        unsigned openId;
        unsigned refreshId;
        unsigned closeId;
        QString filter;       // of the Open dialog
        QString placementKey; // restored at the first showing
    };

    explicit CTextFileWnd(const Kind& kind, QWidget* parent = nullptr);

    // The file shown from now on; nothing is reloaded.
    void SetFileName(const QString& path);
    const QString& FilePath() const { return m_path; }
    // The part of the path after its last "/".
    static QString GetFileName(const QString& path);

    // Reloads the file. A missing file shows empty; a file that cannot be read leaves the
    // control empty, the caption as it was, and is reported in a message box.
    bool Refresh();
    // Any thread: reloads when the window is visible by the time the request is handled,
    // without a message box (a worker asked for it, not the user).
    void RequestRefresh();

    void UpdateTitle();

    const QString& PlacementKey() const { return m_kind.placementKey; }
    QPlainTextEdit* TextControl() const { return m_text; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool Reload(bool report);
    void OnOpen();

    const Kind m_kind;
    QPlainTextEdit* m_text;
    QString m_path;
    bool m_firstShow = true;
};
