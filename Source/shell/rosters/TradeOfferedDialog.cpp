/*
 * Shows the offers waiting in g_season.tradeOffers one at a time and carries out or drops the one
 * shown. All work is done at the front of that queue: Shell_FirstValidOffer erases stale offers
 * until the front one holds, and accepting or declining then removes the front. The dialog keeps
 * no copy of the offer but asks for it again when it fills, paints and accepts, because its Roster
 * button opens a screen where players can move. Both answers set season_changed once they have
 * gone through.
 */
#include "shell/rosters/TradeOfferedDialog.h"

#include "app/Shell.h"
#include "base/Text.h"
#include "league/PlayerIndex.h"
#include "league/Roster.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Theme.h"
#include "shell/rosters/RosterMoves.h"
#include "shell/rosters/RosterRows.h"
#include "shell/rosters/TeamRostersDialog.h"
#include "shell/season/SeasonDriver.h"

namespace {

using enum CTradeOffered_Dialog::ControlId;

constexpr int LIST_LEFT = 84, LIST_WIDTH = 500;
constexpr int OFFERED_TOP = 92, ASKED_TOP = 192;

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_LABEL, IDC_SENTENCE, Box(16, 42, 568, 22),
     "A TRADE HAS BEEN OFFERED.  WOULD YOU LIKE TO ACCEPT OR DECLINE IT?"},
    {CONTROL_HEADING, IDC_STATIC, Box(LIST_LEFT, OFFERED_TOP - 17, LIST_WIDTH, 17), "THEY OFFER"},
    {CONTROL_CANVAS, IDC_OFFERED, Box(LIST_LEFT, OFFERED_TOP, LIST_WIDTH, ListHeight(1))},
    {CONTROL_HEADING, IDC_STATIC, Box(LIST_LEFT, ASKED_TOP - 17, LIST_WIDTH, 17), "IN EXCHANGE FOR"},
    {CONTROL_CANVAS, IDC_ASKED, Box(LIST_LEFT, ASKED_TOP, LIST_WIDTH, ListHeight(1))},
    {CONTROL_BUTTON, IDC_ROSTER, Box(16, 282, BUTTON_WIDTH, BUTTON_HEIGHT), "Roster"},
    {CONTROL_BUTTON, IDCANCEL, Box(368, 282, BUTTON_WIDTH, BUTTON_HEIGHT), "Decline"},
    {CONTROL_BUTTON, IDOK, Box(480, 282, BUTTON_WIDTH, BUTTON_HEIGHT), "Accept"},
};

// Tests the first player of each party only, as an offer is one player for one. Party 0 is the
// club that offers, party 1 the club that is asked.
bool Holds(const TradeRecord& offer)
{
    const auto isClub = [](int iTeam) { return iTeam >= 0 && iTeam < g_season.num_teams; };
    // The range tests must come before the loop below, which uses both numbers as indexes into
    // aTeams.
    if (!isClub(offer.aiTeams[0]) || !isClub(offer.aiTeams[1]) || offer.aiTeams[0] == offer.aiTeams[1])
        return false;
    for (const int iParty : {0, 1}) {
        const int id = offer.aIds[iParty][0];
        if (id == NO_PLAYER || Team_FindRosterSlot(&g_season.aTeams[offer.aiTeams[iParty]], id) < 0)
            return false;
    }
    return true;
}

// Also sets the columns of the list, since a pitcher and a batter need different ones; the row is
// made for that same view. The player must exist and belong to a club.
CPlayerListRow OfferRow(PlayerRecord* pPlayer, CPlayerListCtrl& list)
{
    const RosterStats stats{.iYear = g_season.iYear, .iLevel = Shell_StatsLevelOf(pPlayer->iLevel)};
    const bool bPitcher = Player_IsPitcher(pPlayer);
    list.ShowColumns(bPitcher ? VIEW_LEADER_PITCHING : VIEW_LEADER_BATTING);
    CPlayerListRow row =
        bPitcher ? Shell_MakeRosterPitchingRow(pPlayer, stats) : Shell_MakeRosterBattingRow(pPlayer, stats);
    row.SetText(STATCOL_TEAM, Text_View(g_season.aTeams[pPlayer->iTeam].names.achAbbreviation));
    return row;
}

std::string CityOf(int iTeam)
{
    return Season_ClubName(g_season, iTeam);
}

} // namespace

// Returns a copy, so the result stays usable after the caller erases the offer from the queue. A
// queue of three whose first offer is stale is left with two, and the second is returned.
std::optional<TradeRecord> Shell_FirstValidOffer()
{
    std::vector<TradeRecord>& offers = g_season.tradeOffers;
    while (!offers.empty() && !Holds(offers.front()))
        offers.erase(offers.begin());
    return offers.empty() ? std::nullopt : std::optional(offers.front());
}

bool Shell_AcceptTradeOffer()
{
    const std::optional<TradeRecord> offer = Shell_FirstValidOffer();
    if (!offer)
        return false;
    // Removed before the swap is tried, so an offer whose swap fails is gone as well. The news
    // item and the lineup repair follow only a swap that succeeded.
    g_season.tradeOffers.erase(g_season.tradeOffers.begin());
    NewsItem item{
        .iType = NEWS_TRADE, .iDay = g_season.cur_day, .iTeam = offer->aiTeams[0], .iOtherTeam = offer->aiTeams[1]};
    // Both parties share one array: with three places a side, the offered ids go to places 0 to 2
    // and the asked ones to 3 to 5.
    for (int i = 0; i < MAX_TRADE_PLAYERS; i++) {
        item.aIds[i] = offer->aIds[0][i];
        item.aIds[MAX_TRADE_PLAYERS + i] = offer->aIds[1][i];
    }
    if (!Shell_SwapPlayers(offer->aIds[0][0], offer->aiSlots[0][0], offer->aiTeams[0], offer->aIds[1][0],
                           offer->aiSlots[1][0], offer->aiTeams[1], true))
        return false;
    Season_AddNewsItem(&g_season, item);
    for (const int iTeam : offer->aiTeams)
        Roster_FillLineupHoles(&g_season, iTeam);
    season_changed = true;
    return true;
}

// Moves the front offer to declinedOffers as it stands, without testing whether it still holds. An
// empty queue leaves the season untouched.
void Shell_DeclineTradeOffer()
{
    std::vector<TradeRecord>& offers = g_season.tradeOffers;
    if (offers.empty())
        return;
    g_season.declinedOffers.push_back(offers.front());
    offers.erase(offers.begin());
    season_changed = true;
}

void Shell_ShowTradeOffers()
{
    // The count is taken before the first dialog opens, because the dialogs shorten the queue
    // themselves.
    for (std::size_t nOffers = g_season.tradeOffers.size(); nOffers > 0; nOffers--)
        CTradeOffered_Dialog().DoModal();
}

CTradeOffered_Dialog::CTradeOffered_Dialog()
    : CShellDialog({TRADE_OFFERED_SIZE, CONTROLS}, "TradeOffered.bmp", ESCAPE_CANCELS)
{
}

// Clears the flag that OnInitDialog sets, whichever way the dialog ended. The flag therefore stays
// set during a visit to the rosters screen, which opens on top of this one.
CTradeOffered_Dialog::~CTradeOffered_Dialog()
{
    bTradeOfferOpen = false;
}

void CTradeOffered_Dialog::OnInitDialog()
{
    bTradeOfferOpen = true;
    SetButtonKind(IDOK, BUTTON_ACCEPT);
    SetButtonKind(IDCANCEL, BUTTON_DECLINE);
    SetButtonKind(IDC_ROSTER, BUTTON_ROSTER);
    sentence.SubclassDlgItem(IDC_SENTENCE, this);
    sentence.SetColors(COLOR_BLACK, RGB(255, 0, 0), true);
    for (CPlayerListCtrl* pList : {&offered, &asked}) {
        pList->SubclassDlgItem(pList == &offered ? IDC_OFFERED : IDC_ASKED, this);
        pList->SetSortable(false);
        pList->bDragEnabled = pList->bPopupsEnabled = false;
    }
    FillOfferLists();
    OnClick(IDC_ROSTER, [] { CTeamRosters_Dialog().DoModal(); });
}

// Without a valid offer Accept is disabled, the lists stay empty and the sentence keeps the text
// from the layout table.
void CTradeOffered_Dialog::FillOfferLists()
{
    const std::optional<TradeRecord> offer = Shell_FirstValidOffer();
    bShowsOffer = offer.has_value();
    Item(IDOK).EnableWindow(bShowsOffer);
    if (!offer)
        return;
    // The offer has just passed Holds, so both ids were found on their clubs' rosters.
    PlayerRecord* pOffered = Season_FindPlayer(&g_season, offer->aIds[0][0]);
    PlayerRecord* pAsked = Season_FindPlayer(&g_season, offer->aIds[1][0]);
    // OfferRow runs before SetRows, being its argument, so the columns are already right when the
    // row goes in.
    offered.SetRows({OfferRow(pOffered, offered)});
    asked.SetRows({OfferRow(pAsked, asked)});
    sentence.SetText(Text_Format("%s has offered you (%s) a trade.", CityOf(offer->aiTeams[0]).c_str(),
                                 CityOf(offer->aiTeams[1]).c_str()));
}

void CTradeOffered_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    if (const std::optional<TradeRecord> offer = bShowsOffer ? Shell_FirstValidOffer() : std::nullopt) {
        Shell_DrawTeamLogo(offer->aiTeams[0], true, 16, OFFERED_TOP - 10, this);
        Shell_DrawTeamLogo(offer->aiTeams[1], true, 16, ASKED_TOP - 10, this);
    }
}

void CTradeOffered_Dialog::OnOK()
{
    if (!bShowsOffer)
        return;
    // The rosters may have changed while the offer waited, or on a visit to them just now.
    if (!Shell_AcceptTradeOffer()) {
        Ui_MessageBox("This offer no longer stands: one of its players has moved.");
        EndDialog(IDCANCEL);
        return;
    }
    // A simulation that is running stops, so that the person sees his new player before the next game.
    stop_simulating = true;
    EndDialog(IDOK);
}

// Cancelling is itself the refusal: a shown offer is recorded as declined, not left waiting.
void CTradeOffered_Dialog::OnCancel()
{
    if (bShowsOffer)
        Shell_DeclineTradeOffer();
    EndDialog(IDCANCEL);
}
