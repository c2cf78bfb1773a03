/*
 * Packs bits into a caller's buffer and reads them back through one file-wide cursor that counts
 * bits. Integers and fixed-point numbers all come down to COMPRESS_PutBit and COMPRESS_GetBit.
 * Nothing in the buffer marks a field, so a reader must ask for the same widths in the same order
 * as the writer, starting from COMPRESS_SetBuffer.
 */
#include "base/Compress.h"

#include "base/Trace.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MAX_FIELD_BITS = 30;

// A view, not a copy: the caller's storage must outlive its use here.
std::span<std::uint8_t> bytes;
std::size_t cursor;

} // namespace

void COMPRESS_SetBuffer(std::span<std::uint8_t> buffer)
{
    bytes = buffer;
    cursor = 0;
}

void COMPRESS_PutBit(bool bBit)
{
    const std::size_t index = cursor / 8, shift = cursor % 8;
    ++cursor;
    // The old bit is cleared first, so the buffer need not be zeroed beforehand.
    if (index < bytes.size())
        bytes[index] = static_cast<std::uint8_t>((bytes[index] & ~(1u << shift)) | (unsigned{bBit} << shift));
}

bool COMPRESS_GetBit()
{
    const std::size_t index = cursor / 8, shift = cursor % 8;
    ++cursor;
    return index < bytes.size() && (bytes[index] >> shift & 1);
}

void COMPRESS_PutUnsignedInteger(std::uint32_t uValue, int iBits)
{
    if (iBits < 0 || iBits > MAX_FIELD_BITS)
        return;
    const std::uint32_t uLargest = (1u << iBits) - 1;
    if (uValue > uLargest) {
        DEBUG_Trace("%u does not fit into %d bits", uValue, iBits);
        uValue = uLargest;
    }
    for (int i = 0; i < iBits; ++i)
        COMPRESS_PutBit(uValue >> i & 1);
}

std::uint32_t COMPRESS_GetUnsignedInteger(int iBits)
{
    if (iBits > MAX_FIELD_BITS)
        return 0;
    std::uint32_t uValue = 0;
    for (int i = 0; i < iBits; ++i)
        uValue |= std::uint32_t{COMPRESS_GetBit()} << i;
    return uValue;
}

void COMPRESS_PutUnsignedFloat(float fValue, int iIntegerBits, int iFractionBits)
{
    // NaN fails the comparison and is written as 0.
    const double bounded = fValue > 0.0f ? std::min<double>(fValue, 1 << MAX_FIELD_BITS) : 0.0;
    const auto fixed = static_cast<std::uint64_t>(std::llround(std::ldexp(bounded, iFractionBits)));
    // Rounding comes before the split so that a carry reaches the integer part: 1.99 with 2
    // fraction bits becomes 8 quarters, stored as 2 and 0.
    COMPRESS_PutUnsignedInteger(static_cast<std::uint32_t>(fixed >> iFractionBits), iIntegerBits);
    COMPRESS_PutUnsignedInteger(static_cast<std::uint32_t>(fixed & ((1u << iFractionBits) - 1)), iFractionBits);
}

float COMPRESS_GetUnsignedFloat(int iIntegerBits, int iFractionBits)
{
    // Read in its own statement, because C++ leaves the order of the operands of + open.
    const auto fInteger = static_cast<float>(COMPRESS_GetUnsignedInteger(iIntegerBits));
    return fInteger + std::ldexp(static_cast<float>(COMPRESS_GetUnsignedInteger(iFractionBits)), -iFractionBits);
}

void COMPRESS_PutSignedFloat(float fValue, int iIntegerBits, int iFractionBits)
{
    COMPRESS_PutBit(fValue < 0.0f);
    COMPRESS_PutUnsignedFloat(std::fabs(fValue), iIntegerBits, iFractionBits);
}

float COMPRESS_GetSignedFloat(int iIntegerBits, int iFractionBits)
{
    const bool bNegative = COMPRESS_GetBit();
    const float fMagnitude = COMPRESS_GetUnsignedFloat(iIntegerBits, iFractionBits);
    return bNegative ? -fMagnitude : fMagnitude;
}
