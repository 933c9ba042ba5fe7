/*
 * Checks that a command id yields a status prompt and a short tooltip, both filled from the
 * caller's Terms. The cases pair each id with the two texts expected for it.
 */
#include "core/CommandPrompts.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandPromptsTest, PromptsAndToolTipsComeFromTheTermsAndTheTexts) {
    Terms terms;
    terms.reader = "Reader";
    terms.readers = "Readers";
    // 100 letters exceed the tooltip limit: it is cut to 79 characters, while the prompt keeps all
    // of them.
    terms.categories = QString(100, u'k');
    struct Case {
        unsigned id;
        QString prompt;
        QString toolTip;
    };
    const Case cases[] = {
        {32796, "Reset reader", "Reset"},
        {32857, "ZentraReports Readers", "Terminals"},
        {32790, "Manage Readers", "Readers"},
        {32781, "Download the registrations from the reader", "Download"},
        // A text without a line feed is the whole tooltip; a long one is cut.
        {101, "OK", "OK"},
        {32788, "Manage " + terms.categories, QString(79, u'k')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CommandPrompt(c.id, terms), c.prompt);
        EXPECT_EQ(CommandToolTip(c.id, terms), c.toolTip);
    }
}

} // namespace
