#include "league/SeasonResults.h"

#include "base/Random.h"
#include "base/Text.h"
#include "league/GameRecord.h"
#include "league/Injuries.h"
#include "league/PlayerIndex.h"
#include "league/Roster.h"
#include "league/Rotation.h"
#include "league/Workload.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

int clinched_teams[MAX_CLINCHED_TEAMS] = {NO_TEAM, NO_TEAM, NO_TEAM, NO_TEAM, NO_TEAM, NO_TEAM};
int clinched_count = 0;
int game_day = -1;
int game_slot = -1;
PlayerRecord* last_injury_player = nullptr;

namespace {

constexpr int DEFAULT_PLAYOFF_LENGTHS[NUM_PLAYOFF_ROUNDS] = {5, 7, 7};
constexpr int FIRST_ROUND_SERIES = 4;
constexpr int PENNANT_SERIES[2] = {4, 5};
constexpr int SEEDS_PER_LEAGUE = 4;
/// Days between a series' last feeder game and its first game.
constexpr int DAYS_BEFORE_SERIES = 2;

struct Milestone {
    NewsType iType;
    float BattingTotals::*pfCount;
    int nStep;
};
constexpr Milestone CAREER_MILESTONES[] = {{NEWS_CAREER_HOME_RUNS, &BattingTotals::fHomeRuns, 100},
                                           {NEWS_CAREER_HITS, &BattingTotals::fHits, 500},
                                           {NEWS_CAREER_STOLEN_BASES, &BattingTotals::fStolenBases, 100}};
constexpr int CAREER_WINS_STEP = 50;

bool IsCounted(const SeasonRecord& season, int iTeam)
{
    return iTeam >= 0 && iTeam < season.num_teams && season.aTeams[iTeam].iKey != NO_TEAM;
}

float Percentage(int nWins, int nLosses)
{
    return nWins + nLosses > 0 ? static_cast<float>(nWins) / static_cast<float>(nWins + nLosses) : 0.0f;
}

float LivePercentage(const TeamRecord& team)
{
    return Percentage(team.nWins, team.nLosses);
}

int Length(const SeasonRecord& season, int iRound)
{
    const int nGames = season.playoffLengths[iRound];
    return nGames == 1 || nGames == 3 || nGames == 5 || nGames == 7 ? nGames : DEFAULT_PLAYOFF_LENGTHS[iRound];
}

int RoundOf(int iSeries)
{
    return iSeries < FIRST_ROUND_SERIES ? 0 : iSeries < FINAL_SERIES ? 1 : 2;
}

// ---- Recording a game

/// Who did it, for which club and against whom: a feat's line reads "the player (his club) with N against the
/// opponent", so the item's team is the opponent and its other team the player's own.
struct FeatBy {
    const PlayerRecord& player;
    int iClub;
    int iOpponent;
};

void NoteNews(SeasonRecord* pSeason, NewsType iType, const FeatBy& by, float fValue)
{
    NewsItem item;
    item.iType = iType;
    item.iDay = pSeason->cur_day;
    item.iTeam = by.iOpponent;
    item.iOtherTeam = by.iClub;
    item.aIds[0] = by.player.id;
    item.fValue = fValue;
    Season_AddNewsItem(pSeason, item);
}

void NoteGameFeats(SeasonRecord* pSeason, const FeatBy& player, const BattingTotals& batting,
                   const PitchingTotals& pitching)
{
    if (batting.fHomeRuns >= 3) {
        NoteNews(pSeason, NEWS_THREE_HOME_RUNS, player, batting.fHomeRuns);
    }
    if (batting.fHits >= 5) {
        NoteNews(pSeason, NEWS_FIVE_HITS, player, batting.fHits);
    }
    const float fSingles = batting.fHits - batting.fDoubles - batting.fTriples - batting.fHomeRuns;
    if (fSingles > 0 && batting.fDoubles > 0 && batting.fTriples > 0 && batting.fHomeRuns > 0) {
        NoteNews(pSeason, NEWS_CYCLE, player, batting.fHits);
    }
    if (pitching.fStrikeouts >= 15) {
        NoteNews(pSeason, NEWS_FIFTEEN_STRIKEOUTS, player, pitching.fStrikeouts);
    }
    if (pitching.fCompleteGames > 0 && pitching.fOuts >= 27 && pitching.fHits <= 1) {
        const bool bPerfect = pitching.fHits == 0 && pitching.fWalks == 0 && pitching.fHitBatters == 0;
        NoteNews(pSeason,
                 bPerfect              ? NEWS_PERFECT_GAME
                 : pitching.fHits == 0 ? NEWS_NO_HITTER
                                       : NEWS_ONE_HITTER,
                 player, pitching.fStrikeouts);
    }
}

/// A round number passed in this game, as the career totals after it show. Only a count the game added to can pass
/// one, and summing a whole career is the dearest read of a player's lines, so a career is read only for those.
void NoteCareerMarks(SeasonRecord* pSeason, const StatsNode& node, const FeatBy& player, const BattingTotals& batting,
                     const PitchingTotals& pitching)
{
    const auto addedTo = [&](const Milestone& mark) { return batting.*mark.pfCount > 0; };
    if (std::ranges::any_of(CAREER_MILESTONES, addedTo)) {
        const BattingTotals career = Stats_GetBatting(node, YEAR_CAREER);
        for (const auto& [iType, pfCount, nStep] : CAREER_MILESTONES) {
            const int nAfter = static_cast<int>(career.*pfCount);
            const int nBefore = nAfter - static_cast<int>(batting.*pfCount);
            if (nAfter / nStep > nBefore / nStep && nAfter >= nStep) {
                const int nMilestone = nAfter / nStep * nStep; // 500 for a 501st home run
                NoteNews(pSeason, iType, player, static_cast<float>(nMilestone));
            }
        }
    }
    if (pitching.fWins > 0) {
        const int nWins = static_cast<int>(Stats_GetPitching(node, YEAR_CAREER).fWins);
        if (nWins % CAREER_WINS_STEP == 0) {
            NoteNews(pSeason, NEWS_CAREER_WINS, player, static_cast<float>(nWins));
        }
    }
}

/// Year key 3 holds a hitting streak in the hits and a winning streak in the wins. A streak that goes on needs no
/// look at what it was, which would scan the man's whole career.
void KeepStreaks(StatsNode& node, const BattingTotals& batting, const PitchingTotals& pitching)
{
    if (batting.fHits > 0) {
        Stats_AddBatting(node, {.fHits = 1}, HAND_BOTH, YEAR_STREAK, LEVEL_MAJORS);
    } else if (batting.fAtBats > 0) {
        if (const float fStreak = Stats_GetBatting(node, YEAR_STREAK).fHits; fStreak != 0) {
            Stats_AddBatting(node, {.fHits = -fStreak}, HAND_BOTH, YEAR_STREAK, LEVEL_MAJORS);
        }
    }
    if (pitching.fWins > 0) {
        Stats_AddPitching(node, {.fWins = 1}, HAND_BOTH, YEAR_STREAK, LEVEL_MAJORS);
    } else if (pitching.fLosses > 0) {
        if (const float fStreak = Stats_GetPitching(node, YEAR_STREAK).fWins; fStreak != 0) {
            Stats_AddPitching(node, {.fWins = -fStreak}, HAND_BOTH, YEAR_STREAK, LEVEL_MAJORS);
        }
    }
}

void NoteDecision(const SeasonRecord& season, ScheduleGame* pEntry, const StatsNode& node, const PlayerRecord& player,
                  const PitchingTotals& pitching)
{
    if (pitching.fWins + pitching.fLosses + pitching.fSaves == 0) {
        return;
    }
    const PitchingTotals year = Stats_GetPitching(node, season.iYear);
    GameDecisions& decisions = pEntry->decisions;
    if (pitching.fWins > 0) {
        decisions.idWinner = player.id;
        decisions.fWinnerWins = year.fWins;
        decisions.fWinnerLosses = year.fLosses;
    } else if (pitching.fLosses > 0) {
        decisions.idLoser = player.id;
        decisions.fLoserWins = year.fWins;
        decisions.fLoserLosses = year.fLosses;
    } else {
        decisions.idSaver = player.id;
        decisions.fSaves = year.fSaves;
    }
}

bool MayMoveInjured(const SeasonRecord& season, const TeamRecord& team)
{
    const auto& abInterrupt = season.options.abInterrupt;
    return !team.iManagedBy || (!abInterrupt[INTERRUPT_PLAYER_INJURED] && !abInterrupt[INTERRUPT_CPU_ROSTER_MOVES]);
}

void NoteInjury(SeasonRecord* pSeason, PlayerRecord* pPlayer, int nDays, bool bSuspension)
{
    NewsItem item;
    item.iType = bSuspension ? NEWS_SUSPENSION : NEWS_INJURY;
    item.iDay = pSeason->cur_day;
    item.iTeam = pPlayer->iTeam;
    item.aIds[0] = pPlayer->id;
    item.fValue = static_cast<float>(nDays);
    const auto [what, where] =
        bSuspension ? std::pair<std::string, std::string>{"suspended", ""} : Injury_Describe(pPlayer->iInjury);
    Text_Copy(item.achText, what);
    Text_Copy(item.achText2, where);
    Season_AddNewsItem(pSeason, item);
}

/// What the game did to the man: tiredness, and injury or suspension from the copy of him that played.
void CarryConditionBack(SeasonRecord* pSeason, const PlayerRecord& copy, float fGameFatigue)
{
    PlayerRecord* pPlayer = Season_FindPlayer(pSeason, copy.id);
    if (!pPlayer) {
        return;
    }
    pPlayer->fFatigue = std::max(pPlayer->fFatigue, copy.fFatigue) + fGameFatigue;
    const bool bNewInjury = copy.nInjuryDays > pPlayer->nInjuryDays;
    // Without suspensions an ejection ends the man's game and no more.
    const bool bNewSuspension = !pSeason->options.bNoSuspensions && copy.nSuspensionDays > pPlayer->nSuspensionDays;
    if (!bNewInjury && !bNewSuspension) {
        return;
    }
    pPlayer->nInjuryDays = std::max(pPlayer->nInjuryDays, copy.nInjuryDays);
    pPlayer->iInjury = bNewInjury ? copy.iInjury : pPlayer->iInjury;
    if (bNewSuspension) {
        pPlayer->nSuspensionDays = copy.nSuspensionDays;
    }
    NoteInjury(pSeason, pPlayer, bNewInjury ? copy.nInjuryDays : copy.nSuspensionDays, !bNewInjury);
    if (pPlayer->iTeam < 0 || pPlayer->iTeam >= MAX_TEAMS) {
        return;
    }
    TeamRecord& team = pSeason->aTeams[pPlayer->iTeam];
    // A man who is day to day keeps his places, and the game's manager plays another there until he is fit.
    if (MayMoveInjured(*pSeason, team) && Injury_NeedsDisabledList(*pPlayer)) {
        // A computer club fills his place in the next day's roster work. A person's club, whose roster is otherwise
        // his own, gets a man from the farm for the one the computer took off it, and nothing more.
        if (team.iManagedBy == MANAGED_BY_HUMAN) {
            Roster_CallUpStandIn(pSeason, pPlayer->iTeam, *pPlayer);
        }
        Team_RemoveFromLineups(&team, pPlayer->id);
        Injury_PlaceOnDisabledList(*pPlayer, pSeason->cur_day);
        Roster_FillLineupHoles(pSeason, pPlayer->iTeam);
    }
    if (bNewInjury && team.iManagedBy == MANAGED_BY_HUMAN && pSeason->options.abInterrupt[INTERRUPT_PLAYER_INJURED]) {
        last_injury_player = pPlayer;
    }
}

/// The turn after the man who started. When the one whose turn it was had to be passed over, his stand-in is the
/// next in the rotation, and he must not be sent out again the next day. A fifth man who filled in for a tired arm
/// leaves the turn to him.
int NextRotationTurn(const TeamBlock& block, int iTurn)
{
    if (Rotation_FifthManFilledIn(block, iTurn))
        return iTurn;
    const PlayerRecord* pStarter = block.pStartingPitcher;
    const auto it =
        pStarter ? std::ranges::find(block.aRotation, static_cast<int>(pStarter->id)) : std::end(block.aRotation);
    const int iStarted = it != std::end(block.aRotation) ? static_cast<int>(it - std::begin(block.aRotation)) : iTurn;
    return (iStarted + 1) % ROTATION_SIZE;
}

void RecordPlayers(GameRecord* pGame, SeasonRecord* pSeason, ScheduleGame* pEntry, bool bPlayoff)
{
    StatsTree* pTree = &pSeason->playerStats;
    // A quick game keeps its lines in a small tree of its own, so that nothing scans whole careers to find them; a
    // game played on the field keeps them in the season's tree, from which they go once they are counted.
    StatsTree* pGameStats = pGame->pStats ? pGame->pStats : pTree;
    const int iYear = bPlayoff ? YEAR_PLAYOFFS : pSeason->iYear;
    for (int iSide = 0; iSide < NUM_SIDES; ++iSide) {
        const TeamBlock& block = pGame->aTeams[iSide];
        const int iOpponent = pGame->aTeams[NUM_SIDES - 1 - iSide].iTeam;
        for (const PlayerRecord& copy : block.Players()) {
            StatsNode* pGameNode = Stats_FindNode(pGameStats, copy.id);
            const BattingTotals batting = pGameNode ? Stats_GetBatting(*pGameNode, YEAR_GAME) : BattingTotals{};
            const PitchingTotals pitching = pGameNode ? Stats_GetPitching(*pGameNode, YEAR_GAME) : PitchingTotals{};
            const bool bPlayed = batting.fGames > 0 || pitching.fGames > 0;
            const FieldingTotals fielding = pGameNode ? Stats_GetFielding(*pGameNode, YEAR_GAME) : FieldingTotals{};
            const GameWork work{.fPlateAppearances = batting.PlateAppearances(),
                                .fOutsInTheField = fielding.fOutsPlayed,
                                .bPitched = pitching.fGames > 0,
                                .bStarted = &copy == block.pStartingPitcher};
            CarryConditionBack(pSeason, copy, bPlayed ? Workload_GameFatigue(copy, work) : 0.0f);
            if (!pGameNode) {
                continue;
            }
            // Whoever played has lines of the game: when the game kept them in the season's tree, his season node is
            // the game's, which is there already, so getting it makes no node and moves none.
            StatsNode* pSeasonNode = bPlayed && !pGame->bAllStarGame ? Stats_GetNode(pTree, copy.id) : nullptr;
            if (pSeasonNode) {
                Stats_MergeYear(*pSeasonNode, iYear, *pGameNode, YEAR_GAME);
                if (StatsNode* pTeamNode = Stats_GetNode(&pSeason->teamStats, block.iTeam)) {
                    Stats_MergeYear(*pTeamNode, iYear, *pGameNode, YEAR_GAME);
                }
            }
            Stats_ClearPlayerYear(*pGameNode, YEAR_GAME);
            if (!pSeasonNode || bPlayoff) {
                continue;
            }
            NoteDecision(*pSeason, pEntry, *pSeasonNode, copy, pitching);
            KeepStreaks(*pSeasonNode, batting, pitching);
            const FeatBy by{.player = copy, .iClub = block.iTeam, .iOpponent = iOpponent};
            NoteGameFeats(pSeason, by, batting, pitching);
            NoteCareerMarks(pSeason, *pSeasonNode, by, batting, pitching);
        }
    }
    // The game's lines are the season's now.
    pGame->pStats = pTree;
}

// ---- Ties

float TieScore(const SeasonRecord& season, int iTeam)
{
    const TeamRecord& team = season.aTeams[iTeam];
    return 1000.0f * LivePercentage(team) + (team.iManagedBy == MANAGED_BY_HUMAN ? 0.1f : 0.0f) +
           0.001f * static_cast<float>((season.iYear + iTeam) % std::max(1, season.num_teams));
}

/// The best two of the tied, the first at home by a coin toss.
bool PickTieBreaker(SeasonRecord* pSeason, std::vector<int> tied, int* piTeamA, int* piTeamB, bool bDropOthers)
{
    *piTeamA = *piTeamB = NO_TEAM;
    if (tied.size() < 2) {
        return false;
    }
    if (tied.size() > 2) {
        std::ranges::stable_sort(tied, std::greater{}, [&](int iTeam) { return TieScore(*pSeason, iTeam); });
        if (bDropOthers) {
            for (std::size_t i = 2; i < tied.size(); ++i) {
                pSeason->aTeams[tied[i]].bInContention = 0;
            }
        }
    }
    const bool bFirstAtHome = RANDOM_Uniform(RANDOM_PLAY) < 0.5f;
    *piTeamA = bFirstAtHome ? tied[0] : tied[1];
    *piTeamB = bFirstAtHome ? tied[1] : tied[0];
    return true;
}

std::vector<int> BestOf(const SeasonRecord& season, const std::vector<int>& teams)
{
    std::vector<int> best;
    float fBest = -1.0f;
    for (const int iTeam : teams) {
        const float fPercentage = LivePercentage(season.aTeams[iTeam]);
        if (fPercentage > fBest) {
            fBest = fPercentage;
            best.clear();
        }
        if (fPercentage == fBest) {
            best.push_back(iTeam);
        }
    }
    return best;
}

bool IsInDivision(const SeasonRecord& season, int iTeam, int iLeague, int iDivision, bool bContendersOnly)
{
    const TeamRecord& team = season.aTeams[iTeam];
    return IsCounted(season, iTeam) && team.iLeague == iLeague &&
           (iDivision == DIVISION_ANY || team.iDivision == iDivision) && (!bContendersOnly || team.bInContention);
}

std::vector<int> DivisionTeams(const SeasonRecord& season, int iLeague, int iDivision, bool bContendersOnly)
{
    std::vector<int> teams;
    for (int iTeam = 0; iTeam < season.num_teams; ++iTeam) {
        if (IsInDivision(season, iTeam, iLeague, iDivision, bContendersOnly)) {
            teams.push_back(iTeam);
        }
    }
    return teams;
}

int DivisionLeader(const SeasonRecord& season, int iLeague, int iDivision)
{
    const std::vector<int> best = BestOf(season, DivisionTeams(season, iLeague, iDivision, false));
    return best.empty() ? NO_TEAM : best.front();
}

// ---- Playoffs

void ClearSeries(PlayoffSeries& series)
{
    series = {};
    for (ScheduleGame& game : series.aDays) {
        game.iDayNight = TIME_NIGHT;
    }
}

/// The clubs of a league that go to the playoffs, best first: division winners, then wild cards.
std::vector<int> LeagueSeeds(const SeasonRecord& season, int iLeague, int nSeeds)
{
    std::vector<int> winners;
    for (int iDivision = 0; iDivision < DIVISIONS_PER_LEAGUE; ++iDivision) {
        const int iLeader = Season_GetRankedTeam(&season, 1, iLeague, iDivision);
        if (iLeader != NO_TEAM) {
            winners.push_back(iLeader);
        }
    }
    std::ranges::stable_sort(winners, std::greater{}, [&](int iTeam) { return LivePercentage(season.aTeams[iTeam]); });
    std::vector<int> seeds(winners.begin(), winners.begin() + std::min<std::size_t>(winners.size(), nSeeds));
    for (int iRank = 1; std::ssize(seeds) < nSeeds; ++iRank) {
        const int iTeam = Season_GetRankedTeam(&season, iRank, iLeague, DIVISION_ANY);
        if (iTeam == NO_TEAM) {
            break;
        }
        if (std::ranges::find(seeds, iTeam) == seeds.end()) {
            seeds.push_back(iTeam);
        }
    }
    return seeds;
}

/// Four seeds make two series: the best against the fourth unless they are of one division, and the others.
void PairFirstRound(SeasonRecord* pSeason, std::vector<int> seeds, int iFirstSeries)
{
    seeds.resize(SEEDS_PER_LEAGUE, NO_TEAM);
    const auto divisionOf = [&](int iTeam) { return iTeam == NO_TEAM ? -1 : pSeason->aTeams[iTeam].iDivision; };
    if (seeds[3] != NO_TEAM && divisionOf(seeds[0]) == divisionOf(seeds[3])) {
        std::swap(seeds[2], seeds[3]);
    }
    const std::array<std::pair<int, int>, 2> pairs = {{{seeds[0], seeds[3]}, {seeds[1], seeds[2]}}};
    for (int i = 0; i < 2; ++i) {
        PlayoffSeries& series = pSeason->aSeries[iFirstSeries + i];
        const auto [iHigher, iLower] = pairs[i];
        if (iHigher != NO_TEAM && iLower != NO_TEAM) {
            Season_SetupSeries(pSeason, iFirstSeries + i, iHigher, iLower);
        } else if (iHigher != NO_TEAM || iLower != NO_TEAM) {
            // A bye: the club goes on without playing.
            series.iStatus = SERIES_FINISHED;
            series.iWinner = iHigher != NO_TEAM ? iHigher : iLower;
        }
    }
}

int CountWins(const PlayoffSeries& series, int iTeam)
{
    return static_cast<int>(std::ranges::count_if(
        series.aDays, [&](const ScheduleGame& game) { return game.IsPlayed() && game.Winner() == iTeam; }));
}

/// A series fed by two others, to be played once both are decided.
void AwaitFeeders(SeasonRecord* pSeason, int iSeries, int iHomeFeeder, int iAwayFeeder)
{
    PlayoffSeries& series = pSeason->aSeries[iSeries];
    series.iStatus = SERIES_WAITING;
    series.iHomeFeeder = iHomeFeeder;
    series.iAwayFeeder = iAwayFeeder;
}

/// The two clubs meet, or a lone club goes on by a bye.
void PairSeeds(SeasonRecord* pSeason, int iSeries, std::span<const int> seeds)
{
    if (seeds.size() >= 2) {
        Season_SetupSeries(pSeason, iSeries, seeds[0], seeds[1]);
    } else if (seeds.size() == 1) {
        pSeason->aSeries[iSeries].iStatus = SERIES_FINISHED;
        pSeason->aSeries[iSeries].iWinner = seeds[0];
    }
}

/// The league that has clubs, when only one does.
int LoneLeague(const SeasonRecord& season)
{
    return Season_GetRankedTeam(&season, 1, LEAGUE_AMERICAN, DIVISION_ANY) != NO_TEAM ? LEAGUE_AMERICAN
                                                                                      : LEAGUE_NATIONAL;
}

/// Each league's four, its division winners and wild card, play the first round; the winners meet in the
/// championship series and their winners in the final.
void SeedFirstRound(SeasonRecord* pSeason)
{
    for (int i = 0; i < 2; ++i) {
        AwaitFeeders(pSeason, PENNANT_SERIES[i], 2 * i, 2 * i + 1);
    }
    AwaitFeeders(pSeason, FINAL_SERIES, PENNANT_SERIES[0], PENNANT_SERIES[1]);
    PairFirstRound(pSeason, LeagueSeeds(*pSeason, LEAGUE_AMERICAN, SEEDS_PER_LEAGUE), 0);
    PairFirstRound(pSeason, LeagueSeeds(*pSeason, LEAGUE_NATIONAL, SEEDS_PER_LEAGUE), 2);
}

/// Each league's two best meet in its championship series; a lone league's best four play both of them.
void SeedChampionshipSeries(SeasonRecord* pSeason)
{
    AwaitFeeders(pSeason, FINAL_SERIES, PENNANT_SERIES[0], PENNANT_SERIES[1]);
    if (pSeason->bCustomLeague && pSeason->num_leagues <= 1) {
        PairFirstRound(pSeason, LeagueSeeds(*pSeason, LoneLeague(*pSeason), SEEDS_PER_LEAGUE), PENNANT_SERIES[0]);
        return;
    }
    const int aiLeagues[2] = {LEAGUE_AMERICAN, LEAGUE_NATIONAL};
    for (int i = 0; i < 2; ++i) {
        PairSeeds(pSeason, PENNANT_SERIES[i], LeagueSeeds(*pSeason, aiLeagues[i], 2));
    }
}

/// A lone division's two best play the final.
void SeedFinal(SeasonRecord* pSeason)
{
    PairSeeds(pSeason, FINAL_SERIES, LeagueSeeds(*pSeason, LoneLeague(*pSeason), 2));
}

/// A waiting series starts once its feeders are decided, with their winners; a lone winner goes on by a bye.
void StartWaitingSeries(SeasonRecord* pSeason)
{
    for (int iSeries = 0; iSeries < NUM_PLAYOFF_SERIES; ++iSeries) {
        PlayoffSeries& series = pSeason->aSeries[iSeries];
        if (series.iStatus != SERIES_WAITING) {
            continue;
        }
        std::array<int, 2> teams = {NO_TEAM, NO_TEAM};
        bool bReady = true;
        for (int iSide = 0; iSide < 2; ++iSide) {
            const int iFeeder = iSide == 0 ? series.iHomeFeeder : series.iAwayFeeder;
            const int iStatus = iFeeder >= 0 ? pSeason->aSeries[iFeeder].iStatus : SERIES_UNUSED;
            bReady &= iStatus == SERIES_FINISHED || iStatus == SERIES_UNUSED;
            teams[iSide] = iStatus == SERIES_FINISHED ? pSeason->aSeries[iFeeder].iWinner : NO_TEAM;
        }
        if (!bReady) {
            continue;
        }
        if (teams[0] != NO_TEAM && teams[1] != NO_TEAM) {
            const bool bSwap = LivePercentage(pSeason->aTeams[teams[1]]) > LivePercentage(pSeason->aTeams[teams[0]]);
            Season_SetupSeries(pSeason, iSeries, bSwap ? teams[1] : teams[0], bSwap ? teams[0] : teams[1]);
            pSeason->aSeries[iSeries].iStartDay = pSeason->cur_day + DAYS_BEFORE_SERIES;
        } else {
            series.iStatus = teams[0] == NO_TEAM && teams[1] == NO_TEAM ? SERIES_UNUSED : SERIES_FINISHED;
            series.iWinner = teams[0] != NO_TEAM ? teams[0] : teams[1];
        }
    }
}

} // namespace

void Season_RecordGameResult(GameRecord* pGame, SeasonRecord* pSeason, ScheduleGame* pEntry, bool bPlayoff)
{
    const int iHome = pGame->aTeams[SIDE_HOME].iTeam;
    const int iVisitors = pGame->aTeams[SIDE_VISITORS].iTeam;
    pEntry->nHomeRuns = pGame->aiRuns[SIDE_HOME];
    pEntry->nVisitingRuns = pGame->aiRuns[SIDE_VISITORS];
    // A game without a winner would stay unplayed for ever; the visitors take such a game.
    if (pEntry->nVisitingRuns == pEntry->nHomeRuns) {
        ++pEntry->nVisitingRuns;
    }
    pEntry->decisions = {};
    const bool bHomeWon = pEntry->nHomeRuns > pEntry->nVisitingRuns;
    if (!pGame->bAllStarGame) {
        for (const int iTeam : {iHome, iVisitors}) {
            if (iTeam < 0 || iTeam >= MAX_TEAMS) {
                continue;
            }
            TeamRecord& team = pSeason->aTeams[iTeam];
            const bool bWon = (iTeam == iHome) == bHomeWon;
            if (bPlayoff) {
                ++(bWon ? team.nPlayoffWins : team.nPlayoffLosses);
                ++(bWon ? team.achievements.nPlayoffWins : team.achievements.nPlayoffLosses);
            } else {
                ++(bWon ? team.nWins : team.nLosses);
                if (iTeam == iHome) {
                    ++(bWon ? team.nHomeWins : team.nHomeLosses);
                }
            }
            const TeamBlock& block = pGame->aTeams[iTeam == iHome ? SIDE_HOME : SIDE_VISITORS];
            team.iRotationTurn = NextRotationTurn(block, team.iRotationTurn);
        }
    }
    RecordPlayers(pGame, pSeason, pEntry, bPlayoff);
    season_changed = true;
}

void Season_GetTeamRecord(const SeasonRecord* pSeason, int iTeam, int iYear, int* pnWins, int* pnLosses)
{
    *pnWins = *pnLosses = 0;
    if (iTeam < 0 || iTeam >= MAX_TEAMS) {
        return;
    }
    if (iYear == pSeason->iYear) {
        *pnWins = pSeason->aTeams[iTeam].nWins;
        *pnLosses = pSeason->aTeams[iTeam].nLosses;
        return;
    }
    const PitchingTotals totals = Stats_GetPitching(&pSeason->teamStats, iTeam, iYear);
    *pnWins = static_cast<int>(totals.fWins);
    *pnLosses = static_cast<int>(totals.fLosses);
}

int Season_GetRankedTeam(const SeasonRecord* pSeason, int iRank, int iLeague, int iDivision)
{
    if (iRank < 1) {
        return NO_TEAM;
    }
    std::vector<int> teams;
    for (int iTeam = 0; iTeam < pSeason->num_teams; ++iTeam) {
        const TeamRecord& team = pSeason->aTeams[iTeam];
        if (IsCounted(*pSeason, iTeam) && (iLeague == LEAGUE_ANY || team.iLeague == iLeague) &&
            (iDivision == DIVISION_ANY || team.iDivision == iDivision)) {
            teams.push_back(iTeam);
        }
    }
    std::ranges::stable_sort(teams, [&](int a, int b) {
        const TeamRecord& teamA = pSeason->aTeams[a];
        const TeamRecord& teamB = pSeason->aTeams[b];
        if (LivePercentage(teamA) != LivePercentage(teamB)) {
            return LivePercentage(teamA) > LivePercentage(teamB);
        }
        return teamA.iManagedBy == MANAGED_BY_HUMAN && teamB.iManagedBy != MANAGED_BY_HUMAN;
    });
    return iRank <= std::ssize(teams) ? teams[iRank - 1] : NO_TEAM;
}

bool Season_FindTieForLead(SeasonRecord* pSeason, int iLeague, int iDivision, int* piTeamA, int* piTeamB)
{
    return PickTieBreaker(pSeason, BestOf(*pSeason, DivisionTeams(*pSeason, iLeague, iDivision, true)), piTeamA,
                          piTeamB, true);
}

bool Season_FindWildCardTie(SeasonRecord* pSeason, int iLeague, int* piTeamA, int* piTeamB)
{
    std::vector<int> others;
    for (const int iTeam : DivisionTeams(*pSeason, iLeague, DIVISION_ANY, true)) {
        if (DivisionLeader(*pSeason, iLeague, pSeason->aTeams[iTeam].iDivision) != iTeam) {
            others.push_back(iTeam);
        }
    }
    return PickTieBreaker(pSeason, BestOf(*pSeason, others), piTeamA, piTeamB, false);
}

int Season_CheckClinch(int iTeam)
{
    const SeasonRecord& season = g_season;
    if (!IsCounted(season, iTeam)) {
        return 0;
    }
    const TeamRecord& team = season.aTeams[iTeam];
    // Every club is asked after every game, so the rivals are met in place rather than listed.
    int nRivalBest = 0;
    for (int iRival = 0; iRival < season.num_teams; ++iRival) {
        if (iRival != iTeam && IsInDivision(season, iRival, team.iLeague, team.iDivision, false)) {
            nRivalBest = std::max(nRivalBest, season.options.nGames - season.aTeams[iRival].nLosses);
        }
    }
    if (team.nWins > nRivalBest) {
        const bool bListed = std::ranges::find(clinched_teams, clinched_teams + clinched_count, iTeam) !=
                             clinched_teams + clinched_count;
        if (!bListed && clinched_count < MAX_CLINCHED_TEAMS) {
            clinched_teams[clinched_count++] = iTeam;
        }
        return 0;
    }
    return nRivalBest - team.nWins + 1;
}

void Season_SetupSeries(SeasonRecord* pSeason, int iSeries, int iTeamA, int iTeamB)
{
    if (iSeries < 0 || iSeries >= NUM_PLAYOFF_SERIES) {
        return;
    }
    PlayoffSeries& series = pSeason->aSeries[iSeries];
    const int iHomeFeeder = series.iHomeFeeder;
    const int iAwayFeeder = series.iAwayFeeder;
    ClearSeries(series);
    series.iHomeFeeder = iHomeFeeder;
    series.iAwayFeeder = iAwayFeeder;
    // In the final the leagues take turns to have the extra home games.
    if (iSeries == FINAL_SERIES && iTeamA >= 0 && iTeamB >= 0) {
        const int iFavoured = pSeason->iYear % 2 == 0 ? LEAGUE_NATIONAL : LEAGUE_AMERICAN;
        if (pSeason->aTeams[iTeamB].iLeague == iFavoured && pSeason->aTeams[iTeamA].iLeague != iFavoured) {
            std::swap(iTeamA, iTeamB);
        }
    }
    const int nGames = Length(*pSeason, RoundOf(iSeries));
    // 2-3-2, 2-2-1, 1-1-1: the higher seed has the first two and the last.
    for (int iGame = 0; iGame < nGames; ++iGame) {
        const bool bHigherHome = nGames == 3 ? iGame != 1 : iGame < 2 || iGame >= nGames - (nGames == 7 ? 2 : 1);
        ScheduleGame& game = series.aDays[iGame];
        game.iHomeTeam = bHigherHome ? iTeamA : iTeamB;
        game.iVisitingTeam = bHigherHome ? iTeamB : iTeamA;
    }
    series.iPattern = nGames;
    series.iStatus = SERIES_IN_PROGRESS;
    series.iStartDay = pSeason->cur_day + 1;
    series.iWinner = NO_TEAM;
}

int Season_CountPlayoffRounds(int nLeagues, int nDivisions)
{
    if (nLeagues <= 1) {
        return nDivisions <= 1 ? 1 : 2;
    }
    return nDivisions >= DIVISIONS_PER_LEAGUE ? 3 : 2;
}

void Season_SeedPlayoffs(SeasonRecord* pSeason)
{
    for (PlayoffSeries& series : pSeason->aSeries) {
        ClearSeries(series);
        series.iStatus = SERIES_UNUSED;
        series.iWinner = NO_TEAM;
        series.iHomeFeeder = series.iAwayFeeder = -1;
    }
    const int nLeagues = pSeason->bCustomLeague ? pSeason->num_leagues : 2;
    const int nDivisions = pSeason->bCustomLeague ? pSeason->num_divisions : DIVISIONS_PER_LEAGUE;
    switch (Season_CountPlayoffRounds(nLeagues, nDivisions)) {
    case 3: SeedFirstRound(pSeason); break;
    case 2: SeedChampionshipSeries(pSeason); break;
    default: SeedFinal(pSeason); break;
    }
    StartWaitingSeries(pSeason);
    pSeason->cur_series = 0;
}

bool Season_PlayoffsSeeded(const SeasonRecord* pSeason)
{
    return std::ranges::any_of(pSeason->aSeries,
                               [](const PlayoffSeries& series) { return series.iStatus != SERIES_UNUSED; });
}

void Season_UpdateSeriesStatus(SeasonRecord* pSeason)
{
    const int iSeries = pSeason->cur_series;
    if (iSeries < 0 || iSeries >= NUM_PLAYOFF_SERIES) {
        return;
    }
    PlayoffSeries& series = pSeason->aSeries[iSeries];
    if (series.iStatus == SERIES_IN_PROGRESS) {
        const int nScheduled = static_cast<int>(
            std::ranges::count_if(series.aDays, [](const ScheduleGame& g) { return g.IsScheduled(); }));
        const ScheduleGame& first = series.aDays[0];
        for (const int iTeam : {first.iHomeTeam, first.iVisitingTeam}) {
            if (iTeam != NO_TEAM && CountWins(series, iTeam) * 2 > nScheduled) {
                series.iWinner = iTeam;
                series.iStatus = SERIES_FINISHED;
            }
        }
        if (series.iStatus == SERIES_FINISHED) {
            // The games that are no longer needed are taken off.
            for (ScheduleGame& game : series.aDays) {
                if (game.IsScheduled() && !game.IsPlayed()) {
                    game.iHomeTeam = game.iVisitingTeam = NO_TEAM;
                }
            }
        }
    }
    StartWaitingSeries(pSeason);
}

bool Season_PlayoffsFinished()
{
    return std::ranges::none_of(g_season.aSeries, [](const PlayoffSeries& series) {
        return series.iStatus == SERIES_IN_PROGRESS || series.iStatus == SERIES_WAITING;
    });
}

int GameDay_CheckChampionship()
{
    ScheduleGame match;
    match.iHomeTeam = g_pGame->aTeams[SIDE_HOME].iTeam;
    match.iVisitingTeam = g_pGame->aTeams[SIDE_VISITORS].iTeam;
    const int iSeries = Season_FindSeries(&g_season, match);
    if (iSeries < 0) {
        return CHAMPIONSHIP_NONE;
    }
    g_season.cur_series = iSeries;
    Season_UpdateSeriesStatus(&g_season);
    const PlayoffSeries& final = g_season.aSeries[FINAL_SERIES];
    return iSeries == FINAL_SERIES && final.iStatus == SERIES_FINISHED ? CHAMPIONSHIP_WON : CHAMPIONSHIP_NONE;
}
