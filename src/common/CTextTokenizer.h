#pragma once

#include <QString>

#include <bitset>
#include <cstddef>
#include <string>

namespace TextTokenizerDetail {
inline unsigned CodeOf(QChar c) {
    return c.unicode();
}
inline unsigned CodeOf(char c) {
    return static_cast<unsigned char>(c);
}
} // namespace TextTokenizerDetail

// Splits a text into the runs between delimiter characters; runs of delimiters give no empty
// tokens. String is QString (Brisel) or std::string (the script tool, 8-bit text). Only codes
// below 256 can be delimiters, so letters beyond Latin-1 never split a text.
template <typename String> class CTextTokenizer {
public:
    CTextTokenizer(const String& text, const String& delimiters) : m_text(text) {
        SetDelimiters(delimiters);
    }

    // The position stays, so the set may change between tokens.
    void SetDelimiters(const String& delimiters) {
        m_delimiters.reset();
        for (auto c : delimiters) {
            const unsigned code = TextTokenizerDetail::CodeOf(c);
            if (code < m_delimiters.size())
                m_delimiters.set(code);
        }
    }

    bool Next(String& token) {
        token = String();
        const std::size_t end = static_cast<std::size_t>(m_text.size());
        while (m_position < end && IsDelimiter(m_position))
            ++m_position;
        if (m_position == end)
            return false;
        const std::size_t start = m_position;
        while (m_position < end && !IsDelimiter(m_position))
            ++m_position;
        token = String(m_text.data() + start, m_position - start);
        return true;
    }

private:
    bool IsDelimiter(std::size_t index) const {
        const unsigned code = TextTokenizerDetail::CodeOf(m_text[index]);
        return code < m_delimiters.size() && m_delimiters.test(code);
    }

    String m_text;
    std::bitset<256> m_delimiters;
    std::size_t m_position = 0;
};
