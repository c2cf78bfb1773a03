#include "league/Workload.h"

#include <algorithm>

namespace {

/// A full game in the field at a position that asks the least of a man, a fifth more than the 0.0035 of a day's rest:
/// the off days of the schedule all but make up the difference, so a first baseman's days off are his manager's.
constexpr float FULL_GAME_FATIGUE = 0.0042f;

/// What each position asks beyond that, indexed by PlayerPosition. Squatting behind the plate wears a man out.
constexpr float POSITION_FATIGUE[NUM_POSITIONS + 1] = {
    0.0f,     // none
    0.0f,     // pitcher
    0.0009f,  // catcher
    -0.0001f, // first base
    0.0002f,  // second base
    0.0001f,  // third base
    0.0002f,  // shortstop
    0.0f,     // left field
    0.0001f,  // center field
    0.0f,     // right field
    -0.0006f, // designated hitter
};

/// Past this age a man needs his day off a little sooner every year.
constexpr int TIRING_AGE = 31;
constexpr float FATIGUE_PER_YEAR_OVER = 0.00004f;

constexpr float OUTS_IN_A_GAME = 27.0f;
constexpr float PLATE_APPEARANCES_IN_A_GAME = 4.2f;

/// What getting loose and coming in take out of a reliever's arm beyond the game's own tiredness, which a short
/// outing hardly shows: more than a day's rest gives back, so that one who pitched yesterday is left to rest first.
constexpr float RELIEF_FATIGUE = 0.015f;

/// Whatever his pitch count, a starter's arm needs the rest of the day he pitched and four more, at 0.011 a day, before
/// he is fresh again: four days' rest, not three. A long outing tires it more than that on its own.
constexpr float STARTER_REST_FATIGUE = 0.055f;

float ShareOfGame(const GameWork& work)
{
    const float fInTheField = work.fOutsInTheField / OUTS_IN_A_GAME;
    const float fAtThePlate = work.fPlateAppearances / PLATE_APPEARANCES_IN_A_GAME;
    return std::clamp(std::max(fInTheField, fAtThePlate), 0.0f, 1.0f);
}

} // namespace

float Workload_GameFatigue(const PlayerRecord& player, const GameWork& work)
{
    if (Player_IsPitcher(&player) && work.bStarted) {
        return std::max(0.0f, STARTER_REST_FATIGUE - player.fFatigue);
    }
    if (Player_IsPitcher(&player)) {
        return work.bPitched ? RELIEF_FATIGUE : 0.0f;
    }
    const int iPosition = std::clamp<int>(player.iPosition, POSITION_NONE, NUM_POSITIONS);
    const float fAge = static_cast<float>(std::max(0, player.iAge - TIRING_AGE));
    const float fFullGame = FULL_GAME_FATIGUE + POSITION_FATIGUE[iPosition] + FATIGUE_PER_YEAR_OVER * fAge;
    return fFullGame * ShareOfGame(work);
}
