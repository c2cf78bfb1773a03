/*
 * Exercises the moves of players between clubs, levels, batting orders and the rotation, along
 * with the messages and reports that name the clubs. The tests pick players out of the shared
 * season, move them through the Shell_ functions and read the same records again, since a move
 * changes the season in place. A trade travels as a TradeRecord, for which Shell_CheckTrade
 * returns a refusal text or nothing before Shell_ExecuteTrade carries it out. Several tests end
 * with ExpectOrganisationsSound, which looks over the clubs as a whole.
 */
#include "shell/rosters/RosterMoves.h"
#include "base/Random.h"
#include "league/Injuries.h"
#include "league/Lineups.h"
#include "league/Trade.h"
#include "shell/lineups/Rotation.h"
#include "shell/lineups/StaffReports.h"
#include "shell/players/FreeAgents.h"
#include "shell/rosters/SeasonUnderWay.h"
#include "shell/rosters/TradeOfferedDialog.h"
#include "shell/season/LeagueNews.h"
#include "shell/season/SeasonDriver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <random>

namespace {

using RosterMoves = SeasonUnderWay;

// Side 0 gives and side 1 is asked. The clubs are read from the players at this moment, so the
// record keeps naming them after a player has left, which is what the check for stale trades
// relies on.
TradeRecord OneForOne(const PlayerRecord* pGiven, const PlayerRecord* pAsked)
{
    TradeRecord trade{.aiTeams = {pGiven->iTeam, pAsked->iTeam}};
    trade.aIds[0][0] = pGiven->id;
    trade.aIds[1][0] = pAsked->id;
    return trade;
}

// Returns the club numbers in ascending order. For a city with two clubs achName is the same for
// both, and only achFullName tells them apart.
std::vector<int> ClubsOf(std::string_view city)
{
    std::vector<int> clubs;
    for (int iTeam = 0; iTeam < NUM_CLUBS; iTeam++)
        if (std::string_view(g_season.aTeams[iTeam].names.achName) == city)
            clubs.push_back(iTeam);
    return clubs;
}

} // namespace

TEST_F(RosterMoves, SwapFindsPlayersByIdAndRefusesOnesWhoHaveLeft)
{
    PlayerRecord* pMine = FirstAt(PERSON, LEVEL_MAJORS, false);
    PlayerRecord* pTheirs = FirstAt(COMPUTER, LEVEL_AAA, true);
    TeamRecord& mine = g_season.aTeams[PERSON];
    // Both slots are noted before the roster is shuffled, as an offer would have stored them.
    const int iMySlot = Team_FindRosterSlot(&mine, pMine->id);
    const int iTheirSlot = Team_FindRosterSlot(&g_season.aTeams[COMPUTER], pTheirs->id);
    mine.aLineups[LINEUP_VS_LEFT][0].id = pMine->id;

    // A slot that has changed hands since the offer was made is no reason to move its new holder.
    std::swap(mine.apRoster[iMySlot], mine.apRoster[iMySlot + 1]);
    // The slot passed for pMine now belongs to another man. The swap must go by the id, and the
    // checks below find the arriving pitcher one slot further on, where pMine really stood.
    ASSERT_TRUE(Shell_SwapPlayers(pMine->id, iMySlot, PERSON, pTheirs->id, iTheirSlot, COMPUTER, false));
    EXPECT_EQ(pMine->iTeam, COMPUTER);
    // Each man takes over the level of the other as well as his club.
    EXPECT_EQ(pMine->iLevel, LEVEL_AAA);
    EXPECT_EQ(pTheirs->iTeam, PERSON);
    EXPECT_EQ(pTheirs->iLevel, LEVEL_MAJORS);
    // A pitcher who arrives in the majors this way starts in the bullpen, not in the rotation.
    EXPECT_EQ(pTheirs->iRole, ROLE_RELIEVER);
    EXPECT_EQ(mine.apRoster[iMySlot + 1], pTheirs);
    EXPECT_EQ(g_season.aTeams[COMPUTER].apRoster[iTheirSlot], pMine);
    EXPECT_EQ(mine.aLineups[LINEUP_VS_LEFT][0].id, NO_PLAYER);

    ASSERT_TRUE(Shell_CutPlayer(PERSON, pTheirs->id));
    EXPECT_EQ(pTheirs->iTeam, NO_TEAM);
    EXPECT_EQ(g_season.news.back().iType, NEWS_CUT);
    // The pitcher has just been cut, so his id is no longer on the club named here. Both moves
    // must refuse, leave the other player where he is and show no message.
    EXPECT_FALSE(Shell_SwapPlayers(pTheirs->id, iMySlot + 1, PERSON, pMine->id, iTheirSlot, COMPUTER, false));
    EXPECT_FALSE(Shell_MovePlayerToInactive(pTheirs->id, iMySlot + 1, PERSON, COMPUTER));
    EXPECT_EQ(pMine->iTeam, COMPUTER);
    EXPECT_TRUE(messages.empty());
    ExpectOrganisationsSound();
}

TEST_F(RosterMoves, ACutStarterLetsTheRestOfTheRotationMoveUpAndTheBestOfTheBullpenTakesTheLastTurn)
{
    TeamRecord& mine = g_season.aTeams[PERSON];
    // Points into the club's live rotation and so shows each change; the starting order has to be
    // copied before the first cut.
    int* aiRotation = mine.aRotations[LEVEL_MAJORS];
    const int aiBefore[ROTATION_SIZE] = {aiRotation[0], aiRotation[1], aiRotation[2], aiRotation[3], aiRotation[4]};
    ASSERT_TRUE(std::ranges::none_of(aiBefore, [](int id) { return id == NO_PLAYER; }));
    // The candidates are the major-league pitchers outside the rotation. The closer is left out
    // because he isn't taken for a start.
    std::vector<PlayerRecord*> bullpen;
    for (PlayerRecord* pPlayer : Team_GetPlayers(&mine, LEVEL_MAJORS))
        if (Player_IsPitcher(pPlayer) && pPlayer->iRole != ROLE_CLOSER &&
            std::ranges::count(aiBefore, pPlayer->id) == 0)
            bullpen.push_back(pPlayer);
    // Sorted by runs allowed as a starter, fewest first, so the front is the best choice.
    std::ranges::sort(bullpen, {}, Lineup_RunsAsStarter);
    ASSERT_GE(bullpen.size(), 2u);

    ASSERT_TRUE(Shell_CutPlayer(PERSON, aiBefore[1]));
    // With starters A B C D E, cutting B gives A C D E and then the best reliever.
    const int aiAfter[ROTATION_SIZE] = {aiBefore[0], aiBefore[2], aiBefore[3], aiBefore[4], bullpen[0]->id};
    EXPECT_TRUE(std::ranges::equal(std::span(aiRotation, ROTATION_SIZE), aiAfter));
    EXPECT_EQ(bullpen[0]->iRole, ROLE_STARTER);

    // E has moved up to fourth by now. Cutting him moves the new starter up as well and brings in
    // the next reliever: A, C, D, first reliever, second reliever.
    ASSERT_TRUE(Shell_CutPlayer(PERSON, aiBefore[4]));
    const int aiLast[ROTATION_SIZE] = {aiBefore[0], aiBefore[2], aiBefore[3], bullpen[0]->id, bullpen[1]->id};
    EXPECT_TRUE(std::ranges::equal(std::span(aiRotation, ROTATION_SIZE), aiLast));
}

TEST_F(RosterMoves, ARegularCutOrTradedForAnOfferLeavesNoEmptySpotAndTheRestOfEachOrderStays)
{
    const struct {
        const char* pszMove;
        void (*move)(PlayerRecord* pRegular);
    } moves[] = {
        {"cut", [](PlayerRecord* pRegular) { ASSERT_TRUE(Shell_CutPlayer(PERSON, pRegular->id)); }},
        {"offer accepted",
         [](PlayerRecord* pRegular) {
             const PlayerRecord* pOffered = FirstAt(COMPUTER, LEVEL_MAJORS, false);
             // The computer's club is the one that offers, so it is side 0 and the person's club
             // side 1, the reverse of a proposal by the person.
             TradeRecord offer{.aiTeams = {COMPUTER, PERSON}};
             offer.aIds[0][0] = pOffered->id;
             offer.aIds[1][0] = pRegular->id;
             offer.aiSlots[0][0] = Team_FindRosterSlot(&g_season.aTeams[COMPUTER], pOffered->id);
             offer.aiSlots[1][0] = Team_FindRosterSlot(&g_season.aTeams[PERSON], pRegular->id);
             // Replaces the whole list, so that the offer accepted next can only be this one.
             g_season.tradeOffers = {offer};
             ASSERT_TRUE(Shell_AcceptTradeOffer());
         }},
    };
    for (const auto& [pszMove, move] : moves) {
        SCOPED_TRACE(pszMove);
        SetUp();
        TeamRecord& mine = g_season.aTeams[PERSON];
        const auto leftField =
            std::ranges::find(mine.aLineups[LINEUP_VS_RIGHT], int{POSITION_LEFT_FIELD}, &SeasonLineupSpot::iPosition);
        PlayerRecord* pRegular = Player(leftField->id);
        ASSERT_NE(pRegular, nullptr);
        // A full copy, because the reference to the club would show the orders after the move.
        const TeamRecord before = mine;
        move(pRegular);

        // An assertion that fails inside a move only leaves that lambda. This check stops the test
        // if the player is still with the club.
        ASSERT_NE(pRegular->iTeam, PERSON);
        for (int iLineup = 0; iLineup < NUM_TEAM_LINEUPS; iLineup++) {
            for (int iSpot = 0; iSpot < LINEUP_SIZE; iSpot++) {
                const SeasonLineupSpot& was = before.aLineups[iLineup][iSpot];
                const SeasonLineupSpot& now = mine.aLineups[iLineup][iSpot];
                EXPECT_EQ(now.iPosition, was.iPosition) << iLineup << " " << iSpot;
                if (was.id != pRegular->id) {
                    EXPECT_EQ(now.id, was.id) << iLineup << " " << iSpot;
                } else {
                    const PlayerRecord* pStandIn = Player(now.id);
                    ASSERT_NE(pStandIn, nullptr) << iLineup << " " << iSpot;
                    EXPECT_EQ(pStandIn->iTeam, PERSON);
                    EXPECT_EQ(pStandIn->iLevel, LEVEL_MAJORS);
                    EXPECT_EQ(std::ranges::count(mine.aLineups[iLineup], now.id, &SeasonLineupSpot::id), 1);
                }
            }
        }
        ExpectOrganisationsSound();
    }
}

TEST_F(RosterMoves, TradeIsRefusedWholeWhenAClubCannotTakeItsPlayers)
{
    TeamRecord& computer = g_season.aTeams[COMPUTER];
    PlayerRecord* apGiven[2] = {FirstAt(PERSON, LEVEL_MAJORS, false), FirstAt(PERSON, LEVEL_AAA, false)};
    TradeRecord twoForOne = OneForOne(apGiven[0], FirstAt(COMPUTER, LEVEL_MAJORS, true));
    twoForOne.aIds[0][1] = apGiven[1]->id;

    // Counted before the loop, since each pass fills one of the free slots. Afterwards the
    // computer's roster is full.
    const auto nFree = std::ranges::count(computer.apRoster, nullptr);
    for (int i = 0; i < nFree; i++) {
        PlayerRecord extra = *apGiven[0];
        extra.id = static_cast<std::int16_t>(Season_GetFreePlayerId(&g_season));
        extra.iTeam = COMPUTER;
        ASSERT_EQ(Season_AddPlayer(&g_season, extra), PLAYER_ADDED);
        // The roster has to point at the season's own record, found by id; the local copy is gone
        // at the end of the pass.
        computer.apRoster[Team_FindFreeSlot(&computer)] = Player(extra.id);
    }
    // One man leaves and two arrive, so a full roster is one slot short. The trade is refused as a
    // whole and not carried out in part.
    EXPECT_EQ(Shell_CheckTrade(twoForOne),
              "Making this trade will cause a player to be moved to a team that can't hold any more players.");

    // An even trade needs no room.
    twoForOne.aIds[0][1] = NO_PLAYER;
    EXPECT_EQ(Shell_CheckTrade(twoForOne), std::nullopt);

    // The trade record still names the club he was cut from, and the check must notice that he
    // isn't there any more.
    ASSERT_TRUE(Shell_CutPlayer(PERSON, apGiven[0]->id));
    EXPECT_EQ(Shell_CheckTrade(twoForOne), "One of these players is no longer with his team.");
}

TEST_F(RosterMoves, ComputerRefusesALopsidedTradeAndTakesAGift)
{
    // Lists a club's hitters at one level from the best run production to the worst, so front() is
    // the star and back() the weakest.
    const auto byWorth = [](int iTeam, int iLevel) {
        std::vector<PlayerRecord*> players = Team_GetPlayers(&g_season.aTeams[iTeam], iLevel);
        std::erase_if(players, [](const PlayerRecord* p) { return Player_IsPitcher(p); });
        std::ranges::sort(players, std::ranges::greater{}, &PlayerRecord::fRunProduction);
        return players;
    };
    const PlayerRecord* pTheirStar = byWorth(COMPUTER, LEVEL_MAJORS).front();
    const PlayerRecord* pMyStar = byWorth(PERSON, LEVEL_MAJORS).front();
    const PlayerRecord* pMyProspect = byWorth(PERSON, LEVEL_ROOKIE).back();

    float fScore = 0;
    // The score goes with the answer: below zero for this refusal and above zero for the gift
    // further down.
    EXPECT_FALSE(Trade_CpuAccepts(&g_season, OneForOne(pMyProspect, pTheirStar), &fScore));
    EXPECT_LT(fScore, 0);

    // Three of the person's worst for their star is no better.
    TradeRecord threeForOne = OneForOne(pMyProspect, pTheirStar);
    const std::vector<PlayerRecord*> scrubs = byWorth(PERSON, LEVEL_ROOKIE);
    // The weakest hitter is already in the trade as pMyProspect, so the next two are counted up
    // from him. The rookie level must hold at least three hitters.
    threeForOne.aIds[0][1] = scrubs[scrubs.size() - 2]->id;
    threeForOne.aIds[0][2] = scrubs[scrubs.size() - 3]->id;
    EXPECT_FALSE(Trade_CpuAccepts(&g_season, threeForOne));

    // Side 1 stays empty, which makes this a trade in which the computer's club gives nothing.
    TradeRecord gift{.aiTeams = {PERSON, COMPUTER}};
    gift.aIds[0][0] = pMyStar->id;
    const float fBefore = Roster_OrganizationValue(&g_season, COMPUTER);
    EXPECT_TRUE(Trade_CpuAccepts(&g_season, gift, &fScore, &fBefore));
    EXPECT_GT(fScore, 0);
}

TEST_F(RosterMoves, ClubsValueYouthAndWhatTheyLack)
{
    // What the new man adds to the computer's club. Both values leave out the same players, so
    // their loss cancels and only his effect remains.
    const auto gain = [](std::span<const int> leaving, const PlayerRecord* pArriving) {
        const PlayerRecord* const arriving[] = {pArriving};
        return Roster_OrganizationValue(&g_season, COMPUTER, leaving, arriving) -
               Roster_OrganizationValue(&g_season, COMPUTER, leaving);
    };
    const PlayerRecord* pCatcher = nullptr;
    std::vector<int> theirCatchers;
    for (const PlayerRecord* pPlayer : Team_GetPlayers(&g_season.aTeams[PERSON], LEVEL_MAJORS))
        if (pPlayer->iMainPosition == POSITION_CATCHER)
            pCatcher = pPlayer;
    for (const PlayerRecord* pPlayer : Team_GetPlayers(&g_season.aTeams[COMPUTER], LEVEL_ANY))
        if (pPlayer->iMainPosition == POSITION_CATCHER)
            theirCatchers.push_back(pPlayer->id);
    ASSERT_TRUE(pCatcher);
    // The same catcher must be worth more to a club that has lost all its own than to one that
    // still has them.
    EXPECT_GT(gain(theirCatchers, pCatcher), gain({}, pCatcher));

    // Two copies of one man that differ only in age, so nothing else can explain a difference in
    // value. Neither is added to the season.
    PlayerRecord young = *pCatcher, old = *pCatcher;
    young.iAge = 23;
    old.iAge = 36;
    EXPECT_GT(gain({}, &young), gain({}, &old));
}

TEST_F(RosterMoves, ThousandsOfRandomMovesLeaveEveryPlayerInOnePlace)
{
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(2002);
    // Gives 0 to n - 1. n must be above zero, which is why empty lists are tested before it is
    // called.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto anyPlayer = [&](int iTeam) -> PlayerRecord* {
        const std::vector<PlayerRecord*> players = Team_GetPlayers(&g_season.aTeams[iTeam], LEVEL_ANY);
        return players.empty() ? nullptr : players[pick(static_cast<int>(players.size()))];
    };
    // Ids are kept, not pointers, and the list isn't updated, so later moves also name players who
    // have changed clubs or been cut.
    std::vector<int> everyone;
    for (const auto& [id, player] : g_season.players.byId)
        everyone.push_back(id);
    constexpr int LEVELS[] = {LEVEL_MAJORS, LEVEL_AAA, LEVEL_AA, LEVEL_ROOKIE, LEVEL_INACTIVE, LEVEL_DISABLED};
    // Every sixth club is run by a person, so the moves mix human and computer clubs.
    for (int iTeam = 0; iTeam < g_season.num_teams; iTeam += 6)
        g_season.aTeams[iTeam].iManagedBy = MANAGED_BY_HUMAN;

    int nTrades = 0, nSignings = 0;
    for (int iMove = 0; iMove < 3000; iMove++) {
        // The offset runs from 1 to num_teams - 1, so the two clubs are never the same. With 30
        // clubs, club 29 and a pick of 0 give (29 + 1 + 0) % 30 = 0.
        const int iTeam = pick(g_season.num_teams),
                  iOther = (iTeam + 1 + pick(g_season.num_teams - 1)) % g_season.num_teams;
        PlayerRecord* pPlayer = anyPlayer(iTeam);
        switch (pick(6)) {
        case 0:
            if (pPlayer) {
                Shell_SetPlayerLevel(pPlayer->id, LEVELS[pick(6)], iTeam);
                // A change of level may leave the man in an order he no longer belongs to, and
                // this is the step that clears it.
                Shell_ClearStaleLineups(iTeam);
            }
            break;
        // The id comes from the whole league, so most of these cuts name a man who isn't on the
        // club and have to leave everything as it was.
        case 1: Shell_CutPlayer(iTeam, everyone[pick(static_cast<int>(everyone.size()))]); break;
        case 2: {
            const std::vector<PlayerRecord*> pool = FreeAgents_BuildPool();
            PlayerRecord* pFree = pool.empty() ? nullptr : pool[pick(static_cast<int>(pool.size()))];
            if (!FreeAgents_CheckSigning(iTeam, pFree)) {
                FreeAgents_Sign(iTeam, pFree);
                nSignings++;
            }
            break;
        }
        case 3: {
            // Ids from anywhere: some have left, some were never on that club.
            TradeRecord trade{.aiTeams = {iTeam, iOther}};
            for (const int iParty : {0, 1}) {
                // Each side gives none to three players, and the same man may be drawn twice. Only
                // trades that pass the check below are made.
                for (int i = pick(4); i-- > 0;) {
                    const PlayerRecord* pGiven = pick(8) ? anyPlayer(trade.aiTeams[iParty]) : Player(everyone[0]);
                    trade.aIds[iParty][i] = pGiven ? pGiven->id : NO_PLAYER;
                }
            }
            if (!Shell_CheckTrade(trade)) {
                Shell_ExecuteTrade(trade);
                nTrades++;
            }
            break;
        }
        case 4: {
            // A swap by slots seen some moves ago.
            const PlayerRecord* pAsked = anyPlayer(iOther);
            // The slots are drawn at random and seldom match the players, so the swap has to find
            // them by id. Half the time the second club named is the first one again.
            if (pPlayer && pAsked)
                Shell_SwapPlayers(pPlayer->id, pick(120), iTeam, pAsked->id, pick(120), pick(2) ? iOther : iTeam,
                                  false);
            break;
        }
        default: {
            // A computer club's offer, accepted a few moves after it was made.
            const PlayerRecord* pAsked = anyPlayer(iOther);
            if (pPlayer && pAsked) {
                TradeRecord offer{.aiTeams = {iTeam, iOther}};
                offer.aIds[0][0] = pPlayer->id;
                offer.aIds[1][0] = pAsked->id;
                g_season.tradeOffers.push_back(offer);
            }
            // Offers pile up until four are waiting, so the players in an accepted one may have
            // moved on since it was made.
            if (g_season.tradeOffers.size() > 3)
                Shell_AcceptTradeOffer();
            break;
        }
        }
        // Looking every hundred moves keeps a fault close to the move that caused it.
        if (iMove % 100 == 0)
            ExpectOrganisationsSound();
    }
    EXPECT_GT(nTrades, 100);
    // Computer clubs left short by uneven trades sign free agents too, and thin the pool for the screen's signings.
    EXPECT_GT(nSignings, 0);
    // Counts the signings in the news, which include those of the computer clubs and not only the
    // ones made in this loop.
    EXPECT_GT(std::ranges::count(g_season.news, NEWS_SIGNING, &NewsItem::iType), 20);
    ExpectOrganisationsSound();
}

TEST_F(RosterMoves, TradingAwayARegularLeavesNoEmptySpotInEitherClubsOrders)
{
    TeamRecord& mine = g_season.aTeams[PERSON];
    const auto leftFielder =
        std::ranges::find(mine.aLineups[LINEUP_VS_RIGHT], int{POSITION_LEFT_FIELD}, &SeasonLineupSpot::iPosition);
    PlayerRecord* pGiven = Player(leftFielder->id);
    ASSERT_NE(pGiven, nullptr);
    // A left fielder goes for a pitcher from AAA, so the person's club gets nobody who could take
    // over the empty spot and has to fill it from its own players.
    const TradeRecord trade = OneForOne(pGiven, FirstAt(COMPUTER, LEVEL_AAA, true));
    ASSERT_EQ(Shell_CheckTrade(trade), std::nullopt);
    Shell_ExecuteTrade(trade, false);

    ASSERT_EQ(pGiven->iTeam, COMPUTER);
    for (const int iTeam : {PERSON, COMPUTER}) {
        for (int iLineup = 0; iLineup < NUM_TEAM_LINEUPS; iLineup++) {
            for (const SeasonLineupSpot& spot : g_season.aTeams[iTeam].aLineups[iLineup]) {
                // The pitcher's place in an order needn't name anybody, so it is left out of the
                // rule.
                if (spot.iPosition == POSITION_PITCHER)
                    continue;
                const PlayerRecord* pPlayer = Player(spot.id);
                ASSERT_NE(pPlayer, nullptr) << "team " << iTeam << " lineup " << iLineup;
                // A spot that is filled isn't enough: it could still name the man who was traded
                // away.
                EXPECT_EQ(pPlayer->iTeam, iTeam) << "team " << iTeam << " lineup " << iLineup;
            }
        }
    }
    ExpectOrganisationsSound();
}

TEST_F(RosterMoves, ATradeBetweenTheTwoClubsOfACityNamesEachInFull)
{
    const std::vector<int> newYork = ClubsOf("New York");
    ASSERT_EQ(newYork.size(), 2u);
    PlayerRecord* pGiven = FirstAt(newYork[0], LEVEL_AAA, false);
    PlayerRecord* pAsked = FirstAt(newYork[1], LEVEL_AAA, false);
    Shell_ExecuteTrade(OneForOne(pGiven, pAsked));

    const std::string first = g_season.aTeams[newYork[0]].names.achFullName;
    // The two clubs share the city's name, so a text that used only that would say the players
    // went from New York to New York.
    const std::string second = g_season.aTeams[newYork[1]].names.achFullName;
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "Swapped player " + std::string(pGiven->achFirstName) + " " + pGiven->achLastName +
                                    " from " + first + " with " + pAsked->achFirstName + " " + pAsked->achLastName +
                                    " from " + second + ".");
    std::string news;
    News_FormatItems(g_season, NEWS_TRADE, "", news);
    EXPECT_NE(news.find(first + " traded "), std::string::npos) << news;
    // The news breaks the line before the second club and indents what follows; the expected text
    // includes that break.
    EXPECT_NE(news.find("to\n           " + second + " for "), std::string::npos) << news;
}

TEST_F(RosterMoves, ThePagesAndMessagesNameTheClubsOfATwoClubCityInFull)
{
    const std::vector<int> newYork = ClubsOf("New York");
    ASSERT_EQ(newYork.size(), 2u);
    const int iHome = newYork[0], iVisitors = newYork[1];
    const std::string home = g_season.aTeams[iHome].names.achFullName;
    const std::string visitors = g_season.aTeams[iVisitors].names.achFullName;
    // The list of human games is asked for this match, so one of the two clubs has to be managed
    // by a person.
    g_season.aTeams[iHome].iManagedBy = MANAGED_BY_HUMAN;
    g_season.aSchedule[0][0] = {.iHomeTeam = iHome, .iVisitingTeam = iVisitors};
    g_season.aSchedule[g_season.cur_day][0] = {.iHomeTeam = iHome, .iVisitingTeam = iVisitors};

    const PlayerRecord* pFreeAgent = FreeAgents_BuildPool().front();
    EXPECT_THAT(FreeAgents_GetQuestion(iHome, *pFreeAgent), testing::EndsWith(" to " + home + "?"));
    EXPECT_THAT(Shell_ListHumanGames(g_season.cur_day + 1, 0), testing::HasSubstr(home + " vs. " + visitors + "\n"));
    EXPECT_THAT(Shell_FormatNextGameInfo(iHome), testing::HasSubstr(" vs " + visitors + "."));
    EXPECT_EQ(Shell_LineupsReportTitle({.iTeam = iHome}), "Majors lineups for " + home);
    EXPECT_THAT(Shell_RotationReportTitle({.iTeam = iVisitors}), testing::HasSubstr(" Rotation for " + visitors + " "));
    EXPECT_THAT(Shell_FormatLineupsReport({.iTeam = iVisitors}, true), testing::HasSubstr("Lineups for " + visitors));
    // Done last, because the reports above still need these players. Without a roster the club
    // falls below the least size, and the refusal has to open with its full name.
    std::ranges::fill(g_season.aTeams[iVisitors].apRoster, nullptr);
    EXPECT_THAT(Shell_CheckOrganizationSize(iVisitors),
                testing::StartsWith(visitors + " has an insufficient number of players in their organization.\n"));
}

TEST_F(RosterMoves, AManSentToTheDisabledListByHandServesHisFifteenDaysFromThatDay)
{
    PlayerRecord* pPlayer = FirstAt(PERSON, LEVEL_MAJORS, false);
    // The old day must be overwritten with 40; if it stayed, the fifteen days would have run out
    // long ago and he could leave at once.
    pPlayer->iDisabledListDay = 3; // an earlier stint
    g_season.cur_day = 40;
    Shell_SetPlayerLevel(pPlayer->id, LEVEL_DISABLED, PERSON);
    EXPECT_EQ(pPlayer->iLevel, LEVEL_DISABLED);
    EXPECT_EQ(pPlayer->iDisabledListDay, 40);
    // Day 54 is only 14 days after day 40, and 40 + 15 = 55 is the first day on which he may
    // leave.
    EXPECT_FALSE(Injury_MayLeaveDisabledList(*pPlayer, 54));
    EXPECT_TRUE(Injury_MayLeaveDisabledList(*pPlayer, 55));

    // Moving a man who is already on it keeps his day.
    g_season.cur_day = 45;
    // If this call set the day again, his stay would stretch from day 55 to day 60.
    Shell_SetPlayerLevel(pPlayer->id, LEVEL_DISABLED, PERSON);
    EXPECT_EQ(pPlayer->iDisabledListDay, 40);
}
