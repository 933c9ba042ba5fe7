/*
 * Checks that the icon ids in the list lead to real images and that a reader state shares the
 * image of its id.
 */
#include "ui/BriselIcons.h"

#include "support/env/TestEnvironment.h"
#include "support/gui/TestApplication.h"

#include <gtest/gtest.h>

namespace {

TEST(BriselIcons, EveryKnownIdHasAnImage) {
    TestEnvironment env;
    TestApplication app;
    for (int id : {128, 138, 140, 141, 32776, 32785, 32775, 32781, 32782, 32784, 32792, 32790,
                   32789, 32788}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(BriselIcon(id).pixmap(24, 24).isNull());
    }
    // An unknown id gives a null icon, not a substitute image.
    EXPECT_TRUE(BriselIcon(1).isNull());
    EXPECT_EQ(ReaderStateIcon(ReaderState::Busy).pixmap(16).toImage(),
              BriselIcon(140).pixmap(16).toImage());
}

} // namespace
