#pragma once

#include "script/ui/CMainFrame.h"
#include "support/env/TestEnvironment.h"
#include "support/env/TestFiles.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/TestApplication.h"

#include <QString>
#include <gtest/gtest.h>

// A main frame in a private environment; its database is the program folder's brisel.db.
class MainFrameFixture : public testing::Test {
protected:
    QString Path(const QString& name) const;
    QString DatabasePath() const { return env.programFile(QStringLiteral("brisel.db")); }

    TestEnvironment env;
    TestApplication app;
    BriselScript::CMainFrame frame{DatabasePath()};
};
