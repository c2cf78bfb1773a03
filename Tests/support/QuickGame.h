// Quick games of the small league, one seed each, and a year of them: the fixtures that play's tests of the quick
// game and the box scores' tests share.
#pragma once

#include "base/Random.h"
#include "base/Tuning.h"
#include "field/park/Stadium.h"
#include "game/EventLog.h"
#include "game/QuickSim.h"
#include "league/SmallLeague.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

/// The park and the clubs' tuning stay as the last game left them, a season's last game in its home club's park: a
/// quick game played here is in a neutral park, by the tuning's own values.
inline void ClearWhatTheLastGameLeft()
{
    g_stadium.afParkFactors = NEUTRAL_PARK_FACTORS;
    std::ranges::fill(g_aTuning, TuningRecord{});
}

class QuickGame : public SmallLeague {
protected:
    static constexpr int GAMES = 12;

    static void Play(std::uint32_t uSeed)
    {
        ClearWhatTheLastGameLeft();
        Build(0, 1);
        RANDOM_Seed(uSeed);
        Game_QuickSimulate(g_pGame);
    }

    static std::vector<const GameEvent*> EventsOf(int iType)
    {
        std::vector<const GameEvent*> events;
        for (const GameEvent& event : EventLog_GetEvents()) {
            if (event.iType == iType) {
                events.push_back(&event);
            }
        }
        return events;
    }

    static std::string Name(int id) { return Player(id)->achLastName; }

    /// The events of the play that ends with this one, from its pitch on.
    static std::vector<GameEvent> PlayBefore(const GameEvent* pEnd)
    {
        const GameEvent* pFirst = pEnd;
        while (pFirst != g_eventLog.aEvents && pFirst->iType != EVENT_PITCH) {
            --pFirst;
        }
        return {pFirst, pEnd};
    }
};
