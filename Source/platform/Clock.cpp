/*
 * Measures elapsed time on the steady clock, sleeps, and draws a seed from the wall clock.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

std::int64_t Clock_Milliseconds()
{
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

void Clock_Sleep(int iMs)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(iMs));
}

std::uint32_t Clock_RandomSeed()
{
    // The cast keeps the low 32 bits, the ones that change fastest.
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
