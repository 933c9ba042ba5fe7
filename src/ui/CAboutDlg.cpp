/*
 * Builds a dialog with the program icon beside a grid of version texts. The constructor does all
 * the work: it first derives the texts from the file version and the database numbers, then shows
 * those same strings in labels, so the getters return what is on screen.
 */
#include "ui/CAboutDlg.h"

#include "common/VersionText.h"
#include "core/CoreTexts.h"
#include "resources/BriselVersion.h"
#include "ui/BriselIcons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// The object name lets a single value be found with findChild, apart from the captions.
QLabel* ValueLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}
} // namespace

CAboutDlg::CAboutDlg(int databaseMajor, int databaseMinor, QWidget* parent)
    : CResourceDialog(CoreTexts::AboutDialog::Id, parent),
      m_version(ExtractVersion(QString::fromLatin1(BriselFileVersion))),
      m_build(QStringLiteral("(Build ") + ExtractBuild(QString::fromLatin1(BriselFileVersion)) +
              QLatin1Char(')')),
      m_database(QStringLiteral("%1.%2").arg(databaseMajor).arg(databaseMinor)) {
    auto* icon = new QLabel(this);
    icon->setPixmap(BriselIcon(128).pixmap(32, 32));

    auto* values = new QGridLayout;
    values->addWidget(MakeLabel(CoreTexts::AboutDialog::ProgramLabel), 0, 0);
    values->addWidget(ValueLabel(m_version, "version", this), 0, 1);
    values->addWidget(ValueLabel(m_build, "build", this), 0, 2);
    values->addWidget(MakeLabel(CoreTexts::AboutDialog::DatabaseLabel), 1, 0);
    values->addWidget(ValueLabel(m_database, "database", this), 1, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(values, 1);
    LayOut(top, false);
    // The dialog follows its layout's size hint and cannot be resized. This has to come after
    // LayOut, as layout() is used here.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
