/*
 * Answers the questions that play calls ask before they speak: whose name was recorded, who stands
 * where, how the runners and runs stand, and whether the wind counts. Nothing is cached here, so
 * an answer holds only for the moment of asking. Call_SayNameThen alone queues speech, and it does
 * not check whether the announcer may speak, so its callers do.
 */
#include "Audio/announcer/CallKit.h"

#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/park/Stadium.h"
#include "field/runners/Runner.h"
#include "game/ScoreBook.h"
#include "league/GameRecord.h"

namespace {

constexpr float WINDY_MPH = 10.0f;

} // namespace

bool Call_HasLastName(const PlayerRecord* pPlayer)
{
    return pPlayer && pPlayer->iLastNameSlot != NO_NAME_SLOT;
}

bool Call_HasFullName(const PlayerRecord* pPlayer)
{
    return pPlayer && pPlayer->iFullNameSlot != NO_NAME_SLOT;
}

void Call_SayNameThen(const PlayerRecord* pPlayer, int iPhrase, float fValid, float fDelay)
{
    if (Call_HasLastName(pPlayer)) {
        Announcer_SaySentence({Call_LastName(pPlayer), Announcer_Phrase(iPhrase)}, fValid, fDelay);
    } else {
        Call_Say(iPhrase, fValid, fDelay);
    }
}

float Call_Direction(float fX, float fZ)
{
    // With X as the first argument of atan2 the angle runs from the Z axis towards X: (1, 1) gives
    // 45, straight up the middle, and (-1, 1) gives -45, which wraps to 315.
    return MATH_WrapAngle360(std::atan2(fX, fZ) * DEGREES_PER_RADIAN);
}

const PlayerRecord* Call_RunnerPlayer(int iRunner)
{
    if (iRunner < 0 || iRunner >= RUNNER_COUNT) {
        return nullptr;
    }
    return Actor_Get(Runner_Get(iRunner).iActor).pPlayer;
}

const PlayerRecord* Call_FielderPlayer(int iActor)
{
    return Actor_IsFielder(iActor) ? Actor_Get(iActor).pPlayer : nullptr;
}

int Call_PositionPhrase(int iActor)
{
    // Indexed by actor number, so the order must stay that of the fielders' actors 0 to 8.
    constexpr int POSITIONS[FIELDER_COUNT] = {PHRASE_PITCHER,        PHRASE_CATCHER,        PHRASE_FIRST_BASEMAN,
                                              PHRASE_SECOND_BASEMAN, PHRASE_THIRD_BASEMAN,  PHRASE_SHORTSTOP,
                                              PHRASE_LEFT_FIELDER,   PHRASE_CENTER_FIELDER, PHRASE_RIGHT_FIELDER};
    return Actor_IsFielder(iActor) ? POSITIONS[iActor] : PHRASE_SOMEONE;
}

int Call_CountRunnersOnBase()
{
    return Runner_Get(RUNNER_FROM_FIRST).bActive + Runner_Get(RUNNER_FROM_SECOND).bActive +
           Runner_Get(RUNNER_FROM_THIRD).bActive;
}

int Call_CountActiveRunnerRecords()
{
    return Runner_Get(BATTER_RUNNER).bActive + Call_CountRunnersOnBase();
}

int Call_RuledHitBases()
{
    const int iRuling = g_scoring.play.iRuling;
    // The ruling's own value serves as the number of bases, so the values of the hit rulings must
    // stay equal to their bases.
    return Ruling_IsHit(iRuling) ? iRuling : 0;
}

int Call_BasesOccupiedAtStart()
{
    const AnnouncerFlags& flags = Announcer_Flags();
    return flags.bRunnerOn1st + flags.bRunnerOn2nd + flags.bRunnerOn3rd;
}

int Call_BattingRuns()
{
    return g_pGame->aiRuns[g_pGame->iSideAtBat];
}

int Call_FieldingRuns()
{
    return g_pGame->aiRuns[1 - g_pGame->iSideAtBat];
}

bool Call_IsWindy()
{
    return g_stadium.wind.fSpeed * MPH_PER_FOOT_PER_SECOND >= WINDY_MPH && g_pGame->settings.bWind &&
           !g_stadium.bRoofClosed;
}
