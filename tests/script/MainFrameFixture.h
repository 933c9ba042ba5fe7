#pragma once

#include "ModalDialogHandler.h"
#include "env/TestEnvironment.h"
#include "script/CMainFrame.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

// A main frame in a private environment; its database is the program folder's brisel.db.
class MainFrameFixture : public testing::Test {
protected:
    QString Path(const QString& name) const;
    QString DatabasePath() const { return env.programFile(QStringLiteral("brisel.db")); }

    static void WriteFile(const QString& path, const QByteArray& bytes);
    static QByteArray ReadFile(const QString& path);

    // Runs the command while the handlers answer its dialogs; all of them must be used.
    static void RunWithDialogs(const std::function<void()>& command,
                               std::deque<ModalDialogHandler::Handler> handlers);

    TestEnvironment env;
    BriselScript::CMainFrame frame{DatabasePath()};
};
