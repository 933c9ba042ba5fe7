/*
 * Reads a reader's serial over a terminal link from a fake reader and checks the result code, the
 * serial, the failure text and the states reported on the way. Each case first changes the fake or
 * the port, then makes a single Read call.
 */
#include "registers/ReaderSerial.h"

#include "support/core/CRecordingReporter.h"
#include "support/reader/CFakeReader.h"
#include "support/reader/FastTiming.h"
#include "terminal/CTerminalLink.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The members are public because the cases' lambdas reach them through a reference to this class,
// which protected access would not allow from a derived test.
class ReaderSerialTest : public ::testing::Test {
public:
    ReaderSerialTest() : link(portLock, {}) {
        link.Protocol.SetTiming(FastTiming());
        Resolve(reader.DevicePath());
    }

    void Resolve(const std::string& device) {
        // Every port number resolves to this device; the lambda keeps its own copy of the name.
        link.Protocol.SetPortResolver([device](int) { return device; });
    }

    CFakeReader reader;
    // Stands before link, which is built on it, so it also outlives it.
    std::recursive_mutex portLock;
    CTerminalLink link;
    CRecordingReporter reporter;
};

} // namespace

TEST_F(ReaderSerialTest, TheReadersSerialOrWhyThereIsNone) {
    struct Case {
        const char* name;
        std::function<void(ReaderSerialTest&)> prepare;
        int result;
        QString serial;
        QString failure;
        QStringList shown;
    } cases[] = {
        {"a reader",
         [](ReaderSerialTest&) {},
         0,
         "01A3",
         "",
         {"state:busy", "state:idle", "text:OK"}},
        {"no answer",
         [](ReaderSerialTest& t) { t.reader.SetBehaviour('S', CFakeReader::Behaviour::Silent); },
         -3,
         "",
         "Gate is busy or not connected.",
         {"state:busy", "state:error", "text:Error"}},
        {"serial 0x2000",
         [](ReaderSerialTest& t) {
             CFakeReader::Status status;
             status.serial = "2000";
             t.reader.SetStatus(status);
         },
         -4,
         "",
         "Unsupported device",
         {"state:busy", "state:error", "text:Error"}},
        {"no port",
         [](ReaderSerialTest& t) { t.Resolve("/nonexistent/ttyQT71"); },
         -1,
         "",
         "Write error",
         {"state:busy", "state:error", "text:Write error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reporter.Clear();
        // Undoes what the previous case changed, before this one prepares its own fault.
        reader.SetBehaviour('S', CFakeReader::Behaviour::Answer);
        reader.SetStatus({});
        Resolve(reader.DevicePath());
        c.prepare(*this);
        const ReaderSerial read = ReaderSerial::Read(link, reporter, "Gate");
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.serial.toStdString(), c.serial.toStdString());
        EXPECT_EQ(read.failure.toStdString(), c.failure.toStdString());
        EXPECT_EQ(reporter.Events().join(" | ").toStdString(), c.shown.join(" | ").toStdString());
        // Whatever the outcome, the port must end up closed and no longer counted as busy.
        EXPECT_EQ(link.PortBusy, 0);
        EXPECT_FALSE(link.Protocol.IsOpen());
    }
}
