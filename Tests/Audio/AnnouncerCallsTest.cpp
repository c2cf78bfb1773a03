#include "Audio/Listening.h"
#include "Audio/announcer/AnnouncerState.h"
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/Calls.h"
#include "Audio/announcer/PhraseTexts.h"
#include "Audio/announcer/Phrases.h"
#include "Audio/announcer/SpeechQueue.h"
#include "field/actors/Actor.h"
#include "field/ball/Ball.h"
#include "field/runners/Runner.h"
#include "game/EventLog.h"
#include "game/GameFlow.h"
#include "game/GameSetup.h"
#include "game/ScoreBook.h"
#include "game/Substitutions.h"
#include "league/GameRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::vector<SoundRef> g_heard;

const SpeechObserver OBSERVER = {
    .queued = [](SoundRef phrase) { g_heard.push_back(phrase); },
    .spoken = nullptr,
};

class AnnouncerCalls : public Listening {
protected:
    void SetUp() override
    {
        Listening::SetUp();
        Announcer_SetSpeechObserver(&OBSERVER);
    }

    void TearDown() override
    {
        Announcer_SetSpeechObserver(nullptr);
        Listening::TearDown();
    }

    static void StartGame(int iInnings = 3)
    {
        ComputerGame game = Game_PickComputerGame(1, 0);
        game.settings.iInnings = iInnings;
        ASSERT_TRUE(Game_StartComputerGame(game));
        g_pGame->settings.bSimulated = 0;
        Announcer_ClearQueue();
        g_heard.clear();
    }

    /// The generic phrases heard since the last call, in order.
    static std::vector<int> Heard()
    {
        std::vector<int> phrases;
        for (const SoundRef& part : g_heard) {
            if (part.iBank == SOUND_BANK_ANNOUNCER_GENERIC)
                phrases.push_back(part.iSound);
        }
        g_heard.clear();
        Announcer_ClearQueue();
        return phrases;
    }

    static bool HeardAny(const std::vector<int>& heard, std::initializer_list<int> phrases)
    {
        return std::ranges::any_of(heard, [&](int i) { return std::ranges::find(phrases, i) != phrases.end(); });
    }
};

} // namespace

TEST_F(AnnouncerCalls, EveryLineOfAWholeGameIsRecorded)
{
    StartGame(9);
    std::vector<SoundRef> all;
    for (int nSeconds = 0; !g_flow.bGameOver; ++nSeconds) {
        Listen(1.0f, Game_Frame);
        all.insert(all.end(), g_heard.begin(), g_heard.end());
        g_heard.clear();
        ASSERT_LT(nSeconds, 20000);
    }
    int nGeneric = 0;
    for (const SoundRef& part : all) {
        if (part.iBank != SOUND_BANK_ANNOUNCER_GENERIC && part.iBank != SOUND_BANK_ANNOUNCER_DERBY)
            continue;
        ++nGeneric;
        EXPECT_NE(Phrase_GetText(part.iBank, part.iSound), nullptr)
            << "bank " << part.iBank << " sound " << part.iSound;
        if (std::getenv("VN_TRANSCRIPT"))
            std::printf("%d %s\n", part.iSound, Phrase_GetText(part.iBank, part.iSound));
    }
    EXPECT_GT(nGeneric, 100);
}

TEST_F(AnnouncerCalls, APerfectGameNeedsNoHitBatterNorWalkNorError)
{
    const struct {
        float fHits, fWalks, fHitBatters;
        int nErrors, iExpected;
    } cases[] = {
        {0, 0, 0, 0, PHRASE_PERFECT_GAME},
        {0, 0, 1, 0, PHRASE_NO_HITTER},
        {0, 1, 0, 0, PHRASE_NO_HITTER},
        {0, 0, 0, 1, PHRASE_NO_HITTER},
    };
    for (const auto& c : cases) {
        StartGame(9);
        g_pGame->iInning = 9;
        Game_SetSideAtBat(g_pGame, SIDE_VISITORS);
        g_pGame->aiRuns[SIDE_HOME] = 1;
        g_pGame->aiRuns[SIDE_VISITORS] = 0;
        TeamBlock& home = g_pGame->aTeams[SIDE_HOME];
        home.nErrors = c.nErrors;
        Stats_AddPitching(g_pGame->pStats,
                          {.fOuts = 27, .fHits = c.fHits, .fWalks = c.fWalks, .fHitBatters = c.fHitBatters},
                          home.pPitcher->id, HAND_BOTH);
        Announcer_GameOver();
        const std::vector<int> heard = Heard();
        EXPECT_TRUE(std::ranges::find(heard, c.iExpected) != heard.end()) << "hit batters " << c.fHitBatters;
        EXPECT_EQ(std::ranges::count(heard, PHRASE_PERFECT_GAME), c.iExpected == PHRASE_PERFECT_GAME);
    }
}

TEST_F(AnnouncerCalls, FinalScoresUpToNineRunsHaveTheirOwnLine)
{
    const struct {
        int W, L, iPhrase;
    } cases[] = {{3, 0, 78}, {4, 1, 87}, {9, 0, 84}, {9, 6, 117}};
    for (const auto& [W, L, iPhrase] : cases) {
        EXPECT_EQ(Announcer_FinalScorePhrase(W, L), iPhrase) << W << " to " << L;
        EXPECT_NE(Phrase_GetText(SOUND_BANK_ANNOUNCER_GENERIC, iPhrase), nullptr);
    }
    StartGame(9);
    g_pGame->aiRuns[SIDE_HOME] = 10;
    g_pGame->aiRuns[SIDE_VISITORS] = 6;
    Announcer_GameOver();
    for (int iPhrase : Heard())
        EXPECT_FALSE(iPhrase >= 75 && iPhrase <= 117) << "a ten-run final has no score line: " << iPhrase;
}

TEST_F(AnnouncerCalls, AnEliminationOnTheLastDayIsCalledAsLate)
{
    StartGame(9);
    g_pGame->bSeasonGame = true;
    g_pGame->aiRuns[SIDE_HOME] = 5;
    g_pGame->aiRuns[SIDE_VISITORS] = 1;
    Announcer_Flags().abCanLoseWildCard[SIDE_VISITORS] = 1;
    Announcer_Flags().aiGamesLeft[SIDE_VISITORS] = 0;
    Announcer_GameOver();
    const std::vector<int> heard = Heard();
    EXPECT_TRUE(std::ranges::find(heard, PHRASE_ELIMINATED) != heard.end());
}

TEST_F(AnnouncerCalls, ARunIsCalledOnceAndOnlyWithinThePlaysFourRuns)
{
    StartGame();
    const struct {
        int nRunsBefore, nRunsNow;
        bool bHomeRun, bSpoken;
    } cases[] = {
        {0, 1, false, true},  // The first run of the game.
        {3, 2, false, false}, // The scorer's count has gone back: no run of this play.
        {0, 5, false, false}, // A fifth run in one play has no place.
        {0, 1, true, false},  // The home-run call covers it.
    };
    for (const auto& c : cases) {
        Game_SetSideAtBat(g_pGame, SIDE_VISITORS);
        g_pGame->aiRuns[SIDE_HOME] = 0;
        g_pGame->aiRuns[SIDE_VISITORS] = c.nRunsNow;
        g_announcer.aiPlayRuns[SIDE_VISITORS] = c.nRunsBefore;
        std::ranges::fill(Announcer_Flags().iPlayCall, 0);
        Announcer_Flags().bHomeRunCalled = c.bHomeRun;
        Announcer_RunScored();
        Announcer_RunScored();
        int nParts = 0;
        for (const SoundRef& part : g_heard)
            nParts += part.iBank == SOUND_BANK_ANNOUNCER_GENERIC;
        Heard();
        EXPECT_EQ(nParts, c.bSpoken ? 1 : 0) << c.nRunsBefore << " to " << c.nRunsNow;
    }
}

TEST_F(AnnouncerCalls, ADroppedFoulFlyIsPinnedOnTheFielderChargedOrNobody)
{
    StartGame();
    g_scoring.play.error = {.iEvent = EVENT_FIELDING_ERROR, .iValue = ERROR_ON_FOUL_FLY, .iPosition = 0};
    const auto isFoulErrorLine = [](int i) { return (i >= 1736 && i <= 1747) || (i >= 1843 && i <= 1853); };
    std::vector<int> withFielder, withoutFielder;
    for (int i = 0; i < 60; ++i) {
        Announcer_SafeHit(true, POSITION_SHORTSTOP);
        for (int iPhrase : Heard())
            if (isFoulErrorLine(iPhrase))
                withFielder.push_back(iPhrase);
        Announcer_SafeHit(true, -1);
        for (int iPhrase : Heard())
            if (isFoulErrorLine(iPhrase))
                withoutFielder.push_back(iPhrase);
    }
    EXPECT_TRUE(withoutFielder.empty());
    ASSERT_FALSE(withFielder.empty());
    for (int iPhrase : withFielder)
        EXPECT_TRUE(iPhrase == PHRASE_FOUL_ERROR_BY_SHORTSTOP_A || iPhrase == PHRASE_FOUL_ERROR_BY_SHORTSTOP_B)
            << iPhrase;
}
