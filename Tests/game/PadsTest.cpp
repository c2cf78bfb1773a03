/*
 * Checks that action and direction queries answer from the pads handed to Game_SetStepInputs, each
 * side's actions being read on the pad that g_pGame gives that side.
 */
#include "game/Pads.h"
#include "game/StepInputs.h"
#include "league/GameRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr int FIELDING_PAD = 0;
constexpr int BATTING_PAD = 1;
// Neither side holds this pad, so a press here counts only for an action that belongs to no side.
constexpr int NOBODYS_PAD = 3;

/// The home side fields on pad 0 and the visitors bat on pad 1; the pads that the machine last polled are empty.
class Pads : public testing::Test {
protected:
    void SetUp() override
    {
        pSaved = std::exchange(g_pGame, game.get());
        game->aTeams[SIDE_HOME].iPad = FIELDING_PAD;
        game->aTeams[SIDE_VISITORS].iPad = BATTING_PAD;
        // Bindings and polled pads are globals that TearDown leaves alone, so each test refills
        // them here.
        std::ranges::fill(g_aActionMaps, Bindings_DefaultActions());
        std::ranges::fill(g_aPads, VirtualPad{});
        handed[FIELDING_PAD].iSide = SIDE_HOME;
        handed[BATTING_PAD].iSide = SIDE_VISITORS;
    }

    void TearDown() override
    {
        Game_SetStepInputs({});
        // The fixture frees its game after this, so g_pGame must stop pointing at it first.
        g_pGame = pSaved;
    }

    std::unique_ptr<GameRecord> game = std::make_unique<GameRecord>();
    GameRecord* pSaved = nullptr;
    VirtualPad handed[PAD_COUNT];
};

TEST_F(Pads, PlayReadsEachActionOnTheHandedPadOfTheSideItBelongsTo)
{
    const struct {
        int iPad;
        std::uint32_t iTriggered;
        GameAction iAction;
        bool bPressed;
    } cases[] = {
        {BATTING_PAD, PAD_BUTTON_1, ACTION_SWING, true},          {BATTING_PAD, PAD_BUTTON_1, ACTION_PITCH, false},
        {FIELDING_PAD, PAD_BUTTON_1, ACTION_PITCH, true},         {FIELDING_PAD, PAD_BUTTON_1, ACTION_SWING, false},
        {NOBODYS_PAD, PAD_PANEL_1, ACTION_SHOW_LINE_SCORE, true}, {NOBODYS_PAD, PAD_BUTTON_1, ACTION_SWING, false},
    };
    for (const auto& [iPad, iTriggered, iAction, bPressed] : cases) {
        handed[iPad].iTriggered = iTriggered;
        Game_SetStepInputs({.pads = handed});
        EXPECT_EQ(Input_IsActionPressed(iAction), bPressed) << "pad " << iPad << ", action " << iAction;
        // A press left down would leak into later cases: button 1 still down on pad 1 would make
        // the fourth case, a swing expected false, come out true.
        handed[iPad].iTriggered = 0;
    }
}

TEST_F(Pads, PlayReadsTheHandedPadsAndNotTheLastPolled)
{
    handed[BATTING_PAD].iHeld = PAD_UP | PAD_LEFT | PAD_BUTTON_2;
    handed[FIELDING_PAD].iTriggered = PAD_BUTTON_3;
    // The polled pad disagrees on purpose: reading it would give down, not up-left.
    g_aPads[BATTING_PAD].iHeld = PAD_DOWN;
    Game_SetStepInputs({.pads = handed});

    EXPECT_EQ(Input_GetPadDirection(BATTING_PAD), PAD_DIR_UP_LEFT);
    EXPECT_EQ(Input_GetPadDirection(NO_PAD), PAD_DIR_NONE);
    EXPECT_TRUE(Input_IsActionHeld(ACTION_BUNT));
    EXPECT_TRUE(Input_PadHasAction(FIELDING_PAD, ACTION_PICKOFF));
    EXPECT_FALSE(Input_PadHasAction(BATTING_PAD, ACTION_PICKOFF));
}

} // namespace
