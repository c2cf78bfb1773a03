#include "game/QuickSim.h"
#include "base/Random.h"
#include "base/Tuning.h"
#include "bench/Majors2000Table.h"
#include "field/park/Stadium.h"
#include "game/EventLog.h"
#include "game/GameSetup.h"
#include "game/ScoreBook.h"
#include "game/Sides.h"
#include "league/Roster.h"
#include "league/SeasonSlot.h"
#include "league/SmallLeague.h"
#include "support/BookAudit.h"
#include "support/QuickGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

TEST_F(QuickGame, EveryFielderIsCreditedTheOutsMadeWhileHeHeldHisPlace)
{
    int nRelievers = 0;
    for (std::uint32_t uSeed = 1; uSeed <= GAMES; ++uSeed) {
        Play(uSeed);
        SCOPED_TRACE("seed " + std::to_string(uSeed));
        for (const TeamBlock& team : g_pGame->aTeams) {
            float fOutsInField = 0;
            for (const PlayerRecord& player : team.Players()) {
                const PitchingTotals pitching = Stats_GetPitching(g_pGame->pStats, player.id, YEAR_GAME);
                fOutsInField += pitching.fOuts;
                nRelievers += pitching.fGames > 0 && pitching.fGamesStarted == 0;
                // A pitcher is in the field for exactly the outs he gets.
                EXPECT_EQ(Stats_GetFielding(g_pGame->pStats, player.id, YEAR_GAME, POSITION_PITCHER).fOutsPlayed,
                          pitching.fOuts)
                    << player.achLastName;
            }
            // Every out the side made was played by somebody at each of the nine places, and by one man only.
            for (int iPosition = POSITION_PITCHER; iPosition <= POSITION_RIGHT_FIELD; ++iPosition) {
                float fAtPlace = 0;
                for (const PlayerRecord& player : team.Players()) {
                    fAtPlace += Stats_GetFielding(g_pGame->pStats, player.id, YEAR_GAME, iPosition).fOutsPlayed;
                }
                EXPECT_EQ(fAtPlace, fOutsInField) << "position " << iPosition;
            }
        }
    }
    EXPECT_GT(nRelievers, GAMES) << "the bullpens came in";
}

namespace {

constexpr int YEAR_GAMES = 2430;
constexpr int LEAGUE_CLUBS = 30;

/// Plays a year of the default league's games, every starter in his turn, and hands each finished game to `look`.
/// The clubs field the men their managers keep once a year is under way, as a season's first look at the rosters
/// picks them. Each year's games draw from seeds of their own.
template <typename Look>
void PlayAYear(Look look, int iYear = 0)
{
    ASSERT_TRUE(Season_LoadSlot(&g_season, DEFAULT_ROSTER_FOLDER)) << Season_GetSlotError();
    for (int iTeam = 0; iTeam < LEAGUE_CLUBS; ++iTeam)
        Roster_AutoManage(&g_season, iTeam, ROSTER_SEASON_LIMIT_SCALE, false);
    // The game's lines stay in the quick game's own tree, for the checks to read.
    g_season.options.bSaveBoxScores = 0;
    ClearWhatTheLastGameLeft();
    std::array<int, LEAGUE_CLUBS> anPlayed{};
    for (int iGame = 0; iGame < YEAR_GAMES; ++iGame) {
        const ScheduleGame entry{.iHomeTeam = iGame % LEAGUE_CLUBS,
                                 .iVisitingTeam = (iGame / LEAGUE_CLUBS + 1 + iGame) % LEAGUE_CLUBS};
        if (entry.iHomeTeam == entry.iVisitingTeam) {
            continue;
        }
        for (const int iTeam : {entry.iHomeTeam, entry.iVisitingTeam}) {
            g_season.aTeams[iTeam].iRotationTurn = anPlayed[iTeam]++ % ROTATION_SIZE;
        }
        Season_BuildGame(g_pGame, &g_season, &entry);
        RANDOM_Seed(static_cast<std::uint32_t>(iYear * YEAR_GAMES + iGame + 1));
        Game_QuickSimulate(g_pGame);
        look(*g_pGame);
    }
    Season_Free(&g_season);
}

/// A play as the log has it: the pitch, which holds the situation it was thrown in, and what followed up to the end
/// of the plate appearance or the next pitch. The end holds the situation that the play left.
struct LoggedPlay {
    const GameEvent& pitch;
    std::span<const GameEvent> events;

    bool Has(int iType) const { return std::ranges::find(events, iType, &GameEvent::iType) != events.end(); }
    const GameEvent* Find(int iType) const
    {
        const auto it = std::ranges::find(events, iType, &GameEvent::iType);
        return it == events.end() ? nullptr : &*it;
    }
    std::size_t Count(int iType) const { return std::ranges::count(events, iType, &GameEvent::iType); }
    const GameEvent& End() const { return events.empty() ? pitch : events.back(); }
    /// The base the player stood on as the pitch was thrown; 0 for none.
    int BaseOf(int id) const
    {
        const auto it = std::ranges::find(pitch.aidRunners, id);
        return it == std::end(pitch.aidRunners) ? 0 : static_cast<int>(it - std::begin(pitch.aidRunners)) + 1;
    }
};

template <typename Look>
void ForEachPlay(Look look)
{
    const auto events = EventLog_GetEvents();
    for (auto it = events.begin(); it != events.end(); ++it) {
        if (it->iType != EVENT_PITCH) {
            continue;
        }
        auto end = std::next(it);
        while (end != events.end() && end->iType != EVENT_PITCH && end->iType != EVENT_PLATE_APPEARANCE_END) {
            ++end;
        }
        look(LoggedPlay{.pitch = *it, .events = {std::next(it), end == events.end() ? end : std::next(end)}});
    }
}

template <typename Look>
void ForEachPlayOfAYear(Look look, int iYear = 0)
{
    PlayAYear([&](const GameRecord&) { ForEachPlay(look); }, iYear);
}

void ExpectShareWithin(int nPart, int nWhole, float fLow, float fHigh)
{
    const float fShare = static_cast<float>(nPart) / static_cast<float>(nWhole);
    EXPECT_GE(fShare, fLow);
    EXPECT_LE(fShare, fHigh);
}

bool IsOn(const GameEvent& event, int iBase)
{
    return event.aidRunners[iBase - 1] != NO_PLAYER;
}

} // namespace

TEST(QuickSeason, AYearPlaysTheSameWhateverParkTheGameBeforeItWasPlayedIn)
{
    const auto hashAYear = [] {
        std::uint64_t uHash = EVENT_HASH_START;
        PlayAYear([&](const GameRecord&) { uHash = Game_HashEvents(uHash); });
        return uHash;
    };
    const std::uint64_t uFirst = hashAYear();
    // A season that ends in a hitters' park leaves it behind, and a game by other tuning leaves its records.
    g_stadium.afParkFactors = HITTERS_PARK_FACTORS;
    g_aTuning[SIDE_HOME].fWildPitchPct = 0;
    EXPECT_EQ(hashAYear(), uFirst);
}

TEST(QuickSeason, AYearHasTheRarerEventsOfABigLeagueYear)
{
    book_audit::SideBooks year;
    int nClubGames = 0;
    int nDoublePlays = 0;
    int nOffGroundBalls = 0;
    int nThrowingErrors = 0;
    int nInjuries = 0;
    int nPitchersHurt = 0;
    PlayAYear([&](const GameRecord& game) {
        for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
            const book_audit::SideBooks books = book_audit::BooksOf(game, iSide);
            year.batting += books.batting;
            year.pitching += books.pitching;
            year.fielding += books.fielding;
            ++nClubGames;
        }
        const auto events = EventLog_GetEvents();
        for (auto it = events.begin(); it != events.end(); ++it) {
            nThrowingErrors += it->iType == EVENT_THROWING_ERROR;
            if (it->iType == EVENT_INJURY) {
                ++nInjuries;
                const PlayerRecord* pHurt = Season_FindPlayer(&g_season, it->idPlayerA % MIRROR_ID_OFFSET);
                nPitchersHurt += pHurt && Player_IsPitcher(pHurt);
            }
            if (it->iType != EVENT_DOUBLE_PLAY) {
                continue;
            }
            ++nDoublePlays;
            const auto pitch = std::find_if(std::make_reverse_iterator(it), events.rend(),
                                            [](const GameEvent& event) { return event.iType == EVENT_PITCH; });
            nOffGroundBalls += std::any_of(std::make_reverse_iterator(it), pitch,
                                           [](const GameEvent& event) { return event.iType == EVENT_GROUND_BALL; });
        }
    });

    // Each within a share of the major leagues' figure of 2000, per club game, or of the share where it is one.
    const float fClubGames = static_cast<float>(nClubGames);
    const float fAttempts = year.batting.fStolenBases + year.batting.fCaughtStealing;
    const Majors2000Games& majors = MAJORS_2000_GAMES;
    const struct {
        const char* pszWhat;
        float fOurs;
        double real, leeway;
    } figures[] = {
        {"hit batters", year.batting.fHitByPitch / fClubGames, majors.hitByPitch, 0.1},
        {"share of steals that succeed", year.batting.fStolenBases / fAttempts, majors.stealSuccessShare, 0.06},
        {"sacrifice flies", year.batting.fSacrificeFlies / fClubGames, majors.sacrificeFlies, 0.13},
        {"wild pitches", year.pitching.fWildPitches / fClubGames, majors.wildPitches, 0.13},
        {"passed balls", year.fielding.fPassedBalls / fClubGames, majors.passedBalls, 0.2},
        {"balks", year.pitching.fBalks / fClubGames, majors.balks, 0.54},
        {"share of double plays not off a ground ball",
         1.0f - static_cast<float>(nOffGroundBalls) / static_cast<float>(nDoublePlays),
         majors.notGroundBallDoublePlayShare, 0.2},
    };
    for (const auto& [pszWhat, fOurs, real, leeway] : figures) {
        EXPECT_NEAR(fOurs, real, leeway * real) << pszWhat;
    }
    // Nor are these in 2000's table. Not every error puts the batter on: some are throws that let the men on base run
    // on after a hit. And the pitcher's arm works on every pitch: of the men hurt in a game, he is more than any other.
    const struct {
        const char* pszWhat;
        float fOurs, fLow, fHigh;
    } shares[] = {
        {"share of errors made on a throw", static_cast<float>(nThrowingErrors) / year.fielding.fErrors, 0.08f, 0.4f},
        {"share of the injured who are pitchers", static_cast<float>(nPitchersHurt) / static_cast<float>(nInjuries),
         0.4f, 0.75f},
    };
    for (const auto& [pszWhat, fOurs, fLow, fHigh] : shares) {
        EXPECT_GE(fOurs, fLow) << pszWhat;
        EXPECT_LE(fOurs, fHigh) << pszWhat;
    }
}

TEST(QuickSeason, AStrikeThreeThatGetsAwayWithFirstTakenLetsTheMenOnBaseRun)
{
    // With first base taken and fewer than two out the batter is out, but the others run. A year has some four, too
    // few to leave to one year's luck.
    constexpr int YEARS = 4;
    int nWildStrikeOuts = 0;
    for (int iYear = 0; iYear < YEARS; ++iYear) {
        PlayAYear(
            [&](const GameRecord&) {
                const auto events = EventLog_GetEvents();
                for (auto it = events.begin(); it != events.end(); ++it)
                    nWildStrikeOuts +=
                        it->iType == EVENT_WILD_PITCH && it->iStrikes == 3 &&
                        (std::next(it) == events.end() || std::next(it)->iType != EVENT_DROPPED_THIRD_STRIKE);
            },
            iYear);
    }
    EXPECT_GE(nWildStrikeOuts, 2 * YEARS);
}

TEST(QuickSeason, TriplePlaysComeAboutFiveAYearOffGroundBallsAndLiners)
{
    // 2000 had five. Most go round the horn from third; the rest are a liner caught with two men off with the pitch,
    // both doubled up, which comes once in three years or so. One year's few are a matter of luck, so the count is
    // taken over twenty, which hold some eighty-five, about seven of them liners: a quick game that never turns one,
    // or turns five times as many, is far outside the bounds, and one whose liners never double up two men has none.
    constexpr int YEARS = 20;
    int nGroundBalls = 0;
    int nLiners = 0;
    for (int iYear = 0; iYear < YEARS; ++iYear) {
        PlayAYear(
            [&](const GameRecord&) {
                ForEachPlay([&](const LoggedPlay& play) {
                    if (!play.Has(EVENT_TRIPLE_PLAY)) {
                        return;
                    }
                    EXPECT_EQ(play.pitch.iOuts, 0);
                    EXPECT_EQ(play.End().iOuts, 3);
                    const bool bLiner = play.Has(EVENT_FLY_OUT);
                    EXPECT_NE(bLiner, play.Has(EVENT_GROUND_BALL));
                    nLiners += bLiner;
                    nGroundBalls += !bLiner;
                });
            },
            iYear);
    }
    EXPECT_GE(nGroundBalls + nLiners, 3 * YEARS);
    EXPECT_LE(nGroundBalls + nLiners, 9 * YEARS);
    EXPECT_GE(nLiners, 1);
    EXPECT_GT(nGroundBalls, nLiners);
}

TEST(QuickSeason, WithTwoOutARunnerIsThrownOutOnAHitWhileTheBatterKeepsItAndTheMenAheadScore)
{
    // Who is thrown out where tells the hit: from second at the plate or from first at third on a single, from first
    // at the plate on a double.
    int nThrownOut = 0;
    ForEachPlayOfAYear([&](const LoggedPlay& play) {
        const GameEvent* pTag = play.Find(EVENT_TAG_OUT);
        if (play.pitch.iOuts != 2 || !pTag || !play.Has(EVENT_OUTFIELD_ASSIST)) {
            return;
        }
        ++nThrownOut;
        const int iFrom = play.BaseOf(pTag->idPlayerB);
        const int iHit = iFrom == 1 && pTag->iValue == PLAY_HOME_PLATE ? EVENT_DOUBLE : EVENT_SINGLE;
        EXPECT_TRUE(play.Has(iHit)) << "from " << iFrom << " out at " << pTag->iValue;
        std::size_t nAhead = 0;
        for (int iBase = iFrom + 1; iBase <= 3; ++iBase) {
            nAhead += IsOn(play.pitch, iBase);
        }
        EXPECT_EQ(play.Count(EVENT_RUN), nAhead) << "the men ahead of him crossed the plate before the tag";
        EXPECT_EQ(play.End().iOuts, OUTS_PER_HALF_INNING);
    });
    EXPECT_GE(nThrownOut, 100) << "about as often as with fewer out";
}

namespace {

bool IsStrikeThree(const GameEvent& event)
{
    return (event.iType == EVENT_CALLED_STRIKE || event.iType == EVENT_SWINGING_STRIKE) && event.iStrikes == 3;
}

/// Every man on the bases below him at the pitch: ball four moves him up.
bool WalkForces(const GameEvent& pitch, int iBase)
{
    for (int iBelow = 1; iBelow < iBase; ++iBelow) {
        if (!IsOn(pitch, iBelow)) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(QuickSeason, AStealGoesWithThePitchAndOnlyAPitchNotHitLeavesHimStealing)
{
    // A pitch fouled off sends him back and one hit finds him running, so every steal follows a ball or a strike.
    // Strike three with fewer than two out lets the catcher throw him out as well: a strikeout, a man caught stealing
    // and one double play. Ball four credits a steal only to a man it does not force on.
    int nSteals = 0;
    int nStrikeOutThrowOuts = 0;
    PlayAYear([&](const GameRecord&) {
        const auto events = EventLog_GetEvents();
        const GameEvent* pPitch = nullptr;
        const GameEvent* pCall = nullptr;
        bool bWalked = false;
        for (auto it = events.begin(); it != events.end(); ++it) {
            if (it->iType == EVENT_PITCH) {
                pPitch = &*it;
                pCall = &*std::next(it);
                bWalked = false;
            }
            bWalked |= it->iType == EVENT_WALK;
            if ((it->iType != EVENT_STOLEN_BASE && it->iType != EVENT_CAUGHT_STEALING) || !pPitch) {
                continue;
            }
            ++nSteals;
            const int iCall = pCall->iType;
            EXPECT_TRUE(iCall == EVENT_BALL || iCall == EVENT_CALLED_STRIKE || iCall == EVENT_SWINGING_STRIKE)
                << "event " << iCall << " after the pitch";
            const int iFrom = it->iValue - 1;
            if (bWalked) {
                EXPECT_EQ(pPitch->aidRunners[iFrom - 1], it->idPlayerA) << "he went from where he stood";
                EXPECT_FALSE(WalkForces(*pPitch, iFrom)) << "the walk gave him the base";
            }
            if (it->iType == EVENT_CAUGHT_STEALING && IsStrikeThree(*pCall) && pPitch->iOuts < 2) {
                ++nStrikeOutThrowOuts;
                const auto next = std::next(it);
                const bool bDoublePlay = std::find_if(next, std::min(next + 8, events.end()), [](const GameEvent& e) {
                                             return e.iType == EVENT_DOUBLE_PLAY;
                                         }) != std::min(next + 8, events.end());
                EXPECT_TRUE(bDoublePlay) << "the strikeout and the throw are one play";
            }
        }
    });
    EXPECT_GE(nSteals, 3000) << "about two a game";
    EXPECT_GE(nStrikeOutThrowOuts, 100);
}

TEST(QuickSeason, ABallFourThatGetsAwayMovesUpTheMenTheWalkDoesNot)
{
    // The walk gives the forced men their bases; the wild pitch or passed ball is charged for a man it moves beyond.
    int nGotAway = 0;
    ForEachPlayOfAYear([&](const LoggedPlay& play) {
        if (!play.Has(EVENT_WALK) || !(play.Has(EVENT_WILD_PITCH) || play.Has(EVENT_PASSED_BALL))) {
            return;
        }
        ++nGotAway;
        bool bUnforced = false;
        for (int iBase = 1; iBase <= 3; ++iBase) {
            bUnforced |= IsOn(play.pitch, iBase) && !WalkForces(play.pitch, iBase);
        }
        EXPECT_TRUE(bUnforced) << "somebody could take a base the walk did not give him";
    });
    EXPECT_GE(nGotAway, 20);
}

TEST(QuickSeason, ALinerToAnInfielderDoublesARunnerOffFromAnyBaseAndAPopUpOnlyAManWhoWent)
{
    // About half of what the infielders catch in the air is a liner, which now and then catches the lead runner off his
    // base, the man on third as well as those behind him; the rest are pop-ups, on which the men at their bases hold
    // and only a man off with the pitch can be caught off. On a fly to the outfield the throw now and then beats the
    // man tagging from second to third.
    int nCatches = 0;
    int nDoubledOff = 0;
    int nDoubledOffThird = 0;
    int nTaggingOutAtThird = 0;
    ForEachPlayOfAYear([&](const LoggedPlay& play) {
        const GameEvent* pCatch = play.Find(EVENT_FLY_OUT);
        if (!pCatch || play.pitch.iOuts >= 2) {
            return;
        }
        const bool bInfielder = pCatch->iValue >= POSITION_FIRST_BASE && pCatch->iValue <= POSITION_SHORTSTOP;
        if (const GameEvent* pTag = play.Find(EVENT_TAG_OUT)) {
            const int iFrom = play.BaseOf(pTag->idPlayerB);
            nDoubledOffThird += bInfielder && iFrom == 3 && pTag->iValue == 3;
            nTaggingOutAtThird += !bInfielder && iFrom == 2 && pTag->iValue == 3 && play.Has(EVENT_OUTFIELD_ASSIST);
            EXPECT_TRUE(play.Has(EVENT_DOUBLE_PLAY) || play.Has(EVENT_TRIPLE_PLAY))
                << "the catch and the tag are one play";
        }
        if (bInfielder && (IsOn(play.pitch, 1) || IsOn(play.pitch, 2))) {
            ++nCatches;
            nDoubledOff += play.Has(EVENT_DOUBLE_PLAY);
        }
    });
    ExpectShareWithin(nDoubledOff, nCatches, 0.12f, 0.23f);
    EXPECT_GE(nDoubledOffThird, 10);
    EXPECT_GE(nTaggingOutAtThird, 10);
}

TEST(QuickSeason, AFlyToTheOutfieldDoublesOffAManWhoWentWithThePitchUnlessTheThrowMustGoHome)
{
    // A man off with the pitch on the hit and run, a steal or a full count has to turn back when the ball is caught,
    // and on a liner or a shallow fly the outfielder's throw behind him now and then beats him to the base he left: one
    // play with the catch, and the others hold. With a man on third to tag up, the throw goes home instead.
    int nDoubledOff = 0;
    ForEachPlayOfAYear([&](const LoggedPlay& play) {
        const GameEvent* pCatch = play.Find(EVENT_FLY_OUT);
        const GameEvent* pTag = play.Find(EVENT_TAG_OUT);
        if (!pCatch || pCatch->iValue < POSITION_LEFT_FIELD || !pTag || play.BaseOf(pTag->idPlayerB) != pTag->iValue) {
            return;
        }
        ++nDoubledOff;
        EXPECT_FALSE(IsOn(play.pitch, 3)) << "the throw goes home";
        EXPECT_TRUE(play.Has(EVENT_DOUBLE_PLAY)) << "the catch and the throw are one play";
        EXPECT_TRUE(play.Has(EVENT_OUTFIELD_ASSIST));
        if (play.pitch.iOuts == 0) {
            auto aidHeld = std::to_array(play.pitch.aidRunners);
            aidHeld[pTag->iValue - 1] = NO_PLAYER;
            EXPECT_TRUE(std::ranges::equal(play.End().aidRunners, aidHeld)) << "the others hold";
        }
    });
    // Some three hundred outfield catches a year find a man off with the pitch.
    EXPECT_GE(nDoubledOff, 15);
}

TEST(QuickSeason, AFoulFlyRunDownByAnOutfielderBringsTheManOnThirdHomeAsAFairOneDoes)
{
    constexpr int FOUL_FLY_YEARS = 3;
    // The corner outfielders take a share of the outs caught in foul ground; with fewer than two out the man on third
    // tags on the catch and scores, and the batter has a sacrifice fly.
    int nFoulOuts = 0;
    int nToOutfielders = 0;
    int nWithThirdTaken = 0;
    int nSacrificeFlies = 0;
    // A year holds a few dozen such chances with a man on third, so three are read.
    for (int iYear = 0; iYear < FOUL_FLY_YEARS; ++iYear) {
        ForEachPlayOfAYear(
            [&](const LoggedPlay& play) {
                const GameEvent* pCatch = play.Find(EVENT_FOUL_OUT);
                if (!pCatch) {
                    return;
                }
                ++nFoulOuts;
                const bool bOutfielder =
                    pCatch->iValue == POSITION_LEFT_FIELD || pCatch->iValue == POSITION_RIGHT_FIELD;
                nToOutfielders += bOutfielder;
                if (bOutfielder && IsOn(play.pitch, 3) && play.pitch.iOuts < 2) {
                    ++nWithThirdTaken;
                    nSacrificeFlies += play.Has(EVENT_SACRIFICE_FLY);
                }
            },
            iYear);
    }
    ExpectShareWithin(nToOutfielders, nFoulOuts, 0.1f, 0.2f);
    ASSERT_GE(nWithThirdTaken, 60);
    ExpectShareWithin(nSacrificeFlies, nWithThirdTaken, 0.75f, 0.97f);
}

TEST(QuickSeason, AnInfieldFlyIsOutWhetherCaughtOrNot)
{
    // Men on first and second and fewer than two out: a pop-up to the middle of the infield, where no bunt goes, puts
    // the batter out even if it is dropped; a liner there sticks or goes through.
    int nInfieldFlies = 0;
    PlayAYear([&](const GameRecord& game) {
        const auto playsMiddle = [&](int id) {
            const float fOuts = Stats_GetFielding(game.pStats, id, YEAR_GAME, POSITION_SECOND_BASE).fOutsPlayed +
                                Stats_GetFielding(game.pStats, id, YEAR_GAME, POSITION_SHORTSTOP).fOutsPlayed;
            return fOuts == Stats_GetFielding(game.pStats, id, YEAR_GAME).fOutsPlayed && fOuts > 0;
        };
        ForEachPlay([&](const LoggedPlay& play) {
            if (!IsOn(play.pitch, 1) || !IsOn(play.pitch, 2) || play.pitch.iOuts >= 2) {
                return;
            }
            const GameEvent* pCatch = play.Find(EVENT_FLY_OUT);
            nInfieldFlies += pCatch && (pCatch->iValue == POSITION_SECOND_BASE || pCatch->iValue == POSITION_SHORTSTOP);
            const GameEvent* pError = play.Find(EVENT_FIELDING_ERROR);
            if (pError && pError->iValue == ERROR_ON_FLY_BALL) {
                EXPECT_FALSE(playsMiddle(pError->idPlayerA)) << "a dropped infield fly";
            }
        });
    });
    EXPECT_GT(nInfieldFlies, 100);
}

TEST(QuickSeason, OnAForceAtSecondTheManOnThirdBreaksForHomeAndScores)
{
    // Men on first and third and fewer than two out: the infielder takes the force at second, and the man on third,
    // who is not forced, goes home on the ground ball about as often as when the play goes to first.
    int nForces = 0;
    int nScored = 0;
    ForEachPlayOfAYear([&](const LoggedPlay& play) {
        const GameEvent* pForce = play.Find(EVENT_FORCE_OUT);
        const bool bFirstAndThird = IsOn(play.pitch, 1) && !IsOn(play.pitch, 2) && IsOn(play.pitch, 3);
        if (!bFirstAndThird || play.pitch.iOuts >= 2 || !play.Has(EVENT_GROUND_BALL) || !pForce ||
            pForce->iValue != 2 || play.End().iOuts != play.pitch.iOuts + 1) {
            return;
        }
        ++nForces;
        nScored += play.Has(EVENT_RUN);
    });
    ASSERT_GE(nForces, 50);
    ExpectShareWithin(nScored, nForces, 0.5f, 0.85f);
}

TEST(QuickSeason, ABuntPoppedUpIsCaughtNearThePlateAndTheRunnersHold)
{
    // Only a bunt is caught in the air in fair ground by the pitcher or the catcher.
    int nPopped = 0;
    ForEachPlayOfAYear([&](const LoggedPlay& play) {
        const GameEvent* pCatch = play.Find(EVENT_FLY_OUT);
        if (!pCatch || (pCatch->iValue != POSITION_PITCHER && pCatch->iValue != POSITION_CATCHER)) {
            return;
        }
        ++nPopped;
        EXPECT_EQ(play.End().iOuts, play.pitch.iOuts + 1) << "the batter alone is out";
        EXPECT_TRUE(std::ranges::equal(play.End().aidRunners, play.pitch.aidRunners)) << "the runners hold";
    });
    EXPECT_GE(nPopped, 20);
}

TEST(QuickSeason, NoThrowFollowsTheWinningRun)
{
    int nWalkOffs = 0;
    PlayAYear([&](const GameRecord& game) {
        std::optional<LoggedPlay> last;
        ForEachPlay([&](const LoggedPlay& play) { last.emplace(play); });
        const bool bWalkOff =
            last && last->pitch.iSide == SIDE_HOME && game.aiRuns[SIDE_HOME] > game.aiRuns[SIDE_VISITORS];
        // A balk may bring the winning run home after the last pitch's play, which then only tied the game.
        const auto log = EventLog_GetEvents();
        const bool bRunAfter =
            last && std::ranges::count(std::span(last->events.end(), log.end()), EVENT_RUN, &GameEvent::iType) > 0;
        if (!bWalkOff || bRunAfter || !last->Has(EVENT_RUN)) {
            return;
        }
        ++nWalkOffs;
        EXPECT_FALSE(last->Has(EVENT_OUTFIELD_ASSIST)) << "the game was over as the winning run crossed the plate";
    });
    EXPECT_GE(nWalkOffs, 100);
}
