#include "presentation/camera/Director.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "game/Batter.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/GameTime.h"
#include "game/Pitcher.h"
#include "game/Sides.h"
#include "league/GameRecord.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/DirectorState.h"
#include "presentation/camera/Shots.h"
#include "presentation/field/ActorDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <tuple>
#include <vector>

namespace {

/// Of some steps, how many showed a point within the picture's width.
struct Sightings {
    int nSteps = 0, nSeen = 0;

    void Add(const Vector3& vPoint)
    {
        const float fOffAxis = MATH_WrapAngle180(MATH_Heading(vPoint - Camera_GetPosition()) - Camera_GetHeading());
        ++nSteps;
        nSeen += std::abs(fOffAxis) < Camera_GetFov() / 2.0f;
    }

    double Share() const { return static_cast<double>(nSeen) / nSteps; }
};

} // namespace

TEST(Director, TheCameraIsOnWhatMatters)
{
    Sightings pitch, battedBall;
    int nWalkUpSteps = 0;
    for (int iGame = 0; iGame < 4; ++iGame) {
        ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(2, iGame)));
        while (!g_flow.bGameOver) {
            Game_Frame();
            const Vector3& vCamera = Camera_GetPosition();
            ASSERT_TRUE(std::isfinite(vCamera.x + vCamera.y + vCamera.z + Camera_GetHeading() + Camera_GetPitch()));
            ASSERT_GT(vCamera.y, 0.0f);
            const int iState = g_pGame->state.iState;
            if (iState == ATBAT_POST_PITCH && g_ball.iPhase == BALL_PITCH) {
                pitch.Add(Actor_Get(PITCHER).vPosition);
            } else if (iState == ATBAT_POST_PITCH && g_ball.iPhase == BALL_IN_AIR && g_ball.bLandingInsidePark) {
                battedBall.Add(g_ball.vPosition);
            } else if (iState == ATBAT_PRE_AT_BAT && g_batter.bWalkUpShown && !g_batter.bWalkUpDone) {
                // The batter walks into a fixed picture of the plate.
                ++nWalkUpSteps;
                ASSERT_TRUE(Camera_GetHeading() == 175.0f || Camera_GetHeading() == 275.0f) << Camera_GetHeading();
                ASSERT_EQ(std::tuple(vCamera.x, vCamera.y, vCamera.z, Camera_GetPitch()), std::tuple(10, 4, 10, 90));
            }
        }
    }
    EXPECT_GT(pitch.Share(), 0.98);
    EXPECT_GT(battedBall.Share(), 0.9);
    EXPECT_GT(nWalkUpSteps, 0);
}

TEST(Director, NoShotPutsTheCameraInsideABody)
{
    // Within this of a man's middle, below the top of his head, the camera films the inside of his head or nothing but
    // his back. The catcher and the plate umpire are left out of a picture taken that near them.
    constexpr float INSIDE_FT = 2.0f, HEAD_TOP_FT = 6.5f;
    int nSteps = 0;
    for (int iGame = 0; iGame < 24; ++iGame) {
        // A person's side, helped in everything, sees the scenes that the computer's sides skip.
        ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(2, iGame)));
        if (iGame % 3 == 2) {
            TeamBlock& team = g_pGame->aTeams[iGame % 2];
            team.iManagedBy = MANAGED_BY_HUMAN;
            team.bAssistBatting = team.bAssistPitching = team.bAssistBaseRunning = 1;
            team.bAssistFielding = team.bAssistThrowing = team.bAssistSubstitution = 1;
        }
        ASSERT_TRUE(Game_InitMatch(false));
        while (!g_flow.bGameOver) {
            Game_Frame();
            ++nSteps;
            const Vector3& vCamera = Camera_GetPosition();
            for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor) {
                const ActorRecord& actor = Actor_Get(iActor);
                if (!actor.bActive || iActor == CATCHER || iActor == UMPIRE_HP ||
                    vCamera.y > actor.vBodyPosition.y + HEAD_TOP_FT)
                    continue;
                ASSERT_GE(MATH_GroundDistance(vCamera, actor.vBodyPosition), INSIDE_FT)
                    << "game " << iGame << ", actor " << iActor << ", state " << g_pGame->state.iState << "."
                    << g_pGame->state.iSubstate << ", ball phase " << g_ball.iPhase << ", camera at " << vCamera.x
                    << ", " << vCamera.y << ", " << vCamera.z;
            }
        }
    }
    RecordProperty("steps", nSteps);
}

TEST(Director, TheBlimpViewMakesTheFieldersWatchFromOverheadUntilItChangesBack)
{
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(2, 0)));
    const auto styleAfter = [](int iBattingView) {
        g_pGame->pBatting->iBattingCamera = iBattingView;
        Camera_PickPlayStyle();
        return g_pGame->pFielding->iFieldingCamera;
    };
    constexpr int OVERHEAD = 5;
    g_pGame->pFielding->iFieldingCamera = 3;
    EXPECT_EQ(styleAfter(BATTING_VIEW_BLIMP), OVERHEAD);
    EXPECT_EQ(styleAfter(BATTING_VIEW_BLIMP), OVERHEAD);
    EXPECT_EQ(styleAfter(BATTING_VIEW_MEDIUM), 3);
    EXPECT_EQ(styleAfter(BATTING_VIEW_MEDIUM), 3);
}

namespace {

/// Steps of a quarter second that the list runs before it has ended.
int StepsToRun(const std::vector<int>& list)
{
    g_time.fStep = 0.25f;
    int nSteps = 0;
    for (bool bEnded = Camera_RunShotList(list, true); !bEnded && nSteps < 100; ++nSteps)
        bEnded = Camera_RunShotList(list, false);
    return nSteps;
}

} // namespace

TEST(ShotList, HoldsLastASecondAndSkipsJumpExactlyTheirWords)
{
    const struct {
        std::vector<int> list;
        int nSteps;
    } cases[] = {
        {{SHOT_HOLD, SHOT_LIST_END}, 4},
        {{SHOT_HOLD, SHOT_HOLD, SHOT_LIST_END}, 8},
        {{SHOT_LIST_SKIP, 1, SHOT_HOLD, SHOT_LIST_END}, 0},
        {{SHOT_LIST_SKIP, 2, SHOT_HOLD, SHOT_HOLD, SHOT_HOLD, SHOT_LIST_END}, 4},
        {{SHOT_STAND_STILL, SHOT_HOLD, SHOT_LIST_END}, 5},
        {{SHOT_LIST_END, SHOT_HOLD}, 0},
    };
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(2, 0)));
    for (const auto& [list, nSteps] : cases)
        EXPECT_EQ(StepsToRun(list), nSteps) << "list of " << list.size() << " words starting " << list[0];
}

TEST(ShotList, AMaybeRunsOrSkipsAllOfItsWords)
{
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(2, 0)));
    std::set<int> outcomes;
    for (int i = 0; i < 40; ++i)
        outcomes.insert(StepsToRun({SHOT_LIST_MAYBE, 2, SHOT_HOLD, SHOT_HOLD, SHOT_HOLD, SHOT_LIST_END}));
    EXPECT_EQ(outcomes, (std::set<int>{4, 12}));
}

TEST(ShotList, DueUpShotsSkipThemselvesForADesignatedHitter)
{
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(2, 0)));
    TeamBlock& team = *g_pGame->pFielding;
    team.iBatter = 8;
    team.aLineup[8].iPosition = POSITION_SHORTSTOP;
    team.aLineup[0].iPosition = POSITION_CENTER_FIELD;
    team.aLineup[1].iPosition = POSITION_CATCHER;
    int aiActors[3];
    EXPECT_FALSE(Camera_FindDueUpFielders(aiActors));
    EXPECT_EQ(aiActors[0], SHORTSTOP);
    EXPECT_EQ(aiActors[1], CENTER_FIELDER);
    EXPECT_EQ(aiActors[2], CATCHER);
    EXPECT_EQ(StepsToRun({SHOT_SECOND_DUE_UP, SHOT_LIST_END}), 1);

    team.aLineup[1].iPosition = POSITION_DH;
    EXPECT_TRUE(Camera_FindDueUpFielders(aiActors));
    EXPECT_EQ(StepsToRun({SHOT_FIRST_DUE_UP, SHOT_HOLD, SHOT_LIST_END}), 5);
}

namespace {

/// A game between the computer's two sides, stopped at the first choice of a pitch.
void ReachTheFirstChoice(bool bPersonPitches)
{
    ASSERT_TRUE(Game_BuildComputerMatch(Game_PickComputerGame(2, 1)));
    TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
    if (bPersonPitches) {
        home.iManagedBy = MANAGED_BY_HUMAN;
        home.bAssistPitching = 0;
    }
    ASSERT_TRUE(Game_InitMatch(false));
    for (int iStep = 0; iStep < 100000 && g_pGame->state.iState != ATBAT_MENUS; ++iStep)
        Game_Frame();
    ASSERT_EQ(g_pGame->state.iState, ATBAT_MENUS);
}

bool IsAt(const Vector3& vPlace)
{
    return MATH_Distance(Camera_GetPosition(), vPlace) < 0.01f;
}

/// A right-handed batter's close-up, from in front of him.
constexpr Vector3 BATTERS_CLOSE_UP{4.3f, 5.2f, 9.75f};

/// At the first choice of a pitch, with the right-handed batter's fidget due and the first-base coach standing here.
ActorRecord& DueForTheBattersCloseUp(const Vector3& vCoach)
{
    ReachTheFirstChoice(false);
    g_director.bFidgetShot = false;
    g_director.fNextFidgetCheck = g_time.fNow - 1;
    g_pitcher.iFidgetMs = 100000;
    g_batter.iFidgetMs = 0;
    g_batter.bBatsLeft = false;
    ActorRecord& coach = Actor_Get(BASE_COACH_1B);
    coach.bActive = true;
    coach.vPosition = coach.vBodyPosition = vCoach;
    return coach;
}

} // namespace

TEST(Director, WhileAPersonChoosesHisPitchTheCameraStaysOnTheBatterAndTheZone)
{
    int nCutIns = 0;
    for (const bool bPersonPitches : {false, true}) {
        ReachTheFirstChoice(bPersonPitches);
        const Vector3 vHome = g_camera.home.vPosition;
        // A minute of choosing: somebody fidgets in it.
        int nAway = 0;
        for (int iStep = 0; iStep < 1500 && g_pGame->state.iState == ATBAT_MENUS; ++iStep) {
            Game_Frame();
            nAway += !IsAt(vHome);
        }
        if (bPersonPitches)
            EXPECT_EQ(nAway, 0) << "steps away from the view behind the plate";
        else
            nCutIns += nAway;
    }
    EXPECT_GT(nCutIns, 0) << "without a person the director cuts to somebody fidgeting";
}

TEST(Director, NoCloseUpIsTakenFromWhereSomebodyStands)
{
    const struct {
        Vector3 vIntruder; ///< Where the first-base coach stands.
        bool bTaken;
    } cases[] = {{{40, 0, 100}, true}, {{4.3f, 0, 9.75f}, false}, {{5.5f, 0, 11}, false}};
    for (const auto& [vIntruder, bTaken] : cases) {
        DueForTheBattersCloseUp(vIntruder);
        Camera_DirectFrame();
        EXPECT_EQ(IsAt(BATTERS_CLOSE_UP), bTaken) << vIntruder.x << ", " << vIntruder.z;
    }
}

TEST(Director, ACloseUpThatSomebodyWalksIntoEndsThere)
{
    ActorRecord& coach = DueForTheBattersCloseUp({40, 0, 100});
    Camera_DirectFrame();
    ASSERT_TRUE(IsAt(BATTERS_CLOSE_UP));
    for (const Vector3 vStep : {Vector3{10, 0, 14}, Vector3{5.5f, 0, 11}}) {
        coach.vPosition = coach.vBodyPosition = vStep;
        Camera_DirectFrame();
    }
    EXPECT_TRUE(IsAt(g_camera.home.vPosition)) << "he came within a step of the lens";
}

TEST(Director, SomebodyTheCameraStandsInIsLeftOutOfThePicture)
{
    const struct {
        Vector3 vCamera;
        bool bHidden;
    } cases[] = {
        {{1, 5, 1}, true},    // at his head
        {{1.5f, 3, 0}, true}, // against his chest
        {{5, 5, 0}, false},   // five feet off
        {{1, 9, 1}, false},   // above his head
    };
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(2, 0)));
    for (const auto& [vCamera, bHidden] : cases) {
        ActorRecord& batter = Actor_Get(BATTER);
        batter.bActive = true;
        batter.vPosition = batter.vBodyPosition = {0, 0, 0};
        Camera_SetPosition(vCamera);
        Actor_UpdateVisibility(BATTER);
        EXPECT_EQ(Actor_GetDisplay(BATTER).bHidden, bHidden) << vCamera.x << ", " << vCamera.y << ", " << vCamera.z;
    }
}

namespace {

/// Somebody near the line the camera glides along.
struct Passer {
    int iActor;
    Vector3 vAt, vVelocity;
    bool bMoves; ///< Or he stands, whatever speed he still carries.
};

/// The nearest the camera comes to any of them below the top of his head while it glides over four seconds from the
/// low view behind the plate out over the right side of the field, turned as when it set off; nobody else is on the
/// field.
float NearestPass(std::span<const Passer> passers)
{
    constexpr float STEP_SECONDS = 0.04f, HEAD_ROOM_FT = 7.0f;
    constexpr int GLIDE_STEPS = 100;
    for (int iActor = 0; iActor < ACTOR_COUNT; ++iActor)
        Actor_Get(iActor).bActive = false;
    for (const Passer& passer : passers) {
        ActorRecord& actor = Actor_Get(passer.iActor);
        actor.bActive = true;
        actor.vPosition = actor.vBodyPosition = passer.vAt;
        actor.vVelocity = passer.vVelocity;
    }
    g_time.fStep = STEP_SECONDS;
    Camera_StopLookAt();
    Camera_StopAllMotion();
    Camera_SetView({{-10.25f, 3, -10.25f}, 88, 45, 40});
    Camera_MoveTo(Vector3{119, 15.7f, 80.4f}, GLIDE_STEPS * STEP_SECONDS);
    float fNearest = 1000;
    for (int iStep = 0; iStep < GLIDE_STEPS; ++iStep) {
        g_time.fNow += STEP_SECONDS;
        Camera_Update();
        for (const Passer& passer : passers) {
            ActorRecord& actor = Actor_Get(passer.iActor);
            if (passer.bMoves)
                actor.vPosition = actor.vBodyPosition += passer.vVelocity * STEP_SECONDS;
            if (Camera_GetY() < actor.vBodyPosition.y + HEAD_ROOM_FT)
                fNearest = std::min(fNearest, MATH_GroundDistance(Camera_GetPosition(), actor.vBodyPosition));
        }
    }
    return fNearest;
}

} // namespace

TEST(Camera, AGlideKeepsClearOfEverybodyItPasses)
{
    // Nearer than this the picture is the inside of a head or the back of a shirt.
    constexpr float CLEAR_FT = 3.0f;
    const struct {
        const char* szWho;
        std::vector<Passer> passers;
    } cases[] = {
        {"the batter back in the box, still carrying the speed of his run to first",
         {{BATTER, {2.12f, 0, -2.12f}, {28.83f, 0, 0}, false}}},
        {"a runner crossing its line", {{BASERUNNER1, {5.25f, 0, 13.6f}, {0, 0, -27}, true}}},
        {"two men standing shoulder to shoulder across its line",
         {{BASE_COACH_1B, {4, 0, 1.5f}, {}, false}, {ON_DECK_BATTER, {6, 0, -2}, {}, false}}},
    };
    ASSERT_TRUE(Game_StartComputerGame(Game_PickComputerGame(2, 0)));
    for (const auto& [szWho, passers] : cases)
        EXPECT_GE(NearestPass(passers), CLEAR_FT) << szWho;
}
