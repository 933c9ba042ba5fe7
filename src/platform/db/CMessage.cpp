/*
 * Reads a message layout from the engine's metadata once, at construction, and then serves fields
 * from one owned buffer by the offsets found there. Each object holds one metadata reference,
 * given up on destruction or assignment and handed over by a move. Indexes are not checked here,
 * so callers check them first.
 */
#include "platform/db/CMessage.h"

#include "platform/db/CEngineStatus.h"

#include <cstring>
#include <utility>

CMessage::CMessage(Firebird::IMessageMetadata* metadata) : m_metadata(metadata) {
    try {
        Describe();
    } catch (...) {
        // The destructor does not run when the constructor throws, so the reference is released
        // here.
        m_metadata->release();
        throw;
    }
}

void CMessage::Describe() {
    CEngineStatus status;
    const unsigned count = m_metadata->getCount(&status);
    for (unsigned i = 0; i < count; ++i) {
        Field field;
        // The lowest bit only marks a nullable field: 449 becomes 448, SQL_VARYING.
        field.type = m_metadata->getType(&status, i) & ~1U;
        field.subType = m_metadata->getSubType(&status, i);
        field.scale = m_metadata->getScale(&status, i);
        field.length = m_metadata->getLength(&status, i);
        field.charSet = m_metadata->getCharSet(&status, i);
        field.offset = m_metadata->getOffset(&status, i);
        field.nullOffset = m_metadata->getNullOffset(&status, i);
        const char* alias = m_metadata->getAlias(&status, i);
        field.name = alias != nullptr ? alias : "";
        m_fields.push_back(std::move(field));
    }
    const unsigned length = m_metadata->getMessageLength(&status);
    // Rounds up to whole aligned units: with 16-byte units, 20 bytes take (20 + 15) / 16 = 2. They
    // start zeroed, so no field starts as NULL.
    m_buffer.assign((length + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t), {});
}

CMessage::~CMessage() {
    if (m_metadata != nullptr)
        m_metadata->release();
}

CMessage::CMessage(CMessage&& other) noexcept
    : m_metadata(std::exchange(other.m_metadata, nullptr)), m_fields(std::move(other.m_fields)),
      m_buffer(std::move(other.m_buffer)) {}

CMessage& CMessage::operator=(CMessage&& other) noexcept {
    if (this != &other) {
        if (m_metadata != nullptr)
            m_metadata->release();
        m_metadata = std::exchange(other.m_metadata, nullptr);
        m_fields = std::move(other.m_fields);
        m_buffer = std::move(other.m_buffer);
    }
    return *this;
}

char* CMessage::Data(int index) {
    return reinterpret_cast<char*>(m_buffer.data()) + At(index).offset;
}

const char* CMessage::Data(int index) const {
    return reinterpret_cast<const char*>(m_buffer.data()) + At(index).offset;
}

bool CMessage::IsNull(int index) const {
    short flag = 0;
    std::memcpy(&flag, reinterpret_cast<const char*>(m_buffer.data()) + At(index).nullOffset,
                sizeof flag);
    return flag != 0;
}

void CMessage::SetNull(int index, bool null) {
    // -1 marks NULL; IsNull takes any nonzero flag as NULL.
    const short flag = null ? -1 : 0;
    std::memcpy(reinterpret_cast<char*>(m_buffer.data()) + At(index).nullOffset, &flag,
                sizeof flag);
}
