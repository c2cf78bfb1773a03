// Builds a file or a message in memory; the counterpart of ByteReader.
#pragma once

#include "base/Bytes.h"

#include <cstring>
#include <type_traits>

class ByteWriter {
public:
    Bytes bytes;

    std::size_t Position() const { return bytes.size(); }

    void Append(ByteSpan more);
    void Zeros(std::size_t count);

    /// Fills with zeros up to an offset, if that lies ahead.
    void PadTo(std::size_t offset);

    /// A text in a field of fixed size: cut to fit and always terminated.
    void FixedText(std::string_view text, std::size_t fieldSize);

    /// A number, or a pointer-free record or array, as it lies in memory.
    template <class T>
    void Write(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        Append({reinterpret_cast<const std::uint8_t*>(&value), sizeof(T)});
    }

    /// Replaces what was written earlier, such as a size that is known only now.
    template <class T>
    void Patch(std::size_t offset, const T& value)
    {
        PadTo(offset + sizeof(T));
        std::memcpy(bytes.data() + offset, &value, sizeof(T));
    }

    void U8(std::uint8_t value) { Write(value); }
    void U16(std::uint16_t value) { Write(value); }
    void U32(std::uint32_t value) { Write(value); }
    void I16(std::int16_t value) { Write(value); }
    void I32(std::int32_t value) { Write(value); }
    void F32(float value) { Write(value); }
};
