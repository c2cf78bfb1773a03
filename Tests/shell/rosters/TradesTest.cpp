/*
 * Checks the rules behind the trades screen without opening it: who must agree to a proposal, whom
 * the advice suggests, what the lists show and when a stored offer is dropped. The tests take
 * players from the person's and the computer's club in g_season, build a TradeRecord from them and
 * hand it to the Shell functions. In such a record, index 0 of the arrays is the side that gives
 * and index 1 the side that is asked, with ids and roster slots kept in parallel. Trades change
 * the season's own player records, so pointers taken beforehand show the outcome.
 */
#include "shell/rosters/Trades.h"
#include "base/Text.h"
#include "league/Stats.h"
#include "shell/rosters/SeasonUnderWay.h"
#include "shell/rosters/TradeOfferedDialog.h"

#include <algorithm>
#include <chrono>

namespace {

using Trades = SeasonUnderWay;

// Stands in for the contents of a trade table. The order of the players is kept, and an empty list
// gives an empty table.
std::vector<CPlayerListRow> Rows(std::initializer_list<PlayerRecord*> players)
{
    std::vector<CPlayerListRow> rows;
    for (PlayerRecord* pPlayer : players)
        rows.emplace_back(pPlayer);
    return rows;
}

// Makes a one-for-one offer between the clubs the two players belong to at this moment. Both must
// be on a club, as iTeam indexes aTeams. The slots are fixed here too, so a later roster change
// leaves them stale while the ids still name the same men.
TradeRecord Offer(const PlayerRecord* pOffered, const PlayerRecord* pAsked)
{
    TradeRecord offer{.aiTeams = {pOffered->iTeam, pAsked->iTeam}};
    offer.aIds[0][0] = pOffered->id;
    offer.aIds[1][0] = pAsked->id;
    offer.aiSlots[0][0] = Team_FindRosterSlot(&g_season.aTeams[pOffered->iTeam], pOffered->id);
    offer.aiSlots[1][0] = Team_FindRosterSlot(&g_season.aTeams[pAsked->iTeam], pAsked->id);
    return offer;
}

} // namespace

TEST_F(Trades, ProposalNamesPlayersByIdWithThePersonsClubFirst)
{
    PlayerRecord* pMine = FirstAt(PERSON, LEVEL_AAA, false);
    PlayerRecord* pNamesake = FirstAt(PERSON, LEVEL_MAJORS, false);
    // Two men of one club now share a name and differ only by id and level, so a lookup by name
    // could pick the wrong one.
    std::ranges::copy(pMine->achLastName, pNamesake->achLastName);
    std::ranges::copy(pMine->achFirstName, pNamesake->achFirstName);
    PlayerRecord* pTheirs = FirstAt(COMPUTER, LEVEL_MAJORS, true);

    // The person's club may be on either side.
    for (const bool bPersonLeft : {true, false}) {
        const std::vector<CPlayerListRow> mine = Rows({pMine}), theirs = Rows({pTheirs});
        // Both calls must give the same record. With the person on the right, clubs and players
        // have to change sides together, so that index 0 is still PERSON and pMine.
        const TradeRecord trade = bPersonLeft ? Shell_BuildProposal(PERSON, COMPUTER, mine, theirs)
                                              : Shell_BuildProposal(COMPUTER, PERSON, theirs, mine);
        EXPECT_EQ(trade.aiTeams[0], PERSON);
        EXPECT_EQ(trade.aiTeams[1], COMPUTER);
        EXPECT_EQ(trade.aIds[0][0], pMine->id);
        EXPECT_EQ(trade.aiSlots[0][0], Team_FindRosterSlot(&g_season.aTeams[PERSON], pMine->id));
        EXPECT_EQ(trade.aIds[0][1], NO_PLAYER);
        EXPECT_EQ(trade.aIds[1][0], pTheirs->id);
    }
}

TEST_F(Trades, OnlyTheComputersClubHasToAgree)
{
    // Sorts the whole club, pitchers included, from best to worst, so front() is the star and
    // back() the weakest.
    const auto byWorth = [](int iTeam) {
        std::vector<PlayerRecord*> players = Team_GetPlayers(&g_season.aTeams[iTeam], LEVEL_ANY);
        std::ranges::sort(players, std::ranges::greater{}, &PlayerRecord::fOverall);
        return players;
    };
    PlayerRecord* pTheirStar = byWorth(COMPUTER).front();
    PlayerRecord* pMyWorst = byWorth(PERSON).back();
    const TradeRecord lopsided = Shell_BuildProposal(PERSON, COMPUTER, Rows({pMyWorst}), Rows({pTheirStar}));
    const TradeRecord halfEmpty = Shell_BuildProposal(PERSON, COMPUTER, {}, Rows({pTheirStar}));

    EXPECT_FALSE(Shell_IsProposalAcceptable(lopsided));
    EXPECT_TRUE(Shell_MayNegotiate(lopsided));
    EXPECT_FALSE(Shell_IsProposalAcceptable(halfEmpty));
    EXPECT_TRUE(Shell_MayNegotiate(halfEmpty));

    // Without the computer's approval the lopsided trade passes and nothing is left to negotiate.
    // The half-empty one still fails, so having players on both sides is a condition of its own.
    g_season.options.bCpuTradeApproval = 0;
    EXPECT_TRUE(Shell_IsProposalAcceptable(lopsided));
    EXPECT_FALSE(Shell_MayNegotiate(lopsided));
    EXPECT_FALSE(Shell_IsProposalAcceptable(halfEmpty));

    // Approval is switched on again so that only the change of manager can explain the result: a
    // club run by a human is not judged for him.
    g_season.options.bCpuTradeApproval = 1;
    g_season.aTeams[COMPUTER].iManagedBy = MANAGED_BY_HUMAN;
    EXPECT_TRUE(Shell_IsProposalAcceptable(lopsided));
    EXPECT_FALSE(Shell_MayNegotiate(lopsided));
}

TEST_F(Trades, AdviceKeepsTheFiftyNarrowestMarginsAndSkipsThoseOffered)
{
    std::vector<PlayerRecord*> theirs = Team_GetPlayers(&g_season.aTeams[COMPUTER], LEVEL_ANY);
    // Asking for their weakest man makes many trades acceptable, enough to fill the advice up to
    // its limit.
    PlayerRecord* pTheirWorst = *std::ranges::min_element(theirs, {}, &PlayerRecord::fOverall);
    PlayerRecord* pOffered = FirstAt(PERSON, LEVEL_ROOKIE, true);
    const TradeRecord trade = Shell_BuildProposal(PERSON, COMPUTER, Rows({pOffered}), Rows({pTheirWorst}));
    const auto start = std::chrono::steady_clock::now();
    const std::vector<TradeRecord> advice = Shell_FindTradeAdvice(trade);
    const double fMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("advice_ms", std::to_string(fMs));
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer slows the search too much for a time limit to mean anything; the time is
    // still recorded in the test's properties.
    EXPECT_LT(fMs, 500.0);
#endif

    ASSERT_EQ(advice.size(), MAX_TRADE_ADVICE);
    EXPECT_TRUE(std::ranges::is_sorted(advice, {}, &TradeRecord::fScore));
    for (const TradeRecord& candidate : advice) {
        // A candidate is the whole trade, not just the advised man: the player already offered
        // keeps the first place, and the advised one takes the second and must be somebody else.
        EXPECT_EQ(candidate.aIds[0][0], pOffered->id);
        EXPECT_NE(candidate.aIds[0][1], pOffered->id);
        EXPECT_TRUE(Shell_IsProposalAcceptable(candidate));
    }
}

TEST_F(Trades, AdviceWritesTheLevelAfterTheNameBehindABlankAndAHyphen)
{
    const struct {
        int iLevel;
        const char* pszNote;
    } cases[] = {{LEVEL_MAJORS, " -MAJOR"},
                 {LEVEL_AAA, " -AAA"},
                 {LEVEL_AA, " -AA"},
                 {LEVEL_ROOKIE, " -ROOKIE"},
                 {LEVEL_INACTIVE, ""}};
    PlayerRecord* pPlayer = FirstAt(PERSON, LEVEL_AAA, false);
    for (const auto& [iLevel, pszNote] : cases) {
        // Only the record's level changes and the roster is left alone. A player at AAA should
        // read "Last, First -AAA", an inactive one just "Last, First".
        pPlayer->iLevel = static_cast<std::uint8_t>(iLevel);
        EXPECT_EQ(Shell_MakeAdviceRow(pPlayer).GetText(STATCOL_PLAYER),
                  Text_Format("%s, %s%s", pPlayer->achLastName, pPlayer->achFirstName, pszNote));
    }
}

TEST_F(Trades, DisabledAndInactiveListsShowWhatThePlayersDid)
{
    // The disabled list shows major-league numbers; the inactive list, which plays no games, those of every level.
    struct Case {
        int iPanel;
        int iPlayedAt;
    };
    for (const auto& [iPanel, iPlayedAt] : {Case{PANEL_DISABLED, LEVEL_MAJORS}, Case{PANEL_INACTIVE, LEVEL_AAA}}) {
        SCOPED_TRACE(iPanel);
        // Asked for anew on each pass, after the pass before has taken its man off the majors, so
        // the two batting lines do not end up with one player.
        PlayerRecord* pAway = FirstAt(PERSON, LEVEL_MAJORS, false);
        pAway->iLevel = static_cast<std::uint8_t>(Shell_PanelLevel(iPanel));
        ASSERT_EQ(Stats_AddBatting(&g_season.playerStats, {.fGames = 3, .fAtBats = 10, .fHits = 4}, pAway->id,
                                   HAND_LEFT, g_season.iYear, iPlayedAt),
                  STATS_OK);
        const std::vector<CPlayerListRow> rows = Shell_MakeTradeListRows(PERSON, iPanel, COLLECT_BATTERS, {});
        const auto row = std::ranges::find(rows, pAway->id, &CPlayerListRow::GetId);
        ASSERT_NE(row, rows.end());
        // 4 hits in 10 at-bats give .400, which comes out only if the line entered above is
        // counted, and counted once.
        EXPECT_EQ((*row)[STATCOL_H], 4);
        EXPECT_FLOAT_EQ((*row)[STATCOL_AVG], 0.4f);

        // Someone on the table is not listed again.
        EXPECT_EQ(Shell_MakeTradeListRows(PERSON, iPanel, COLLECT_BATTERS, Rows({pAway})).size(), rows.size() - 1);
    }
}

TEST_F(Trades, AnOfferThatNoLongerHoldsIsDroppedAndMovesNobody)
{
    PlayerRecord* pOffered = FirstAt(COMPUTER, LEVEL_MAJORS, false);
    PlayerRecord* pAsked = FirstAt(PERSON, LEVEL_MAJORS, false);
    PlayerRecord* pOther = FirstAt(PERSON, LEVEL_AAA, false);
    // Both offers give the same man. The first asks for the player about to be cut, the second for
    // one who stays, so only the second can still go through.
    g_season.tradeOffers = {Offer(pOffered, pAsked), Offer(pOffered, pOther)};

    // The asked player was cut since, and his slot now holds another.
    TeamRecord& mine = g_season.aTeams[PERSON];
    // The slot has to be found before it is emptied, because afterwards the id is no longer on the
    // roster.
    const int iSlot = Team_FindRosterSlot(&mine, pAsked->id);
    mine.apRoster[iSlot] = nullptr;
    pAsked->iTeam = NO_TEAM;
    // If pAsked had slot 5 and pOther slot 12, pOther is now in 5 and 12 is empty. Going by slot,
    // the first offer would take the wrong man; the second has a stale slot as well, yet its man
    // is still with the club and must be found by id.
    std::swap(mine.apRoster[iSlot], mine.apRoster[Team_FindRosterSlot(&mine, pOther->id)]);

    const std::size_t nNews = g_season.news.size();
    ASSERT_TRUE(Shell_AcceptTradeOffer());
    EXPECT_TRUE(g_season.tradeOffers.empty());
    EXPECT_EQ(pOther->iTeam, COMPUTER);
    EXPECT_EQ(pOffered->iTeam, PERSON);
    EXPECT_EQ(pAsked->iTeam, NO_TEAM);
    // One news item and one message belong to the trade that was made; the dropped offer leaves
    // neither.
    ASSERT_EQ(g_season.news.size(), nNews + 1);
    EXPECT_EQ(g_season.news.back().aIds[3], pOther->id);
    EXPECT_EQ(messages.size(), 1u);

    // The two men have changed clubs, so the offer now runs from pOther at the computer's club to
    // pOffered at the person's. Once pOther is cut, no offer that holds is left: the call returns
    // false and still empties the list.
    g_season.tradeOffers = {Offer(pOther, pOffered)};
    Shell_CutPlayer(COMPUTER, pOther->id);
    EXPECT_FALSE(Shell_AcceptTradeOffer());
    EXPECT_TRUE(g_season.tradeOffers.empty());
    EXPECT_EQ(pOffered->iTeam, PERSON);
}
