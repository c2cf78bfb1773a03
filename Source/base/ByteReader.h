// The one bounds-checked reader for files and messages. A read past the end gives zeros and marks the reader as
// failed for good, so a loader reads on and asks Ok() once, before it uses the result.
#pragma once

#include "base/Bytes.h"

#include <cstring>
#include <string>
#include <type_traits>

class ByteReader {
public:
    explicit ByteReader(ByteSpan source) : bytes(source) {}

    bool Ok() const { return !bFailed; }
    std::size_t Position() const { return position; }
    std::size_t Size() const { return bytes.size(); }
    std::size_t Remaining() const { return bytes.size() - position; }
    bool AtEnd() const { return Remaining() == 0; }

    /// Fails the reader unless the condition holds; returns Ok().
    bool Require(bool bCondition)
    {
        bFailed |= !bCondition;
        return Ok();
    }

    /// Requires that `count` items are left: ask before reserving memory for a stored count.
    bool RequireItems(std::size_t count, std::size_t itemSize) { return Require(count <= Remaining() / itemSize); }

    void Seek(std::size_t offset)
    {
        if (Require(offset <= bytes.size()))
            position = offset;
    }

    void Skip(std::size_t count) { Take(count); }

    /// The next bytes, or none.
    ByteSpan Take(std::size_t count)
    {
        if (!Require(count <= Remaining()))
            return {};
        position += count;
        return bytes.subspan(position - count, count);
    }

    /// A number, or a pointer-free record or array, as it lies in memory.
    template <class T>
    void Read(T& out)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        if (const ByteSpan taken = Take(sizeof(T)); Ok())
            std::memcpy(static_cast<void*>(&out), taken.data(), sizeof(T));
        else
            std::memset(static_cast<void*>(&out), 0, sizeof(T));
    }

    template <class T>
    T Read()
    {
        T value;
        Read(value);
        return value;
    }

    template <class T>
    std::vector<T> ReadVector(std::size_t count)
    {
        std::vector<T> items(RequireItems(count, sizeof(T)) ? count : 0);
        for (T& item : items)
            Read(item);
        return items;
    }

    std::uint8_t U8() { return Read<std::uint8_t>(); }
    std::uint16_t U16() { return Read<std::uint16_t>(); }
    std::uint32_t U32() { return Read<std::uint32_t>(); }
    std::int16_t I16() { return Read<std::int16_t>(); }
    std::int32_t I32() { return Read<std::int32_t>(); }
    float F32() { return Read<float>(); }

    /// The text in a field of fixed size, up to its terminator if it has one.
    std::string FixedText(std::size_t fieldSize)
    {
        const std::string_view field = Bytes_AsText(Take(fieldSize));
        return std::string(field.substr(0, field.find('\0')));
    }

private:
    ByteSpan bytes;
    std::size_t position = 0;
    bool bFailed = false;
};
