/*
 * Shows the import wizards over the main window and a progress box whose text is repainted by a
 * timer. ShowProgressBox stores the latest text under m_progressLock, and PaintProgress picks it
 * up at the next tick, so texts replaced between two ticks are never painted.
 */
#include "brisel/CImportWindows.h"

#include "ui/CMainFrame.h"
#include "ui/import/RunDbImportWizard.h"
#include "ui/import/RunTextImportWizard.h"
#include "ui/registers/CD_Info.h"

namespace {

// A box repainted for every one of thousands of rows would slow the import down to its
// painting; a few texts a second read the same.
constexpr int ProgressPaintMs = 50;

} // namespace

CImportWindows::CImportWindows(CMainFrame& frame) : m_frame(frame) {
    m_progressTimer.setInterval(ProgressPaintMs);
    m_progressTimer.callOnTimeout([this] { PaintProgress(); });
}

CImportWindows::~CImportWindows() = default;

bool CImportWindows::RunTextImportWizard(ImportTarget target, const QString& pluralTerm,
                                         TextImportParams& params) {
    // The leading :: picks the free function; the member of the same name would hide it.
    return ::RunTextImportWizard(target, pluralTerm, params, &m_frame);
}

bool CImportWindows::RunDbImportWizard(ImportTarget target, const QString& pluralTerm,
                                       DbImportParams& params) {
    return ::RunDbImportWizard(target, pluralTerm, params, &m_frame);
}

void CImportWindows::ShowProgressBox(const QString& text) {
    {
        const std::lock_guard lock(m_progressLock);
        m_progressText = text;
    }
    // With the box already up, storing the text was enough.
    if (m_progressBox)
        return;
    m_progressBox = std::make_unique<CD_Info>();
    m_progressBox->SetText(text);
    m_progressBox->Create();
    m_progressTimer.start();
}

void CImportWindows::CloseProgressBox() {
    // Stopped before the box goes, since PaintProgress uses it without a null check.
    m_progressTimer.stop();
    m_progressBox.reset();
}

void CImportWindows::PaintProgress() {
    const std::lock_guard lock(m_progressLock);
    m_progressBox->SetText(m_progressText);
}
