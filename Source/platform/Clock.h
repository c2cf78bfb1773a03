// The machine's clocks.
#pragma once

#include <cstdint>

/// Milliseconds since the program started; never runs backward.
std::int64_t Clock_Milliseconds();

void Clock_Sleep(int iMs);

/// A number that differs from run to run.
std::uint32_t Clock_RandomSeed();
