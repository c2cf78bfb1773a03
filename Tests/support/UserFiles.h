// What the tests of the user's files share: a game under way to save and load, and a record's bytes.
#pragma once

#include "base/Bytes.h"
#include "field/park/Stadium.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

constexpr const char* REPLAY_FILE = "Stats\\Saves\\Replays\\Play001";
constexpr const char* REGISTRY_KEY = "Software\\Kavo\\Vantor Baseball 2002";

template <class T>
inline Bytes Image(const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    Bytes bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

inline void OpenMatch()
{
    Stadium_SetupForGame(true);
    ASSERT_TRUE(Game_InitMatch(true));
}

/// A game in its first inning, with a season loaded beside it.
inline void StartAGame()
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER, true));
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(5, 1)));
    while (g_pGame->nRunners == 0 || g_pGame->state.iState != ATBAT_MENUS || g_pGame->state.iNextState != ATBAT_MENUS)
        Game_Frame();
    Game_RequestState(ATBAT_WAIT_REMOTE);
    Game_Frame();
    g_pGame->aTeams[0].iSkill = SKILL_MVP;
}
