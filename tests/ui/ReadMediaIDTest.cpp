/*
 * Runs the dialog that reads a medium's ID against a fake reader connected through a real
 * CTerminalLink. The dialog first checks the reader with command 'S' and then polls it with 'D';
 * its cancel button shows only while it polls. Run steps a test's callback while the dialog is up,
 * then checks that the worker has ended and releases the port for the next run.
 */
#include "ui/CD_ReadMediaID.h"

#include "support/env/TestEnvironment.h"
#include "support/reader/CFakeReader.h"
#include "support/reader/FastTiming.h"
#include "terminal/CTerminalLink.h"

#include "support/gui/MessageBoxRecorder.h"
#include "support/gui/ModalDialogWatcher.h"
#include "support/gui/TestApplication.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>

namespace {

using namespace std::chrono_literals;

class ReadMediaIDTest : public ::testing::Test {
protected:
    // The link takes portLock, so portLock must be declared before it. The resolver ignores the
    // port number and leads every port to the fake reader's device.
    ReadMediaIDTest() : link(portLock, {}) {
        link.Protocol.SetTiming(FastTiming());
        const std::string device = reader.DevicePath();
        link.Protocol.SetPortResolver([device](int) { return device; });
    }

    // Runs the dialog as the document does, with `step` called on the GUI thread every
    // few milliseconds while it is up; returns how it ended. The port is closed after the
    // dialog (and so its worker) is gone.
    int Run(const std::function<void(CD_ReadMediaID&)>& step, QString* result = nullptr) {
        // Differs from both Rejected (0) and Accepted (1), so a dialog that never ran cannot pass
        // for either.
        int code = -1;
        {
            CD_ReadMediaID dialog(link, "Reader", nullptr, 50ms);
            // Declared after the dialog and therefore destroyed before it, so no step can reach a
            // dialog that is gone.
            const ModalDialogWatcher stepper([&](QWidget*) { step(dialog); });
            code = dialog.exec();
            if (result)
                *result = dialog.Result();
        }
        // Read only after the dialog's scope has ended, since its worker may still be running
        // until then.
        workerEnded = link.MediumRead == 0;
        link.Protocol.Close();
        link.PortBusy = 0;
        return code;
    }
    // Takes the first button found without a name, which relies on the dialog having no button
    // besides this one.
    static bool CancelShown(CD_ReadMediaID& dialog) {
        return dialog.findChild<QPushButton*>()->isVisible();
    }
    static QString Text(CD_ReadMediaID& dialog) { return dialog.findChild<QLabel*>()->text(); }

    TestEnvironment env;
    TestApplication app;
    CFakeReader reader;
    std::recursive_mutex portLock;
    CTerminalLink link;
    bool workerEnded = false;
};

TEST_F(ReadMediaIDTest, TheTouchedMediumIsReadOnce) {
    MessageBoxRecorder boxes;
    QStringList texts;
    bool touched = false;
    QString result;
    const int code = Run(
        [&](CD_ReadMediaID& dialog) {
            // Steps repeat many times with the same text, so only changes are kept and the list
            // becomes the sequence of messages.
            if (texts.isEmpty() || texts.back() != Text(dialog))
                texts << Text(dialog);
            // The record may be added only once polling has begun; one already present during the
            // check would end the dialog with "Reader's buffer is not empty." The flag limits it
            // to a single touch.
            if (!touched && CancelShown(dialog)) {
                touched = true;
                reader.AddRecord({});
            }
        },
        &result);
    EXPECT_EQ(code, QDialog::Accepted);
    EXPECT_EQ(result, "EFCDAB8967452301");
    EXPECT_EQ(texts, QStringList({"Checking Reader's buffer, please wait...",
                                  "Please touch device with iButton."}));
    EXPECT_TRUE(workerEnded);
    EXPECT_TRUE(reader.WaitForRecordsLeft(0, 2000));
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(ReadMediaIDTest, CancelWhileCheckingEndsQuietly) {
    MessageBoxRecorder boxes;
    reader.SetBehaviour('S', CFakeReader::Behaviour::Silent);
    // A preset value, so that an empty result must have been written by the run.
    QString result = "unchanged";
    const int code = Run(
        [&](CD_ReadMediaID& dialog) {
            EXPECT_FALSE(CancelShown(dialog));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        },
        &result);
    EXPECT_EQ(code, QDialog::Rejected);
    EXPECT_EQ(result, "");
    EXPECT_TRUE(workerEnded);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(ReadMediaIDTest, CancelWhilePollingSendsNoFurtherRequest) {
    MessageBoxRecorder boxes;
    int requestsAtCancel = -1;
    const int code = Run([&](CD_ReadMediaID& dialog) {
        // Waits for a second 'D', so the cancel falls into repeated polling and not just into its
        // start.
        if (CancelShown(dialog) && reader.CommandCount('D') >= 2) {
            requestsAtCancel = reader.CommandCount('D');
            dialog.findChild<QPushButton*>()->click();
        }
    });
    EXPECT_EQ(code, QDialog::Rejected);
    // Gives a worker that failed to stop the time to send more requests, which the count would
    // then reveal.
    QTest::qWait(120);
    EXPECT_LE(reader.CommandCount('D'), requestsAtCancel + 1); // one may be under way
    EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(ReadMediaIDTest, AReaderThatCannotServeIsReportedAfterTheDialogCloses) {
    struct Case {
        const char* name;
        std::function<void(CFakeReader&)> prepare;
        QString message;
    } cases[] = {
        {"records stored", [](CFakeReader& r) { r.AddRecord({}); },
         "Reader's buffer is not empty."},
        {"no answer", [](CFakeReader& r) { r.SetBehaviour('S', CFakeReader::Behaviour::Silent); },
         "Reader is busy or not connected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxRecorder boxes;
        CFakeReader::Status status;
        // The cases share one reader, so status, behaviour and records are reset first; doing this
        // after prepare would undo the fault being tested.
        reader.SetStatus(status);
        reader.SetBehaviour('S', CFakeReader::Behaviour::Answer);
        reader.SetRecords({});
        c.prepare(reader);
        const int code = Run([](CD_ReadMediaID&) {});
        EXPECT_EQ(code, QDialog::Rejected);
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].text, c.message);
        EXPECT_EQ(boxes.messages[0].icon, QMessageBox::Critical);
        EXPECT_TRUE(workerEnded);
        // The reader is never polled in either case, because the failed check ends the dialog
        // first.
        EXPECT_EQ(reader.CommandCount('D'), 0);
    }
}

} // namespace
