/*
 * Carries the clubs from one day to the next and hands out the year's honours. A club's daily pass
 * first lowers fatigue and counts down suspensions and injuries, then decides from the result
 * whether the computer should rearrange its roster. The All-Star teams and the awards draw players
 * from LeagueMajorLeaguers, rank them with BattingScore and PitchingScore, and write into the one
 * awards item that YearAwards finds or adds for iYear. Everything is looked up by that year, so
 * these calls belong before iYear moves on. The roster limit functions work on g_season, the
 * others on the record they are given.
 */
#include "league/SeasonEvents.h"

#include "base/Text.h"
#include "league/Closer.h"
#include "league/Clubs.h"
#include "league/GameRecord.h"
#include "league/Injuries.h"
#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/Roster.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <functional>

PlayerRecord* last_healed_player = nullptr;

namespace {

/// A day takes this much tiredness away; an arm needs about four days after a start, and a regular's legs recover
/// from most of a game overnight, so that he needs a day off only now and then.
constexpr float DAILY_RECOVERY = 0.011f;
constexpr float DAILY_RECOVERY_BATTER = 0.0035f;
// The team index is added to the day before dividing, so that the clubs' reviews are spread over
// the week: club 3 has its turn on days 4, 11 and 18.
constexpr int ROSTER_REVIEW_DAYS = 7;
constexpr int LEAST_STARTERS = 4;
// Both rookie limits apply to what a player did before this season; 150 outs are 50 innings.
constexpr int ROOKIE_AT_BATS = 130;
constexpr float ROOKIE_OUTS = 150.0f;
// Multiplied by the season's length: 162 games ask for about 502 at-bats and walks, and for 486
// outs (162 innings) from a starter.
constexpr float QUALIFYING_PLATE_APPEARANCES_PER_GAME = 3.1f;
constexpr float QUALIFYING_OUTS_PER_GAME = 3.0f;

struct AllStarPlace {
    int iPosition;
    int iRole; ///< For pitchers: starters and relievers.
    int nPlayers;
};
// The order matters, since a chosen player leaves the candidates. The DH spot comes after the
// fielders and takes the best hitter left over, and the two relief spots are filled before the
// closers' spots.
constexpr AllStarPlace ALL_STAR_PLACES[] = {
    {POSITION_CATCHER, ROLE_NONE, 2},      {POSITION_FIRST_BASE, ROLE_NONE, 2},  {POSITION_SECOND_BASE, ROLE_NONE, 2},
    {POSITION_THIRD_BASE, ROLE_NONE, 2},   {POSITION_SHORTSTOP, ROLE_NONE, 2},   {POSITION_LEFT_FIELD, ROLE_NONE, 2},
    {POSITION_CENTER_FIELD, ROLE_NONE, 2}, {POSITION_RIGHT_FIELD, ROLE_NONE, 2}, {POSITION_DH, ROLE_NONE, 1},
    {POSITION_PITCHER, ROLE_STARTER, 4},   {POSITION_PITCHER, ROLE_RELIEVER, 2}, {POSITION_PITCHER, ROLE_CLOSER, 2},
};
// Stops the build when the table no longer fills the team: eight positions of 2, one DH, 4
// starters, 2 relievers and 2 closers make 25.
static_assert([] {
    int nPlayers = 0;
    for (const AllStarPlace& place : ALL_STAR_PLACES) {
        nPlayers += place.nPlayers;
    }
    return nPlayers == ALL_STAR_TEAM_SIZE;
}());

/// Whether a player may take one of the place's spots, counted from 0: the first closers' spot wants a closer, the
/// second any reliever.
bool FitsAllStarPlace(const PlayerRecord& player, const AllStarPlace& place, int iSpot)
{
    const bool bPitcher = Player_IsPitcher(&player);
    if (place.iPosition == POSITION_PITCHER) {
        // Only starters fit a starter's spot and only the other pitchers a relief spot, closers
        // among them. When no closer is left, the first closers' spot finds nobody, while the
        // second still takes a reliever.
        return bPitcher && (place.iRole == ROLE_STARTER) == (player.iRole == ROLE_STARTER) &&
               (place.iRole != ROLE_CLOSER || player.iRole == ROLE_CLOSER || iSpot > 0);
    }
    return !bPitcher && (place.iPosition == POSITION_DH || player.iMainPosition == place.iPosition);
}

bool IsHumanTeam(const SeasonRecord& season, int iTeam)
{
    // The range is tested before the array is touched, so NO_TEAM and other bad indices simply
    // count as not human.
    return iTeam >= 0 && iTeam < MAX_TEAMS && season.aTeams[iTeam].iManagedBy == MANAGED_BY_HUMAN;
}

int CountUsableStarters(const TeamRecord& team)
{
    // A rotation entry counts only while its man is on the club's roster, in the majors and not
    // sidelined. Empty entries are turned into -1 before any look-up.
    return static_cast<int>(std::ranges::count_if(team.aRotations[LEVEL_MAJORS], [&](int id) {
        const int iSlot = id == NO_PLAYER ? -1 : Team_FindRosterSlot(&team, id);
        return iSlot >= 0 && team.apRoster[iSlot]->iLevel == LEVEL_MAJORS && !Player_IsSidelined(team.apRoster[iSlot]);
    }));
}

/// A player's worth this year at the plate, by runs created per game and the games he played.
float BattingScore(const SeasonRecord& season, const PlayerRecord& player)
{
    // 150 hits in 500 at-bats with 30 doubles, 3 triples, 20 home runs and 50 walks give 246 total
    // bases and 200 * 246 / 550 = 89 runs created. Over 350 outs that is 6.9 runs per 27 outs. The
    // lower bounds of 1 keep a player without at-bats from dividing by zero.
    const BattingTotals year = Stats_GetBatting(&season.playerStats, player.id, season.iYear);
    const float fOuts = std::max(1.0f, year.fAtBats - year.fHits);
    const float fTotalBases = year.fHits + year.fDoubles + 2 * year.fTriples + 3 * year.fHomeRuns;
    const float fCreated = (year.fHits + year.fWalks) * fTotalBases / std::max(1.0f, year.fAtBats + year.fWalks);
    // A rate from a handful of at-bats is no season: it counts in full only from a qualifying number of them, of
    // this season's length.
    const float fQualify = QUALIFYING_PLATE_APPEARANCES_PER_GAME * static_cast<float>(season.options.nGames);
    // The share is squared below, so half the qualifying number leaves only a quarter of the rate.
    // A player's current value adds a little, which ranks those who have hardly batted.
    const float fShare = std::min(1.0f, (year.fAtBats + year.fWalks) / std::max(1.0f, fQualify));
    return fCreated * 27.0f / fOuts * fShare * fShare + 0.1f * Player_CurrentValue(&player);
}

float PitchingScore(const SeasonRecord& season, const PlayerRecord& player, bool bReliever)
{
    const PitchingTotals year = Stats_GetPitching(&season.playerStats, player.id, season.iYear);
    const float fInnings = year.fOuts / 3.0f;
    // Measured against an average of 4.5 earned runs per nine innings: 200 innings with 70 earned
    // runs save 100 - 70 = 30 runs, and a worse pitcher goes below zero.
    const float fRunsSaved = fInnings * 4.5f / 9.0f - year.fEarnedRuns;
    // The two results are on different scales. Thirty saves with 15 runs saved give 37.5 here;
    // below, 18 wins and 8 losses with 30 runs saved give 37 before the value is added.
    if (bReliever) {
        return year.fSaves + 0.5f * fRunsSaved;
    }
    return 2.0f * year.fWins - year.fLosses + 0.3f * fRunsSaved + 0.02f * Player_CurrentValue(&player);
}

// Takes the whole roster of each club in the league, whatever the level, so a caller that wants
// only active major leaguers must filter. The All-Star copies are left out by their ids; otherwise
// a player could be chosen twice. The pointers lead to the season's own players.
std::vector<PlayerRecord*> LeagueMajorLeaguers(SeasonRecord* pSeason, int iLeague)
{
    std::vector<PlayerRecord*> players;
    for (int iTeam = 0; iTeam < pSeason->num_teams && iTeam < NUM_CLUBS; ++iTeam) {
        if (pSeason->aTeams[iTeam].iKey != NO_TEAM && pSeason->aTeams[iTeam].iLeague == iLeague) {
            for (PlayerRecord* pPlayer : pSeason->aTeams[iTeam].apRoster) {
                if (pPlayer && pPlayer->id < FIRST_ALL_STAR_ID) {
                    players.push_back(pPlayer);
                }
            }
        }
    }
    return players;
}

// The reference points into the awards vector and is void once another item is added, so don't
// keep it across anything that may do so.
AwardsItem& YearAwards(SeasonRecord* pSeason)
{
    for (AwardsItem& item : pSeason->awards) {
        if (item.iYear == pSeason->iYear) {
            return item;
        }
    }
    AwardsItem item;
    item.iYear = pSeason->iYear;
    pSeason->awards.push_back(item);
    return pSeason->awards.back();
}

void FillBatterAward(const SeasonRecord& season, BatterAward& award, const PlayerRecord* pPlayer)
{
    // Cleared first, so that a null player leaves NO_TEAM, which means not awarded, and a second
    // run keeps nothing of the first.
    award = {};
    if (!pPlayer) {
        return;
    }
    const BattingTotals year = Stats_GetBatting(&season.playerStats, pPlayer->id, season.iYear);
    Text_Copy(award.achFirstName, pPlayer->achFirstName);
    Text_Copy(award.achLastName, pPlayer->achLastName);
    award.iTeam = pPlayer->iTeam;
    award.fAverage = year.fAtBats > 0 ? year.fHits / year.fAtBats : 0.0f;
    award.fRunsBattedIn = year.fRunsBattedIn;
    award.fHomeRuns = year.fHomeRuns;
}

void FillPitcherAward(const SeasonRecord& season, PitcherAward& award, const PlayerRecord* pPlayer)
{
    award = {};
    if (!pPlayer) {
        return;
    }
    const PitchingTotals year = Stats_GetPitching(&season.playerStats, pPlayer->id, season.iYear);
    Text_Copy(award.achFirstName, pPlayer->achFirstName);
    Text_Copy(award.achLastName, pPlayer->achLastName);
    award.iTeam = pPlayer->iTeam;
    // Earned runs per 27 outs: 70 runs in 600 outs are 3.15. Without an out the average stays 0.
    award.fEarnedRunAverage = year.fOuts > 0 ? 27.0f * year.fEarnedRuns / year.fOuts : 0.0f;
    award.fWins = year.fWins;
    award.fLosses = year.fLosses;
    award.fSaves = year.fSaves;
}

bool IsRookie(const SeasonRecord& season, const PlayerRecord& player)
{
    const BattingTotals career = Stats_GetBatting(&season.playerStats, player.id, YEAR_CAREER);
    const BattingTotals year = Stats_GetBatting(&season.playerStats, player.id, season.iYear);
    const PitchingTotals careerPitching = Stats_GetPitching(&season.playerStats, player.id, YEAR_CAREER);
    const PitchingTotals yearPitching = Stats_GetPitching(&season.playerStats, player.id, season.iYear);
    // This year is taken off the career, so a man with 400 at-bats, 300 of them this year, has 100
    // before it and is still a rookie. Both limits hold for everyone, pitcher or not.
    return career.fAtBats - year.fAtBats < ROOKIE_AT_BATS && careerPitching.fOuts - yearPitching.fOuts < ROOKIE_OUTS;
}

// Scores must be above 0 to win, so a score function returns 0 to rule a player out, and null
// comes back when nobody is left. On equal scores the earlier player in the list stays.
template <class Score>
const PlayerRecord* Best(const std::vector<PlayerRecord*>& players, Score score)
{
    const PlayerRecord* pBest = nullptr;
    float fBest = 0.0f;
    for (const PlayerRecord* pPlayer : players) {
        const float fScore = score(*pPlayer);
        if (fScore > fBest) {
            fBest = fScore;
            pBest = pPlayer;
        }
    }
    return pBest;
}

/// The leader of one category among those who qualify, or null when two share it.
const PlayerRecord* SoleLeader(const SeasonRecord& season, const std::vector<PlayerRecord*>& players,
                               float (*pfValue)(const BattingTotals&))
{
    const float fQualify = QUALIFYING_PLATE_APPEARANCES_PER_GAME * static_cast<float>(season.options.nGames);
    const PlayerRecord* pBest = nullptr;
    // Starts below zero so that a value of 0 can still lead. When nobody qualifies, the result is
    // null as well.
    float fBest = -1.0f;
    bool bShared = false;
    for (const PlayerRecord* pPlayer : players) {
        const BattingTotals year = Stats_GetBatting(&season.playerStats, pPlayer->id, season.iYear);
        if (year.fAtBats + year.fWalks < fQualify) {
            continue;
        }
        const float fValue = pfValue(year);
        if (fValue > fBest) {
            // A better value also ends an earlier tie: after 30, 30 and 35 the man with 35 leads
            // alone.
            fBest = fValue;
            pBest = pPlayer;
            bShared = false;
        } else if (fValue == fBest) {
            bShared = true;
        }
    }
    return bShared ? nullptr : pBest;
}

} // namespace

void Season_RunDailyRosterWork(SeasonRecord* pSeason, int iTeam, bool bCpuMayAdjust)
{
    if (iTeam < 0 || iTeam >= MAX_TEAMS) {
        return;
    }
    TeamRecord& team = pSeason->aTeams[iTeam];
    bool bReady = false; // somebody on the disabled list who could play again
    for (PlayerRecord* pPlayer : team.apRoster) {
        if (!pPlayer) {
            continue;
        }
        // Recovery runs for every man on the roster, on the disabled list and in the minors too,
        // and stops at zero.
        const float fRecovery = Player_IsPitcher(pPlayer) ? DAILY_RECOVERY : DAILY_RECOVERY_BATTER;
        pPlayer->fFatigue = std::max(0.0f, pPlayer->fFatigue - fRecovery);
        // With suspensions off nobody sits one out, whatever the rosters brought along.
        if (pPlayer->nSuspensionDays > 0) {
            pPlayer->nSuspensionDays =
                !pSeason->options.bNoSuspensions ? static_cast<std::int16_t>(pPlayer->nSuspensionDays - 1) : 0;
        }
        // The countdown sits inside the condition and must stay ahead of the tests for a person's
        // club and the interruption; behind them, injuries at computer clubs would never run down.
        // If several men heal on one day, the last in roster order is remembered.
        if (pPlayer->nInjuryDays > 0 && --pPlayer->nInjuryDays == 0 && IsHumanTeam(*pSeason, iTeam) &&
            pSeason->options.abInterrupt[INTERRUPT_PLAYER_HEALED]) {
            last_healed_player = pPlayer;
        }
        bReady |= pPlayer->iLevel == LEVEL_DISABLED && Injury_MayLeaveDisabledList(*pPlayer, pSeason->cur_day);
    }
    // The healed come back at the club's weekly look at its roster, as if from a rehabilitation assignment.
    const bool bReturning = bReady && (pSeason->cur_day + iTeam) % ROSTER_REVIEW_DAYS == 0;
    // A person's club qualifies only when its minors are left to the computer, and then only for a
    // returning player, since the two shortages below are looked for at computer clubs alone.
    const bool bComputer = team.iManagedBy != MANAGED_BY_HUMAN || pSeason->options.bAutoManageMinors;
    const bool bShortRotation = team.iManagedBy != MANAGED_BY_HUMAN && CountUsableStarters(team) < LEAST_STARTERS;
    // A man gone to the disabled list left his spot to the bench; his place on the roster is filled the next day.
    const bool bShortRoster = team.iManagedBy != MANAGED_BY_HUMAN && iTeam < NUM_CLUBS &&
                              std::ssize(Team_GetPlayers(&team, LEVEL_MAJORS)) < Roster_MajorsSize(pSeason);
    if (bCpuMayAdjust && bComputer && (bReturning || bShortRotation || bShortRoster)) {
        // For a person's club only the levels from AAA down to rookie are handed over.
        if (team.iManagedBy == MANAGED_BY_HUMAN) {
            Roster_ManageLevels(pSeason, iTeam, ROSTER_SEASON_LIMIT_SCALE, LEVEL_AAA, LEVEL_ROOKIE);
        } else {
            Roster_AutoManage(pSeason, iTeam, ROSTER_SEASON_LIMIT_SCALE, false);
        }
    } else if (team.iManagedBy != MANAGED_BY_HUMAN) {
        // On the days without a full rearrangement, or when the caller forbids one, a computer
        // club still has its closer reviewed.
        Closer_Review(pSeason, iTeam);
    }
}

void Season_SetRosterLimit(int nLimit)
{
    // Stored before the loop, so that the season already holds the new limit when each club is
    // managed. People's clubs are included while the interruption for computer roster moves is
    // off.
    g_season.iRosterLimit = nLimit;
    const bool bPeopleToo = !g_season.options.abInterrupt[INTERRUPT_CPU_ROSTER_MOVES];
    for (int iTeam = 0; iTeam < g_season.num_teams; ++iTeam) {
        if (!IsHumanTeam(g_season, iTeam) || bPeopleToo) {
            Roster_AutoManage(&g_season, iTeam, ROSTER_SEASON_LIMIT_SCALE, false);
        }
    }
}

void Season_ExpandRosters()
{
    // The second test makes a repeated call on the same day do nothing, instead of managing all
    // the clubs again.
    if (g_season.cur_day == ROSTER_EXPANSION_DAY && g_season.iRosterLimit != EXPANDED_ROSTER_LIMIT) {
        Season_SetRosterLimit(EXPANDED_ROSTER_LIMIT);
    }
}

void Season_BuildAllStarTeams(SeasonRecord* pSeason)
{
    // The copies of an earlier build go first, because the ids below start again at
    // FIRST_ALL_STAR_ID.
    Season_RemoveAllStarPlayers(pSeason);
    AwardsItem& awards = YearAwards(pSeason);
    // Runs on through both teams, so that no two copies share an id.
    int idNext = FIRST_ALL_STAR_ID;
    for (const int iTeam : {TEAM_NL_ALL_STARS, TEAM_AL_ALL_STARS}) {
        TeamRecord& team = pSeason->aTeams[iTeam];
        const int iLeague = iTeam == TEAM_AL_ALL_STARS ? LEAGUE_AMERICAN : LEAGUE_NATIONAL;
        team.iKey = iTeam;
        team.iLeague = iLeague;
        // Names are filled in only where there is none, which keeps any that the season already
        // has.
        if (team.names.achName[0] == 0) {
            Text_Copy(team.names.achName, CLUBS[iTeam].pszFullName);
            Text_Copy(team.names.achFullName, CLUBS[iTeam].pszFullName);
            Text_Copy(team.names.achNickname, CLUBS[iTeam].pszNickname);
            Text_Copy(team.names.achAbbreviation, CLUBS[iTeam].pszAbbreviation);
        }
        std::ranges::fill(team.apRoster, nullptr);
        std::vector<PlayerRecord*> candidates = LeagueMajorLeaguers(pSeason, iLeague);
        std::erase_if(candidates,
                      [](const PlayerRecord* p) { return p->iLevel != LEVEL_MAJORS || Player_IsSidelined(p); });
        // Hitters, starters and relievers are scored on different scales in one list. That does no
        // harm, because each spot admits just one of these kinds and so compares like with like.
        const auto score = [&](const PlayerRecord* p) {
            return Player_IsPitcher(p) ? PitchingScore(*pSeason, *p, p->iRole != ROLE_STARTER)
                                       : BattingScore(*pSeason, *p);
        };
        std::ranges::stable_sort(candidates, std::greater{}, score);
        AllStarEntry* pEntry = awards.aAllStars[iLeague];
        int nEntries = 0;
        for (const AllStarPlace& place : ALL_STAR_PLACES) {
            for (int n = 0; n < place.nPlayers; ++n) {
                // The list is sorted from the best down, so the first man who fits is the best one
                // left.
                const auto found = std::ranges::find_if(
                    candidates, [&](const PlayerRecord* p) { return FitsAllStarPlace(*p, place, n); });
                // Goes on to the next spot rather than leaving the place, since the second
                // closers' spot may be filled when the first is not.
                if (found == candidates.end()) {
                    continue;
                }
                // Copied before the erase, which ends the iterator. The new id, team and level go
                // to the copy alone, and the original stays with his club.
                PlayerRecord copy = **found;
                candidates.erase(found);
                const int idOwn = copy.id;
                copy.id = static_cast<std::int16_t>(idNext++);
                copy.iTeam = static_cast<std::int8_t>(iTeam);
                copy.iLevel = LEVEL_MAJORS;
                if (Season_AddPlayer(pSeason, copy) != PLAYER_ADDED) {
                    continue;
                }
                // The roster must point to the record that the season keeps, not to the local
                // copy, which ends with this pass.
                team.apRoster[Team_FindFreeSlot(&team)] = Season_FindPlayer(pSeason, copy.id);
                // Statistics are kept by id, so without this the copy would have none under his
                // new one.
                Stats_CopyPlayer(&pSeason->playerStats, idOwn, copy.id);
                if (nEntries < ALL_STAR_TEAM_SIZE) {
                    AllStarEntry& entry = pEntry[nEntries++];
                    Text_Copy(entry.achFirstName, copy.achFirstName);
                    Text_Copy(entry.achLastName, copy.achLastName);
                    entry.iPosition = copy.iMainPosition;
                    // Looked up by his own id, because the copy already carries the All-Star
                    // team's index.
                    entry.iTeam =
                        Season_FindPlayer(pSeason, idOwn) ? Season_FindPlayer(pSeason, idOwn)->iTeam : NO_TEAM;
                }
            }
        }
        team.nRosterCount = static_cast<int>(std::ranges::count_if(team.apRoster, std::identity{}));
        Team_MakeJerseyNumbersUnique(&team);
        Roster_AutoManage(pSeason, iTeam, 0.0f, true);
    }
}

void Season_NameAllStarTeams(SeasonRecord* pSeason)
{
    if (!pSeason->bCustomLeague) {
        return;
    }
    // Only achName changes. Season_BuildAllStarTeams leaves a name that is already there, so these
    // outlast a later build.
    Text_Copy(pSeason->aTeams[TEAM_AL_ALL_STARS].names.achName, "AL");
    Text_Copy(pSeason->aTeams[TEAM_NL_ALL_STARS].names.achName, "NL");
}

void Season_MakeSeasonAwards(SeasonRecord* pSeason)
{
    AwardsItem& awards = YearAwards(pSeason);
    const float fQualifyOuts = QUALIFYING_OUTS_PER_GAME * static_cast<float>(pSeason->options.nGames);
    for (const int iLeague : {LEAGUE_NATIONAL, LEAGUE_AMERICAN}) {
        // Nobody is filtered by level or health here: a man who ended the year on the disabled
        // list can still win.
        const std::vector<PlayerRecord*> players = LeagueMajorLeaguers(pSeason, iLeague);
        const SeasonRecord& season = *pSeason;
        const auto batterScore = [&](const PlayerRecord& p) {
            return Player_IsPitcher(&p) ? 0.0f : BattingScore(season, p);
        };
        // A starter's score needs the qualifying outs, while relievers and rookies are judged
        // without a minimum.
        const auto starterScore = [&](const PlayerRecord& p) {
            const bool bQualifies = Stats_GetPitching(&season.playerStats, p.id, season.iYear).fOuts >= fQualifyOuts;
            return Player_IsPitcher(&p) && bQualifies ? PitchingScore(season, p, false) : 0.0f;
        };
        const auto relieverScore = [&](const PlayerRecord& p) {
            return Player_IsPitcher(&p) && p.iRole != ROLE_STARTER ? PitchingScore(season, p, true) : 0.0f;
        };
        FillBatterAward(season, awards.aMostValuable[iLeague], Best(players, batterScore));
        FillPitcherAward(season, awards.aBestPitcher[iLeague], Best(players, starterScore));
        FillPitcherAward(season, awards.aBestReliever[iLeague], Best(players, relieverScore));
        FillBatterAward(season, awards.aRookieHitter[iLeague], Best(players, [&](const PlayerRecord& p) {
                            return IsRookie(season, p) ? batterScore(p) : 0.0f;
                        }));
        // A rookie may have started or relieved, so the better of his two scores counts.
        FillPitcherAward(season, awards.aRookiePitcher[iLeague], Best(players, [&](const PlayerRecord& p) {
                             return IsRookie(season, p) && Player_IsPitcher(&p)
                                        ? std::max(PitchingScore(season, p, false), PitchingScore(season, p, true))
                                        : 0.0f;
                         }));
        const PlayerRecord* pAverage = SoleLeader(
            season, players, [](const BattingTotals& t) { return t.fAtBats > 0 ? t.fHits / t.fAtBats : 0.0f; });
        const PlayerRecord* pHomeRuns = SoleLeader(season, players, [](const BattingTotals& t) { return t.fHomeRuns; });
        const PlayerRecord* pRunsBattedIn =
            SoleLeader(season, players, [](const BattingTotals& t) { return t.fRunsBattedIn; });
        // One man must lead all three alone. SoleLeader gives null for a shared lead, so a tie in
        // home runs is enough to deny the crown.
        const bool bTripleCrown = pAverage && pAverage == pHomeRuns && pAverage == pRunsBattedIn;
        FillBatterAward(season, awards.aTripleCrown[iLeague], bTripleCrown ? pAverage : nullptr);
    }
}

void Season_UpdateYearAwards(SeasonRecord* pSeason)
{
    AwardsItem& awards = YearAwards(pSeason);
    // The winner is NO_TEAM until the final is decided, and then the wins and losses are left as
    // they were. They are read from the club's record, so call this before that is reset for a new
    // season.
    const int iChampion = pSeason->aSeries[FINAL_SERIES].iWinner;
    awards.iChampion = iChampion;
    if (iChampion >= 0 && iChampion < MAX_TEAMS) {
        awards.nChampionWins = pSeason->aTeams[iChampion].nWins;
        awards.nChampionLosses = pSeason->aTeams[iChampion].nLosses;
    }
}
