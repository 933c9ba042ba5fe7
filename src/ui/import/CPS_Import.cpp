/*
 * Sets up the frame of an import wizard and the order of its pages: welcome, source, columns,
 * overview. The constructor adds only the first, so AddSourcePages() must be called once before
 * the wizard is shown.
 */
#include "ui/import/CPS_Import.h"

#include "import/ImportTexts.h"
#include "resources/Texts.h"
#include "ui/import/CPP_ImportColumns.h"
#include "ui/import/CPP_ImportFinish.h"
#include "ui/import/CPP_ImportWelcome.h"
#include "ui/import/WizardPictures.h"

namespace {

using ImportTexts::WizardTitle;

} // namespace

CPS_Import::CPS_Import(const ImportWizardKind& kind, const QString& pluralTerm, QWidget* parent)
    : QWizard(parent), m_kind(kind), m_watermark(WizardWatermark()) {
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::NoBackButtonOnStartPage);
    setOption(QWizard::HaveHelpButton, false);
    // The header picture of the source and columns pages; the welcome and overview pages show
    // the watermark instead.
    setPixmap(QWizard::LogoPixmap, WizardHeader());
    setWindowTitle(FormatString(WizardTitle, pluralTerm));
    addPage(new CPP_ImportWelcome(kind, pluralTerm, m_watermark));
}

// The wizard takes ownership of the pages. The overview page refers to the columns page, and both
// belong to this wizard.
void CPS_Import::AddSourcePages(QWizardPage* source, CPP_ImportColumns* columns) {
    addPage(source);
    addPage(columns);
    addPage(new CPP_ImportFinish(m_kind, *columns, m_watermark));
}
