/*
 * Wraps a single spin box, which holds the row limit itself, so the caller sets it before the
 * dialog runs and reads it afterwards.
 */
#include "ui/CD_ViewSettings.h"

#include "core/CoreTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include <limits>

CD_ViewSettings::CD_ViewSettings(QWidget* parent)
    : CResourceDialog(CoreTexts::ViewSettingsDialog::Id, parent), m_maxItems(new QSpinBox(this)) {
    // A QSpinBox defaults to 0..99 and would clamp a larger limit: 500 would become 99.
    m_maxItems->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    m_maxItems->setValue(0);
    auto* layout = new QFormLayout(this);
    layout->addRow(MakeLabel(CoreTexts::ViewSettingsDialog::MaxItems, m_maxItems), m_maxItems);
    layout->addRow(MakeButtons());
}

void CD_ViewSettings::SetMaxItems(int maxItems) {
    m_maxItems->setValue(maxItems);
}

int CD_ViewSettings::MaxItems() const {
    return m_maxItems->value();
}
