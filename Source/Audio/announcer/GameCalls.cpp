// The opening of the broadcast and the closing remark: the intro streams and colour lines before the first pitch, and
// at the end one line that sums the game up.
#include "Audio/AudioPC/Streams.h"
#include "Audio/Sound.h"
#include "Audio/announcer/AnnouncerNames.h"
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/CallKit.h"
#include "Audio/announcer/Calls.h"
#include "Audio/crowd/CrowdSounds.h"
#include "field/park/Stadium.h"
#include "game/GameFlow.h"
#include "game/Notifications.h"
#include "game/ScoreBook.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr int MAX_COLOUR_PARTS = 4;
constexpr int STADIUM_WITHOUT_BALLPARK_LINE = 37;
// The sky line of the intro is left out in these parks.
constexpr int DOMED_STADIUMS[] = {4, 9, 12, 16, 21};
constexpr int HIGHEST_CALLED_SCORE = 9;
// The base of the numbering, one below the first score phrase: a 1-0 final is 76.
constexpr int FIRST_FINAL_SCORE_PHRASE = 75;

// A copy of the intro's parts, kept because the list in Announcer_GameIntro is gone by the time
// Announcer_StopIntro needs it.
std::vector<SoundRef> g_introParts;

bool IsDomed(int iStadium)
{
    return std::ranges::find(DOMED_STADIUMS, iStadium) != std::end(DOMED_STADIUMS);
}

SoundRef IntroStream(int iSound)
{
    return {SOUND_BANK_ANNOUNCER_INTRO, iSound};
}

int Runs(int iSide)
{
    return g_pGame->aiRuns[iSide];
}

// ---- The line score

/// Walks the half-innings in the order they were played and calls `visit` with both running totals after each.
template <typename Visit>
void WalkLineScores(Visit visit)
{
    // The visitor gets this array itself, not a copy, so it sees the totals as they stand after
    // the half just added.
    int aiTotals[NUM_SIDES] = {};
    // Innings beyond the last line score slot are left out, which bounds the lookup in a very long
    // game.
    const int iLast = std::min(g_pGame->iInning, LINE_SCORE_SLOTS - 1);
    for (int iInning = 1; iInning <= iLast; ++iInning) {
        for (int iSide : {SIDE_VISITORS, SIDE_HOME}) {
            aiTotals[iSide] += g_pGame->aTeams[iSide].anLineScore[LineScore_Slot(iInning)];
            visit(iSide, aiTotals);
        }
    }
}

// ---- The closing remark

void CallChampionshipSeries(int iWinner)
{
    const GameRecord& game = *g_pGame;
    if (!game.bSeasonGame || !game.bPlayoffGame || g_season.cur_series != FINAL_SERIES) {
        return;
    }
    const PlayoffSeries& series = g_season.aSeries[FINAL_SERIES];
    const ScheduleGame& opener = series.aDays[0];
    // Both clubs are taken from the first day, so it must be scheduled and name two different
    // teams before the wins can be told apart.
    if (series.iStatus != SERIES_IN_PROGRESS || opener.iHomeTeam == opener.iVisitingTeam || !opener.IsScheduled()) {
        return;
    }
    const int A = opener.iHomeTeam, B = opener.iVisitingTeam;
    int n = 0, nWinsA = 0, nWinsB = 0;
    for (const ScheduleGame& day : series.aDays) {
        if (!day.IsScheduled()) {
            continue;
        }
        ++n;
        // A finished baseball game has a run in it, so a day with no runs on either side is taken
        // as not yet played. It still counts toward the length of the series.
        if (day.nHomeRuns > 0 || day.nVisitingRuns > 0) {
            nWinsA += day.Winner() == A;
            nWinsB += day.Winner() == B;
        }
    }
    const int iWinnerTeam = game.aTeams[iWinner].iTeam;
    // The game just finished is added by hand, which relies on the schedule not holding its score
    // yet; otherwise it would count twice.
    nWinsA += iWinnerTeam == A;
    nWinsB += iWinnerTeam == B;
    // More than half of the scheduled games decides it: of seven, four wins give 8 > 7 while three
    // give 6.
    if (nWinsA * 2 > n || nWinsB * 2 > n) {
        if (nWinsA > nWinsB) {
            Announcer_SeriesWinnerCall(A, B);
        } else {
            Announcer_SeriesWinnerCall(B, A);
        }
    }
}

/// Late in the season, with few games left, an elimination is final news; earlier it is a blow.
void CallElimination(int iLoser)
{
    const int nGames = g_season.options.nGames;
    const int nLeft = Announcer_Flags().aiGamesLeft[iLoser];
    // Testing for zero first protects the division, which drops the fraction. In a 162-game season
    // 14 games left gives 11 and the final wording, while 15 gives 10 and the early one.
    if (nLeft <= 0 || nGames / nLeft > 10) {
        Call_Say(PHRASE_ELIMINATED, 15.0f);
        Call_Say(PHRASE_ELIMINATED_WAIT_TILL_NEXT_YEAR, 15.0f);
    } else {
        Call_Say(PHRASE_ELIMINATED_EARLY, 15.0f);
    }
}

// The flags hold what was at stake for each side; reading them for the winner or the loser tells
// what this game settled. The order is division, wild card, elimination, then a home team with one
// game left, and at most one of these is called.
void CallRaceRemark(int iWinner, int iLoser)
{
    const AnnouncerFlags& a = Announcer_Flags();
    const TeamRecord& winner = g_season.aTeams[g_pGame->aTeams[iWinner].iTeam];
    if (a.abCanClinchDivision[iWinner]) {
        constexpr int DIVISION_TITLES[2][3] = {
            {PHRASE_CLINCHED_NL_EAST, PHRASE_CLINCHED_NL_CENTRAL, PHRASE_CLINCHED_NL_WEST},
            {PHRASE_CLINCHED_AL_EAST, PHRASE_CLINCHED_AL_CENTRAL, PHRASE_CLINCHED_AL_WEST},
        };
        // The table has two leagues of three divisions, so the indices are checked first. A club
        // outside it gets no title line, and the later branches are not tried either.
        if (winner.iLeague >= 0 && winner.iLeague < 2 && winner.iDivision >= 0 && winner.iDivision < 3) {
            Call_Say(DIVISION_TITLES[winner.iLeague][winner.iDivision], 15.0f);
        }
    } else if (a.abCanClinchWildCard[iWinner]) {
        Call_Say(winner.iLeague == LEAGUE_NATIONAL ? PHRASE_CLINCHED_NL_WILD_CARD : PHRASE_CLINCHED_AL_WILD_CARD,
                 15.0f);
    } else if (a.abCanLoseDivision[iLoser] && a.abLostWildCard[iLoser]) {
        const int iDay = g_season.cur_day;
        // The day window is fixed, so it is applied to the 162-game schedule and no other.
        if (g_season.options.nGames == 162 && iDay >= 214 && iDay <= 242) {
            Call_Say(PHRASE_ELIMINATED_IN_SEPTEMBER, 15.0f);
        } else {
            CallElimination(iLoser);
        }
    } else if (a.abCanLoseWildCard[iLoser]) {
        CallElimination(iLoser);
    } else if (!a.abClinchedDivision[SIDE_HOME] && !a.abClinchedWildCard[SIDE_HOME] && a.aiGamesLeft[SIDE_HOME] == 1) {
        const float R = Announcer_Draw();
        if (R < 0.3f) {
            Call_Say(PHRASE_ONE_GAME_LEFT, 15.0f);
            Call_Say(PHRASE_ONE_GAME_LEFT_TOMORROW, 15.0f);
        } else {
            Call_Say(R < 0.6f ? PHRASE_ONE_GAME_LEFT_JUST_ONE_MORE : PHRASE_ONE_GAME_LEFT_LAST_ONE, 15.0f);
        }
    }
}

// Outs a pitcher needs to have gone the whole way. After nine innings the home pitcher needs 27.
// The visitors' needs 27 if the home side batted last, but 24 if the game ended with the visitors
// at bat, since the bottom half was not played.
int CompleteGameOuts(int iSide)
{
    const int iInning = g_pGame->iInning;
    if (iSide == SIDE_HOME || g_pGame->iSideAtBat == SIDE_HOME) {
        return iInning * 3;
    }
    return iInning * 3 - 3;
}

/// The feat of the side's pitcher who finished the game; false when there was none.
bool CallPitchingFeat(int iSide, int iWinner)
{
    const TeamBlock& team = g_pGame->aTeams[iSide];
    const PlayerRecord* pPitcher = team.pPitcher;
    if (!pPitcher) {
        return false;
    }
    const PitchingTotals Q = Stats_GetPitching(g_pGame->pStats, pPitcher->id, YEAR_GAME);
    const int o = CompleteGameOuts(iSide);
    // Anyone with a different number of outs did not pitch the whole game, and none of the feats
    // below applies.
    if (static_cast<int>(Q.fOuts) != o) {
        return false;
    }
    const bool bFullName = Call_HasFullName(pPitcher);
    // The tests run from the rarest feat to the commonest, because a perfect game is also a
    // no-hitter and a shutout. An error alone turns a perfect game into a no-hitter.
    if (Q.fHits == 0 && Q.fWalks == 0 && Q.fHitBatters == 0 && team.nErrors == 0) {
        Call_Say(PHRASE_PERFECT_GAME, 15.0f);
    } else if (Q.fHits == 0) {
        Call_Say(PHRASE_NO_HITTER, 15.0f);
    } else if (Q.fHits == 1 && bFullName) {
        Announcer_SaySentence({Call_FullName(pPitcher), Announcer_Phrase(PHRASE_ONE_HITTER_NAMED)}, 15.0f);
    } else if (Q.fRuns == 0 && Runs(1 - iSide) == 0) {
        if (pPitcher == team.pStartingPitcher && bFullName) {
            const float R = Announcer_Draw();
            if (R < 0.3f) {
                Call_Say(PHRASE_SHUTOUT_GEM, 15.0f);
            } else if (R < 0.6f) {
                Call_Say(PHRASE_SHUTOUT_BLANKED, 15.0f);
            } else {
                Announcer_SaySentence({Call_FullName(pPitcher), Announcer_Phrase(PHRASE_SHUTOUT_NAMED)}, 15.0f);
            }
        } else {
            Call_Say(PHRASE_SHUTOUT_TEAM, 15.0f);
        }
    } else if (iSide == iWinner && bFullName) {
        Announcer_SaySentence({Call_FullName(pPitcher), Announcer_Phrase(PHRASE_COMPLETE_GAME_WIN_NAMED)}, 15.0f);
    } else {
        return false;
    }
    return true;
}

bool IsLastHalfComeback()
{
    const int s = g_pGame->iSideAtBat;
    // The side at bat began with fewer runs than its opponent has and now has more. Starting with
    // 3 against 5 and finishing with 6 qualifies; starting level does not.
    return g_announcer.saved.aiStartRuns[s] < Runs(1 - s) && Runs(s) > Runs(1 - s);
}

// The last resort for the closing line, from unusual games to ordinary ones. The first matching
// test decides, so a 3-0 game is low scoring and its margin is not looked at.
void CallFinalScore(int iWinner, int iLoser)
{
    const int W = Runs(iWinner), L = Runs(iLoser);
    const int iMargin = W - L;
    const float R = Announcer_Draw();
    const TeamBlock& winner = g_pGame->aTeams[iWinner];
    const TeamBlock& loser = g_pGame->aTeams[iLoser];
    if (W < 4) {
        Call_Say(winner.nHits < 10 && loser.nHits < 10 ? PHRASE_FINAL_LOW_SCORING : PHRASE_FINAL_HITS_BUT_NO_RUNS,
                 15.0f);
    } else if (winner.batting.fHomeRuns + loser.batting.fHomeRuns > 6.0f) {
        Call_Say(PHRASE_FINAL_HOME_RUN_PARADE, 15.0f);
    } else if (winner.batting.fHits > 20.0f && loser.batting.fHits > 20.0f) {
        Call_Say(PHRASE_FINAL_HIT_PARADE, 15.0f);
    } else if (Announcer_Flags().afMaxWinProb[iLoser] <= 0.6f && iMargin >= 5) {
        if (Announcer_Draw() >= 0.2f) {
            Announcer_SaySentence(
                {Call_TeamSound(GAME_TEAM_CITY + iWinner), Announcer_Phrase(PHRASE_FINAL_IN_CONTROL_ALL_DAY)}, 15.0f);
        } else {
            Call_Say(PHRASE_FINAL_NEVER_IN_DOUBT, 15.0f);
        }
    } else if (iMargin >= 3) {
        // Score phrases end at nine runs for the winner, so a 12-8 final that gets this far passes
        // without a remark.
        if (W <= HIGHEST_CALLED_SCORE) {
            Call_Say(Announcer_FinalScorePhrase(W, L), 15.0f);
        }
    } else if (R >= 0.5f || Announcer_Draw() >= 0.2f) {
        Announcer_SaySentence({Call_TeamSound(GAME_TEAM_CITY + iWinner), Announcer_Phrase(PHRASE_FINAL_HANGS_ON)},
                              15.0f);
    } else {
        Call_Say(PHRASE_FINAL_CLOSE_ONE, 15.0f);
    }
}

/// Stops every part of a sentence that is playing and unlinks whatever is chained behind it.
void StopSentence(std::span<const SoundRef> parts)
{
    for (const SoundRef& part : parts) {
        Sound_Stop(part.iBank, part.iSound);
        std::optional<SoundRef> link = part;
        // The count bounds the walk, so even a chain that leads back to itself cannot hold it
        // here.
        for (int nLinks = 0; link && nLinks <= SPEECH_CHAIN_SIZE; ++nLinks) {
            // The next link has to be read before this one is cleared, or the rest of the chain
            // would be lost.
            const std::optional<SoundRef> next = Sound_GetChain(link->iBank, link->iSound);
            Sound_ClearChain(link->iBank, link->iSound);
            link = next;
        }
    }
}

} // namespace

// Phrases are numbered by the loser's runs, then by the winner's, without gaps. A 9-0 final is 84
// and 2-1 is 85; 5-2 gives 75 + 3 + 9 + 8 = 95. It expects the winner's runs to be higher and at
// most nine, as other scores land on a different phrase.
int Announcer_FinalScorePhrase(int W, int L)
{
    int iPhrase = FIRST_FINAL_SCORE_PHRASE + (W - L);
    for (int i = 1; i <= L; ++i) {
        iPhrase += HIGHEST_CALLED_SCORE + 1 - i;
    }
    return iPhrase;
}

int Announcer_CountLeadChanges()
{
    if (!Announcer_MaySpeak()) {
        return -1;
    }
    int nChanges = 0, iLastLeader = -1;
    WalkLineScores([&](int iSide, const int(&aiTotals)[NUM_SIDES]) {
        // Looks at the side that just batted, since its total is the one that moved. The first
        // lead of the game counts as a change; a tie does not reset the leader, so going ahead
        // again after being caught adds nothing.
        if (aiTotals[iSide] > aiTotals[1 - iSide] && iLastLeader != iSide) {
            ++nChanges;
            iLastLeader = iSide;
        }
    });
    return nChanges;
}

int Announcer_GetBiggestLead()
{
    if (!Announcer_MaySpeak()) {
        return -1;
    }
    int iBiggest = 0;
    WalkLineScores([&](int, const int(&aiTotals)[NUM_SIDES]) {
        // Taken after each half-inning, so a gap that opened and closed within one half is not
        // seen.
        iBiggest = std::max(iBiggest, std::abs(aiTotals[SIDE_HOME] - aiTotals[SIDE_VISITORS]));
    });
    return iBiggest;
}

float Announcer_GetSluggingPct(const PlayerRecord* pPlayer)
{
    const ProfileLine& line = pPlayer->battingLine;
    if (line.fAtBats == 0.0f) {
        return 0.0f;
    }
    // Hits already hold one base for each double, triple and home run, so just the extra bases are
    // added. With 30 hits, 6 doubles, 1 triple and 5 home runs in 100 at-bats it is 53 / 100 =
    // 0.53.
    return (line.fHits + line.fDoubles + 2.0f * line.fTriples + 3.0f * line.fHomeRuns) / line.fAtBats;
}

void Announcer_SetIntroChain(std::span<const SoundRef> parts)
{
    g_introParts.assign(parts.begin(), parts.end());
}

// Builds two sentences: the fixed intro streams, then up to three colour lines for the park, one
// club and the sky. The order of the pushes is the order of speaking.
void Announcer_GameIntro()
{
    if (!Announcer_MaySpeak()) {
        return;
    }
    const int iStadium = g_stadium.iStadium;
    const int iSky = g_stadium.iSky;
    std::vector<SoundRef> intro{IntroStream(GAME_INTRO_GREETING)};
    if (iStadium != STADIUM_WITHOUT_BALLPARK_LINE) {
        intro.push_back(IntroStream(GAME_INTRO_BALLPARK));
    }
    if (g_announcer.bSeriesIntro) {
        intro.push_back(IntroStream(GAME_INTRO_SERIES_GAME));
    } else if (Announcer_Draw() < 0.6f && !g_announcer.bAllStarGame) {
        intro.push_back(IntroStream(GAME_INTRO_OCCASION));
    }
    intro.push_back(IntroStream(GAME_INTRO_HOME_TEAM));
    // This completes the home team stream pushed just before it, so the two must stay next to each
    // other.
    intro.push_back(Call_TeamSound(GAME_TEAM_CITY));
    if (iSky != SKY_NONE && !IsDomed(iStadium)) {
        intro.push_back(IntroStream(GAME_INTRO_SKY));
    }
    // Stored ahead of speaking so that Announcer_StopIntro knows the parts. The colour sentence is
    // not stored there.
    Announcer_SetIntroChain(intro);
    Announcer_SaySentence(intro, 300.0f);

    std::vector<SoundRef> colour;
    // One club's line: both would say the same thing twice over.
    const int iFirstClub = Announcer_Draw() < 0.5f ? SIDE_HOME : SIDE_VISITORS;
    int iClubCode = Announcer_TeamSignatureIntro(g_pGame->aTeams[iFirstClub].iTeam);
    // The phrase number sits in the low 24 bits, so the upper byte is masked off before comparing.
    // If the club drawn first has no line, the other one is asked.
    if ((iClubCode & 0xFFFFFF) == SIGNATURE_CALL_NONE) {
        iClubCode = Announcer_TeamSignatureIntro(g_pGame->aTeams[1 - iFirstClub].iTeam);
    }
    const int aiCodes[] = {Announcer_StadiumSignatureCall(iStadium), iClubCode, Announcer_SkySignatureCall(iSky)};
    for (int iCode : aiCodes) {
        if ((iCode & 0xFFFFFF) != SIGNATURE_CALL_NONE && colour.size() < MAX_COLOUR_PARTS) {
            colour.push_back(Announcer_Phrase(iCode & 0xFFFFFF));
        }
    }
    if (!colour.empty()) {
        Announcer_SaySentence(colour, 400.0f);
    }
}

void Announcer_StopIntro()
{
    if (!Announcer_MaySpeak()) {
        return;
    }
    StopSentence(g_introParts);
    Announcer_ClearQueue();
    if (g_pGame->iMode == GAME_MODE_NORMAL) {
        const int iStadium = g_stadium.iStadium;
        Sound_Stop(SOUND_BANK_CROWD_ORGAN, iStadium == 3 || iStadium == 16 ? ORGAN_PRE_GAME_WALTZ : ORGAN_PRE_GAME);
    } else if (g_pGame->iMode == GAME_MODE_HOME_RUN_DERBY) {
        Sound_Stop(SOUND_BANK_CROWD_ORGAN, ORGAN_DERBY);
    }
}

// Series, milestone and race news come on top of the one line that sums the game up. That line is
// a pitching feat if there is one, then extra innings, a comeback, a seesaw game or the final
// score.
void Announcer_GameOver()
{
    if (!Announcer_MaySpeakGeneric()) {
        return;
    }
    // Level totals would make the visitors the winner here.
    const int iWinner = Runs(SIDE_HOME) > Runs(SIDE_VISITORS) ? SIDE_HOME : SIDE_VISITORS;
    const int iLoser = 1 - iWinner;
    CallChampionshipSeries(iWinner);
    for (int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        PlayerRecord* pPitcher = g_pGame->aTeams[iSide].pPitcher;
        if (pPitcher && pPitcher == g_scoring.pPitcherOfRecord) {
            Announcer_MilestoneCall(MILESTONE_WINS, pPitcher);
        }
        // Sits inside the home side's pass, ahead of the feat, because a feat returns from the
        // function and the race news would be lost.
        if (iSide == SIDE_HOME && g_pGame->bSeasonGame) {
            CallRaceRemark(iWinner, iLoser);
        }
        // The home pitcher is asked first, and his feat ends the remarks before the visitors'
        // pitcher is looked at.
        if (CallPitchingFeat(iSide, iWinner)) {
            return;
        }
    }
    const int iMargin = Runs(iWinner) - Runs(iLoser);
    if (g_pGame->iInning > g_pGame->settings.iInnings) {
        Call_Say(iMargin < 2 ? PHRASE_FINAL_EXTRA_INNINGS_BY_ONE : PHRASE_FINAL_EXTRA_INNINGS, 15.0f);
    } else if (IsLastHalfComeback()) {
        Call_Say(PHRASE_FINAL_COMEBACK, 15.0f);
    } else if (Announcer_CountLeadChanges() >= 4) {
        Call_Say(Announcer_GetBiggestLead() < 2 ? PHRASE_FINAL_SEESAW_CLOSE : PHRASE_FINAL_SEESAW, 15.0f);
    } else {
        CallFinalScore(iWinner, iLoser);
    }
}
