/*
 * Appends tagged pieces to a block of bytes. A text that is too long throws before anything is
 * appended, so the block stays as it was.
 */
#include "platform/db/ParameterBlock.h"

#include "platform/db/CDbException.h"

#include <limits>

namespace ParameterBlock {

void AddShortText(std::string& block, char tag, const std::string& value) {
    if (value.size() > std::numeric_limits<unsigned char>::max())
        throw CDbException("Connection parameter too long");
    block += tag;
    block += static_cast<char>(value.size());
    block += value;
}

void AddText(std::string& block, char tag, const std::string& value) {
    if (value.size() > std::numeric_limits<unsigned short>::max())
        throw CDbException("Service parameter too long");
    block += tag;
    // A text of 300 bytes gets the length bytes 44 and 1 (44 + 1 * 256).
    block += static_cast<char>(value.size() & 0xFF);
    block += static_cast<char>(value.size() >> 8);
    block += value;
}

void AddNumber(std::string& block, char tag, unsigned int value) {
    block += tag;
    // 0x01020304 is appended as 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8)
        block += static_cast<char>((value >> shift) & 0xFF);
}

} // namespace ParameterBlock
