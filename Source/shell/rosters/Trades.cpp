/*
 * Builds trade proposals from the rows on the table and judges them against g_season, without
 * moving a player. Shell_BuildProposal puts the person's club in place 0, and the negotiation test
 * and the advice search rely on that order. Each party's players fill its places from 0 without a
 * gap, so CountGiven is both the number given and the index of the next free place. The search
 * writes its extra player there, and Shell_MakeAdviceRows reads him back from the same place.
 */
#include "shell/rosters/Trades.h"

#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "league/Trade.h"
#include "shell/rosters/RosterMoves.h"

#include <algorithm>
#include <ranges>

namespace {

/// The level follows the name after a blank and a hyphen: "McCall, Warren -AAA".
constexpr const char* ADVICE_LEVEL_SUFFIXES[] = {" -MAJOR", " -AAA", " -AA", " -ROOKIE"};

bool IsPerson(int iTeam)
{
    return iTeam >= 0 && iTeam < MAX_TEAMS && g_season.aTeams[iTeam].iManagedBy == MANAGED_BY_HUMAN;
}

int CountGiven(const TradeRecord& trade, int iParty)
{
    return static_cast<int>(std::ranges::count_if(trade.aIds[iParty], [](int id) { return id != NO_PLAYER; }));
}

// A row whose player is not on the club's roster is skipped without using up a place: rows A,
// stranger, B put A in place 0 and B in place 1. Rows beyond MAX_TRADE_PLAYERS are ignored.
void PutOnTable(TradeRecord& trade, int iParty, std::span<const CPlayerListRow> rows)
{
    const TeamRecord& team = g_season.aTeams[trade.aiTeams[iParty]];
    int iPlace = 0;
    for (const CPlayerListRow& row : rows) {
        const int iSlot = Team_FindRosterSlot(&team, row.GetId());
        if (iSlot < 0 || iPlace == MAX_TRADE_PLAYERS)
            continue;
        trade.aiSlots[iParty][iPlace] = iSlot;
        trade.aIds[iParty][iPlace++] = row.GetId();
    }
}

} // namespace

std::vector<CPlayerListRow> Shell_MakeTradeListRows(int iTeam, int iPanel, CollectKind kind,
                                                    std::span<const CPlayerListRow> onTheTable)
{
    // Shell_CollectLevelPlayers takes no club as an argument; the club is chosen through this
    // global, which is not restored afterwards.
    pCurrentSeasonTeam = &g_season.aTeams[iTeam];
    std::vector<PlayerRecord*> players = Shell_CollectLevelPlayers(Shell_PanelLevel(iPanel), kind);
    std::erase_if(players, [&](const PlayerRecord* p) {
        return std::ranges::any_of(onTheTable, [p](const CPlayerListRow& row) { return row.GetId() == p->id; });
    });
    // The Inactive list plays no games of its own: its players show what they did wherever they played.
    const int iStatsLevel = iPanel == PANEL_INACTIVE ? LEVEL_ANY : Shell_StatsLevelOf(Shell_PanelLevel(iPanel));
    const RosterStats stats{.iYear = g_season.iYear, .iLevel = iStatsLevel};
    return Shell_MakeRosterRows(players, kind == COLLECT_PITCHERS, stats);
}

TradeRecord Shell_BuildProposal(int iLeftTeam, int iRightTeam, std::span<const CPlayerListRow> leftGives,
                                std::span<const CPlayerListRow> rightGives)
{
    // The two sets of rows are swapped together with the clubs. With a computer club on the left
    // and a person's on the right, place 0 gets the right club and rightGives. When both are
    // persons' clubs, the left stays first.
    const bool bLeftFirst = IsPerson(iLeftTeam);
    TradeRecord trade{.aiTeams = {bLeftFirst ? iLeftTeam : iRightTeam, bLeftFirst ? iRightTeam : iLeftTeam},
                      .fScore = -1};
    PutOnTable(trade, 0, bLeftFirst ? leftGives : rightGives);
    PutOnTable(trade, 1, bLeftFirst ? rightGives : leftGives);
    return trade;
}

bool Shell_IsProposalAcceptable(const TradeRecord& trade)
{
    if (trade.aiTeams[0] == trade.aiTeams[1] || CountGiven(trade, 0) == 0 || CountGiven(trade, 1) == 0)
        return false;
    if (!g_season.options.bCpuTradeApproval || (IsPerson(trade.aiTeams[0]) && IsPerson(trade.aiTeams[1])))
        return true;
    // Reached when approval is on and at least one club is not a person's. Two computer clubs can
    // pass here too; CTrades_Dialog::OnTrade turns them away.
    return Trade_CpuAccepts(&g_season, trade);
}

bool Shell_MayNegotiate(const TradeRecord& trade)
{
    if (!g_season.options.bCpuTradeApproval || trade.aiTeams[0] == trade.aiTeams[1])
        return false;
    // Since a person's club goes first, one in place 1 means that both are, and none in place 0
    // means that neither is. In both cases there is nobody to advise or nobody to win over.
    if (!IsPerson(trade.aiTeams[0]) || IsPerson(trade.aiTeams[1]))
        return false;
    // The person may have put up nobody yet; the advice then names a first player.
    return CountGiven(trade, 1) > 0 && CountGiven(trade, 0) < MAX_TRADE_PLAYERS;
}

std::vector<TradeRecord> Shell_FindTradeAdvice(const TradeRecord& trade)
{
    const int iPlace = CountGiven(trade, 0);
    if (iPlace >= MAX_TRADE_PLAYERS)
        return {};
    // Worked out once, as the other club's value before the trade is the same for every candidate.
    const float fValueBefore = Roster_OrganizationValue(&g_season, trade.aiTeams[1]);
    std::vector<TradeRecord> accepted;
    const TeamRecord& person = g_season.aTeams[trade.aiTeams[0]];
    for (int iSlot = 0; iSlot < MAX_ROSTER_SLOTS; iSlot++) {
        const PlayerRecord* pPlayer = person.apRoster[iSlot];
        if (!pPlayer || std::ranges::count(trade.aIds[0], pPlayer->id) > 0)
            continue;
        TradeRecord candidate = trade;
        candidate.aiSlots[0][iPlace] = iSlot;
        candidate.aIds[0][iPlace] = pPlayer->id;
        if (!Trade_CpuAccepts(&g_season, candidate, &candidate.fScore, &fValueBefore))
            continue;
        // Keeps the list in ascending score, with a new trade placed after its equals: a 2 joining
        // 1, 2, 3 goes between the 2 and the 3. The last entry, dropped when the list grows too
        // long, is therefore the highest score.
        const auto later = std::ranges::upper_bound(accepted, candidate.fScore, {}, &TradeRecord::fScore);
        accepted.insert(later, candidate);
        if (accepted.size() > MAX_TRADE_ADVICE)
            accepted.pop_back();
    }
    return accepted;
}

CPlayerListRow Shell_MakeAdviceRow(PlayerRecord* pPlayer)
{
    CPlayerListRow row = Shell_MakeRosterBattingRow(pPlayer, {.iYear = g_season.iYear, .iLevel = LEVEL_MAJORS});
    // The suffix table is indexed by level and ends with the rookie one, so a player at a higher
    // level number keeps his plain name.
    if (pPlayer->iLevel <= LEVEL_ROOKIE)
        row.SetText(STATCOL_PLAYER, row.GetText(STATCOL_PLAYER) + ADVICE_LEVEL_SUFFIXES[pPlayer->iLevel]);
    return row;
}

std::vector<CPlayerListRow> Shell_MakeAdviceRows(const TradeRecord& trade, std::span<const TradeRecord> candidates)
{
    // Must be the same trade the candidates were found for, since this place is where the search
    // put each added player.
    const int iPlace = CountGiven(trade, 0);
    const TeamRecord& person = g_season.aTeams[trade.aiTeams[0]];
    std::vector<CPlayerListRow> rows;
    for (const TradeRecord& candidate : candidates | std::views::reverse)
        rows.push_back(Shell_MakeAdviceRow(person.apRoster[candidate.aiSlots[0][iPlace]]));
    return rows;
}

// The deadline day itself gives 0: deadline 120 and day 120 leave 0, day 121 leaves -1.
int Shell_DaysLeftToTrade()
{
    return g_season.trade_deadline_day - g_season.cur_day;
}
