#pragma once

#include "import/CImportUi.h"
#include "import/DbImportParams.h"
#include "import/TextImportParams.h"

#include <QStringList>

#include <functional>
#include <vector>

// The import windows as the document's tests see them: keeps what each wizard was started
// with and lets the test play the user. The wizard is cancelled unless the test says otherwise.
// The progress box's texts are kept in order, its closing as "closed"; each text is also handed
// to `onProgress`, on the thread that shows it.
class CRecordingImportUi : public CImportUi {
public:
    struct Wizard {
        ImportTarget target;
        QString pluralTerm;
        TextImportParams params;
    };
    struct DbWizard {
        ImportTarget target;
        QString pluralTerm;
        DbImportParams params;
    };

    std::function<bool(TextImportParams&)> user = [](TextImportParams&) { return false; };
    std::function<bool(DbImportParams&)> dbUser = [](DbImportParams&) { return false; };
    std::function<void(const QString&)> onProgress = [](const QString&) {};
    std::vector<Wizard> wizards;
    std::vector<DbWizard> dbWizards;
    QStringList progressBox;

    bool RunTextImportWizard(ImportTarget target, const QString& pluralTerm,
                             TextImportParams& params) override {
        wizards.push_back({target, pluralTerm, params});
        return user(params);
    }
    bool RunDbImportWizard(ImportTarget target, const QString& pluralTerm,
                           DbImportParams& params) override {
        dbWizards.push_back({target, pluralTerm, params});
        return dbUser(params);
    }
    void ShowProgressBox(const QString& text) override {
        progressBox << text;
        onProgress(text);
    }
    void CloseProgressBox() override { progressBox << "closed"; }
};
