/*
 * Greets the user with a title and a body text, both with the imported term filled in. All is set
 * once in the constructor, as nothing here depends on later choices.
 */
#include "ui/import/CPP_ImportWelcome.h"

#include "import/ImportTexts.h"
#include "resources/Texts.h"
#include "ui/CTitleLabel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

using namespace ImportTexts::WelcomePage;

} // namespace

CPP_ImportWelcome::CPP_ImportWelcome(const ImportWizardKind& kind, const QString& pluralTerm,
                                     const QPixmap& watermark)
    : m_title(kind.boldWelcomeTitle ? new CTitleLabel(this) : new QLabel(this)), m_body(new QLabel(this)) {
    setPixmap(QWizard::WatermarkPixmap, watermark);
    const QString term = pluralTerm.toLower();
    m_title->setText(FormatString(Title, term));
    m_title->setWordWrap(true);
    // Any source other than text gets the database wording.
    m_body->setText(
        FormatString(kind.source == ImportSource::Text ? TextBody : DatabaseBody, term));
    m_body->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addSpacing(12);
    layout->addWidget(m_body);
    // Takes up the spare height, so that the hint stays at the bottom.
    layout->addStretch();
    layout->addWidget(new QLabel(DialogText(kind.welcomePage, ImportTexts::NextHint), this));
}
