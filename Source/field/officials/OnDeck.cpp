// The on-deck batter.
#include "field/officials/Coach.h"
#include "field/park/Stadium.h"
#include "field/runners/RunnerShared.h"

namespace {

struct OnDeckCircles {
    Vector3 avBySide[2];
};

/// Each team's circle lies behind the plate, on the side of its own dugout.
constexpr OnDeckCircles Back(float fFeet)
{
    // The two slots mirror each other with x and z swapped, home plate being the origin: Back(37)
    // gives (-37, 1.5) and (1.5, -37) on the ground.
    return {{{-fFeet, 0.0f, 1.5f}, {1.5f, 0.0f, -fFeet}}};
}

constexpr OnDeckCircles Crossed(float fFeet)
{
    // Swaps the two slots, so Crossed(35) puts side 0 at (1.5, -35) and side 1 at (-35, 1.5).
    return {{Back(fFeet).avBySide[1], Back(fFeet).avBySide[0]}};
}

constexpr OnDeckCircles At(float fHomeX, float fHomeZ, float fVisitorsX, float fVisitorsZ)
{
    return {{{fHomeX, 0.0f, fHomeZ}, {fVisitorsX, 0.0f, fVisitorsZ}}};
}

/// By stadium.
// clang-format off
constexpr OnDeckCircles ON_DECK_CIRCLES[STADIUM_COUNT] = {
    Back(37), At(13, -28, -28, 13), Back(43), Back(43), Back(40),
    Back(43), Back(37), Back(39), Back(43), Back(43),
    Back(37), Back(43), Back(43), Crossed(35), At(-39, 1.0f, 5.3f, -39),
    Crossed(43), Back(43), Back(43), Back(43), At(-30, 10, 10, -30),
    Back(43), Back(43), Back(43), Back(43), Back(43),
    Back(37), Back(37), Back(43), Back(37), Back(43),
    Back(33), Back(31), Back(33), Back(37), Back(39),
    Back(43), Back(37), Back(39), Back(39), Back(39),
    Back(33), Back(43), Back(33), Back(39), Back(39),
};
// clang-format on

} // namespace

// Both arguments index the table directly, so iStadium must be below STADIUM_COUNT and iSide must
// be 0 or 1.
Vector3 Actor_GetOnDeckCircle(int iStadium, int iSide)
{
    return ON_DECK_CIRCLES[iStadium].avBySide[iSide];
}

void Actor_PlaceOnDeckBatter()
{
    // Acts only on entry to the state; placing him on every step would keep restarting his warm-up
    // with a new random task.
    if (!Runner_IsEntering(ATBAT_PRE_AT_BAT)) {
        return;
    }
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        Actor_RemoveOnDeckInPractice();
        Actor_RemoveManagerInPractice();
        return;
    }
    const TeamBlock& team = *g_pGame->pBatting;
    // The remainder wraps the order: after the last lineup slot comes slot 0.
    PlayerRecord* pNext = team.aLineup[(team.iBatter + 1) % LINEUP_SIZE].pPlayer;
    const Vector3 vCircle = Actor_GetOnDeckCircle(g_stadium.iStadium, g_pGame->iSideAtBat);
    Actor_Place(ON_DECK_BATTER, pNext, vCircle, MATH_Heading(MOUND_CENTER - vCircle), Actor_ChooseOnDeckIdle());
}

int Actor_ChooseOnDeckIdle()
{
    return Runner_PickTask(TASK_ON_DECK_FIRST, TASK_ON_DECK_LAST);
}

void Actor_RemoveOnDeckInPractice()
{
    // The mode is tested here as well, so a call during a normal game changes nothing.
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        Actor_Get(ON_DECK_BATTER).bActive = false;
    }
}

void Actor_RemoveManagerInPractice()
{
    if (g_pGame->iMode != GAME_MODE_NORMAL) {
        Actor_Get(MANAGER).bActive = false;
    }
}
