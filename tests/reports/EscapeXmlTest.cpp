/*
 * Checks the in-place XML escaping of a QString against tables of text and expected result. The
 * first test covers the five markup characters, the second the control characters, noncharacters
 * and lone surrogates that XML 1.0 does not allow. Table texts are copied into a local value
 * first, because the call changes its argument.
 */
#include "reports/EscapeXml.h"

#include <gtest/gtest.h>

TEST(EscapeXmlTest, EscapesTheFiveCharactersOnce) {
    // Text that already looks escaped is escaped again, while an ampersand the call itself wrote
    // stays as it is.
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

TEST(EscapeXmlTest, CharactersXmlForbidsBecomeTheReplacementCharacter) {
    const QChar replacement(0xFFFD);
    std::vector<char16_t> forbidden = {0x0B, 0x0C, 0xFFFE, 0xFFFF};
    for (char16_t c = 0x01; c <= 0x08; ++c)
        forbidden.push_back(c);
    for (char16_t c = 0x0E; c <= 0x1F; ++c)
        forbidden.push_back(c);
    for (const char16_t c : forbidden) {
        // The ampersand behind the forbidden character shows that escaping goes on after a
        // replacement.
        QString value = QStringLiteral("a") + QChar(c) + QStringLiteral("&b");
        EscapeXml(value);
        EXPECT_EQ(value, QStringLiteral("a") + replacement + QStringLiteral("&amp;b"))
            << "U+" << std::hex << static_cast<int>(c);
    }

    // A surrogate stays only as part of a high-low pair. U+D7FF and U+E000 border the surrogate
    // range and are kept.
    const QString pair = QString::fromUcs4(U"\U0001F600");
    const std::vector<std::pair<QString, QString>> kept = {
        {"tab\tline\nreturn\r", "tab\tline\nreturn\r"},
        {pair + "x", pair + "x"},
        {QString(QChar(0xD83D)) + "x", QString(replacement) + "x"},   // a high one alone
        {QString(QChar(0xDE00)) + pair, QString(replacement) + pair}, // a low one alone
        {"x" + QString(QChar(0xD83D)), "x" + QString(replacement)},   // high at the end
        {QString(QChar(0xD7FF)) + QChar(0xE000) + QChar(0xFFFD),
         QString(QChar(0xD7FF)) + QChar(0xE000) + QChar(0xFFFD)},
    };
    for (const auto& [text, escaped] : kept) {
        QString value = text;
        EscapeXml(value);
        EXPECT_EQ(value, escaped);
    }
}
