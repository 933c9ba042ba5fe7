#pragma once

#include <QString>
#include <QTranslator>

// Qt's own texts (file, print and page setup dialogs, message box and wizard buttons, the
// edit fields' menus) in the language of a language library: a Qt translation file beside the
// library, of the same name with ".qm" for ".so". In force from Use until Remove or the end of
// the object's life; a library without one leaves Qt's English.
class CToolkitTexts {
public:
    CToolkitTexts() = default;
    ~CToolkitTexts();
    CToolkitTexts(const CToolkitTexts&) = delete;
    CToolkitTexts& operator=(const CToolkitTexts&) = delete;

    // The Qt translation file that goes with the library.
    static QString FileFor(const QString& libraryPath);

    // Installs the translation of the library, after Remove; false when it has none.
    bool Use(const QString& libraryPath);
    void Remove();

private:
    QTranslator m_translator;
    bool m_installed = false;
};
