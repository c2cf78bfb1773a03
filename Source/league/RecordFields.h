// Lets one function list a record's stored fields for both directions: it is given a FieldWriter or a FieldReader.
#pragma once

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

class FieldWriter {
public:
    explicit FieldWriter(ByteWriter& target) : out(target), start(target.Position()) {}

    template <class... Fields>
    void operator()(const Fields&... fields)
    {
        (Write(fields), ...);
    }

    /// A pointer is stored as the number that `toNumber` gives it.
    template <class Pointer, class ToNumber, class FromNumber>
    void Reference(const Pointer& pointer, ToNumber toNumber, FromNumber)
    {
        out.I32(toNumber(pointer));
    }

    /// Skips to an offset within the record.
    void PadTo(std::size_t offset) { out.PadTo(start + offset); }

private:
    template <class T>
    void Write(const T& value)
    {
        out.Write(value);
    }

    template <class T>
    void Write(const std::vector<T>& items)
    {
        out.U32(static_cast<std::uint32_t>(items.size()));
        for (const T& item : items)
            out.Write(item);
    }

    ByteWriter& out;
    std::size_t start;
};

class FieldReader {
public:
    explicit FieldReader(ByteReader& source) : in(source), start(source.Position()) {}

    template <class... Fields>
    void operator()(Fields&... fields)
    {
        (Read(fields), ...);
    }

    /// -1 is null; any other number that `fromNumber` doesn't know fails the reader.
    template <class Pointer, class ToNumber, class FromNumber>
    void Reference(Pointer& pointer, ToNumber, FromNumber fromNumber)
    {
        const int iNumber = in.I32();
        pointer = iNumber == -1 ? nullptr : fromNumber(iNumber);
        in.Require(pointer || iNumber == -1);
    }

    void PadTo(std::size_t offset)
    {
        if (in.Require(in.Position() <= start + offset))
            in.Seek(start + offset);
    }

private:
    template <class T>
    void Read(T& value)
    {
        in.Read(value);
    }

    void Read(bool& bValue) { bValue = in.U8() != 0; }

    template <class T>
    void Read(std::vector<T>& items)
    {
        items = in.ReadVector<T>(in.U32());
    }

    ByteReader& in;
    std::size_t start;
};
