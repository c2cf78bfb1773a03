// Random numbers in two independent streams. Play draws from one and everything else from the other, so that a game
// turns out the same with or without display and sound.
#pragma once

#include <cstdint>

enum RandomStream { RANDOM_PLAY = 0, RANDOM_SHOW = 1 };

enum RandomMode {
    RANDOM_MODE_CONGRUENTIAL = 1, ///< A stream's whole state is one word, which two machines can exchange.
    RANDOM_MODE_TWISTER = 2,      ///< The mode at program start.
};

/// Everything that decides a stream's coming numbers; pointer-free, for saved games.
struct RandomSnapshot {
    std::uint32_t uWord;
    std::uint32_t uNext;
    std::uint32_t auTwister[624];
};

/// Restarts both streams, in both modes.
void RANDOM_Seed(std::uint32_t uSeed);

void RANDOM_SetMode(RandomMode mode);
RandomMode RANDOM_GetMode();

/// The stream's state word; in twister mode its last output.
std::uint32_t RANDOM_GetState(RandomStream stream);

/// Sets the state word and returns 0; in twister mode changes nothing and returns 1.
int RANDOM_SetState(RandomStream stream, std::uint32_t uState);

RandomSnapshot RANDOM_Save(RandomStream stream);
void RANDOM_Restore(RandomStream stream, const RandomSnapshot& snapshot);

/// In (0, 1]: never 0, possibly 1.
float RANDOM_Uniform(RandomStream stream);

/// A standard normal number, from two draws.
float RANDOM_Gaussian(RandomStream stream);

/// One draw: an index from 0 to iCount - 1 (0 for no items).
int RANDOM_Index(RandomStream stream, int iCount);

/// One draw: true with the given probability.
bool RANDOM_Chance(RandomStream stream, float fProbability);

/// One draw: in (fLow, fHigh].
float RANDOM_Range(RandomStream stream, float fLow, float fHigh);
