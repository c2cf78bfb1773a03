// Lays a season out in rounds of series: the rounds' calendar around the All-Star break, the day the pace aims at,
// the games of each round, the interleague blocks, and the placing of each round's series.
#include "league/ScheduleSeries.h"
#include "base/Random.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

/// How long a season takes where clubs can always be paired off: 162 games from April 1 to September 30,
constexpr float DAYS_PER_GAME = 1.111f;
/// the All-Star break included.
constexpr int FULL_SEASON_DAYS = 183;
/// The All-Star game's place in the season's days: July 10 in a full one.
constexpr float ALL_STAR_SHARE = 0.546f;
/// Days beyond the one the pace aims at that a schedule may run into before it counts as late.
constexpr int LATE_DAYS = 3;
/// The last rounds are laid again, up to this many times, when they leave games without a place; one more where clubs
/// are left over every round, whose last games are harder to pair.
constexpr int ENDGAME_ROUNDS = 3;
constexpr int LEFT_OVER_ENDGAME_ROUNDS = 4;
constexpr int ENDGAME_TRIES = 40;
/// A pair that has never met is taken to have met before the first round's last.
constexpr int NEVER_MET = -2;

/// The interleague blocks, as shares of the season: a weekend in May and most of June in a full one.
constexpr float FIRST_INTERLEAGUE_BLOCK = 0.26f;
constexpr float MAIN_INTERLEAGUE_BLOCK = 0.37f;
/// An interleague block is counted in series of three games; one of three series or more opens with a weekend.
constexpr int INTERLEAGUE_SERIES_GAMES = 3;
constexpr int LEAST_SERIES_FOR_FIRST_BLOCK = 3;
/// Rounds that the main block lasts beyond what its clubs' series need, for those who miss a partner in a round.
constexpr int INTERLEAGUE_SLACK_ROUNDS = 2;

} // namespace

SeasonLayout::SeasonLayout(SeasonRecord& seasonIn, std::span<const Club> clubList, const PairCounts& countsIn,
                           int nLength, bool bAllStar)
    : season(seasonIn), clubs(clubList), planned(countsIn), left(countsIn), nGames(nLength),
      n(static_cast<int>(clubList.size()))
{
    ChooseRoundKind();
    PlaceBreakAndLastDay(bAllStar);
    iWeekday = Schedule_FirstWeekday(season.iYear);
    for (auto& row : aiLastMet) {
        row.fill(NEVER_MET);
    }
    rounds = Schedule_MakeRounds(iWeekday, iAllStarDay, iAimedLastDay + 1, bWeekly);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            state[i].nLeft += left[i][j];
            state[i].nInterleagueLeft += IsInterleague(i, j) ? left[i][j] : 0;
        }
    }
    MarkInterleagueBlocks();
    CountCapacity();
    PlanRoundGames();
}

void SeasonLayout::ChooseRoundKind()
{
    nAmerican = Schedule_CountLeague(clubs, LEAGUE_AMERICAN);
    nNational = Schedule_CountLeague(clubs, LEAGUE_NATIONAL);
    bool bInterleague = false;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            bInterleague |= IsInterleague(i, j) && planned[i][j] > 0;
        }
    }
    // Two leagues of odd sizes that play each other pair off their odd clubs every round.
    bOddClubsMeet = bInterleague && nAmerican % 2 != 0 && nNational % 2 != 0;
    // Where only one league is odd, its odd club may share a round with a pair of the other.
    bShareAcross = bInterleague && (nAmerican + nNational) % 2 != 0;
    const bool bPairedOff = ((nAmerican % 2 == 0 && nNational % 2 == 0) || bOddClubsMeet) && n <= 2 * GAMES_PER_DAY;
    // A league whose clubs cannot all be paired off leaves some idle every day, on top of their days off.
    const float fSlotShare = static_cast<float>(n) / static_cast<float>(2 * GAMES_PER_DAY);
    const float fIdleShare =
        bOddClubsMeet  ? 1.0f
        : bShareAcross ? std::max(Schedule_OffDayShare(n), fSlotShare)
                       : std::max({Schedule_OffDayShare(nAmerican), Schedule_OffDayShare(nNational), fSlotShare});
    fIdle = std::max(1.0f, fIdleShare);
    bWeekly = bPairedOff;
}

void SeasonLayout::PlaceBreakAndLastDay(bool bAllStar)
{
    const int nPlayingDays = static_cast<int>(std::ceil(DAYS_PER_GAME * fIdle * static_cast<float>(nGames)));
    const int nRoomyDays = nPlayingDays + (bAllStar ? ALL_STAR_BREAK_DAYS : 0);
    // Clubs that must sit out some days have those days on top of their days off, as long as the season still ends
    // with a full one; beyond that, the days they sit out are their days off. A league whose clubs sit out more days
    // than a full season has days off needs every day it has.
    const int nSeasonDays = fIdle >= DAYS_PER_GAME ? nRoomyDays : std::min(nRoomyDays, FULL_SEASON_DAYS);
    iAllStarDay =
        bAllStar ? std::max(ALL_STAR_BREAK_DAYS / 2 + 1, static_cast<int>(std::lround(ALL_STAR_SHARE * nSeasonDays)))
                 : -1;
    iAimedLastDay = std::min(LAST_GAME_DAY - LATE_DAYS, nSeasonDays - 1);
    if (!bWeekly) {
        FitFourDayRounds();
    }
    iPlannedLastDay = iAimedLastDay + LATE_DAYS;
}

void SeasonLayout::FitFourDayRounds()
{
    int iResume = 0;
    if (iAllStarDay >= 0) {
        const int iBreakStart =
            std::max(FOUR_DAY_ROUND, (iAllStarDay - ALL_STAR_BREAK_DAYS / 2) / FOUR_DAY_ROUND * FOUR_DAY_ROUND);
        iAllStarDay = iBreakStart + ALL_STAR_BREAK_DAYS / 2;
        iResume = iBreakStart + ALL_STAR_BREAK_DAYS;
    }
    const int nRounds = std::max(1, (iAimedLastDay + 1 - iResume + FOUR_DAY_ROUND / 2) / FOUR_DAY_ROUND);
    iAimedLastDay = iResume + nRounds * FOUR_DAY_ROUND - 1;
    while (iAimedLastDay > LAST_GAME_DAY - LATE_DAYS) {
        iAimedLastDay -= FOUR_DAY_ROUND;
    }
}

void SeasonLayout::CountCapacity()
{
    anCapacityAfter.assign(rounds.size(), 0);
    anRoundsAfter.assign(rounds.size(), 0);
    anLongRoundsAfter.assign(rounds.size(), 0);
    // Where clubs are left idle every day, a club can count on only its share of the rounds' games.
    float fCapacity = 0.0f;
    for (int iRound = static_cast<int>(rounds.size()) - 2; iRound >= 0; --iRound) {
        const Round& next = rounds[iRound + 1];
        fCapacity += IsBeyondAim(next) ? 0.0f : static_cast<float>(std::min(next.nDays, LONGEST_SERIES)) / fIdle;
        anCapacityAfter[iRound] = static_cast<int>(fCapacity);
        anRoundsAfter[iRound] = anRoundsAfter[iRound + 1] + (IsBeyondAim(next) ? 0 : 1);
        anLongRoundsAfter[iRound] =
            anLongRoundsAfter[iRound + 1] + (!IsBeyondAim(next) && next.nDays > SHORTEST_SERIES + 1 ? 1 : 0);
    }
}

void SeasonLayout::PlanRoundGames()
{
    const int nLeftOver = (bOddClubsMeet ? 0 : nAmerican % 2 + nNational % 2) + std::max(0, n - 2 * GAMES_PER_DAY);
    const float fLeftOverShare = static_cast<float>(nLeftOver) / static_cast<float>(n);
    // The games a club plays on average in a round whose pairs play so many: the club that is shared plays
    // four, the two that share him two.
    const auto average = [&](int nGamesOfPair) {
        return static_cast<float>(nGamesOfPair) - fLeftOverShare * static_cast<float>(3 * nGamesOfPair - 8);
    };
    anRoundGames.assign(rounds.size(), 0);
    float fOver = -static_cast<float>(nGames);
    for (int iRound = 0; iRound < std::ssize(rounds); ++iRound) {
        if (!IsBeyondAim(rounds[iRound])) {
            anRoundGames[iRound] = std::min(rounds[iRound].nDays, LONGEST_SERIES);
            fOver += average(anRoundGames[iRound]);
        }
    }
    for (const int nLeastDays : {LONGEST_SERIES, LONGEST_SERIES, LONGEST_SERIES - 1}) {
        std::vector<int> open;
        for (int iRound = 0; iRound < std::ssize(rounds); ++iRound) {
            if (rounds[iRound].nDays >= nLeastDays && anRoundGames[iRound] > SHORTEST_SERIES) {
                open.push_back(iRound);
            }
        }
        if (open.empty() || fOver <= 0.0f) {
            continue;
        }
        const int nTop = anRoundGames[open.front()];
        const float fCut = average(nTop) - average(nTop - 1);
        const int nCuts = std::min<int>(static_cast<int>(fOver / fCut + 0.001f), std::ssize(open));
        for (int k = 0; k < std::ssize(open) && nCuts > 0; ++k) {
            // A cut in the rounds where the share of cuts so far steps up: evenly spaced.
            if ((k + 1) * nCuts / std::ssize(open) > k * nCuts / std::ssize(open)) {
                --anRoundGames[open[k]];
                fOver -= fCut;
            }
        }
    }
}

int SeasonLayout::Lay()
{
    if (iAllStarDay >= 0) {
        PlaceAllStarGame(iAllStarDay);
    }
    // The last rounds can leave a club with games and nobody to play them against: they are laid again, from
    // the same start, until every game has its place.
    const int nEndgameRounds = bWeekly ? ENDGAME_ROUNDS : LEFT_OVER_ENDGAME_ROUNDS;
    int iEndgame = 0;
    while (iEndgame < std::ssize(rounds) && !IsBeyondAim(rounds[iEndgame]) &&
           anRoundsAfter[iEndgame] >= nEndgameRounds) {
        ++iEndgame;
    }
    LayRounds(0, iEndgame);
    const int iFirstDay = iEndgame < std::ssize(rounds) ? rounds[iEndgame].iFirstDay : SCHEDULE_DAYS;
    const std::span days(&season.aSchedule[0][0] + iFirstDay * GAMES_PER_DAY,
                         (SCHEDULE_DAYS - iFirstDay) * GAMES_PER_DAY);
    std::optional<SeasonLayout> best;
    std::vector<ScheduleGame> bestDays;
    for (int iTry = 0; iTry < ENDGAME_TRIES && !(best && best->nFaults == nFaults); ++iTry) {
        SeasonLayout endgame = *this;
        endgame.LayRounds(iEndgame, static_cast<int>(rounds.size()));
        if (endgame.GamesLeft() == 0 && (!best || endgame.nFaults < best->nFaults)) {
            best.emplace(endgame);
            bestDays.assign(days.begin(), days.end());
        }
        ClearDaysFrom(iFirstDay);
    }
    if (!best) {
        return -1;
    }
    std::ranges::copy(bestDays, days.begin());
    return best->nFaults;
}

void SeasonLayout::LayRounds(int iFrom, int iTo)
{
    const int nAimedDays = AimedDays();
    for (int iRound = iFrom; iRound < iTo; ++iRound) {
        const Round& round = rounds[iRound];
        const int nRoundDays = round.iFirstDay + round.nDays - 1 <= iAimedLastDay ? round.nDays : 0;
        fProgress = nAimedDays > 0 ? std::min(1.0f, static_cast<float>(nDaysBefore + nRoundDays) / nAimedDays) : 1.0f;
        nDaysBefore += nRoundDays;
        nRoundsLeft = static_cast<int>(std::ranges::count_if(rounds.begin() + iRound, rounds.end(),
                                                             [&](const Round& later) { return !IsLate(later); }));
        iRoundNow = iRound;
        LayRound(round, abBlock[iRound]);
    }
}

int SeasonLayout::GamesLeft() const
{
    int nLeftOver = 0;
    for (int i = 0; i < n; ++i) {
        nLeftOver += state[i].nLeft;
    }
    return nLeftOver;
}

void SeasonLayout::ClearDaysFrom(int iFirstDay)
{
    Schedule_ClearDaysFrom(season, iFirstDay);
    if (iAllStarDay >= iFirstDay) {
        PlaceAllStarGame(iAllStarDay);
    }
}

int SeasonLayout::AimedDays() const
{
    int nDays = 0;
    for (const Round& round : rounds) {
        nDays += round.iFirstDay + round.nDays - 1 <= iAimedLastDay ? round.nDays : 0;
    }
    return nDays;
}

void SeasonLayout::MarkInterleagueBlocks()
{
    abBlock.assign(rounds.size(), false);
    int nMostInterleague = 0;
    bool bBlocks = true;
    for (int i = 0; i < n; ++i) {
        nMostInterleague = std::max(nMostInterleague, state[i].nInterleagueLeft);
        bBlocks &= state[i].nInterleagueLeft < state[i].nLeft;
    }
    if (!bBlocks) {
        abBlock.assign(rounds.size(), true);
        return;
    }
    if (nMostInterleague == 0) {
        return;
    }
    const int nSeries = (nMostInterleague + INTERLEAGUE_SERIES_GAMES - 1) / INTERLEAGUE_SERIES_GAMES;
    const auto firstRoundFrom = [&](float fShare, bool bWeekend) {
        const int iDay = static_cast<int>(fShare * static_cast<float>(iAimedLastDay));
        for (int iRound = 0; iRound < std::ssize(rounds); ++iRound) {
            const int iDayOfWeek = (iWeekday + rounds[iRound].iFirstDay) % DAYS_A_WEEK;
            if (rounds[iRound].iFirstDay >= iDay && (!bWeekend || !bWeekly || iDayOfWeek == FRIDAY)) {
                return iRound;
            }
        }
        return static_cast<int>(rounds.size()) - 1;
    };
    int nMain = nSeries + INTERLEAGUE_SLACK_ROUNDS;
    if (nSeries >= LEAST_SERIES_FOR_FIRST_BLOCK) {
        abBlock[firstRoundFrom(FIRST_INTERLEAGUE_BLOCK, true)] = true;
        --nMain;
    }
    const int iMain = firstRoundFrom(MAIN_INTERLEAGUE_BLOCK, true);
    for (int iRound = iMain; iRound < std::min<int>(iMain + nMain, std::ssize(rounds)); ++iRound) {
        abBlock[iRound] = true;
    }
}

void SeasonLayout::LayRound(const Round& round, bool bBlock)
{
    for (int i = 0; i < n; ++i) {
        anSeriesLeft[i] = 0;
        for (int j = 0; j < n; ++j) {
            anSeriesLeft[i] += SeriesLeft(i, j);
        }
    }
    const std::vector<Series> series = ChooseSeries(round, bBlock);
    const RoundPlays abPlays = PlaceRound(series, round);
    CountRoundFaults(abPlays, round, !series.empty());
}

std::vector<Series> SeasonLayout::ChooseSeries(const Round& round, bool bBlock) const
{
    std::vector<Series> series;
    std::array<bool, MAX_TEAMS> abPaired{};
    for (const auto& [i, j] : PairClubs(round, bBlock)) {
        const int nPlayed = SeriesLength(i, j, round);
        series.push_back({.i = i, .j = j, .iStart = ChooseStart({i, j}, round, nPlayed), .nGames = nPlayed});
        abPaired[i] = abPaired[j] = true;
    }
    for (int x = 0; x < n; ++x) {
        if (!abPaired[x] && state[x].nLeft > 0 && ShareSeries(x, series, round, bBlock)) {
            abPaired[x] = true;
        }
    }
    return series;
}

RoundPlays SeasonLayout::PlaceRound(std::span<const Series> series, const Round& round)
{
    RoundPlays abPlays{};
    for (int i = 0; i < n; ++i) {
        for (int iDay = 0; iDay < anCarried[i]; ++iDay) {
            abPlays[i][iDay] = true;
        }
        anCarried[i] = 0;
    }
    for (const Series& one : series) {
        PlaceSeries(one, round);
        for (int iDay = one.iStart; iDay < one.iStart + one.nGames; ++iDay) {
            if (iDay < round.nDays) {
                abPlays[one.i][iDay] = abPlays[one.j][iDay] = true;
            } else {
                anCarried[one.i] = anCarried[one.j] = iDay - round.nDays + 1;
            }
        }
    }
    return abPlays;
}

bool SeasonLayout::FirstHosts(int i, int j) const
{
    const int iPairLean = homeGames[i][j] - homeGames[j][i];
    if (aiLastMet[i][j] == iRoundNow - 1) {
        return aiLastHost[i][j] != i;
    }
    if (std::abs(iPairLean) >= SHORTEST_SERIES) {
        return iPairLean < 0;
    }
    const int iHomeLean = (state[i].nHome - state[i].nPlaced / 2) - (state[j].nHome - state[j].nPlaced / 2);
    if (std::abs(iHomeLean) >= LONGEST_SERIES) {
        return iHomeLean < 0;
    }
    if (state[i].iTrip != state[j].iTrip) {
        return state[i].iTrip < state[j].iTrip;
    }
    if (iHomeLean != 0) {
        return iHomeLean < 0;
    }
    return RANDOM_Chance(RANDOM_PLAY, COIN_TOSS);
}

void SeasonLayout::PlaceSeries(const Series& one, const Round& round)
{
    const bool bFirstHosts = FirstHosts(one.i, one.j);
    const int iHome = bFirstHosts ? one.i : one.j;
    const int iVisitors = bFirstHosts ? one.j : one.i;
    for (int iGame = 0; iGame < one.nGames; ++iGame) {
        const int iDay = round.iFirstDay + one.iStart + iGame;
        Place(iDay, anSlotsUsed[iDay]++, iHome, iVisitors, iGame == one.nGames - 1);
    }
    aiLastMet[one.i][one.j] = aiLastMet[one.j][one.i] = iRoundNow;
    aiLastHost[one.i][one.j] = aiLastHost[one.j][one.i] = iHome;
    left[one.i][one.j] -= one.nGames;
    left[one.j][one.i] -= one.nGames;
    homeGames[iHome][iVisitors] += one.nGames;
    state[iHome].nHome += one.nGames;
    state[iHome].iTrip = std::max(0, state[iHome].iTrip) + 1;
    state[iVisitors].iTrip = std::min(0, state[iVisitors].iTrip) - 1;
    for (const int i : {one.i, one.j}) {
        state[i].nLeft -= one.nGames;
        state[i].nPlaced += one.nGames;
        state[i].nInterleagueLeft -= IsInterleague(one.i, one.j) ? one.nGames : 0;
    }
}

void SeasonLayout::Place(int iDay, int iSlot, int iHome, int iVisitors, bool bGetawayDay)
{
    Schedule_PlaceGame(season, {iDay, iSlot, iWeekday}, clubs[iHome].iTeam, clubs[iVisitors].iTeam, bGetawayDay);
}

int ScheduleSeries_Lay(SeasonRecord& season, std::span<const Club> clubs, const PairCounts& planned, int nLength,
                       bool bAllStar)
{
    return SeasonLayout(season, clubs, planned, nLength, bAllStar).Lay();
}
