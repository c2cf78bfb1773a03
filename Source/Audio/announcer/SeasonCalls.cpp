// The announcer's sense of the season and of careers: where both clubs stand in their races, a club's record, career
// milestones reached in the game, the winner of a series; and the incidents that the game reports to him directly.
#include "Audio/Sound.h"
#include "Audio/announcer/AnnouncerNames.h"
#include "Audio/announcer/CallGroups.h"
#include "Audio/announcer/CallKit.h"
#include "Audio/announcer/Calls.h"
#include "base/Trace.h"
#include "field/ball/Ball.h"
#include "field/ball/PitchFlight.h"
#include "field/park/Stadium.h"
#include "game/Batter.h"
#include "game/EventLog.h"
#include "game/Notifications.h"
#include "game/PitchBat.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"

#include <cmath>

namespace {

// The year phrases are reached by adding the year's distance from this one to
// PHRASE_CHAMPIONS_OF_1999, so the twelve phrases up to the last year must stay consecutive and in
// order.
constexpr int FIRST_YEAR_PHRASE_YEAR = 1999;
constexpr int LAST_YEAR_PHRASE_YEAR = 2010;
constexpr int LONG_SUFFERING_CLUB = 19;
constexpr int RECENT_GAMES = 10;
constexpr float PLATE_HALF_WIDTH_FT = 0.4722f;

/// How a team stands against the others of a group: how many are ahead, by how much it leads (negative) or trails,
/// and the rival whose record decides its magic or elimination number.
struct Standing {
    // Counts only teams strictly ahead, so a team tied for the lead has 0 here.
    int nAhead = 0;
    float fMargin = 0.0f;
    // Stays NO_TEAM when the group holds no other team; ApplyStanding must see that before it uses
    // this as an index.
    int iRival = NO_TEAM;
};

// Positive when the first team is ahead. Against 50 wins and 30 losses, a team at 47 and 34 is (3
// + 4) / 2 = 3.5 games behind; the float divisor keeps the half.
float GamesBehind(const TeamRecord& leader, const TeamRecord& team)
{
    return ((leader.nWins - team.nWins) + (team.nLosses - leader.nLosses)) / 2.0f;
}

// Measures one team against the others that inGroup accepts, in a single pass. Once somebody is
// ahead, the rival is the team furthest ahead; while nobody is, it is the closest one level or
// behind. The two cases share iRival, so the first team found ahead replaces a chaser chosen
// earlier in the loop.
template <typename InGroup>
Standing FindStanding(int iTeam, InGroup inGroup)
{
    const TeamRecord& team = g_season.aTeams[iTeam];
    Standing standing;
    float fNearest = 1.0e9f;
    float fBestAhead = -1.0e9f;
    for (int i = 0; i < g_season.num_teams; ++i) {
        if (i == iTeam || !inGroup(g_season.aTeams[i])) {
            continue;
        }
        const float fBehind = GamesBehind(g_season.aTeams[i], team);
        if (fBehind > 0.0f) {
            ++standing.nAhead;
            // Strictly greater, so of two teams equally far ahead the one with the lower index
            // remains the rival.
            if (fBehind > fBestAhead) {
                fBestAhead = fBehind;
                standing.iRival = i;
            }
        } else if (standing.nAhead == 0 && -fBehind < fNearest) {
            fNearest = -fBehind;
            if (fBestAhead < 0.0f) {
                standing.iRival = i;
            }
        }
    }
    // Trailing the best team by 3.5 gives 3.5; leading the nearest chaser by 2 gives -2; a tie at
    // the top gives zero, which ApplyStanding treats as neither leading nor trailing.
    standing.fMargin = standing.nAhead > 0 ? fBestAhead : -fNearest;
    // fNearest still at its starting value means there was nobody to compare with, and the huge
    // number must not leak out as a margin.
    if (standing.nAhead == 0 && fNearest == 1.0e9f) {
        standing.fMargin = 0.0f;
    }
    return standing;
}

// True also for a team level at the top, since only teams strictly ahead are counted. Two clubs
// tied for first therefore both pass as leaders, and both are left out of the wild card group.
bool LeadsDivision(int iTeam)
{
    const TeamRecord& team = g_season.aTeams[iTeam];
    return FindStanding(iTeam, [&](const TeamRecord& other) {
               return other.iLeague == team.iLeague && other.iDivision == team.iDivision;
           }).nAhead == 0;
}

// Pointers to arrays in AnnouncerFlags, each indexed by side, so that ApplyStanding can fill the
// division and wild card results with the same code. Announcer_ComputeRaceStatus fills this by
// position: a change of member order here must be repeated there.
struct RaceFields {
    std::int32_t* pTeamsAhead;
    std::int32_t* pMagic;
    std::int32_t* pClinched;
    std::int32_t* pCanClinch;
    std::int32_t* pLost;
    std::int32_t* pCanLose;
    const char* pszRace;
};

// Turns a standing into the race results for side t. A leader gets a magic number and perhaps a
// clinch, a trailing team an elimination test as well; for a tie at the top only the number of
// teams ahead is written. iTeam indexes the season table, t the two sides of this game.
void ApplyStanding(const Standing& standing, int iTeam, int t, const RaceFields& race)
{
    const int G = g_season.options.nGames;
    const TeamRecord& team = g_season.aTeams[iTeam];
    race.pTeamsAhead[t] = standing.nAhead;
    if (standing.iRival == NO_TEAM) {
        return;
    }
    const TeamRecord& rival = g_season.aTeams[standing.iRival];
    if (standing.nAhead == 0 && standing.fMargin < 0.0f) {
        // The team's wins and the rival's losses that are together still needed. In 162 games, 90
        // wins against a rival's 65 losses leave 163 - 155 = 8. At 0 or less the rival can no
        // longer draw level.
        const int M = G + 1 - team.nWins - rival.nLosses;
        const int iRivalNumber = G + 1 - rival.nWins - team.nLosses;
        race.pMagic[t] = M;
        if (M <= 0) {
            // The leader's branch only raises flags and does not lower them, so they have to be
            // clear before the race is worked out.
            race.pClinched[t] = 1;
            DEBUG_Trace("Already clinched %s\n", race.pszRace);
        } else if (M == 1 && iRivalNumber > 1) {
            race.pCanClinch[t] = 1;
            DEBUG_Trace("Team could clinch %s with a victory.\n", race.pszRace);
        } else {
            DEBUG_Trace("Team can't clinch %s.\n", race.pszRace);
        }
    } else if (standing.nAhead > 0) {
        race.pMagic[t] = G + 1 - team.nWins - rival.nLosses;
        // The same sum seen from the rival's side. If he has 90 wins and this team 70 losses, 163
        // - 160 = 3 more of either put it out; at 1 a single loss does.
        const int E = G + 1 - rival.nWins - team.nLosses;
        race.pLost[t] = E <= 0;
        race.pCanLose[t] = E == 1;
        DEBUG_Trace(E <= 0   ? "Already lost %s\n"
                    : E == 1 ? "Team could lose %s with a loss.\n"
                             : "Team can't lose %s.\n",
                    race.pszRace);
    }
}

// Finds a player's career totals from before the game, searching both teams' rows. Null means he
// has none, and the milestone is then skipped.
const AnnouncerStartTotals* FindStartTotals(int id)
{
    for (const auto& team : g_announcer.saved.aStartTotals) {
        for (const AnnouncerStartTotals& row : team) {
            // The second test stops an id of NO_PLAYER from matching a row that holds no player.
            if (row.id == id && id != NO_PLAYER) {
                return &row;
            }
        }
    }
    return nullptr;
}

/// The milestone phrase for a career total that has just reached a mark, or 0.
int FindMilestone(int iKind, const AnnouncerStartTotals& start, const PlayerRecord* pPlayer)
{
    // Figures from this game alone; added to the starting totals they give the career figure as it
    // stands now.
    const BattingTotals batting = Stats_GetBatting(g_pGame->pStats, pPlayer->id, YEAR_GAME);
    // Asks for the exact mark, so the phrase fits only at the moment it is reached. From 2999, one
    // hit gives 3000 and fits; the next gives 3001 and does not, nor does a career that began the
    // game at 3000.
    const auto reaches = [](float fStart, float fNow, int iMark) { return fStart < iMark && fNow == iMark; };
    switch (iKind) {
    case MILESTONE_HITS: {
        const float h = start.fHits + batting.fHits;
        return reaches(start.fHits, h, 3000)   ? PHRASE_MILESTONE_3000_HITS
               : reaches(start.fHits, h, 2000) ? PHRASE_MILESTONE_2000_HITS
                                               : 0;
    }
    case MILESTONE_HOME_RUNS: {
        // The home run being called is not yet in the game's figures, hence the extra one.
        // Starting from 498 with one already hit today, this one makes 498 + 1 + 1 = 500. The
        // other kinds add nothing and need their figures updated first.
        const float h = start.fHomeRuns + batting.fHomeRuns + 1.0f;
        if (reaches(start.fHomeRuns, h, 500)) {
            return PHRASE_MILESTONE_500_HOME_RUNS;
        }
        if (reaches(start.fHomeRuns, h, 400)) {
            return PHRASE_MILESTONE_400_HOME_RUNS;
        }
        if (reaches(start.fHomeRuns, h, 300)) {
            return PHRASE_MILESTONE_300_HOME_RUNS;
        }
        // Both figures have to be zero: a player whose first home run came earlier in this same
        // game still has a starting total of 0.
        return start.fHomeRuns == 0.0f && batting.fHomeRuns == 0.0f ? PHRASE_MILESTONE_FIRST_HOME_RUN : 0;
    }
    case MILESTONE_STOLEN_BASES: {
        const float s = start.fStolenBases + batting.fStolenBases;
        return reaches(start.fStolenBases, s, 700)   ? PHRASE_MILESTONE_700_STEALS
               : reaches(start.fStolenBases, s, 600) ? PHRASE_MILESTONE_600_STEALS
               : reaches(start.fStolenBases, s, 500) ? PHRASE_MILESTONE_500_STEALS
                                                     : 0;
    }
    case MILESTONE_WINS: {
        const float w = start.fWins + Stats_GetPitching(g_pGame->pStats, pPlayer->id, YEAR_GAME).fWins;
        return reaches(start.fWins, w, 300)   ? PHRASE_MILESTONE_300_WINS
               : reaches(start.fWins, w, 200) ? PHRASE_MILESTONE_200_WINS
               : reaches(start.fWins, w, 100) ? PHRASE_MILESTONE_100_WINS
                                              : 0;
    }
    default: return 0;
    }
}

/// Whether the ball went to the side of the field that the batter pulls to (bPull) or the other.
bool IsToField(bool bBatsLeft, bool bPull, float fDirection)
{
    // Directions between 30 and 60 belong to neither side, so a ball to the middle of the field
    // counts neither as pulled nor as hit the other way.
    const bool bToLeftField = fDirection >= 60.0f && fDirection <= 90.0f;
    const bool bToRightField = fDirection <= 30.0f;
    // A right-handed batter pulls to left and a left-handed one to right. The comparison is true
    // for a right-hander pulling and for a left-hander going the other way, and both of those mean
    // left field.
    return bPull != bBatsLeft ? bToLeftField : bToRightField;
}

// Gives the first remark that fits the pitch just hit out, or 0 for none. The order is the
// ranking: a guessed pitch first, then where the ball was aimed, then a hot hitter, the slider,
// the low pitch, the wind and finally sheer speed off the bat.
int ChooseHomeRunPitchRemark()
{
    const ContactRecord& contact = g_announcer.contact;
    const int iGuess = g_batter.swing.iGuessedPitch;
    const int iKind = contact.iPitchKind;
    const BattedBallFlight& flight = g_announcer.flight;
    const Vector3& vPitch = g_ball.path.vTarget;
    const bool bBatsLeft = g_batter.bBatsLeft;
    const PlayerRecord* pBatter = g_pGame->pBatting->Batter();

    if (iGuess == iKind && iKind == PITCH_CHANGE_UP) {
        return PHRASE_HOME_RUN_SAT_ON_CHANGE_UP;
    }
    if (iGuess == iKind && iKind == PITCH_FASTBALL) {
        return PHRASE_HOME_RUN_SAT_ON_FASTBALL;
    }
    // The sign of x is turned for a left-handed batter so that one test serves both. At x = 0.5
    // the pitch is inside to a right-hander and outside to a left-hander.
    const bool bInside = (bBatsLeft ? -vPitch.x : vPitch.x) >= PLATE_HALF_WIDTH_FT;
    const bool bOutside = (bBatsLeft ? vPitch.x : -vPitch.x) >= PLATE_HALF_WIDTH_FT;
    if (g_pitch.iAim == AIM_PULL && bInside && IsToField(bBatsLeft, true, flight.fDirection)) {
        return PHRASE_HOME_RUN_TURNED_ON_INSIDE_PITCH;
    }
    if (g_pitch.iAim == AIM_OPPOSITE_FIELD && bOutside && IsToField(bBatsLeft, false, flight.fDirection)) {
        return PHRASE_HOME_RUN_WENT_WITH_THE_PITCH;
    }
    const BattingTotals game = Stats_GetBatting(g_pGame->pStats, Player_GetId(pBatter), YEAR_GAME);
    // Total bases per at-bat: each hit already gives one, so doubles, triples and home runs add
    // only the further one, two and three. Two home runs in two at-bats make (2 + 6) / 2 = 4.
    // Without an at-bat it is 0, which avoids the division.
    const float fSlugging =
        game.fAtBats > 0.0f ? (game.fHits + game.fDoubles + 2.0f * game.fTriples + 3.0f * game.fHomeRuns) / game.fAtBats
                            : 0.0f;
    const float fHang = PB_GetHangFactor();
    if (fSlugging >= 4.0f && fHang >= 0.6f) {
        return PHRASE_HOME_RUN_HUNG_ONE_TO_A_HOT_HITTER;
    }
    // Returns in either case, so a slider does not reach the remarks on low pitches, wind or
    // launch speed.
    if (iKind == PITCH_SLIDER) {
        return fHang >= 0.6f ? PHRASE_HOME_RUN_HANGING_SLIDER : PHRASE_HOME_RUN_ON_A_SLIDER;
    }
    if (vPitch.y <= (2.0f - g_pitch.fZoneBottom) / 3.0f) {
        return PHRASE_HOME_RUN_ON_A_LOW_PITCH;
    }
    const StadiumWind& wind = g_stadium.wind;
    // The difference is wrapped before it is measured, so that two directions on either side of
    // the point where the angles start over still count as close.
    const bool bWindBehind = std::fabs(MATH_WrapAngle180(wind.fDirection - flight.fDirection)) <= 10.0f;
    // Credits the wind only for a ball that landed no more than 20 beyond the wall, and only where
    // wind is switched on and the roof is open. A longer drive goes on to the test of launch
    // speed.
    if (wind.fSpeed >= 10.0f && bWindBehind && flight.fLanding <= flight.fWall + 20.0f && g_pGame->settings.bWind &&
        !g_stadium.bRoofClosed) {
        return PHRASE_HOME_RUN_WIND_CARRIED_IT;
    }
    return flight.fLaunchSpeed >= 130.0f ? PHRASE_HOME_RUN_HIT_IT_A_TON : 0;
}

/// The club, as a sentence ends with it ("the Cubs").
SoundRef ClosingClubName(int iSide)
{
    // The side is added to the sound's number, so the two clubs' entries must stand next to each
    // other in side order.
    return Call_TeamSound(GAME_TEAM_CLOSING_NAME + iSide);
}

// At most one team may be ahead. The lower bound is there because a negative count can mark a race
// that does not apply, as Announcer_ComputeRaceStatus does with -1 for the wild card.
bool IsInDivisionRace(int s)
{
    const AnnouncerFlags& flags = Announcer_Flags();
    return !flags.abClinchedDivision[s] && !flags.abLostDivision[s] && flags.aiTeamsAheadDivision[s] >= 0 &&
           flags.aiTeamsAheadDivision[s] <= 1;
}

/// Clinched neither the division nor the wild card, out of neither, and at most one team ahead in one of them.
bool IsInTheRace(int s)
{
    const AnnouncerFlags& flags = Announcer_Flags();
    const bool bDivision = IsInDivisionRace(s);
    const bool bWildCard = flags.bWildCardRace && !flags.abClinchedWildCard[s] && !flags.abLostWildCard[s] &&
                           flags.aiTeamsAheadWildCard[s] >= 0 && flags.aiTeamsAheadWildCard[s] <= 1;
    return bDivision || bWildCard;
}

// False for -1 as well, so a side without a wild card race does not pass as being close.
bool IsCloseBehind(int nAhead)
{
    return nAhead == 0 || nAhead == 1;
}

/// "Five is the magic number for the Cubs", when there is a number from one to ten to say.
bool MagicNumberRemark(int s)
{
    const AnnouncerFlags& flags = Announcer_Flags();
    const int nDivision = flags.aiMagicDivision[s], nWildCard = flags.aiMagicWildCard[s];
    const bool bDivisionOpen = !flags.abClinchedDivision[s] && !flags.abLostDivision[s];
    const bool bWildCardOpen = flags.bWildCardRace && !flags.abClinchedWildCard[s] && !flags.abLostWildCard[s];
    int nMagic = 0;
    // Takes the smaller number when both races are open: 7 for the division and 5 for the wild
    // card give 5.
    if (bDivisionOpen && nDivision >= 1 && nDivision <= 10)
        nMagic = bWildCardOpen && nWildCard < nDivision ? nWildCard : nDivision;
    else if (bWildCardOpen && nWildCard <= 10 && nDivision >= 1)
        nMagic = bDivisionOpen && nDivision < nWildCard ? nDivision : nWildCard;
    // Needed after the choice too: the smaller of the two may be 0 or less, as with 6 for the
    // division and 0 for the wild card, and there is no phrase for that.
    if (nMagic < 1 || nMagic > 10)
        return false;
    // The number phrases have to run on from PHRASE_NUMBER_1 without a gap up to ten.
    Announcer_SaySentence({Announcer_Phrase(PHRASE_NUMBER_1 + nMagic - 1),
                           Announcer_Phrase(PHRASE_IS_THE_MAGIC_NUMBER_FOR), ClosingClubName(s)},
                          2.0f);
    return true;
}

} // namespace

// Ranks a club among those of its own league and division and passes the parts of the result out
// through the pointers, all of which must be valid.
void Announcer_DivisionStanding(int iSeasonTeam, int* pnAhead, float* pfMargin, int* piRival)
{
    const TeamRecord& team = g_season.aTeams[iSeasonTeam];
    const Standing standing = FindStanding(iSeasonTeam, [&](const TeamRecord& other) {
        return other.iLeague == team.iLeague && other.iDivision == team.iDivision;
    });
    *pnAhead = standing.nAhead;
    *pfMargin = standing.fMargin;
    *piRival = standing.iRival;
}

// Ranks a club against the teams of its league that do not lead their own divisions. LeadsDivision
// scans the whole season table for each candidate, so the work grows with the square of the number
// of teams.
void Announcer_WildCardStanding(int iSeasonTeam, int* pnAhead, float* pfMargin, int* piRival)
{
    const TeamRecord& team = g_season.aTeams[iSeasonTeam];
    const Standing standing = FindStanding(iSeasonTeam, [&](const TeamRecord& other) {
        // The index is recovered from the element's address. This holds only because FindStanding
        // passes a reference into g_season.aTeams itself; a copy would give a meaningless number.
        const int iOther = static_cast<int>(&other - g_season.aTeams);
        return other.iLeague == team.iLeague && !LeadsDivision(iOther);
    });
    *pnAhead = standing.nAhead;
    *pfMargin = standing.fMargin;
    *piRival = standing.iRival;
}

// Fills the race flags for one side of the game: games left, then the division, then the wild card
// if it matters. iSeasonTeam is the club's place in the season table and iTeam its side, 0 or 1;
// anything else is ignored. bWildCardRace must be settled beforehand, as it is read here.
void Announcer_ComputeRaceStatus(int iSeasonTeam, int iTeam)
{
    if (iSeasonTeam < 0 || iSeasonTeam >= g_season.num_teams || iTeam < 0 || iTeam > 1) {
        return;
    }
    AnnouncerFlags& flags = Announcer_Flags();
    const TeamRecord& team = g_season.aTeams[iSeasonTeam];
    flags.aiGamesLeft[iTeam] = g_season.options.nGames - team.nWins - team.nLosses;

    Standing division;
    Announcer_DivisionStanding(iSeasonTeam, &division.nAhead, &division.fMargin, &division.iRival);
    ApplyStanding(division, iSeasonTeam, iTeam,
                  {flags.aiTeamsAheadDivision, flags.aiMagicDivision, flags.abClinchedDivision,
                   flags.abCanClinchDivision, flags.abLostDivision, flags.abCanLoseDivision, "division"});
    // A club at the top of its division, level or alone, is not looked at for the wild card, and
    // its wild card fields keep the values they had.
    if (division.nAhead == 0) {
        return;
    }
    if (!flags.bWildCardRace) {
        // Marks for a race that does not exist: -1 fails the tests for being close, and 100 lies
        // above the ten that MagicNumberRemark can say.
        flags.aiTeamsAheadWildCard[iTeam] = -1;
        flags.aiMagicWildCard[iTeam] = 100;
        return;
    }
    Standing wildCard;
    Announcer_WildCardStanding(iSeasonTeam, &wildCard.nAhead, &wildCard.fMargin, &wildCard.iRival);
    ApplyStanding(wildCard, iSeasonTeam, iTeam,
                  {flags.aiTeamsAheadWildCard, flags.aiMagicWildCard, flags.abClinchedWildCard,
                   flags.abCanClinchWildCard, flags.abLostWildCard, flags.abCanLoseWildCard, "wild card"});
}

// Walks the schedule backwards from the current day and counts the club's latest results. Both
// outputs are zeroed first, so a club without games gets 0 and 0.
void Announcer_RecentRecord(int iTeam, int n, int* pnWins, int* pnLosses)
{
    *pnWins = *pnLosses = 0;
    // The current day is held to the last entry of the schedule, so a day counter at or past its
    // end does not read beyond the table.
    for (int iDay = std::min(g_season.cur_day, SCHEDULE_DAYS - 1); iDay >= 0; --iDay) {
        for (int iSlot = GAMES_PER_DAY - 1; iSlot >= 0; --iSlot) {
            if (*pnWins + *pnLosses > n) {
                return;
            }
            const ScheduleGame& game = g_season.aSchedule[iDay][iSlot];
            // Equal scores are skipped, which passes over a game still at 0-0 as well as a tie.
            // Neither is a win or a loss.
            if (game.iHomeTeam == NO_TEAM || !game.Involves(iTeam) || game.nHomeRuns == game.nVisitingRuns) {
                continue;
            }
            const bool bHome = game.iHomeTeam == iTeam;
            const int iOwn = bHome ? game.nHomeRuns : game.nVisitingRuns;
            const int iOther = bHome ? game.nVisitingRuns : game.nHomeRuns;
            // The conditional chooses which of the two counters is raised; it yields the counter
            // itself, not a copy.
            ++(iOwn > iOther ? *pnWins : *pnLosses);
        }
    }
}

// Speaks of the club now at bat. A perfect or winless record of at least five games comes first,
// and recent form is looked up only after more than 30 games.
void Announcer_TeamRecordCall()
{
    if (!Announcer_MaySpeakGeneric()) {
        return;
    }
    const TeamBlock& team = *g_pGame->pBatting;
    const int W = team.nWins, L = team.nLosses;
    if (W >= 5 && L == 0) {
        Call_Say(PHRASE_RECORD_UNBEATEN, 1.0f);
    } else if (L >= 5 && W == 0) {
        Call_Say(PHRASE_RECORD_WINLESS, 1.0f);
    } else if (W + L > 30) {
        int nWins = 0, nLosses = 0;
        Announcer_RecentRecord(team.iTeam, RECENT_GAMES, &nWins, &nLosses);
        // A stretch of 9 wins and 1 loss differs by 8 and is called hot; 8 and 2 differ by 6 and
        // pass without a word.
        if (nWins - nLosses >= 7) {
            Call_Say(PHRASE_RECORD_HOT_LATELY, 1.0f);
        } else if (nLosses - nWins >= 7) {
            Call_Say(PHRASE_RECORD_COLD_LATELY, 1.0f);
        }
    }
}

// Looks up the player's starting totals, finds a mark just reached and says it. True means that a
// line was chosen and the milestone noted; false covers a missing player, no starting totals and
// no mark alike.
bool Announcer_MilestoneCall(int iKind, const PlayerRecord* pPlayer)
{
    if (!pPlayer || !Announcer_MaySpeakGeneric()) {
        return false;
    }
    const AnnouncerStartTotals* pStart = FindStartTotals(pPlayer->id);
    if (!pStart) {
        return false;
    }
    const int iPhrase = FindMilestone(iKind, *pStart, pPlayer);
    if (iPhrase == 0) {
        return false;
    }
    // These two phrases are followed by the player's full name; the others are spoken alone.
    if (iPhrase == PHRASE_MILESTONE_200_WINS || iPhrase == PHRASE_MILESTONE_100_WINS) {
        Announcer_SaySentence({Announcer_Phrase(iPhrase), Call_FullName(pPlayer)}, 1.0f);
    } else {
        Call_Say(iPhrase, 1.0f);
    }
    Game_NoteMilestone(iKind, pPlayer);
    return true;
}

void Announcer_SeriesWinnerCall(int iWinnerTeam, int iLoserTeam)
{
    (void)iLoserTeam;
    if (!Announcer_MaySpeakGeneric()) {
        return;
    }
    // The club is tested first, so a draw is made only for this one winner. In the remaining three
    // cases out of ten it gets the ordinary champions line.
    if (iWinnerTeam == LONG_SUFFERING_CLUB && Announcer_Draw() < 0.7f) {
        Call_Say(PHRASE_SERIES_LONG_WAIT_OVER, 10.0f);
        return;
    }
    const int iYear = g_season.iYear;
    // For 2004 this gives the phrase five after the one for 1999. Years outside the range use the
    // line without a year.
    const int iPhrase = iYear >= FIRST_YEAR_PHRASE_YEAR && iYear <= LAST_YEAR_PHRASE_YEAR
                            ? PHRASE_CHAMPIONS_OF_1999 + iYear - FIRST_YEAR_PHRASE_YEAR
                            : PHRASE_CHAMPIONS;
    // Any winner that is not the home club is taken to be the visitors, so iWinnerTeam must be one
    // of the two clubs in this game.
    const int iSide = g_pGame->aTeams[SIDE_HOME].iTeam == iWinnerTeam ? SIDE_HOME : SIDE_VISITORS;
    Announcer_SaySentence({Call_TeamSound(GAME_TEAM_CITY + iSide), Announcer_Phrase(iPhrase)}, 10.0f);
}

// Handles both a warning to the benches and an ejection. The warning is given once and restarts
// the count of ejections, which then decides how the next one is worded.
void Announcer_Ejection(EjectionCallKind iKind)
{
    if (!Announcer_MaySpeakGeneric()) {
        return;
    }
    AnnouncerFlags& flags = Announcer_Flags();
    if (iKind == EJECTION_CALL_WARNING) {
        if (!flags.bBenchWarningIssued) {
            flags.iEjections = 0;
            flags.bBenchWarningIssued = 1;
            Call_Say(PHRASE_BENCHES_WARNED, 2.0f);
        }
        return;
    }
    // The flag goes to the side in the field, the opposite of the one at bat.
    flags.abEjectedWhileFielding[1 - g_pGame->iSideAtBat] = 1;
    // Holds the count before this ejection, so 0 is the first and 4 the fifth. The sixth goes back
    // to the wording for another one.
    const int nEarlier = flags.iEjections++;
    Call_Say(nEarlier == 0 ? PHRASE_EJECTED : nEarlier == 4 ? PHRASE_EJECTED_FIFTH : PHRASE_EJECTED_ANOTHER, 10.0f);
}

void Announcer_Injury()
{
    if (!Announcer_MaySpeakGeneric()) {
        return;
    }
    const float r = Announcer_Draw();
    Call_Say(r < 0.3f ? PHRASE_INJURY_HURT : r < 0.6f ? PHRASE_INJURY_TRAINER : PHRASE_INJURY_DOWN, 10.0f);
}

// The line spoken is the one for a home run ball thrown back.
void Announcer_BallDeflected()
{
    if (Announcer_MaySpeakGeneric()) {
        Call_Say(PHRASE_HOME_RUN_BALL_THROWN_BACK, 10.0f, 1.0f);
    }
}

// Calls a tag play, with the outcome given by the two flags. One time in five only the attempt is
// mentioned, whatever came of it; after that a clean tag is tested before a ball knocked loose,
// and so wins if both are set.
void Announcer_FielderCallsForBall(bool bKnockedLoose, bool bCleanTag)
{
    if (!Announcer_MaySpeakGeneric()) {
        return;
    }
    const float r = Announcer_Draw();
    if (r < 0.2f) {
        Call_Say(PHRASE_TAG_ATTEMPT, 1.0f);
    } else if (bCleanTag) {
        // Only draws from 0.2 up get this far, so the split at 0.6 gives both lines an equal
        // chance.
        Call_Say(r >= 0.6f ? PHRASE_TAG_HOLDS_ON : PHRASE_TAG_TAKES_THE_HIT, 1.0f);
    } else if (bKnockedLoose) {
        constexpr int LOOSE[] = {PHRASE_TAG_BALL_COMES_LOOSE, PHRASE_TAG_JARRED_LOOSE, PHRASE_TAG_KNOCKED_OUT_OF_GLOVE,
                                 PHRASE_TAG_POPS_FREE};
        Call_Say(Sound_RandomElement(LOOSE), 1.0f);
    } else {
        Call_Say(PHRASE_TAG_APPLIED, 1.0f);
    }
}

// Adds a thought on the pitch after a home run, in normal games only. ChooseHomeRunPitchRemark may
// find nothing to say, and then there is no line.
void Announcer_HomeRunPitchAnalysis()
{
    if (g_pGame->iMode != GAME_MODE_NORMAL || !Announcer_MaySpeakGeneric()) {
        return;
    }
    const bool bGuessed = g_batter.swing.iGuessedPitch == g_announcer.contact.iPitchKind;
    const int iPhrase =
        !bGuessed || Announcer_Draw() >= 0.25f ? ChooseHomeRunPitchRemark() : PHRASE_HOME_RUN_PITCHER_WANTS_IT_BACK;
    if (iPhrase != 0) {
        Call_Say(iPhrase, 1.0f, 3.0f);
    }
}

// Finds the start of the batter's present turn in the event log and counts the balls up to the
// first strike or foul. Ball, ball, ball, called strike gives true; ball, strike, ball, ball gives
// false, since counting stops after one.
bool Announcer_StartedWithThreeBalls()
{
    int nEvents = 0;
    EventLog_GetCount(&nEvents);
    // Preset so that a search that leaves it alone reads as not found.
    int iStart = -1;
    EventLog_FindLast(nEvents - 2, &iStart, EVENT_PLATE_APPEARANCE, Player_GetId(g_pGame->pBatting->Batter()),
                      g_pGame->iSideAtBat);
    if (iStart < 0) {
        return false;
    }
    int nBalls = 0;
    for (const GameEvent& event : EventLog_GetEvents(iStart)) {
        if (event.iType == EVENT_CALLED_STRIKE || event.iType == EVENT_SWINGING_STRIKE || event.iType == EVENT_FOUL) {
            break;
        }
        // Only balls add to the count. Events of other kinds between pitches are passed over
        // without ending it.
        nBalls += event.iType == EVENT_BALL;
    }
    return nBalls == 3;
}

// Gives each club at most one remark on its race, in the first inning of a season game late in the
// year. The cases run from the most particular to the general, and the first that fits is spoken.
// The flags read here come from Announcer_ComputeRaceStatus, which has to have run for both sides.
bool Announcer_PennantRaceRemark(int iSide, int iInning)
{
    AnnouncerFlags& flags = Announcer_Flags();
    const int s = iSide, o = 1 - s;
    const int nSeasonGames = g_season.options.nGames, iDay = g_season.cur_day;
    // In a season of 162 games, day 108 is the first to pass (0.6667), and only even days count.
    // The draw stands last, so it is not used up when another condition already fails.
    if (!g_pGame->bSeasonGame || iInning != 1 || nSeasonGames <= 0 ||
        static_cast<float>(iDay) / static_cast<float>(nSeasonGames) <= 0.666f || iDay % 2 != 0 ||
        !flags.bDivisionRace || flags.abPennantRaceCalled[s] || Announcer_Draw() <= 0.2f)
        return false;
    // Marked before a line is chosen, so the club's one chance is spent even if no remark turns
    // out to fit.
    flags.abPennantRaceCalled[s] = 1;
    const TeamRecord& own = g_season.aTeams[g_pGame->aTeams[s].iTeam];
    const TeamRecord& other = g_season.aTeams[g_pGame->aTeams[o].iTeam];
    const bool bSameLeague = own.iLeague == other.iLeague,
               bSameDivision = bSameLeague && own.iDivision == other.iDivision;
    const auto clinched = [&flags](int t) { return flags.abClinchedDivision[t] || flags.abClinchedWildCard[t]; };
    const bool bFullSeason = nSeasonGames == 162, bHalfSeason = nSeasonGames == 81;
    const int nLeft = flags.aiGamesLeft[s], nMagic = flags.aiMagicDivision[s];
    if (!flags.abClinchedWildCard[s] && flags.bWildCardRace && flags.aiTeamsAheadWildCard[s] == 0) {
        Announcer_SaySentence({ClosingClubName(s), Announcer_Phrase(PHRASE_LEAD_THE_WILD_CARD_RACE)}, 2.0f);
    } else if (clinched(s) && clinched(o)) {
        Call_Say(PHRASE_BOTH_CLUBS_CLINCHED, 2.0f);
        // The line spoke of both clubs, so the other one is marked too and does not repeat it in
        // its own turn.
        flags.abPennantRaceCalled[o] = 1;
    } else if ((!flags.abClinchedDivision[s] && !flags.abClinchedDivision[o] &&
                IsCloseBehind(flags.aiTeamsAheadDivision[s]) && IsCloseBehind(flags.aiTeamsAheadDivision[o]) &&
                bSameDivision) ||
               (!flags.abClinchedWildCard[s] && !flags.abClinchedWildCard[o] && flags.bWildCardRace &&
                IsCloseBehind(flags.aiTeamsAheadWildCard[s]) && IsCloseBehind(flags.aiTeamsAheadWildCard[o]) &&
                bSameLeague)) {
        Call_Say(PHRASE_BOTH_IN_THE_THICK_OF_IT, 2.0f);
        flags.abPennantRaceCalled[o] = 1;
    } else if (s == SIDE_HOME && flags.abLostDivision[s] && flags.abLostWildCard[s] && !clinched(o) &&
               (IsCloseBehind(flags.aiTeamsAheadDivision[o]) || IsCloseBehind(flags.aiTeamsAheadWildCard[o]))) {
        // Only for a home club out of both races whose visitor has clinched nothing and is still
        // close in one of them.
        Call_Say(PHRASE_HOME_TEAM_CAN_PLAY_SPOILER, 2.0f);
    } else if (bFullSeason && iDay >= 246 && iDay <= 249 && IsInTheRace(s)) {
        Announcer_SaySentence({Announcer_Phrase(PHRASE_DOWN_THE_STRETCH_STILL_IN_IT), ClosingClubName(s)}, 2.0f);
    } else if (((bFullSeason && nLeft < 10) || (bHalfSeason && nLeft < 5)) && IsInTheRace(s)) {
        Call_Say(PHRASE_EVERY_GAME_MATTERS, 2.0f);
    } else if ((bFullSeason || bHalfSeason) && nMagic >= 6 && nMagic <= 10 && nLeft - nMagic > 10 &&
               IsInDivisionRace(s)) {
        // With 20 games left and a magic number of 8 there are 12 to spare, which fits; with 16
        // left the difference is only 8 and the later cases are tried.
        Call_Say(PHRASE_CLOSING_IN_ON_DIVISION, 2.0f);
    } else if ((bFullSeason || bHalfSeason) && !flags.abLostDivision[s] && flags.aiTeamsAheadDivision[s] > 0 &&
               nMagic > 3 && nLeft - nMagic < 3) {
        // The reverse of the case above: with 9 games left and a number of 7 only 2 can go wrong.
        // The club must be behind in the division but not yet out of it.
        Announcer_SaySentence({Announcer_Phrase(PHRASE_TIME_RUNNING_OUT_ON), ClosingClubName(s)}, 2.0f);
    } else {
        // The last resort may also stay silent, and its answer is passed on so that the caller
        // knows whether anything was said.
        return MagicNumberRemark(s);
    }
    return true;
}
