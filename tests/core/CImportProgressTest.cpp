/*
 * Checks that CImportProgress spreads any number of import steps over a progress bar of at most
 * 65535 ticks. It shows the bar when it is built, moves it from Step and hides it when it is
 * destroyed.
 */
#include "core/CImportProgress.h"

#include "support/core/CRecordingReporter.h"

#include <gtest/gtest.h>

namespace {

// Counts the bar's calls without keeping an entry for each.
class ProgressCounter : public CRecordingReporter {
public:
    void ShowProgress(int count) override { range = count; }
    void StepProgress() override {
        ++steps;
        EXPECT_LE(steps, range);
    }
    void HideProgress() override { ++hidden; }
    // Starts at -1, so that a bar never shown differs from one shown with range 0, and a tick
    // before ShowProgress fails.
    int range = -1;
    int steps = 0;
    int hidden = 0;
};

TEST(ImportProgressTest, TheBarReachesItsEndWithinItsRange) {
    struct Case {
        long long count;
        int range;
    };
    // 65536 is the first count above the limit, where one step must move nothing. With 1000003 the
    // bar moves about once in 15 steps.
    for (const Case test : {Case{0, 0}, Case{1, 1}, Case{39, 39}, Case{65535, 65535},
                            Case{65536, 65535}, Case{100000, 65535}, Case{1000003, 65535}}) {
        ProgressCounter bar;
        {
            // The inner scope ends the object before the checks, since the bar is hidden by its
            // destructor.
            CImportProgress progress(bar, test.count);
            long long halfway = -1;
            for (long long i = 0; i < test.count; ++i) {
                progress.Step();
                if (i + 1 == test.count / 2)
                    halfway = bar.steps;
            }
            progress.Step();      // one too many moves nothing
            if (test.count > 1) { // in proportion all the way, not only at the end
                EXPECT_NEAR(halfway, test.range / 2, 1) << test.count;
            }
        }
        EXPECT_EQ(bar.range, test.range) << test.count;
        EXPECT_EQ(bar.steps, test.range) << test.count;
        EXPECT_EQ(bar.hidden, 1) << test.count;
    }
}

} // namespace
