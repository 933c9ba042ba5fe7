#pragma once

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QString>

class QAction;

namespace BriselScript {

class CScriptEditor;

// BriselScript's only window: the script editor with the File and Help menus.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // databasePath: the database that Execute runs the script on.
    explicit CMainFrame(const QString& databasePath, QWidget* parent = nullptr);

    CScriptEditor* Editor() const { return m_editor; }
    // The name Save proposes: the last opened or saved file's name without its folder.
    QString CurrentFileName() const { return m_fileName; }
    // The action of the command with that id, nullptr when there is none.
    QAction* Command(int id) const;

    // Both report a failure in an error box and return false.
    bool OpenScript(const QString& path);
    bool SaveScript(const QString& path);

    void OnFileOpen();
    void OnFileSave();
    void OnExecute();
    void OnAppAbout();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    void CreateEditCommands();
    template <typename Handler>
    QAction* AddCommand(int id, const QString& text, const QList<QKeySequence>& keys,
                        Handler handler);
    void SendToEditor(unsigned int message);
    // Asks whether unsaved edits are to be saved first; false when the user cancels.
    bool MaySaveFirst();
    bool SaveWithDialog();
    void ShowError(const QString& text);

    CScriptEditor* m_editor;
    QString m_fileName;
    QString m_databasePath;
};

} // namespace BriselScript
