// The default roster sets: thirty clubs of invented players, their All-Star teams and some free agents.
#include "datagen/league/DefaultLeague.h"

#include "Audio/crowd/CrowdSounds.h"
#include "base/Text.h"
#include "datagen/common/DataSet.h"
#include "datagen/league/LeagueLevel.h"
#include "datagen/league/Players.h"
#include "datagen/league/PlayingTime.h"
#include "field/park/StadiumTable.h"
#include "league/Closer.h"
#include "league/Clubs.h"
#include "league/Names.h"
#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/Roster.h"
#include "league/SeasonSlot.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

constexpr int STATS_YEAR = 2000;
constexpr int GAMES_IN_SEASON = 162;
constexpr int FREE_AGENTS = 72;
/// Of some 2,800 players of the league and its farm clubs, at most this many have one last name.
constexpr int MOST_OF_ONE_SURNAME = 3;
constexpr int TRADE_DEADLINE_DAY = 122;
constexpr int DIVISION_ENDS[] = {5, 10, 14, 19, 25, 30};
constexpr float LEVEL_TALENT[NUM_LEVELS] = {0.0f, -1.5f, -2.2f, -2.9f};
/// Of the majors' fastest men, this many are dealt between the leagues.
constexpr std::size_t DEALT_BURNERS = 12;
/// Of the majors' best home-run bats, so many are dealt between the leagues and play each for a club of his own.
constexpr std::size_t SPREAD_SLUGGERS = 24;
/// The clubs' strength spreads so that their wins spread as 2000's did, some ten games a season either way.
constexpr float CLUB_STRENGTH_SPREAD = 0.23f;
/// An established big leaguer had half of a full season's at-bats in the majors last year.
constexpr float ESTABLISHED_AT_BATS = 300;
/// A strikeout king works a full season.
constexpr float KING_PLAYING_TIME = 1.0f;
/// A farm hand plays a little less of his season than the man of his roster place in the majors.
constexpr float MINOR_LEAGUE_PLAYING_TIME = 0.85f;

/// Before the league is drawn for good, it is drawn so many times from the same dice, each time about levels set off
/// by what the draw before fell short of the level its men should have as their managers play them, and with the
/// big-league batters' last season as their managers gave it in the draw before. The same dice draw the same men,
/// so each trial only lifts or lowers them all, and their past seasons are drawn to fit the men they became and the
/// time they play.
constexpr int LEVEL_TRIALS = 4;

std::uint64_t uLeagueDice = DEFAULT_LEAGUE_DICE;

/// How much of a gift an established big leaguer has; nothing for the others.
using Gift = float (*)(const PlayerRecord* pPlayer, const SeasonRecord& season);

/// He played at least half of last season in the majors.
bool IsEstablished(const PlayerRecord* pPlayer, const SeasonRecord& season)
{
    return Stats_GetBatting(&season.playerStats, pPlayer->id, STATS_YEAR).fAtBats >= ESTABLISHED_AT_BATS;
}

float Speed(const PlayerRecord* pPlayer, const SeasonRecord& season)
{
    return IsEstablished(pPlayer, season) ? pPlayer->fSpeed : 0.0f;
}

/// By his typical line.
float HomeRuns(const PlayerRecord* pPlayer, const SeasonRecord& season)
{
    return IsEstablished(pPlayer, season) ? pPlayer->battingLine.fHomeRuns : 0.0f;
}

/// How the majors' stars of a gift are dealt between the leagues: the National League holds `nNational` of the
/// `nStars` best, the American the rest.
struct StarDeal {
    Gift gift;
    std::size_t nStars;
    std::size_t nNational;
    /// A star is traded for none of this many best, so that a deal of the very best moves bats between the leagues.
    std::size_t nSpared = nStars;
};

/// As in 2000, the league whose pitchers bat holds five of the six very best home-run bats, more than its clubs' share
/// of the best deep down the list, and two in three of the burners: its clubs play for one run. The very best are
/// dealt first, each for a man outside the two dozen best, so that the deal moves power between the leagues.
constexpr StarDeal BIG_BATS = {.gift = HomeRuns, .nStars = 6, .nNational = 5, .nSpared = SPREAD_SLUGGERS},
                   SLUGGERS = {.gift = HomeRuns, .nStars = SPREAD_SLUGGERS, .nNational = 14},
                   BURNERS = {.gift = Speed, .nStars = DEALT_BURNERS, .nNational = 8};

float StrikeoutRate(const PlayerRecord* pPlayer)
{
    return pPlayer->pitchingLine.fStrikeouts / pPlayer->pitchingLine.fAtBats;
}

bool Holds(const std::vector<PlayerRecord*>& men, const PlayerRecord* pPlayer)
{
    return std::ranges::find(men, pPlayer) != men.end();
}

struct RosterPlace {
    int iPosition, iRole;
    float fTalent;
    float fPlayingTime;
    bool bMajorsOnly = false;
};

constexpr RosterPlace ROSTER_PLACES[] = {
    {POSITION_CATCHER, ROLE_BENCH, -0.1f, 0.8f},           {POSITION_FIRST_BASE, ROLE_BENCH, 0.55f, 0.96f},
    {POSITION_SECOND_BASE, ROLE_BENCH, 0.2f, 0.93f},       {POSITION_THIRD_BASE, ROLE_BENCH, 0.25f, 0.93f},
    {POSITION_SHORTSTOP, ROLE_BENCH, 0.1f, 0.95f},         {POSITION_LEFT_FIELD, ROLE_BENCH, 0.4f, 0.9f},
    {POSITION_CENTER_FIELD, ROLE_BENCH, 0.3f, 0.95f},      {POSITION_RIGHT_FIELD, ROLE_BENCH, 0.45f, 0.95f},
    {POSITION_FIRST_BASE, ROLE_BENCH, -0.2f, 0.6f},        {POSITION_CATCHER, ROLE_BENCH, -1.2f, 0.26f},
    {POSITION_SHORTSTOP, ROLE_BENCH, -1.0f, 0.3f},         {POSITION_CENTER_FIELD, ROLE_BENCH, -0.7f, 0.35f},
    {POSITION_THIRD_BASE, ROLE_BENCH, -0.9f, 0.24f, true}, {POSITION_LEFT_FIELD, ROLE_BENCH, -0.8f, 0.24f, true},
    {POSITION_PITCHER, ROLE_STARTER, 0.9f, 1.0f},          {POSITION_PITCHER, ROLE_STARTER, 0.3f, 1.0f},
    {POSITION_PITCHER, ROLE_STARTER, -0.1f, 1.0f},         {POSITION_PITCHER, ROLE_STARTER, -0.5f, 1.0f},
    {POSITION_PITCHER, ROLE_STARTER, -0.9f, 0.95f},        {POSITION_PITCHER, ROLE_CLOSER, 1.1f, 1.0f},
    {POSITION_PITCHER, ROLE_RELIEVER, 0.5f, 1.1f},         {POSITION_PITCHER, ROLE_RELIEVER, 0.1f, 1.1f},
    {POSITION_PITCHER, ROLE_RELIEVER, -0.2f, 1.0f},        {POSITION_PITCHER, ROLE_RELIEVER, -0.5f, 1.0f, true},
    {POSITION_PITCHER, ROLE_RELIEVER, -0.8f, 0.9f, true},
};

/// As in 2000, the American League's clubs closed with a proven man, plainly the best arm of his bullpen, who kept the
/// job all year; many National League clubs closed with one hardly better than his set-up men, and went through two or
/// three closers. A big-league closer's talent beyond his roster place's, by LeagueId. His club's set-up men, the
/// relievers signed right after him, make up what he gains or lacks between them: a pen is as strong in one league as
/// in the other, and only its shape differs.
constexpr float CLOSER_EDGE[] = {-0.4f, 0.7f};
constexpr std::ptrdiff_t SET_UP_MEN = 2;

constexpr std::ptrdiff_t PlacesAfterTheCloser(const RosterPlace& place)
{
    return &place - std::ranges::find(ROSTER_PLACES, ROLE_CLOSER, &RosterPlace::iRole);
}

constexpr bool IsSetUpPlace(const RosterPlace& place)
{
    const std::ptrdiff_t nAfter = PlacesAfterTheCloser(place);
    return nAfter >= 1 && nAfter <= SET_UP_MEN;
}

static_assert(std::ranges::count_if(ROSTER_PLACES, IsSetUpPlace) == SET_UP_MEN);
static_assert(std::ranges::all_of(ROSTER_PLACES, [](const RosterPlace& place) {
    return !IsSetUpPlace(place) || place.iRole == ROLE_RELIEVER;
}));

class LeagueBuilder {
public:
    LeagueBuilder(SeasonRecord& target, const LeagueLevel& levelShift, const PlayingTimes& managersTimes)
        : season(target), shift(levelShift), played(managersTimes)
    {
    }

    void Build()
    {
        NameLeagues();
        for (int iTeam = 0; iTeam < MAX_TEAMS; ++iTeam)
            NameTeam(iTeam);
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam)
            StockClub(iTeam);
        CrownKingsAndAce();
        const std::vector<PlayerRecord*> sluggers = DealStars(SLUGGERS, DealStars(BIG_BATS, {}));
        const std::vector<PlayerRecord*> spread = FindStars(HomeRuns, SPREAD_SLUGGERS);
        SpreadStars(spread);
        PlayStars(spread);
        DealStars(BURNERS, sluggers);
        SendBurnersToTheAlleys(sluggers);
        DealClosers();
        for (int i = 0; i < FREE_AGENTS; ++i)
            Sign(ROSTER_PLACES[i % std::size(ROSTER_PLACES)], LEVEL_CUT, -1.6f, NO_TEAM);
        AddTeamStatistics();
        for (const int iTeam : {TEAM_NL_ALL_STARS, TEAM_AL_ALL_STARS})
            PickAllStars(iTeam);
    }

private:
    void NameLeagues()
    {
        season.num_teams = NUM_CLUBS;
        season.num_leagues = 2;
        season.num_divisions = DIVISIONS_PER_LEAGUE;
        season.trade_deadline_day = TRADE_DEADLINE_DAY;
        Text_Copy(season.aachLeagueNames[LEAGUE_AMERICAN], "American League");
        Text_Copy(season.aachLeagueNames[LEAGUE_NATIONAL], "National League");
        for (auto& divisions : season.aachDivisionNames)
            for (int iDivision = 0; const char* pszName : {"East", "Central", "West"})
                Text_Copy(divisions[iDivision++], pszName);
    }

    void NameTeam(int iTeam)
    {
        const ClubInfo& club = CLUBS[iTeam];
        TeamRecord& team = season.aTeams[iTeam];
        const bool bAllStars = iTeam >= NUM_CLUBS;
        const int iGroup = static_cast<int>(std::ranges::upper_bound(DIVISION_ENDS, iTeam) - DIVISION_ENDS);
        const bool bAmerican = bAllStars ? iTeam == TEAM_AL_ALL_STARS : iGroup < DIVISIONS_PER_LEAGUE;
        team.iKey = iTeam;
        team.iLeague = bAmerican ? LEAGUE_AMERICAN : LEAGUE_NATIONAL;
        team.iDivision = iGroup % DIVISIONS_PER_LEAGUE;
        team.bLeagueUsesDH = bAmerican;
        team.iHomeStadium = bAllStars ? (bAmerican ? 0 : DIVISION_ENDS[2]) : Stadium_GetHomePark(iTeam);

        const std::string name = bAllStars ? club.pszFullName : club.pszCity;
        const auto sharesCity = [&](const ClubInfo& other) { return &other != &club && name == other.pszCity; };
        Text_Copy(team.names.achName, name);
        Text_Copy(team.names.achClubKey,
                  std::ranges::any_of(CLUBS, sharesCity) ? name + (bAmerican ? " AL" : " NL") : name);
        Text_Copy(team.names.achNickname, bAllStars ? club.pszFullName : club.pszNickname);
        Text_Copy(team.names.achFullName, club.pszFullName);
        Text_Copy(team.names.achAbbreviation, club.pszAbbreviation);
    }

    /// No two players share a full name, no two of a club a last name, and no more than a few of the league. Of two
    /// last names drawn the rarer is taken, so that the names spread evenly over the table. The first major leaguers
    /// named have the first names that the crowd chants.
    void Name(PlayerRecord& player)
    {
        const bool bChanted = player.iLevel == LEVEL_MAJORS && nChantedNames < std::size(CHANTED_NAMES);
        for (;;) {
            const std::string first = bChanted ? CHANTED_NAMES[nChantedNames] : nameDice.Pick(FIRST_NAMES);
            const std::string drawn = nameDice.Pick(LAST_NAMES);
            const std::string other = nameDice.Pick(LAST_NAMES);
            const std::string last = surnameUses[other] < surnameUses[drawn] ? other : drawn;
            const std::string inClub = last + std::to_string(player.iTeam);
            if (takenNames.contains(first + last) || takenNames.contains(inClub) ||
                surnameUses[last] >= MOST_OF_ONE_SURNAME)
                continue;
            takenNames.insert({first + last, inClub});
            ++surnameUses[last];
            nChantedNames += bChanted;
            Text_Copy(player.achFirstName, first);
            Text_Copy(player.achLastName, last);
            return;
        }
    }

    PlayerRecord* Add(PlayerRecord player)
    {
        player.id = static_cast<std::int16_t>(Season_GetFreePlayerId(&season));
        if (Season_AddPlayer(&season, player) != PLAYER_ADDED)
            Data_Fail("cannot add a player to the league");
        PlayerRecord* pPlayer = Season_FindPlayer(&season, player.id);
        if (player.iTeam != NO_TEAM)
            season.aTeams[player.iTeam].apRoster[Team_FindFreeSlot(&season.aTeams[player.iTeam])] = pPlayer;
        return pPlayer;
    }

    PlayerRecord* Sign(const RosterPlace& place, int iLevel, float fTalent, int iTeam)
    {
        const bool bMajors = iLevel == LEVEL_MAJORS;
        fTalent += (bMajors ? 1.0f : 0.4f) * place.fTalent + (bMajors ? 0.7f : 0.45f) * dice.Bell();
        PlayerRecord player = Players_Invent(dice, {place.iPosition, place.iRole, iLevel, fTalent}, shift);
        player.iTeam = static_cast<std::int8_t>(iTeam);
        player.iUniform = static_cast<std::int8_t>(dice.Between(1, 99));
        Name(player);
        PlayerRecord* pPlayer = Add(player);
        Players_InventHistory(dice, *pPlayer, LastSeasonsShare(*pPlayer, place), season.playerStats);
        return pPlayer;
    }

    /// A big-league batter had last season what his manager plays him, as the trial draw before this one found it;
    /// the others, and every batter of the first trial, by their roster places.
    float LastSeasonsShare(const PlayerRecord& player, const RosterPlace& place) const
    {
        if (player.iLevel != LEVEL_MAJORS)
            return place.fPlayingTime * MINOR_LEAGUE_PLAYING_TIME;
        const auto it = played.atBat.find(player.id);
        return it != played.atBat.end() && !Player_IsPitcher(&player) ? it->second : place.fPlayingTime;
    }

    void StockClub(int iTeam)
    {
        // The big leaguers get the low numbers.
        std::vector<std::int8_t> numbers;
        for (std::int8_t iNumber = 1; iNumber < 100; ++iNumber)
            numbers.push_back(iNumber);

        const float fStrength = CLUB_STRENGTH_SPREAD * dice.Bell();
        for (int iLevel = 0; iLevel < NUM_LEVELS; ++iLevel) {
            for (const RosterPlace& place : ROSTER_PLACES) {
                if (place.bMajorsOnly && iLevel != LEVEL_MAJORS)
                    continue;
                const float fTalent = LEVEL_TALENT[iLevel] + fStrength + PenShape(place, iLevel, iTeam);
                PlayerRecord* pPlayer = Sign(place, iLevel, fTalent, iTeam);
                const auto it = numbers.begin() + dice.Between(0, std::min<int>(40, numbers.size() - 1));
                pPlayer->iUniform = *it;
                numbers.erase(it);
            }
        }
        Roster_AutoManage(&season, iTeam, 0.0f, true);
    }

    /// What a big-league pen's shape adds to the talent of a man of its closer's or set-up men's places.
    float PenShape(const RosterPlace& place, int iLevel, int iTeam) const
    {
        const float fCloserEdge = iLevel == LEVEL_MAJORS ? CLOSER_EDGE[season.aTeams[iTeam].iLeague] : 0.0f;
        if (place.iRole == ROLE_CLOSER)
            return fCloserEdge;
        return IsSetUpPlace(place) ? -fCloserEdge / static_cast<float>(SET_UP_MEN) : 0.0f;
    }

    /// A league's starters of the majors, in the order they were signed.
    std::vector<PlayerRecord*> LeagueStarters(int iLeague)
    {
        std::vector<PlayerRecord*> starters;
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
            if (season.aTeams[iTeam].iLeague != iLeague)
                continue;
            for (PlayerRecord* pPlayer : Team_GetPlayers(&season.aTeams[iTeam], LEVEL_MAJORS))
                if (Player_IsPitcher(pPlayer) && pPlayer->iRole == ROLE_STARTER)
                    starters.push_back(pPlayer);
        }
        return starters;
    }

    /// A league's starter of the majors who strikes out the most men of his at-bats; of two alike, the first signed.
    PlayerRecord* BestPowerArm(int iLeague)
    {
        PlayerRecord* pBest = nullptr;
        for (PlayerRecord* pPlayer : LeagueStarters(iLeague))
            if (!pBest || StrikeoutRate(pPlayer) > StrikeoutRate(pBest))
                pBest = pPlayer;
        return pBest;
    }

    /// However the draws fall, each league has one strikeout king far above its other power arms: its best. As in
    /// 2000, the American League's is the best arm of his time, far above any other at keeping runs off, and its
    /// most enduring other starter is the workhorse who finishes more of his games than anybody; the National
    /// League's king is its workhorse too.
    void CrownKingsAndAce()
    {
        PlayerRecord* apKings[] = {BestPowerArm(LEAGUE_AMERICAN), BestPowerArm(LEAGUE_NATIONAL)};
        const PlayerRecord* pAce = apKings[0];
        for (PlayerRecord* pKing : apKings) {
            if (pKing == pAce)
                Players_CrownAce(*pKing, shift);
            else
                Players_CrownStrikeoutKing(*pKing, shift);
            DrawPastAnew(*pKing);
        }
        if (PlayerRecord* pWorkhorse = MostEnduringArm(LEAGUE_AMERICAN, pAce)) {
            Players_MakeWorkhorse(*pWorkhorse);
            Roster_AutoManage(&season, pWorkhorse->iTeam, 0.0f, true);
        }
    }

    /// A league's starter of the majors, other than the `except`, with the most endurance; of two alike, the first
    /// signed.
    PlayerRecord* MostEnduringArm(int iLeague, const PlayerRecord* pExcept)
    {
        PlayerRecord* pMost = nullptr;
        for (PlayerRecord* pPlayer : LeagueStarters(iLeague))
            if (pPlayer != pExcept && (!pMost || pPlayer->fEndurance > pMost->fEndurance))
                pMost = pPlayer;
        return pMost;
    }

    /// His past seasons, to fit the man he has become.
    void DrawPastAnew(PlayerRecord& player)
    {
        if (Stats_RemovePlayer(&season.playerStats, player.id) != STATS_OK)
            Data_Fail("a crowned arm has no past to draw anew");
        Players_InventHistory(dice, player, KING_PLAYING_TIME, season.playerStats);
        Roster_AutoManage(&season, player.iTeam, 0.0f, true);
    }

    /// The majors' men with most of a gift, the most first.
    std::vector<PlayerRecord*> FindStars(Gift gift, std::size_t nStars)
    {
        std::vector<PlayerRecord*> men;
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam)
            for (PlayerRecord* pPlayer : Team_GetPlayers(&season.aTeams[iTeam], LEVEL_MAJORS))
                if (!Player_IsPitcher(pPlayer))
                    men.push_back(pPlayer);
        std::ranges::stable_sort(men, std::greater(),
                                 [&](const PlayerRecord* pPlayer) { return gift(pPlayer, season); });
        men.resize(nStars);
        return men;
    }

    int LeagueOf(const PlayerRecord* pPlayer) const { return season.aTeams[pPlayer->iTeam].iLeague; }

    static std::size_t ShareOfStars(const StarDeal& deal, int iLeague)
    {
        return iLeague == LEAGUE_NATIONAL ? deal.nNational : deal.nStars - deal.nNational;
    }

    bool ClubHasSurname(int iTeam, const char* pszLast, const PlayerRecord* pExcept)
    {
        return std::ranges::any_of(Team_GetPlayers(&season.aTeams[iTeam], LEVEL_ANY), [&](const PlayerRecord* pOther) {
            return pOther != pExcept && std::string_view(pOther->achLastName) == pszLast;
        });
    }

    /// The man of the `open` clubs at a star's position, none of the `kept`, who is worth most nearly what the star
    /// is and whose name clashes with neither club; with `bRegular`, only one who plays the position every day there.
    template <typename Open>
    PlayerRecord* FindPartner(const PlayerRecord& star, const Open& open, const std::vector<PlayerRecord*>& kept,
                              bool bRegular = false)
    {
        PlayerRecord* pPartner = nullptr;
        const float fWorth = Player_CurrentValue(&star);
        const auto nearer = [&](const PlayerRecord* pPlayer) {
            return !pPartner ||
                   std::abs(Player_CurrentValue(pPlayer) - fWorth) < std::abs(Player_CurrentValue(pPartner) - fWorth);
        };
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
            if (!open(iTeam))
                continue;
            for (PlayerRecord* pPlayer : Team_GetPlayers(&season.aTeams[iTeam], LEVEL_MAJORS))
                if (pPlayer->iMainPosition == star.iMainPosition && !Holds(kept, pPlayer) &&
                    (!bRegular || (pPlayer->iRole == ROLE_STARTER && pPlayer->iSeasonPosition == star.iMainPosition)) &&
                    !ClubHasSurname(iTeam, star.achLastName, pPlayer) &&
                    !ClubHasSurname(star.iTeam, pPlayer->achLastName, &star) && nearer(pPlayer))
                    pPartner = pPlayer;
        }
        return pPartner;
    }

    void Swap(PlayerRecord* pFirst, PlayerRecord* pSecond)
    {
        const int aiTeams[] = {pFirst->iTeam, pSecond->iTeam};
        for (PlayerRecord*& pSlot : season.aTeams[aiTeams[0]].apRoster)
            if (pSlot == pFirst)
                pSlot = pSecond;
        for (PlayerRecord*& pSlot : season.aTeams[aiTeams[1]].apRoster)
            if (pSlot == pSecond)
                pSlot = pFirst;
        std::swap(pFirst->iTeam, pSecond->iTeam);
        for (const int iTeam : aiTeams) {
            Team_MakeJerseyNumbersUnique(&season.aTeams[iTeam]);
            Roster_AutoManage(&season, iTeam, 0.0f, true);
        }
    }

    /// However the draws fall, each league holds its share of the majors' stars of a gift: while one has fewer, the
    /// other's last star goes to it for a man of his position worth about as much. The `settled` stay where they are.
    /// Returns the stars.
    std::vector<PlayerRecord*> DealStars(const StarDeal& deal, const std::vector<PlayerRecord*>& settled)
    {
        const std::vector<PlayerRecord*> stars = FindStars(deal.gift, deal.nStars);
        const std::vector<PlayerRecord*> spared = FindStars(deal.gift, deal.nSpared);
        std::vector<PlayerRecord*> kept = settled;
        kept.insert(kept.end(), spared.begin(), spared.end());
        for (const int iShort : {LEAGUE_AMERICAN, LEAGUE_NATIONAL}) {
            for (auto it = stars.rbegin(); it != stars.rend(); ++it) {
                const auto inShort = [&](const PlayerRecord* pPlayer) { return LeagueOf(pPlayer) == iShort; };
                if (static_cast<std::size_t>(std::ranges::count_if(stars, inShort)) >= ShareOfStars(deal, iShort))
                    break;
                if (!inShort(*it) && !Holds(settled, *it))
                    MoveToLeague(**it, iShort, kept);
            }
        }
        return stars;
    }

    /// Trades him to a club of the league for a man of his position worth about as much, none of the `kept`.
    void MoveToLeague(PlayerRecord& star, int iLeague, const std::vector<PlayerRecord*>& kept)
    {
        const auto inLeague = [&](int iTeam) { return season.aTeams[iTeam].iLeague == iLeague; };
        if (PlayerRecord* pPartner = FindPartner(star, inLeague, kept))
            Swap(&star, pPartner);
    }

    /// No club holds two of the `stars`: the lesser of two goes to a club of his league that has none of them, for a
    /// man of his position worth about as much.
    void SpreadStars(const std::vector<PlayerRecord*>& stars)
    {
        const auto starsOf = [&](int iTeam) { return std::ranges::count(stars, iTeam, &PlayerRecord::iTeam); };
        for (auto it = stars.rbegin(); it != stars.rend(); ++it) {
            if (starsOf((*it)->iTeam) < 2)
                continue;
            const int iLeague = LeagueOf(*it);
            const auto open = [&](int iTeam) { return season.aTeams[iTeam].iLeague == iLeague && starsOf(iTeam) == 0; };
            if (PlayerRecord* pPartner = FindPartner(**it, open, stars))
                Swap(*it, pPartner);
        }
    }

    /// A league's regulars of the majors, who play every day.
    std::vector<PlayerRecord*> LeagueRegulars(int iLeague)
    {
        std::vector<PlayerRecord*> regulars;
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam)
            if (season.aTeams[iTeam].iLeague == iLeague)
                for (PlayerRecord* pPlayer : Team_GetPlayers(&season.aTeams[iTeam], LEVEL_MAJORS))
                    if (!Player_IsPitcher(pPlayer) && pPlayer->iRole == ROLE_STARTER)
                        regulars.push_back(pPlayer);
        return regulars;
    }

    /// A league's fastest regular who hits well enough to keep his place all year: at least as well as its average
    /// regular. Of two alike, the first signed.
    PlayerRecord* FastestSureRegular(int iLeague)
    {
        const std::vector<PlayerRecord*> regulars = LeagueRegulars(iLeague);
        float fWorth = 0.0f;
        for (const PlayerRecord* pPlayer : regulars)
            fWorth += Player_CurrentValue(pPlayer) / static_cast<float>(regulars.size());
        PlayerRecord* pFastest = nullptr;
        for (PlayerRecord* pPlayer : regulars)
            if (Player_CurrentValue(pPlayer) >= fWorth && (!pFastest || pPlayer->fSpeed > pFastest->fSpeed))
                pFastest = pPlayer;
        return pFastest;
    }

    /// The league's club whose alleys run deepest: whose park gives the most triples for the home runs it gives, as a
    /// big outfield does. Of two alike, the first.
    int DeepestAlleysClub(int iLeague) const
    {
        int iDeepest = NO_TEAM;
        const auto depth = [&](int iTeam) {
            const ParkFactors& factors = STADIUM_TABLE[season.aTeams[iTeam].iHomeStadium].afParkFactors;
            return factors[PARK_TRIPLES] / factors[PARK_HOME_RUNS];
        };
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam)
            if (season.aTeams[iTeam].iLeague == iLeague && (iDeepest == NO_TEAM || depth(iTeam) > depth(iDeepest)))
                iDeepest = iTeam;
        return iDeepest;
    }

    /// Clubs build for their parks: where the alleys run deep and a ball between the outfielders rolls to the wall,
    /// a club plays its fastest man every day. So each league's fastest sure regular plays his home games in its park
    /// of the deepest alleys, as both leagues' triples leaders of 2000 did; he goes there for a man of his position
    /// worth about as much, none of the `sluggers`, so that no club holds two of them.
    void SendBurnersToTheAlleys(const std::vector<PlayerRecord*>& sluggers)
    {
        for (const int iLeague : {LEAGUE_AMERICAN, LEAGUE_NATIONAL}) {
            PlayerRecord* pBurner = FastestSureRegular(iLeague);
            const int iDeepest = DeepestAlleysClub(iLeague);
            if (!pBurner || pBurner->iTeam == iDeepest)
                continue;
            const auto deepest = [&](int iTeam) { return iTeam == iDeepest; };
            std::vector<PlayerRecord*> kept = sluggers;
            kept.push_back(pBurner);
            if (PlayerRecord* pPartner = FindPartner(*pBurner, deepest, kept))
                Swap(pBurner, pPartner);
        }
    }

    /// None of the `stars` sits: one whom his club keeps on the bench, behind a better all-round man at his position
    /// where the pitcher bats, goes to a club of his league that has none of them and where he plays every day, for
    /// the man who plays his position there and is worth most nearly what he is.
    void PlayStars(const std::vector<PlayerRecord*>& stars)
    {
        const auto starsOf = [&](int iTeam) { return std::ranges::count(stars, iTeam, &PlayerRecord::iTeam); };
        for (PlayerRecord* pStar : stars) {
            const int iLeague = LeagueOf(pStar);
            const auto open = [&](int iTeam) { return season.aTeams[iTeam].iLeague == iLeague && starsOf(iTeam) == 0; };
            std::vector<PlayerRecord*> passed = stars;
            while (pStar->iRole == ROLE_BENCH) {
                PlayerRecord* pPartner = FindPartner(*pStar, open, passed, true);
                if (!pPartner)
                    break;
                Swap(pStar, pPartner);
                if (pStar->iRole == ROLE_BENCH) // a better man of his position plays there too
                    Swap(pStar, pPartner);
                passed.push_back(pPartner);
            }
        }
    }

    /// Whether he would close for the club as the plain best of its bullpen, in the place of its closer.
    bool WouldBeProvenCloser(int iTeam, PlayerRecord* pCandidate) const
    {
        std::vector<PlayerRecord*> relievers = Closer_Bullpen(season, iTeam);
        std::ranges::replace_if(
            relievers, [](const PlayerRecord* pPlayer) { return pPlayer->iRole == ROLE_CLOSER; }, pCandidate);
        return Closer_IsPlainBest(relievers, *pCandidate);
    }

    /// Of the National League's relievers, the least who would be the American League club's proven closer and whose
    /// name clashes with neither club.
    PlayerRecord* FindProvenCloser(int iTeam, const PlayerRecord& closer)
    {
        PlayerRecord* pFound = nullptr;
        for (int iOther = 0; iOther < NUM_CLUBS; ++iOther) {
            if (season.aTeams[iOther].iLeague != LEAGUE_NATIONAL)
                continue;
            for (PlayerRecord* pPlayer : Closer_Bullpen(season, iOther))
                if (WouldBeProvenCloser(iTeam, pPlayer) && !ClubHasSurname(iTeam, pPlayer->achLastName, &closer) &&
                    !ClubHasSurname(iOther, closer.achLastName, pPlayer) &&
                    (!pFound || Player_RunsAllowed(pPlayer) > Player_RunsAllowed(pFound)))
                    pFound = pPlayer;
        }
        return pFound;
    }

    /// However the draws fall, every American League club closes with a proven man, as in 2000: a club whose closer
    /// is not plainly the best of its bullpen trades him for the least National League reliever who would be.
    void DealClosers()
    {
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
            const std::vector<PlayerRecord*> relievers = Closer_Bullpen(season, iTeam);
            const auto closer = std::ranges::find(relievers, ROLE_CLOSER, &PlayerRecord::iRole);
            if (season.aTeams[iTeam].iLeague != LEAGUE_AMERICAN || closer == relievers.end() ||
                Closer_IsPlainBest(relievers, **closer))
                continue;
            if (PlayerRecord* pPartner = FindProvenCloser(iTeam, **closer))
                Swap(*closer, pPartner);
        }
    }

    /// A club's totals are its players'. Its record follows from its runs, and the league's wins equal its losses.
    void AddTeamStatistics()
    {
        int nSurplusWins = 0;
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
            BattingTotals batting;
            PitchingTotals pitching;
            for (const PlayerRecord* pPlayer : Team_GetPlayers(&season.aTeams[iTeam], LEVEL_MAJORS)) {
                batting += Stats_GetBatting(&season.playerStats, pPlayer->id, STATS_YEAR);
                pitching += Stats_GetPitching(&season.playerStats, pPlayer->id, STATS_YEAR);
                Stats_AddFielding(&season.teamStats, Stats_GetFielding(&season.playerStats, pPlayer->id, STATS_YEAR),
                                  iTeam, pPlayer->iMainPosition, STATS_YEAR);
            }
            const float fRatio =
                batting.fRuns / batting.fAtBats / (pitching.fRuns / (pitching.fOuts / 1.06f + pitching.fHits));
            const int nDeserved =
                static_cast<int>(std::lround(GAMES_IN_SEASON * fRatio * fRatio / (1 + fRatio * fRatio)));
            const int nWins = iTeam + 1 < NUM_CLUBS ? nDeserved - nSurplusWins / 4 : GAMES_IN_SEASON / 2 - nSurplusWins;
            nSurplusWins += nWins - GAMES_IN_SEASON / 2;
            batting.fGames = pitching.fGames = pitching.fGamesStarted = GAMES_IN_SEASON;
            pitching.fWins = static_cast<float>(nWins);
            pitching.fLosses = static_cast<float>(GAMES_IN_SEASON - nWins);
            Stats_AddBatting(&season.teamStats, batting, iTeam, HAND_BOTH, STATS_YEAR);
            Stats_AddPitching(&season.teamStats, pitching, iTeam, HAND_BOTH, STATS_YEAR);
        }
    }

    /// Copies of its league's best players, who stay with their clubs.
    void PickAllStars(int iTeam)
    {
        TeamRecord& team = season.aTeams[iTeam];
        std::vector<PlayerRecord*> candidates;
        for (int iClub = 0; iClub < NUM_CLUBS; ++iClub)
            if (season.aTeams[iClub].iLeague == team.iLeague)
                std::ranges::copy(Team_GetPlayers(&season.aTeams[iClub], LEVEL_MAJORS), std::back_inserter(candidates));
        std::ranges::stable_sort(candidates, std::greater(), Player_CurrentValue);

        for (const RosterPlace& place : ROSTER_PLACES) {
            const auto it = std::ranges::find_if(candidates, [&](const PlayerRecord* pPlayer) {
                return pPlayer->iMainPosition == place.iPosition &&
                       (!Player_IsPitcher(pPlayer) || pPlayer->iRole == place.iRole);
            });
            AddAllStar(**it, iTeam);
            candidates.erase(it);
        }
        Team_MakeJerseyNumbersUnique(&team);
        Roster_AutoManage(&season, iTeam, 0.0f, true);
    }

    void AddAllStar(PlayerRecord copy, int iTeam)
    {
        const int idOwn = copy.id;
        copy.id = static_cast<std::int16_t>(idNextAllStar++);
        copy.iTeam = static_cast<std::int8_t>(iTeam);
        if (Season_AddPlayer(&season, copy) != PLAYER_ADDED)
            Data_Fail("cannot add an All-Star");
        season.aTeams[iTeam].apRoster[Team_FindFreeSlot(&season.aTeams[iTeam])] = Season_FindPlayer(&season, copy.id);
        Stats_CopyPlayer(&season.playerStats, idOwn, copy.id);
    }

    SeasonRecord& season;
    const LeagueLevel& shift;
    const PlayingTimes& played;
    Dice dice{uLeagueDice};
    Dice nameDice{1954}; ///< Apart, so that the names are no part of who the players are.
    int idNextAllStar = FIRST_ALL_STAR_ID;
    std::set<std::string> takenNames;
    std::map<std::string, int> surnameUses;
    std::size_t nChantedNames = 0;
};

void WriteRosterSet(SeasonRecord& season, const std::string& name, int iYear)
{
    Text_Copy(season.achRoster, name);
    season.iYear = iYear;
    for (const NamedFile& file : Season_BuildSlotFiles(season))
        Data_Write("Stats\\Rom\\" + name + '\\' + file.name, file.contents);
}

void Generate()
{
    const auto pSeason = std::make_unique<SeasonRecord>();
    DefaultLeague_Build(*pSeason);
    WriteRosterSet(*pSeason, "Season2000", STATS_YEAR + 1);
    WriteRosterSet(*pSeason, "Demo_QTB", STATS_YEAR + 1);
}

const DataSet league("league", Generate);

} // namespace

void DefaultLeague_DrawWith(std::uint64_t uDice)
{
    uLeagueDice = uDice;
}

void DefaultLeague_Build(SeasonRecord& season)
{
    LeagueLevel shift;
    PlayingTimes played;
    for (int iTrial = 0; iTrial < LEVEL_TRIALS; ++iTrial) {
        const auto pTrial = std::make_unique<SeasonRecord>();
        LeagueBuilder(*pTrial, shift, played).Build();
        played = PlayingTime_AsManaged(*pTrial);
        shift = LeagueLevel_Mend(shift, LeagueLevel_Measure(*pTrial, played));
    }
    LeagueBuilder(season, shift, played).Build();
}
