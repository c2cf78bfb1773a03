// Bit packing. Bits fill each byte from its least significant bit up; integers go low bit first.
// Past the buffer's end, writes are dropped and reads give 0.
#pragma once

#include <cstdint>
#include <span>

/// Points the cursor at the buffer's first bit.
void COMPRESS_SetBuffer(std::span<std::uint8_t> buffer);

void COMPRESS_PutBit(bool bBit);
bool COMPRESS_GetBit();

/// A field of up to 30 bits (more are refused); a value that does not fit is written as the largest that does.
void COMPRESS_PutUnsignedInteger(std::uint32_t uValue, int iBits);
std::uint32_t COMPRESS_GetUnsignedInteger(int iBits);

/// Fixed point: the integer part, then the rounded fraction.
void COMPRESS_PutUnsignedFloat(float fValue, int iIntegerBits, int iFractionBits);
float COMPRESS_GetUnsignedFloat(int iIntegerBits, int iFractionBits);

/// A sign bit, then the magnitude.
void COMPRESS_PutSignedFloat(float fValue, int iIntegerBits, int iFractionBits);
float COMPRESS_GetSignedFloat(int iIntegerBits, int iFractionBits);
