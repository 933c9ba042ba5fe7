#pragma once

#include "import/TextImportParams.h"
#include "ui/import/CImportMediumFields.h"
#include "ui/import/CPP_ImportColumns.h"

#include <optional>

class CPP_ImportTxtFile;
class CFieldPreviewModel;
class QComboBox;
class QStringListModel;
class QTreeView;

// The columns page of a text import wizard: the file's first line split at its commas, and
// which field holds the ID, the name and the media ID, of which medium and valid from when.
// The fields are numbered as the boxes list them, "Column 0" first. The choices live in the
// page, so going back and forth keeps them as long as the file still has those fields.
class CPP_ImportTxtColumns : public CPP_ImportColumns {
    Q_OBJECT
public:
    CPP_ImportTxtColumns(unsigned dialogId, const CPP_ImportTxtFile& file,
                         const TextImportParams& start);

    // The page's part of the hand-over: fields, medium type and valid-from.
    void Choices(TextImportParams& params) const;

    ImportOverview Overview() const override;

    void initializePage() override;
    bool validatePage() override;

private:
    // The first line, or nothing when the file cannot be read (the user has been told).
    std::optional<QString> ReadFirstLine();
    void ShowFields(const QString& line);
    QComboBox* MakeBox(int& position);

    const CPP_ImportTxtFile& m_file;
    int m_idPosition = -1;
    int m_namePosition = -1;
    int m_mediaIdPosition = -1;
    CFieldPreviewModel* m_fields;
    QStringListModel* m_captions;
    QTreeView* m_preview;
    QComboBox* m_idBox;
    QComboBox* m_nameBox;
    QComboBox* m_mediaIdBox;
    CImportMediumFields m_medium;
};
