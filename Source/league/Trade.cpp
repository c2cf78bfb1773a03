#include "league/Trade.h"

#include "base/Random.h"
#include "league/PlayerIndex.h"
#include "league/Ratings.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <vector>

namespace {

/// How much of a player's worth counts, by his place in the club's order of batters or of pitchers: a big-league
/// regular's in full, a reserve's in part, and a deep prospect's a little.
struct DepthWeight {
    int nPlayers;
    float fWeight;
};

constexpr DepthWeight BATTER_DEPTH[] = {{9, 1.0f}, {5, 0.5f}, {14, 0.25f}, {999, 0.05f}};
constexpr DepthWeight PITCHER_DEPTH[] = {{5, 1.0f}, {7, 0.6f}, {12, 0.25f}, {999, 0.05f}};

/// The best man at each fielding position counts once more by this share, so that a club misses most what it has
/// least of.
constexpr float POSITION_NEED_SHARE = 0.35f;

/// A player out for this many days or more is worth half as much.
constexpr float HALF_WORTH_INJURY_DAYS = 120.0f;

/// A trade must gain the club at least this much; nobody trades for nothing.
constexpr float LEAST_GAIN = 0.05f;

/// The clubs that a club looking for a trade calls.
constexpr int TRADE_PARTNERS_ASKED = 6;

float PlayerWorth(const PlayerRecord* pPlayer)
{
    PlayerRecord judged = *pPlayer;
    Player_UpdateRatings(&judged);
    const float fInjury = std::clamp(pPlayer->nInjuryDays / HALF_WORTH_INJURY_DAYS, 0.0f, 1.0f);
    return judged.fOverall * (1.0f - 0.5f * fInjury);
}

struct Valued {
    const PlayerRecord* pPlayer;
    float fWorth;
};

float DepthValue(std::vector<Valued>& players, std::span<const DepthWeight> depth)
{
    std::ranges::sort(players, std::ranges::greater{}, &Valued::fWorth);
    float fValue = 0;
    std::size_t iNext = 0;
    for (const auto& [nPlayers, fWeight] : depth) {
        for (int i = 0; i < nPlayers && iNext < players.size(); i++)
            fValue += fWeight * players[iNext++].fWorth;
    }
    return fValue;
}

float PositionNeedValue(const std::vector<Valued>& batters)
{
    float afBest[POSITION_DH] = {};
    for (const auto& [pPlayer, fWorth] : batters) {
        const int iPosition = pPlayer->iMainPosition;
        if (iPosition >= POSITION_CATCHER && iPosition < POSITION_DH)
            afBest[iPosition] = std::max(afBest[iPosition], fWorth);
    }
    float fValue = 0;
    for (const float fBest : afBest)
        fValue += POSITION_NEED_SHARE * fBest;
    return fValue;
}

/// A club's players with what each is worth, best first, reckoned once for the many trades weighed against them.
struct Organization {
    std::vector<Valued> batters;
    std::vector<Valued> pitchers;
};

Organization ValueOrganization(const SeasonRecord* pSeason, int iTeam)
{
    Organization organization;
    for (const PlayerRecord* pPlayer : pSeason->aTeams[iTeam].apRoster) {
        if (pPlayer)
            (Player_IsPitcher(pPlayer) ? organization.pitchers : organization.batters)
                .push_back({pPlayer, PlayerWorth(pPlayer)});
    }
    for (std::vector<Valued>* pKind : {&organization.batters, &organization.pitchers})
        std::ranges::sort(*pKind, std::ranges::greater{}, &Valued::fWorth);
    return organization;
}

/// DepthValue of the players, best first, without the man `idLeaving` and with `pArriving` (may be null) in his
/// place in the order; and the position need of them when they are batters.
float ChangedKindValue(const std::vector<Valued>& players, int idLeaving, const Valued* pArriving,
                       std::span<const DepthWeight> depth, bool bBatters)
{
    float fValue = 0;
    float afBest[POSITION_DH] = {};
    auto weight = depth.begin();
    int nAtWeight = 0;
    const auto count = [&](const Valued& valued) {
        while (weight != depth.end() && nAtWeight == weight->nPlayers) {
            ++weight;
            nAtWeight = 0;
        }
        if (weight != depth.end()) {
            fValue += weight->fWeight * valued.fWorth;
            ++nAtWeight;
        }
        const int iPosition = valued.pPlayer->iMainPosition;
        if (bBatters && iPosition >= POSITION_CATCHER && iPosition < POSITION_DH)
            afBest[iPosition] = std::max(afBest[iPosition], valued.fWorth);
    };
    bool bArrived = pArriving == nullptr;
    for (const Valued& valued : players) {
        if (!bArrived && pArriving->fWorth > valued.fWorth) {
            count(*pArriving);
            bArrived = true;
        }
        if (valued.pPlayer->id != idLeaving)
            count(valued);
    }
    if (!bArrived)
        count(*pArriving);
    for (const float fBest : afBest)
        fValue += POSITION_NEED_SHARE * fBest;
    return fValue;
}

/// What the organisation is worth without the man `idLeaving` (none when NO_PLAYER) and with `pArriving` (none when
/// null): Roster_OrganizationValue without reckoning every player's worth again.
float OrganizationValue(const Organization& organization, int idLeaving, const Valued* pArriving)
{
    const bool bPitcherArrives = pArriving && Player_IsPitcher(pArriving->pPlayer);
    return ChangedKindValue(organization.batters, idLeaving, bPitcherArrives ? nullptr : pArriving, BATTER_DEPTH,
                            true) +
           ChangedKindValue(organization.pitchers, idLeaving, bPitcherArrives ? pArriving : nullptr, PITCHER_DEPTH,
                            false);
}

/// The ace, the best of the club's big-league starters by what he does now, or NO_PLAYER. He takes the ball on
/// opening day, every fifth day after and in the games that decide a race, so the club builds its staff around him:
/// a swap that is worth for worth leaves a hole in the rotation that no bat fills, and the club does not deal him.
int ClubAce(const SeasonRecord* pSeason, int iTeam)
{
    const PlayerRecord* pAce = nullptr;
    for (const PlayerRecord* pPlayer : Team_GetPlayers(&pSeason->aTeams[iTeam], LEVEL_MAJORS)) {
        if (Player_IsPitcher(pPlayer) && pPlayer->iRole == ROLE_STARTER &&
            (!pAce || Player_CurrentValue(pPlayer) > Player_CurrentValue(pAce)))
            pAce = pPlayer;
    }
    return pAce ? pAce->id : NO_PLAYER;
}

/// The club's major leaguers who can be traded: nobody who is sidelined, nor its ace.
std::vector<Valued> TradeableMen(const Organization& organization, int idAce)
{
    std::vector<Valued> men;
    for (const std::vector<Valued>* pKind : {&organization.batters, &organization.pitchers}) {
        std::ranges::copy_if(*pKind, std::back_inserter(men), [idAce](const Valued& valued) {
            return valued.pPlayer->iLevel == LEVEL_MAJORS && !Player_IsSidelined(valued.pPlayer) &&
                   valued.pPlayer->id != idAce;
        });
    }
    return men;
}

/// A swap already put to a club, or turned down by a person, is not put again; and a man whom his club has offered
/// to a person stays with it until the person has answered.
bool IsBarred(const SeasonRecord& season, int idGiven, int idWanted)
{
    const auto names = [=](const TradeRecord& trade) {
        const int idA = trade.aIds[0][0], idB = trade.aIds[1][0];
        return (idA == idGiven && idB == idWanted) || (idA == idWanted && idB == idGiven);
    };
    const auto offers = [=](const TradeRecord& offer) {
        return offer.aIds[0][0] == idGiven || offer.aIds[0][0] == idWanted;
    };
    return std::ranges::any_of(season.trades, names) || std::ranges::any_of(season.tradeOffers, names) ||
           std::ranges::any_of(season.declinedOffers, names) || std::ranges::any_of(season.tradeOffers, offers);
}

TradeRecord MakeSwap(const SeasonRecord* pSeason, int iTeam, int iPartner, int idGiven, int idWanted)
{
    TradeRecord trade{.aiTeams = {iTeam, iPartner}, .iDay = pSeason->cur_day};
    trade.aIds[0][0] = idGiven;
    trade.aIds[1][0] = idWanted;
    trade.aiSlots[0][0] = Team_FindRosterSlot(&pSeason->aTeams[iTeam], idGiven);
    trade.aiSlots[1][0] = Team_FindRosterSlot(&pSeason->aTeams[iPartner], idWanted);
    return trade;
}

} // namespace

float Roster_OrganizationValue(const SeasonRecord* pSeason, int iTeam, std::span<const int> leaving,
                               std::span<const PlayerRecord* const> arriving)
{
    if (iTeam < 0 || iTeam >= MAX_TEAMS)
        return 0;
    std::vector<Valued> batters, pitchers;
    const auto add = [&](const PlayerRecord* pPlayer) {
        (Player_IsPitcher(pPlayer) ? pitchers : batters).push_back({pPlayer, PlayerWorth(pPlayer)});
    };
    for (const PlayerRecord* pPlayer : pSeason->aTeams[iTeam].apRoster) {
        if (pPlayer && std::ranges::find(leaving, pPlayer->id) == leaving.end())
            add(pPlayer);
    }
    for (const PlayerRecord* pPlayer : arriving) {
        if (pPlayer)
            add(pPlayer);
    }
    return DepthValue(batters, BATTER_DEPTH) + DepthValue(pitchers, PITCHER_DEPTH) + PositionNeedValue(batters);
}

bool Trade_CpuAccepts(const SeasonRecord* pSeason, const TradeRecord& trade, float* pfScore, const float* pfValueBefore)
{
    const int iAsked = trade.aiTeams[1];
    std::vector<int> leaving;
    std::vector<const PlayerRecord*> arriving;
    for (int i = 0; i < MAX_TRADE_PLAYERS; i++) {
        if (trade.aIds[1][i] != NO_PLAYER)
            leaving.push_back(trade.aIds[1][i]);
        if (trade.aIds[0][i] != NO_PLAYER)
            arriving.push_back(Season_FindPlayer(pSeason, trade.aIds[0][i]));
    }
    const float fBefore = pfValueBefore ? *pfValueBefore : Roster_OrganizationValue(pSeason, iAsked);
    const float fScore = Roster_OrganizationValue(pSeason, iAsked, leaving, arriving) - fBefore;
    if (pfScore)
        *pfScore = fScore;
    const bool bGivesAce =
        iAsked >= 0 && iAsked < MAX_TEAMS && std::ranges::count(leaving, ClubAce(pSeason, iAsked)) > 0;
    return fScore >= LEAST_GAIN && !bGivesAce;
}

TradeRecord Trade_AsOffered(TradeRecord trade)
{
    std::swap(trade.aiTeams[0], trade.aiTeams[1]);
    std::swap(trade.aIds[0], trade.aIds[1]);
    std::swap(trade.aiSlots[0], trade.aiSlots[1]);
    return trade;
}

std::optional<TradeRecord> Trade_FindSwap(const SeasonRecord* pSeason, int iTeam, int iPartner,
                                          const std::function<bool(int idGiven, int idWanted)>& isRuledOut)
{
    if (iTeam < 0 || iTeam >= MAX_TEAMS || iPartner < 0 || iPartner >= MAX_TEAMS || iTeam == iPartner)
        return std::nullopt;
    const Organization own = ValueOrganization(pSeason, iTeam);
    const Organization partner = ValueOrganization(pSeason, iPartner);
    const float fOwnBefore = OrganizationValue(own, NO_PLAYER, nullptr);
    const float fPartnerBefore = OrganizationValue(partner, NO_PLAYER, nullptr);
    struct Candidate {
        float fOwnGain;
        int idGiven;
        int idWanted;
    };
    std::vector<Candidate> candidates;
    const std::vector<Valued> wanted = TradeableMen(partner, ClubAce(pSeason, iPartner));
    for (const Valued& given : TradeableMen(own, ClubAce(pSeason, iTeam))) {
        for (const Valued& asked : wanted) {
            if (isRuledOut && isRuledOut(given.pPlayer->id, asked.pPlayer->id))
                continue;
            const float fOwnGain = OrganizationValue(own, given.pPlayer->id, &asked) - fOwnBefore;
            if (fOwnGain < LEAST_GAIN)
                continue;
            const float fPartnerGain = OrganizationValue(partner, asked.pPlayer->id, &given) - fPartnerBefore;
            if (fPartnerGain >= LEAST_GAIN)
                candidates.push_back({fOwnGain, given.pPlayer->id, asked.pPlayer->id});
        }
    }
    std::ranges::sort(candidates, std::ranges::greater{}, &Candidate::fOwnGain);
    // The reckoning above is the one that judges a trade, only quicker; a swap is offered only when it passes both.
    for (const auto& [fOwnGain, idGiven, idWanted] : candidates) {
        TradeRecord trade = MakeSwap(pSeason, iTeam, iPartner, idGiven, idWanted);
        if (Trade_CpuAccepts(pSeason, Trade_AsOffered(trade)) && Trade_CpuAccepts(pSeason, trade, &trade.fScore))
            return trade;
    }
    return std::nullopt;
}

std::optional<TradeRecord> Trade_LookForTrade(SeasonRecord* pSeason, int iTeam)
{
    const int nClubs = std::min(pSeason->num_teams, NUM_CLUBS);
    const auto isBarred = [pSeason](int idGiven, int idWanted) { return IsBarred(*pSeason, idGiven, idWanted); };
    std::vector<int> calls;
    for (int iTry = 0; iTry < TRADE_PARTNERS_ASKED; ++iTry) {
        const int iPartner = RANDOM_Index(RANDOM_PLAY, nClubs);
        if (iPartner != iTeam && pSeason->aTeams[iPartner].iKey != NO_TEAM && std::ranges::count(calls, iPartner) == 0)
            calls.push_back(iPartner);
    }
    const auto isPersons = [pSeason](int iPartner) { return pSeason->aTeams[iPartner].iManagedBy == MANAGED_BY_HUMAN; };
    // An offer binds nobody until the person answers it, so every person's club called hears one; the men offered
    // then stay where they are while the club deals with the first computer club that takes a swap.
    for (const int iPartner : calls | std::views::filter(isPersons)) {
        if (const std::optional<TradeRecord> offer = Trade_FindSwap(pSeason, iTeam, iPartner, isBarred))
            pSeason->tradeOffers.push_back(*offer);
    }
    for (const int iPartner : calls | std::views::filter(std::not_fn(isPersons))) {
        if (std::optional<TradeRecord> trade = Trade_FindSwap(pSeason, iTeam, iPartner, isBarred))
            return trade;
    }
    return std::nullopt;
}
