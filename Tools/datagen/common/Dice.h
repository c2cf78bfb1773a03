// The generator's own random numbers: the same on every run and machine. Roll once a statement.
#pragma once

#include <cstdint>
#include <iterator>

class Dice {
public:
    constexpr explicit Dice(std::uint64_t uSeed) : uState(uSeed) {}

    constexpr std::uint32_t Word()
    {
        std::uint64_t u = uState += 0x9e3779b97f4a7c15u;
        u = (u ^ (u >> 30)) * 0xbf58476d1ce4e5b9u;
        u = (u ^ (u >> 27)) * 0x94d049bb133111ebu;
        return static_cast<std::uint32_t>((u ^ (u >> 31)) >> 32);
    }

    /// In [0, 1).
    constexpr float Unit() { return static_cast<float>(Word() >> 8) * 0x1p-24f; }
    constexpr float Range(float fLow, float fHigh) { return fLow + (fHigh - fLow) * Unit(); }
    constexpr bool Chance(float fProbability) { return Unit() < fProbability; }

    /// Both ends included.
    constexpr int Between(int iLow, int iHigh)
    {
        return iLow + static_cast<int>(Word() % static_cast<std::uint32_t>(iHigh - iLow + 1));
    }

    /// Close to a standard normal number.
    constexpr float Bell()
    {
        float fSum = 0.0f;
        for (int i = 0; i < 12; ++i)
            fSum += Unit();
        return fSum - 6.0f;
    }

    constexpr const auto& Pick(const auto& items) { return items[Word() % std::size(items)]; }

private:
    std::uint64_t uState;
};
