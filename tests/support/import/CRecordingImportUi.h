#pragma once

#include "import/CImportUi.h"
#include "import/TextImportParams.h"

#include <functional>
#include <vector>

// The import windows as the document's tests see them: keeps what each wizard was started
// with and lets the test play the user. The wizard is cancelled unless the test says otherwise.
class CRecordingImportUi : public CImportUi {
public:
    struct Wizard {
        ImportTarget target;
        QString pluralTerm;
        TextImportParams params;
    };

    std::function<bool(TextImportParams&)> user = [](TextImportParams&) { return false; };
    std::function<void()> onSaveTerms = [] {};
    std::vector<Wizard> wizards;
    int saves = 0;

    bool RunTextImportWizard(ImportTarget target, const QString& pluralTerm,
                             TextImportParams& params) override {
        wizards.push_back({target, pluralTerm, params});
        return user(params);
    }
    void SaveTerms() override {
        ++saves;
        onSaveTerms();
    }
};
