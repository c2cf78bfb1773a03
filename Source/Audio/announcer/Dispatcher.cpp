// Once a frame the announcer plays his queue and watches for the moments that nobody reports: a new plate appearance,
// the delivery, the ball leaving the bat, a grounder rolling, runners who moved during the pitch, a long wait. Here
// too are the small calls between pitches: the count, the filler before a pitch, the wind and a tiring pitcher.
#include "Audio/AudioPC/Streams.h"
#include "Audio/announcer/Announcer.h"
#include "Audio/announcer/AnnouncerState.h"
#include "Audio/announcer/AnnouncerUpdate.h"
#include "Audio/announcer/Calls.h"
#include "Audio/announcer/Phrases.h"
#include "Audio/announcer/SpeechQueue.h"
#include "field/ball/Ball.h"
#include "field/park/Stadium.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"

namespace {

constexpr float IDLE_SECONDS = 600.0f;
constexpr float IDLE_REMARK_CHANCE = 0.3f;
constexpr float COUNT_CALL_CHANCE = 0.6f;
constexpr float WINDY_FEET_PER_SECOND = 14.0f, CALM_FEET_PER_SECOND = 9.0f;
constexpr float FATIGUE_LEVELS[] = {0.03f, 0.06f, 0.09f};

// By a random row, then by 3 x balls + strikes - 1.
constexpr int COUNT_CALLS[3][11] = {
    {PHRASE_COUNT_0_1_A, PHRASE_COUNT_0_2_A, PHRASE_COUNT_1_0_A, PHRASE_COUNT_1_1_A, PHRASE_COUNT_1_2_A,
     PHRASE_COUNT_2_0_A, PHRASE_COUNT_2_1_A, PHRASE_COUNT_2_2_A, PHRASE_COUNT_3_0_A, PHRASE_COUNT_3_1_A,
     PHRASE_COUNT_3_2_A},
    {PHRASE_COUNT_0_1_B, PHRASE_COUNT_0_2_B, PHRASE_COUNT_1_0_B, PHRASE_COUNT_1_1_B, PHRASE_COUNT_1_2_B,
     PHRASE_COUNT_2_0_B, PHRASE_COUNT_2_1_B, PHRASE_COUNT_2_2_B, PHRASE_COUNT_3_0_B, PHRASE_COUNT_3_1_B,
     PHRASE_COUNT_3_2_B},
    {PHRASE_COUNT_0_1_C, PHRASE_COUNT_0_2_C, PHRASE_COUNT_1_0_C, PHRASE_COUNT_1_1_C, PHRASE_COUNT_1_2_C,
     PHRASE_COUNT_2_0_C, PHRASE_COUNT_2_1_C, PHRASE_COUNT_2_2_C, PHRASE_COUNT_3_0_C, PHRASE_COUNT_3_1_C,
     PHRASE_COUNT_3_2_C},
};

struct DispatcherState {
    float fIdleDeadline = 99999.9f;
    float fLastWindSpeed = 0.0f;
    bool bWindCalm = true; ///< Since the wind was last said to pick up, it has died down.
    const PlayerRecord* apFatiguePitcher[2] = {};
    float afLastFatigue[2] = {};
};

DispatcherState dispatcher;

AnnouncerFlags& flags = g_announcer.saved.flags;

bool StateEntered(int iState)
{
    return g_pGame->state.iState == iState && g_pGame->state.bEntered;
}

bool IsPlayMode()
{
    return g_pGame->iMode == GAME_MODE_NORMAL || g_pGame->iMode == GAME_MODE_BATTING_PRACTICE ||
           g_pGame->iMode == GAME_MODE_PITCHING_PRACTICE;
}

bool IsFullCount()
{
    return g_pGame->iBalls == 3 && g_pGame->iStrikes == 2;
}

void SayPreAtBatLookups()
{
    const PlayerRecord* pBatter = g_pGame->pBatting->Batter();
    Announcer_SaySignatureCall(Announcer_SituationCall());
    Announcer_SaySignatureCall(Announcer_TyingRunCall());
    Announcer_SaySignatureCall(Announcer_StarHitterCall(pBatter));
    Announcer_SaySignatureCall(Announcer_BatterMilestoneCall(pBatter));
}

/// A batter is introduced once: not again after a pickoff, nor after a network wait unless he was replaced. The
/// batter-up call itself knows whom it introduced last; the pickoff throws are no guide, since the plate appearance
/// that counts them opens only with its first pitch and still holds the last man's throws when the next one comes up.
bool IsNewPlateAppearance()
{
    const int iPrevious = g_pGame->state.iPreviousState;
    if (iPrevious == ATBAT_WAIT_REMOTE || iPrevious == ATBAT_WAIT_LOCAL) {
        const TeamBlock& batting = *g_pGame->pBatting;
        const int iSlot = batting.iBatter;
        return iSlot >= 0 && iSlot < LINEUP_SIZE &&
               g_lineupSnapshot.aTeams[g_pGame->iSideAtBat].aLineup[iSlot].pPlayer != batting.Batter();
    }
    return true;
}

void WatchTheAtBatStates()
{
    if (StateEntered(ATBAT_PRE_AT_BAT)) {
        SayPreAtBatLookups();
        if (IsNewPlateAppearance())
            Announcer_BatterUp();
    } else if (StateEntered(ATBAT_PRE_PITCH)) {
        Announcer_PrePitchRemark();
    } else {
        const int iBatting = g_pGame->iSideAtBat;
        if (!flags.abSeasonTeamCalled[iBatting] && g_pGame->bSeasonGame && StateEntered(ATBAT_TAKE_BASE) &&
            g_pGame->iBalls + g_pGame->iStrikes == 1) {
            flags.abSeasonTeamCalled[iBatting] = 1;
            Announcer_TeamRecordCall();
        }
    }
}

void StopLineupSentence()
{
    for (int i = 0; i < g_announcer.nLineupSentence; ++i) {
        const SoundRef& part = g_announcer.aLineupSentence[i];
        Sound_Stop(part.iBank, part.iSound);
        Sound_ClearChain(part.iBank, part.iSound);
    }
    g_announcer.nLineupSentence = 0;
}

void WatchTheBall()
{
    if (g_ball.bPhaseChanged && g_ball.iPhase == BALL_IN_AIR) {
        Announcer_TrackBattedBall();
        StopLineupSentence();
    }
    if (g_ball.iPhase == BALL_ON_GROUND && flags.bGroundBall)
        Announcer_GrounderThrough();
    if (flags.bRunnerAdvancePending)
        Announcer_RunnerAdvanceOnPitch();
}

/// Ten minutes in one state bring a remark, at most once a game.
void WatchTheClock()
{
    if (flags.bIdleRemarkMade)
        return;
    if (g_pGame->state.bEntered)
        dispatcher.fIdleDeadline = Announcer_Now() + IDLE_SECONDS;
    const int iState = g_pGame->state.iState;
    if (Announcer_Now() <= dispatcher.fIdleDeadline ||
        (iState != ATBAT_PRE_AT_BAT && iState != ATBAT_MENUS && iState != ATBAT_PRE_PITCH))
        return;
    flags.bIdleRemarkMade = 1;
    const float fDraw = Announcer_Draw();
    if (Announcer_MaySpeak() && g_pGame->iMode <= GAME_MODE_HOME_RUN_DERBY && fDraw < IDLE_REMARK_CHANCE)
        Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, PHRASE_LONG_DELAY, 1.0f, 0.0f);
}

int FatigueLevel(float fBefore, float fNow)
{
    if (fBefore == fNow) {
        for (int iLevel = 3; iLevel >= 1; --iLevel) {
            if (fNow >= FATIGUE_LEVELS[iLevel - 1])
                return iLevel;
        }
        return 0;
    }
    for (int iLevel = 1; iLevel <= 3; ++iLevel) {
        if (fBefore < FATIGUE_LEVELS[iLevel - 1] && fNow >= FATIGUE_LEVELS[iLevel - 1] &&
            (iLevel == 1 || iLevel == 3 || fBefore >= FATIGUE_LEVELS[iLevel - 2]))
            return iLevel;
    }
    return 0;
}

} // namespace

void Announcer_Update()
{
    if (!Announcer_MaySpeak())
        return;
    Announcer_UpdateSpeechQueue();
    Announcer_TakePitchSnapshot();
    if (g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY) {
        // The ball lies still between swings, so the swings left are told as the next one is set up.
        if (g_ball.bPhaseChanged && g_ball.iPhase == BALL_IN_AIR)
            Announcer_TrackBattedBall();
        else if (StateEntered(ATBAT_MENUS))
            Announcer_DerbyStatusCall();
        return;
    }
    if (!IsPlayMode())
        return;
    WatchTheAtBatStates();
    WatchTheBall();
    WatchTheClock();
}

void Announcer_CountCall()
{
    const int nBalls = g_pGame->iBalls, nStrikes = g_pGame->iStrikes;
    if (!Announcer_MaySpeak() || flags.bPickoffThrown || !StateEntered(ATBAT_MENUS) || nStrikes == 3 ||
        nBalls + nStrikes == 0 || nBalls > 3 || nStrikes > 2)
        return;
    if (Announcer_Draw() >= COUNT_CALL_CHANCE || flags.bCountCallBlocked)
        return;
    const int iRow = static_cast<int>(Announcer_Draw() * 2.99999f);
    const float fDraw = Announcer_Draw();
    int iPhrase = COUNT_CALLS[iRow][3 * nBalls + nStrikes - 1];
    if (IsFullCount() && fDraw < 0.6f)
        iPhrase = fDraw < 0.2f ? PHRASE_FULL_COUNT_3 : fDraw < 0.4f ? PHRASE_FULL_COUNT_1 : PHRASE_FULL_COUNT_2;
    Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, iPhrase, 1.0f, 0.0f);
}

void Announcer_BeforePitch()
{
    const int iMode = g_pGame->iMode;
    if (!Announcer_MaySpeak() || (iMode != GAME_MODE_NORMAL && iMode != GAME_MODE_HOME_RUN_DERBY))
        return;
    const float fDraw = Announcer_Draw();
    if (IsFullCount() && !flags.bFullCountCalled) {
        const int iPhrase = fDraw < 0.2f ? PHRASE_FULL_COUNT_PITCH_1 : PHRASE_FULL_COUNT_PITCH_2;
        Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, iPhrase, 1.0f, 0.0f);
        flags.bFullCountCalled = 1;
        return;
    }
    if (flags.iFillerCountdown > 0) {
        --flags.iFillerCountdown;
        return;
    }
    Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, PHRASE_HERES_THE_PITCH, 1.0f, 0.0f);
    flags.iFillerCountdown = static_cast<int>(Announcer_Draw() * 7.0f + 3.0f);
}

void Announcer_WindCheck()
{
    const int iMode = g_pGame->iMode;
    if (iMode != GAME_MODE_NORMAL && iMode != GAME_MODE_HOME_RUN_DERBY)
        return;
    const float fSpeed = g_stadium.wind.fSpeed;
    // A wind that hovers about the mark would otherwise be said to pick up every few minutes.
    if (fSpeed < CALM_FEET_PER_SECOND)
        dispatcher.bWindCalm = true;
    if (fSpeed >= WINDY_FEET_PER_SECOND && dispatcher.fLastWindSpeed < WINDY_FEET_PER_SECOND && !flags.bWindCalled &&
        dispatcher.bWindCalm) {
        flags.bWindCalled = 1;
        dispatcher.bWindCalm = false;
        Announcer_Say(SOUND_BANK_ANNOUNCER_GENERIC, PHRASE_WIND_RISING, 1.0f, 1.0f);
    }
    dispatcher.fLastWindSpeed = fSpeed;
}

void Announcer_PitcherTiring()
{
    if (!Announcer_MaySpeakGeneric())
        return;
    const PlayerRecord* pPitcher = g_pGame->pFielding->pPitcher;
    if (!pPitcher || pPitcher->nPitchesThrown == flags.iPitcherPitchCount)
        return;
    const int iTeam = 1 - g_pGame->iSideAtBat;
    const float fFatigue = pPitcher->fFatigue;
    if (dispatcher.apFatiguePitcher[iTeam] != pPitcher) {
        dispatcher.apFatiguePitcher[iTeam] = pPitcher;
        dispatcher.afLastFatigue[iTeam] = fFatigue;
    }
    const int iLevel = FatigueLevel(dispatcher.afLastFatigue[iTeam], fFatigue);
    dispatcher.afLastFatigue[iTeam] = fFatigue;
    constexpr int LEVEL_PHRASES[] = {0, PHRASE_PITCHER_TIRING, PHRASE_PITCHER_LABORING, PHRASE_PITCHER_SPENT};
    if (iLevel > 0)
        Announcer_QueueSpeech(SOUND_BANK_ANNOUNCER_GENERIC, LEVEL_PHRASES[iLevel], 5.0f, 0.0f);
}

void Announcer_EndOfHalfInning()
{
    Announcer_Draw();
}
