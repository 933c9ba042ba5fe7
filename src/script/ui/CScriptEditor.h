#pragma once

#include <Qsci/qsciscintillabase.h>

#include <QByteArray>

namespace BriselScript {

// The SQL editor: colours the script with the MS SQL lexer, folds blocks, numbers the lines
// in a margin as wide as the largest number needs and holds the script's bytes as they stand
// in the file.
class CScriptEditor : public QsciScintillaBase {
    Q_OBJECT
public:
    explicit CScriptEditor(QWidget* parent = nullptr);

    // The whole text, byte for byte.
    QByteArray Text() const;
    // Takes the bytes up to the first zero byte.
    void SetText(const QByteArray& bytes);

    bool IsModified() const;
    void MarkSaved();

private:
    void SetUpStyles();
    void SetUpMargins();
    void SetUpFolding();
    void FitLineNumberMargin();
    void OnMarginClick(int position, int modifiers, int margin);
};

} // namespace BriselScript
