#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Firebird {
class IMessageMetadata;
}

// One message of the engine's statement interface: the fields its metadata describes and
// a buffer laid out as the metadata says, every field with its NULL flag.
class CMessage {
public:
    struct Field {
        unsigned type = 0; // without the nullable bit
        int subType = 0;
        int scale = 0;
        unsigned length = 0;
        unsigned charSet = 0;
        unsigned offset = 0;
        unsigned nullOffset = 0;
        std::string name; // the alias
    };

    CMessage() = default;
    // Takes over one reference to the metadata.
    explicit CMessage(Firebird::IMessageMetadata* metadata);
    ~CMessage();

    CMessage(CMessage&& other) noexcept;
    CMessage& operator=(CMessage&& other) noexcept;
    CMessage(const CMessage&) = delete;
    CMessage& operator=(const CMessage&) = delete;

    Firebird::IMessageMetadata* Metadata() const { return m_metadata; }
    void* Buffer() { return m_buffer.data(); }
    int Count() const { return static_cast<int>(m_fields.size()); }
    // Fields by position from 0.
    const Field& At(int index) const { return m_fields[static_cast<std::size_t>(index)]; }
    char* Data(int index);
    const char* Data(int index) const;
    bool IsNull(int index) const;
    void SetNull(int index, bool null);

private:
    void Describe();

    Firebird::IMessageMetadata* m_metadata = nullptr;
    std::vector<Field> m_fields;
    std::vector<std::max_align_t> m_buffer;
};
