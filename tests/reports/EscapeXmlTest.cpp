#include "reports/EscapeXml.h"

#include <gtest/gtest.h>

TEST(EscapeXmlTest, EscapesTheFiveCharactersOnce) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"", ""},
        {"Ana", "Ana"},
        {"R&D <1>", "R&amp;D &lt;1&gt;"},
        {"O'Brien", "O&apos;Brien"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"&amp;", "&amp;amp;"},
        {"&apos;'", "&amp;apos;&apos;"},
        {"<&>'\"", "&lt;&amp;&gt;&apos;&quot;"},
        {QStringLiteral("Čačak"), QStringLiteral("Čačak")},
    };
    for (const auto& [text, escaped] : cases) {
        QString value = text;
        EscapeXml(value);
        EXPECT_EQ(value, escaped) << text.toStdString();
    }
}
