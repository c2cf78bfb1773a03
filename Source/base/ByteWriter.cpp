/*
 * Appends everything at the end of one growing buffer, whose length is the write position.
 */
#include "base/ByteWriter.h"

void ByteWriter::Append(ByteSpan more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

void ByteWriter::Zeros(std::size_t count)
{
    bytes.resize(bytes.size() + count);
}

void ByteWriter::PadTo(std::size_t offset)
{
    if (offset > bytes.size())
        bytes.resize(offset);
}

void ByteWriter::FixedText(std::string_view text, std::size_t fieldSize)
{
    const std::size_t end = Position() + fieldSize;
    // One byte is kept back for the terminator that PadTo adds: "abcdef" in a field of 4 gives abc
    // and a zero.
    if (fieldSize > 0)
        Append(Bytes_FromText(text.substr(0, fieldSize - 1)));
    PadTo(end);
}
