#include "common/CTextTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every token, then checks that the end is sticky and leaves the token empty.
template <typename String> std::vector<String> AllTokens(CTextTokenizer<String>& tokenizer) {
    std::vector<String> tokens;
    String token;
    while (tokenizer.Next(token))
        tokens.push_back(token);
    EXPECT_EQ(token, String());
    EXPECT_FALSE(tokenizer.Next(token));
    return tokens;
}

} // namespace

TEST(CTextTokenizer, RunsOfDelimitersGiveNoEmptyTokens) {
    struct Case {
        std::string text;
        std::string delimiters;
        std::vector<std::string> tokens;
    } cases[] = {
        {"a^^b", "^", {"a", "b"}},
        {"^a^", "^", {"a"}},
        {"", "^", {}},
        {"^^^", "^", {}},
        {"abc", "", {"abc"}},
        {"one\r\ntwo\r\n\r\nthree", "\r\n", {"one", "two", "three"}},
        {"a;b,c", ";;,", {"a", "b", "c"}}, // a repeated delimiter changes nothing
        {"select 1\xE8^x", "^", {"select 1\xE8", "x"}},
        {"a\xE8"
         "b",
         "\xE8",
         {"a", "b"}}, // high bytes are looked up unsigned
    };
    for (const Case& c : cases) {
        CTextTokenizer<std::string> narrow(c.text, c.delimiters);
        EXPECT_EQ(AllTokens(narrow), c.tokens) << c.text;

        CTextTokenizer<QString> wide(QString::fromLatin1(c.text),
                                     QString::fromLatin1(c.delimiters));
        std::vector<std::string> wideTokens;
        for (const QString& token : AllTokens(wide))
            wideTokens.push_back(token.toLatin1().toStdString());
        EXPECT_EQ(wideTokens, c.tokens) << c.text;
    }
}

TEST(CTextTokenizer, WideCharactersAboveLatin1NeverSplit) {
    // U+010D and U+015E share their low byte with LF and '^'.
    const QString text = QString::fromUtf16(u"\u010Dx\u015E\ny");
    CTextTokenizer<QString> tokenizer(text, QString::fromUtf16(u"\n^\u010D"));
    EXPECT_EQ(AllTokens(tokenizer),
              (std::vector<QString>{QString::fromUtf16(u"\u010Dx\u015E"), QStringLiteral("y")}));
}

TEST(CTextTokenizer, DelimitersChangeBetweenTokens) {
    CTextTokenizer<std::string> tokenizer("a,b;c,d", ",");
    std::string token;
    ASSERT_TRUE(tokenizer.Next(token));
    EXPECT_EQ(token, "a");
    tokenizer.SetDelimiters(";");
    ASSERT_TRUE(tokenizer.Next(token));
    EXPECT_EQ(token, ",b"); // the comma that ended "a" is no delimiter any more
    ASSERT_TRUE(tokenizer.Next(token));
    EXPECT_EQ(token, "c,d");
}
