#include "league/Roster.h"

#include "league/Closer.h"
#include "league/Form.h"
#include "league/GameRecord.h"
#include "league/Injuries.h"
#include "league/Lineups.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <functional>

namespace {

using Players = std::vector<PlayerRecord*>;

constexpr int MINOR_LEVEL_SIZE = 25;
constexpr int MIN_MINOR_BATTERS = 11;
constexpr int MAX_MINOR_BATTERS = 14;
constexpr int MIN_MINOR_PITCHERS = 6;
constexpr int MAX_MINOR_PITCHERS = 11;

/// Eleven of twenty-five major leaguers are pitchers.
constexpr int PITCHERS_PER_25 = 11;

/// Runs a game by which each point of the limit scale favours whoever already plays at a level.
constexpr float INCUMBENT_RUNS_PER_POINT = 0.001f;

/// The share of a team's innings that one pitcher throws.
constexpr float PITCHER_SHARE = 1.0f / 7;

/// Scores a man of the bullpen for a turn of the rotation, which a club in the middle of its season gives him only
/// when nobody else can start.
constexpr float KEPT_IN_BULLPEN_RUNS = -1000.0f;

/// A major-league bench covers these first.
constexpr int BACKUP_POSITIONS[] = {POSITION_CATCHER, POSITION_SHORTSTOP, POSITION_CENTER_FIELD};

/// Keeps a level from hoarding the catchers that the levels below it need.
constexpr float EXTRA_CATCHER_RUNS = -0.15f;

constexpr int DERBY_RANKING_YEAR = 2000;

/// Removes the player with the highest score from a list that isn't empty.
template <class Score>
PlayerRecord* TakeBest(Players& players, Score score)
{
    // A score weighs ratings for both hands and every position, so each is worked out once.
    auto best = players.begin();
    auto fBest = std::invoke(score, *best);
    for (auto it = std::next(best); it != players.end(); ++it) {
        if (const auto fScore = std::invoke(score, *it); fBest < fScore) {
            best = it;
            fBest = fScore;
        }
    }
    PlayerRecord* pBest = *best;
    players.erase(best);
    return pBest;
}

int Count(const Players& players)
{
    return static_cast<int>(players.size());
}

struct Squad {
    Players batters;
    Players pitchers;

    void Add(PlayerRecord* pPlayer) { (Player_IsPitcher(pPlayer) ? pitchers : batters).push_back(pPlayer); }
    int Size() const { return Count(batters) + Count(pitchers); }
};

/// Moves that are limited are those of a season under way, when a club runs its major-league staff as the year goes.
bool IsMidSeason(int iLevel, float fLimitScale)
{
    return iLevel == LEVEL_MAJORS && fLimitScale > 0.0f;
}

/// Picks one level's players out of those not placed yet.
class LevelPicker {
public:
    LevelPicker(const SeasonRecord& ofSeason, Squad& unplaced, int iForLevel, float fLimitScale)
        : season(ofSeason), pool(unplaced), iLevel(iForLevel), fIncumbentRuns(fLimitScale * INCUMBENT_RUNS_PER_POINT),
          bMidSeason(IsMidSeason(iForLevel, fLimitScale))
    {
    }

    /// The man of the pool who takes the place of one gone from the level: a starter for his turn of the rotation,
    /// else a pitcher for the bullpen or a position player who can play his position. Null when the pool has none.
    PlayerRecord* PickStandIn(const PlayerRecord& gone, bool bForHisTurn)
    {
        const bool bPitcher = Player_IsPitcher(&gone);
        if ((bPitcher ? pool.pitchers : pool.batters).empty())
            return nullptr;
        if (!bPitcher)
            squad.Add(TakeBest(pool.batters, [&](const PlayerRecord* p) { return RunsAt(p, gone.iMainPosition); }));
        else if (bForHisTurn)
            PickStarter();
        else
            PickReliever();
        return (bPitcher ? squad.pitchers : squad.batters).back();
    }

    Squad Pick(int nBatters, int nPitchers)
    {
        PickRegulars();
        if (iLevel == LEVEL_MAJORS)
            PickBackups(nBatters);
        while (Count(squad.batters) < nBatters && !pool.batters.empty())
            squad.Add(TakeBest(pool.batters, [this](const PlayerRecord* p) { return BenchRuns(p); }));
        while (Count(squad.pitchers) < std::min(nPitchers, ROTATION_SIZE) && !pool.pitchers.empty())
            PickStarter();
        while (Count(squad.pitchers) < nPitchers && !pool.pitchers.empty())
            PickReliever();
        return squad;
    }

private:
    float Incumbency(const PlayerRecord* pPlayer) const
    {
        // Someone back from the disabled list has not lost his place.
        return pPlayer->iLevel == iLevel || pPlayer->iLevel == LEVEL_DISABLED ? fIncumbentRuns : 0.0f;
    }

    float BattingRuns(const PlayerRecord* pPlayer) const
    {
        return Player_BattingRuns(pPlayer, HAND_BOTH) + Incumbency(pPlayer);
    }

    float RunsAt(const PlayerRecord* pPlayer, int iPosition) const
    {
        return BattingRuns(pPlayer) + Player_FieldingRuns(pPlayer, iPosition);
    }

    float BenchRuns(const PlayerRecord* pPlayer) const
    {
        const int iPosition = pPlayer->iMainPosition;
        const auto nAlready = std::ranges::count(squad.batters, iPosition, &PlayerRecord::iMainPosition);
        const float fSurplus = iPosition == POSITION_CATCHER && nAlready >= 2 ? EXTRA_CATCHER_RUNS : 0.0f;
        return RunsAt(pPlayer, iPosition) + fSurplus;
    }

    /// In the middle of the season a manager judges a man by what he has allowed at the Majors as well.
    float Judged(const PlayerRecord* pPlayer, float fRatedRuns, float fOutsOfEqualWeight) const
    {
        return bMidSeason ? Form_RunsAllowed(season, *pPlayer, fRatedRuns, fOutsOfEqualWeight) : fRatedRuns;
    }

    float PitchingRuns(const PlayerRecord* pPlayer) const
    {
        const float fAllowed = Judged(pPlayer, Player_RunsAllowed(pPlayer), FORM_FOR_THE_STAFF.fRelieverOuts);
        return Incumbency(pPlayer) - PITCHER_SHARE * fAllowed;
    }

    /// During the season a club keeps the men of its bullpen at their work: a turn of the rotation left free by a
    /// starter gone to the disabled list goes to a starter from the farm, who is called up to take it. A man of the
    /// bullpen who stood in for a start the day the starter was hurt is still one of the bullpen, by his year.
    bool KeptInBullpen(const PlayerRecord* pPlayer) const
    {
        if (!bMidSeason || (pPlayer->iLevel != iLevel && pPlayer->iLevel != LEVEL_DISABLED))
            return false;
        const PitchingTotals year = Form_Year(season, *pPlayer);
        return year.fGames > 0 ? 2 * year.fGamesStarted < year.fGames : pPlayer->iRole != ROLE_STARTER;
    }

    float StartingRuns(const PlayerRecord* pPlayer) const
    {
        const float fAllowed = Judged(pPlayer, Lineup_RunsAsStarter(pPlayer), FORM_FOR_THE_STAFF.fStarterOuts);
        const float fBullpen = KeptInBullpen(pPlayer) ? KEPT_IN_BULLPEN_RUNS : 0.0f;
        return Incumbency(pPlayer) - PITCHER_SHARE * fAllowed + fBullpen;
    }

    /// A starter kept on the staff without a turn of the rotation is one of the bullpen now.
    void PickReliever()
    {
        PlayerRecord* pReliever = TakeBest(pool.pitchers, [this](const PlayerRecord* p) { return PitchingRuns(p); });
        if (bMidSeason && pReliever->iRole == ROLE_STARTER)
            pReliever->iRole = ROLE_RELIEVER;
        squad.Add(pReliever);
    }

    void PickStarter()
    {
        PlayerRecord* pStarter = TakeBest(pool.pitchers, [this](const PlayerRecord* p) { return StartingRuns(p); });
        if (bMidSeason)
            pStarter->iRole = ROLE_STARTER;
        squad.Add(pStarter);
    }

    void PickRegulars()
    {
        std::vector<LineupCandidate> candidates;
        for (PlayerRecord* pPlayer : pool.batters)
            candidates.push_back({pPlayer, BattingRuns(pPlayer)});
        for (PlayerRecord* pPlayer : Lineup_AssignPositions(candidates, false)) {
            if (std::erase(pool.batters, pPlayer))
                squad.Add(pPlayer);
        }
    }

    void PickBackups(int nBatters)
    {
        for (const int iPosition : BACKUP_POSITIONS) {
            const auto runsThere = [&](const PlayerRecord* p) { return RunsAt(p, iPosition); };
            if (Count(squad.batters) < nBatters && !pool.batters.empty())
                squad.Add(TakeBest(pool.batters, runsThere));
        }
    }

    const SeasonRecord& season;
    Squad& pool;
    Squad squad;
    int iLevel;
    float fIncumbentRuns;
    bool bMidSeason;
};

Squad PickMajors(const SeasonRecord& season, Squad& pool, int nSize, float fLimitScale)
{
    const int nWantedPitchers = std::min(nSize * PITCHERS_PER_25 / 25, nSize - LINEUP_SIZE);
    const int nPitchers = std::min(Count(pool.pitchers), std::max(nWantedPitchers, nSize - Count(pool.batters)));
    return LevelPicker(season, pool, LEVEL_MAJORS, fLimitScale).Pick(nSize - nPitchers, nPitchers);
}

/// Shares what is left evenly among the levels still to fill, as long as that gives this one a playable team.
Squad PickMinorLevel(const SeasonRecord& season, Squad& pool, int iLevel, int nLevelsLeft, float fLimitScale)
{
    const auto share = [nLevelsLeft](const Players& players) {
        return (Count(players) + nLevelsLeft - 1) / nLevelsLeft;
    };
    const int nBatters = std::clamp(share(pool.batters), MIN_MINOR_BATTERS, MAX_MINOR_BATTERS);
    const int nPitchers = std::clamp(share(pool.pitchers), MIN_MINOR_PITCHERS, MAX_MINOR_PITCHERS);
    return LevelPicker(season, pool, iLevel, fLimitScale).Pick(nBatters, nPitchers);
}

void SetLevel(const SeasonRecord* pSeason, PlayerRecord* pPlayer, int iLevel)
{
    if (iLevel == LEVEL_MAJORS && pPlayer->iLevel >= LEVEL_AAA && pPlayer->iLevel <= LEVEL_ROOKIE)
        pPlayer->iCallUpDay = static_cast<std::int16_t>(pSeason->cur_day);
    pPlayer->iLevel = static_cast<std::uint8_t>(iLevel);
}

void Release(SeasonRecord* pSeason, int iTeam, PlayerRecord* pPlayer)
{
    TeamRecord& team = pSeason->aTeams[iTeam];
    std::ranges::replace(team.apRoster, pPlayer, nullptr);
    Team_RemoveFromLineups(&team, pPlayer->id);
    pPlayer->iTeam = NO_TEAM;
    pPlayer->iLevel = LEVEL_CUT;

    NewsItem item{.iType = NEWS_CUT, .iDay = pSeason->cur_day, .iTeam = iTeam};
    item.aIds[0] = pPlayer->id;
    Season_AddNewsItem(pSeason, item);
}

/// Whether the man stays on the disabled list, or goes on it, rather than be placed at a level.
bool IsForTheList(const SeasonRecord& season, const PlayerRecord* pPlayer)
{
    if (pPlayer->iLevel == LEVEL_DISABLED)
        return !Injury_MayLeaveDisabledList(*pPlayer, season.cur_day);
    return Injury_NeedsDisabledList(*pPlayer);
}

/// Takes the sidelined players of the managed levels out, and returns those who are to be placed.
Squad GatherPool(const SeasonRecord& season, TeamRecord& team, int iFirstLevel, int iLastLevel, bool bKeepLevels)
{
    Squad pool;
    for (PlayerRecord* pPlayer : Team_GetPlayers(&team, LEVEL_ANY)) {
        const bool bOnALevel = pPlayer->iLevel < NUM_LEVELS;
        const bool bManaged =
            bOnALevel ? pPlayer->iLevel >= iFirstLevel && pPlayer->iLevel <= iLastLevel : iFirstLevel == LEVEL_MAJORS;
        if (!bManaged)
            continue;
        if (!IsForTheList(season, pPlayer)) {
            if (!bKeepLevels)
                pool.Add(pPlayer);
        } else if (iFirstLevel == LEVEL_MAJORS) {
            // Only whoever runs the Majors brings players back from this list, so nobody else may put them on it.
            Injury_PlaceOnDisabledList(*pPlayer, season.cur_day);
        } else {
            pool.Add(pPlayer);
        }
    }
    return pool;
}

void AssignLevels(SeasonRecord* pSeason, int iTeam, Squad pool, float fLimitScale, int iFirstLevel, int iLastLevel)
{
    int anRoom[NUM_LEVELS] = {};
    for (int iLevel = iFirstLevel; iLevel <= iLastLevel; iLevel++) {
        const Squad squad = iLevel == LEVEL_MAJORS
                                ? PickMajors(*pSeason, pool, Roster_MajorsSize(pSeason), fLimitScale)
                                : PickMinorLevel(*pSeason, pool, iLevel, iLastLevel - iLevel + 1, fLimitScale);
        for (const Players* pList : {&squad.batters, &squad.pitchers}) {
            for (PlayerRecord* pPlayer : *pList)
                SetLevel(pSeason, pPlayer, iLevel);
        }
        anRoom[iLevel] = iLevel == LEVEL_MAJORS ? 0 : MINOR_LEVEL_SIZE - squad.Size();
    }

    Players leftovers = pool.batters;
    leftovers.insert(leftovers.end(), pool.pitchers.begin(), pool.pitchers.end());
    for (int iLevel = iLastLevel; iLevel >= iFirstLevel; iLevel--) {
        for (; anRoom[iLevel] > 0 && !leftovers.empty(); anRoom[iLevel]--)
            SetLevel(pSeason, TakeBest(leftovers, &PlayerRecord::fOverall), iLevel);
    }
    for (PlayerRecord* pPlayer : leftovers) {
        if (iLastLevel == LEVEL_ROOKIE)
            Release(pSeason, iTeam, pPlayer);
        else
            SetLevel(pSeason, pPlayer, iLastLevel + 1);
    }
}

/// Sets the rotation and returns the closer. A short staff fills the rotation first. In the middle of the season the
/// turns go to the men the level's picks made starters.
PlayerRecord* BuildRotation(const SeasonRecord& season, std::span<int, ROTATION_SIZE> rotation, Players& pitchers,
                            int iLevel, bool bMidSeason)
{
    for (int& id : rotation) {
        const auto quality = [bMidSeason](const PlayerRecord* p) {
            return std::pair(bMidSeason && p->iRole == ROLE_STARTER, -Lineup_RunsAsStarter(p));
        };
        id = pitchers.empty() ? NO_PLAYER : TakeBest(pitchers, quality)->id;
    }
    return Closer_Choose(season, pitchers, iLevel);
}

/// Builds the level's batting orders and returns the one that is used most.
std::span<const SeasonLineupSpot> BuildLineups(TeamRecord& team, int iLevel, const Players& batters)
{
    if (iLevel != LEVEL_MAJORS) {
        auto& lineup = team.aLineups[LINEUP_AAA + iLevel - LEVEL_AAA];
        Lineup_Build(lineup, batters, HAND_BOTH, true);
        return lineup;
    }
    Lineup_Build(team.aLineups[LINEUP_VS_RIGHT], batters, HAND_RIGHT, false);
    Lineup_Build(team.aLineups[LINEUP_VS_LEFT], batters, HAND_LEFT, false, team.aLineups[LINEUP_VS_RIGHT]);
    Lineup_Build(team.aLineups[LINEUP_VS_RIGHT_DH], batters, HAND_RIGHT, true);
    Lineup_Build(team.aLineups[LINEUP_VS_LEFT_DH], batters, HAND_LEFT, true, team.aLineups[LINEUP_VS_RIGHT_DH]);
    return team.aLineups[team.bLeagueUsesDH ? LINEUP_VS_RIGHT_DH : LINEUP_VS_RIGHT];
}

/// An All-Star team may list other clubs' players, whose levels and roles are not its to change.
bool IsBorrowed(const PlayerRecord* pPlayer, int iTeam)
{
    return iTeam >= NUM_CLUBS && pPlayer->iTeam != iTeam;
}

void OrganiseLevel(const SeasonRecord& season, TeamRecord& team, int iTeam, int iLevel, float fLimitScale)
{
    const Players players = Team_GetPlayers(&team, iLevel);
    Squad squad;
    for (PlayerRecord* pPlayer : players)
        squad.Add(pPlayer);
    const std::span<int, ROTATION_SIZE> rotation = team.aRotations[iLevel];
    const bool bMidSeason = IsMidSeason(iLevel, fLimitScale) && iTeam < NUM_CLUBS;
    const PlayerRecord* pCloser = BuildRotation(season, rotation, squad.pitchers, iLevel, bMidSeason);

    // Rather a reliever in the field than a hole in the order.
    while (iLevel == LEVEL_MAJORS && Count(squad.batters) < LINEUP_SIZE && !squad.pitchers.empty())
        squad.batters.push_back(TakeBest(squad.pitchers, Player_RunsAllowed));
    const auto lineup = BuildLineups(team, iLevel, squad.batters);

    for (PlayerRecord* pPlayer : players) {
        if (IsBorrowed(pPlayer, iTeam))
            continue;
        const auto spot = std::ranges::find(lineup, pPlayer->id, &SeasonLineupSpot::id);
        const bool bRegular = spot != lineup.end();
        pPlayer->iSeasonPosition = static_cast<std::int8_t>(bRegular ? spot->iPosition : pPlayer->iMainPosition);
        pPlayer->fPositionFielding = 0;
        if (!Player_IsPitcher(pPlayer))
            pPlayer->iRole = bRegular ? ROLE_STARTER : ROLE_BENCH;
        else if (std::ranges::count(rotation, pPlayer->id) > 0)
            pPlayer->iRole = ROLE_STARTER;
        else
            pPlayer->iRole = pPlayer == pCloser ? ROLE_CLOSER : ROLE_RELIEVER;
    }
}

/// Trades name players by roster slot too, so they follow a re-sorted roster; one whose player has gone is off.
void RefreshTradeSlots(std::vector<TradeRecord>& trades, const TeamRecord& team, int iTeam)
{
    const auto forEachPlayer = [iTeam](auto& trade, auto visit) {
        for (const int iParty : {0, 1}) {
            for (int i = 0; i < MAX_TRADE_PLAYERS; i++) {
                if (trade.aiTeams[iParty] == iTeam && trade.aIds[iParty][i] != NO_PLAYER)
                    visit(trade.aIds[iParty][i], trade.aiSlots[iParty][i]);
            }
        }
    };
    for (TradeRecord& trade : trades)
        forEachPlayer(trade, [&](int id, int& iSlot) { iSlot = Team_FindRosterSlot(&team, id); });
    std::erase_if(trades, [&](const TradeRecord& trade) {
        bool bVoid = false;
        forEachPlayer(trade, [&](int, int iSlot) { bVoid |= iSlot < 0; });
        return bVoid;
    });
}

/// By level, and within one the rotation, the bullpen, the regulars and the bench. The derby and the practices
/// overwrite a team's first six players, which this way are none of its fielders.
void SortRoster(SeasonRecord* pSeason, int iTeam)
{
    TeamRecord& team = pSeason->aTeams[iTeam];
    Players players = Team_GetPlayers(&team, LEVEL_ANY);
    std::ranges::stable_sort(
        players, {}, [](const PlayerRecord* p) { return std::tuple(p->iLevel, !Player_IsPitcher(p), p->iRole); });
    std::ranges::fill(team.apRoster, nullptr);
    std::ranges::copy(players, team.apRoster);
    team.nRosterCount = std::min(Count(Team_GetPlayers(&team, LEVEL_MAJORS)), MAX_GAME_PLAYERS);

    RefreshTradeSlots(pSeason->tradeOffers, team, iTeam);
    for (TeamRecord& proposer : pSeason->aTeams)
        RefreshTradeSlots(proposer.trades, team, iTeam);
}

void Manage(SeasonRecord* pSeason, int iTeam, float fLimitScale, int iFirstLevel, int iLastLevel, bool bKeepLevels)
{
    TeamRecord& team = pSeason->aTeams[iTeam];
    for (PlayerRecord* pPlayer : Team_GetPlayers(&team, LEVEL_ANY))
        Player_UpdateRatings(pPlayer);
    if (iTeam < NUM_CLUBS) {
        const Squad pool = GatherPool(*pSeason, team, iFirstLevel, iLastLevel, bKeepLevels);
        AssignLevels(pSeason, iTeam, pool, fLimitScale, iFirstLevel, iLastLevel);
    }
    for (int iLevel = iFirstLevel; iLevel <= iLastLevel; iLevel++)
        OrganiseLevel(*pSeason, team, iTeam, iLevel, fLimitScale);
    SortRoster(pSeason, iTeam);
    season_changed |= pSeason == &g_season;
}

/// Each batting order's level and the hand of the pitchers it faces.
struct LineupUse {
    int iLevel;
    int iHand;
};
constexpr LineupUse LINEUP_USES[NUM_TEAM_LINEUPS] = {
    {LEVEL_MAJORS, HAND_LEFT}, {LEVEL_MAJORS, HAND_RIGHT}, {LEVEL_MAJORS, HAND_LEFT}, {LEVEL_MAJORS, HAND_RIGHT},
    {LEVEL_AAA, HAND_BOTH},    {LEVEL_AA, HAND_BOTH},      {LEVEL_ROOKIE, HAND_BOTH},
};

/// The order that sets the level's regulars, as BuildLineups has it.
int MainLineup(const TeamRecord& team, int iLevel)
{
    if (iLevel != LEVEL_MAJORS)
        return LINEUP_AAA + iLevel - LEVEL_AAA;
    return team.bLeagueUsesDH ? LINEUP_VS_RIGHT_DH : LINEUP_VS_RIGHT;
}

/// Who may fill a hole at the level: the position players who can play, or without one the pitchers who start
/// no games.
Players HoleFillers(const TeamRecord& team, int iLevel)
{
    Players batters, relievers;
    for (PlayerRecord* pPlayer : Team_GetPlayers(&team, iLevel)) {
        if (Player_IsSidelined(pPlayer))
            continue;
        if (!Player_IsPitcher(pPlayer))
            batters.push_back(pPlayer);
        else if (std::ranges::count(team.aRotations[iLevel], pPlayer->id) == 0)
            relievers.push_back(pPlayer);
    }
    return batters.empty() ? relievers : batters;
}

/// Gives each empty turn of the level's rotation to whichever of its healthy pitchers outside the rotation would
/// allow the fewest runs as a starter, as BuildRotation picks them. The closer stays in the bullpen.
void FillRotationHoles(TeamRecord& team, int iLevel)
{
    const std::span<int, ROTATION_SIZE> rotation = team.aRotations[iLevel];
    Players waiting;
    for (PlayerRecord* pPlayer : Team_GetPlayers(&team, iLevel)) {
        if (Player_IsPitcher(pPlayer) && !Player_IsSidelined(pPlayer) && pPlayer->iRole != ROLE_CLOSER &&
            std::ranges::count(rotation, pPlayer->id) == 0)
            waiting.push_back(pPlayer);
    }
    for (int& id : rotation) {
        if (id != NO_PLAYER)
            continue;
        if (waiting.empty())
            return;
        PlayerRecord* pStarter = TakeBest(waiting, [](const PlayerRecord* p) { return -Lineup_RunsAsStarter(p); });
        id = pStarter->id;
        pStarter->iRole = ROLE_STARTER;
    }
}

/// The farm's players who could come up today.
Squad FarmHands(TeamRecord& team)
{
    Squad farm;
    for (int iLevel = LEVEL_AAA; iLevel <= LEVEL_ROOKIE; iLevel++) {
        for (PlayerRecord* pPlayer : Team_GetPlayers(&team, iLevel)) {
            if (Player_IsSidelined(pPlayer))
                continue;
            Player_UpdateRatings(pPlayer);
            farm.Add(pPlayer);
        }
    }
    return farm;
}

/// After an uneven trade a computer club fills each level that the season keeps up to this many players.
constexpr int SIGNING_LEVEL_SIZE = 25;

int LastKeptLevel(int iKeptLevels)
{
    switch (iKeptLevels) {
    case KEEP_MAJORS: return LEVEL_MAJORS;
    case KEEP_MAJORS_AND_AAA: return LEVEL_AAA;
    default: return LEVEL_ROOKIE;
    }
}

PlayerRecord* BestFreeAgent(SeasonRecord* pSeason)
{
    PlayerRecord* pBest = nullptr;
    for (auto& [id, player] : pSeason->players.byId)
        if (Player_IsFreeAgent(player) && (!pBest || player.fOverall > pBest->fOverall))
            pBest = &player;
    return pBest;
}

} // namespace

void Roster_SignFreeAgents(SeasonRecord* pSeason, int iTeam)
{
    TeamRecord& team = pSeason->aTeams[iTeam];
    const int iLastLevel = LastKeptLevel(pSeason->options.iKeptLevels);
    for (int iLevel = LEVEL_MAJORS; iLevel <= iLastLevel; ++iLevel) {
        while (std::ssize(Team_GetPlayers(&team, iLevel)) < SIGNING_LEVEL_SIZE) {
            const int iSlot = Team_FindFreeSlot(&team);
            PlayerRecord* pBest = BestFreeAgent(pSeason);
            if (iSlot < 0 || !pBest)
                return;
            team.apRoster[iSlot] = pBest;
            pBest->iTeam = static_cast<std::int8_t>(iTeam);
            pBest->iLevel = static_cast<std::uint8_t>(iLevel);
            if (iLevel == LEVEL_MAJORS)
                pBest->iCallUpDay = static_cast<std::int16_t>(pSeason->cur_day);
            NewsItem news{.iType = NEWS_SIGNING, .iDay = pSeason->cur_day, .iTeam = iTeam};
            news.aIds[0] = pBest->id;
            Season_AddNewsItem(pSeason, news);
        }
    }
}

void Roster_FillLineupHoles(SeasonRecord* pSeason, int iTeam)
{
    if (iTeam < 0 || iTeam >= MAX_TEAMS)
        return;
    TeamRecord& team = pSeason->aTeams[iTeam];
    for (int iLevel = LEVEL_MAJORS; iLevel <= LEVEL_ROOKIE; iLevel++)
        FillRotationHoles(team, iLevel);
    for (int iLineup = 0; iLineup < NUM_TEAM_LINEUPS; iLineup++) {
        const auto [iLevel, iHand] = LINEUP_USES[iLineup];
        const auto filled = Lineup_FillEmptySpots(team.aLineups[iLineup], HoleFillers(team, iLevel), iHand);
        if (iLineup != MainLineup(team, iLevel))
            continue;
        for (int iSpot = 0; iSpot < LINEUP_SIZE; iSpot++) {
            if (PlayerRecord* pPlayer = filled[iSpot]) {
                pPlayer->iSeasonPosition = static_cast<std::int8_t>(team.aLineups[iLineup][iSpot].iPosition);
                if (!Player_IsPitcher(pPlayer))
                    pPlayer->iRole = ROLE_STARTER;
            }
        }
    }
}

PlayerRecord* Roster_CallUpStandIn(SeasonRecord* pSeason, int iTeam, const PlayerRecord& gone)
{
    if (iTeam < 0 || iTeam >= NUM_CLUBS || gone.iLevel != LEVEL_MAJORS)
        return nullptr;
    TeamRecord& team = pSeason->aTeams[iTeam];
    Squad farm = FarmHands(team);
    const std::span<int, ROTATION_SIZE> rotation = team.aRotations[LEVEL_MAJORS];
    const auto hisTurn = std::ranges::find(rotation, static_cast<int>(gone.id));
    const bool bForHisTurn = hisTurn != rotation.end();
    PlayerRecord* pCalled =
        LevelPicker(*pSeason, farm, LEVEL_MAJORS, ROSTER_SEASON_LIMIT_SCALE).PickStandIn(gone, bForHisTurn);
    if (!pCalled)
        return nullptr;
    Team_RemoveFromLineups(&team, pCalled->id);
    SetLevel(pSeason, pCalled, LEVEL_MAJORS);
    if (bForHisTurn) {
        *hisTurn = pCalled->id;
    } else if (Player_IsPitcher(pCalled)) {
        // The club has its closer; whoever closed on the farm comes up to the rest of the bullpen.
        pCalled->iRole = ROLE_RELIEVER;
    } else {
        pCalled->iRole = ROLE_BENCH;
        pCalled->iSeasonPosition = pCalled->iMainPosition;
    }
    return pCalled;
}

int Roster_MajorsSize(const SeasonRecord* pSeason)
{
    // The exhibition limit only makes room for edited rosters; it is no number to stock a club to.
    const int nSize =
        pSeason->iRosterLimit == EXHIBITION_ROSTER_LIMIT ? pSeason->options.iRosterSize : pSeason->iRosterLimit;
    return std::clamp(nSize, LINEUP_SIZE + 1, MAX_GAME_PLAYERS);
}

void Roster_AutoManage(SeasonRecord* pSeason, int iTeam, float fLimitScale, bool bKeepLevels)
{
    Manage(pSeason, iTeam, fLimitScale, LEVEL_MAJORS, LEVEL_ROOKIE, bKeepLevels);
}

void Roster_ManageLevels(SeasonRecord* pSeason, int iTeam, float fLimitScale, int iFirstLevel, int iLastLevel)
{
    Manage(pSeason, iTeam, fLimitScale, iFirstLevel, iLastLevel, false);
}

int Roster_FindPlayerIndex(int id, const PlayerRecord* pRecords, int nRecords)
{
    for (int i = 0; i < nRecords; i++) {
        if (pRecords[i].id == id)
            return i;
    }
    return -1;
}

int Roster_FindSlotById(int iTeam, int id)
{
    return iTeam >= 0 && iTeam < MAX_TEAMS ? Team_FindRosterSlot(&g_season.aTeams[iTeam], id) : -1;
}

void Roster_FillLineupByBatting()
{
    TeamBlock& team = g_pGame->aTeams[SIDE_HOME];
    Players players;
    for (PlayerRecord& player : team.Players())
        players.push_back(&player);

    const auto rank = [](const PlayerRecord* p) {
        return std::pair(!Player_IsPitcher(p),
                         Stats_GetBatting(&g_season.playerStats, p->id, DERBY_RANKING_YEAR).fHomeRuns);
    };
    std::vector<LineupCandidate> sluggers;
    while (sluggers.size() < LINEUP_SIZE && !players.empty())
        sluggers.push_back({TakeBest(players, rank), 0.0f});
    const FieldAssignment field = Lineup_AssignPositions(sluggers, true);

    std::ranges::fill(team.aLineup, LineupSlot{});
    for (std::size_t i = 0; i < sluggers.size(); i++) {
        PlayerRecord* pPlayer = sluggers[i].pPlayer;
        pPlayer->iPosition = static_cast<std::int8_t>(std::ranges::find(field, pPlayer) - field.begin());
        team.aLineup[i] = {pPlayer, pPlayer->iPosition};
    }
}

PlayerRecord* Roster_ResetPlayingStatus(TeamBlock* pBlock)
{
    for (PlayerRecord& player : pBlock->Players()) {
        if (player.iStatus == STATUS_IN_GAME)
            player.iStatus = STATUS_AVAILABLE;
    }
    const auto enter = [](PlayerRecord* pPlayer) {
        if (pPlayer && (pPlayer->iStatus == STATUS_AVAILABLE || pPlayer->iStatus == STATUS_RESTING))
            pPlayer->iStatus = STATUS_IN_GAME;
    };
    for (const LineupSlot& slot : pBlock->aLineup)
        enter(slot.pPlayer);
    enter(pBlock->pPitcher);
    return pBlock->pPitcher;
}
