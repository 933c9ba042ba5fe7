/*
 * Checks how a port number becomes a device path: an entry under Ports wins, otherwise the number
 * less one is used, so 12 gives /dev/ttyS11.
 */
#include "platform/serial/PortDevice.h"

#include "platform/settings/SettingsFile.h"
#include "support/env/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(PortDevice, UsesThePortsSectionOrTheSerialDeviceOfTheNumber) {
    TestEnvironment env;
    {
        SettingsFile file;
        file.WriteString("Ports", "COM3", "/dev/pts/7");
        // A blank entry counts as none: COM4 falls back to /dev/ttyS3.
        file.WriteString("Ports", "COM4", "  ");
    }
    const struct {
        int number;
        QString device;
    } cases[] = {
        {1, "/dev/ttyS0"},   {3, "/dev/pts/7"}, {4, "/dev/ttyS3"},
        {12, "/dev/ttyS11"}, {0, ""},           {-1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(PortDevice(c.number), c.device);
    }
}

} // namespace
