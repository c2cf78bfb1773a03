/*
 * Picks the pitchers for the popup's three rows, from the rotations for a game still to be played
 * and from the decisions stored with a played one. OnInitDialog turns away a game it cannot show,
 * then attaches the labels before ShowPitchers writes to them. ShowPitchers and OnPaint each work
 * out the pitchers from g_season for themselves, so a change to which pitcher belongs in which row
 * has to be made in both. Row 0 holds the winner or the visitors' starter, row 1 the loser or the
 * home starter, row 2 the saver.
 */
#include "shell/season/CalendarGameInfoDialog.h"

#include "base/Text.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "platform/ui/Theme.h"

namespace {

using enum CCalendarGameInfo_Dialog::ControlId;

constexpr int PHOTO_X = 22, LOGO_X = 94, LOGO_BELOW_PHOTO_TOP = 3;
// Labels and photos share these tops, so a row's text and picture move together. Rows are 93 apart
// and a label is 80 high, which leaves a gap of 13.
constexpr int ROW_TOPS[] = {47, 140, 233}; ///< Of the upper, middle and lower pitcher.
// Indexed by the player's iThrows; values above 2 are shown with the last letter.
constexpr const char* THROWS_LETTERS = "LRS";

constexpr CRect PitcherLabel(int iRow)
{
    return Box(160, ROW_TOPS[iRow], 220, 80);
}

constexpr ControlLayout CONTROLS[] = {
    {CONTROL_LABEL, IDC_WINNING, PitcherLabel(0), "", STYLE_WRAP},
    {CONTROL_LABEL, IDC_LOSING, PitcherLabel(1), "", STYLE_WRAP},
    {CONTROL_LABEL, IDC_SAVE, PitcherLabel(2), "", STYLE_WRAP},
    {CONTROL_BUTTON, IDOK, Box((CALENDAR_GAME_INFO_SIZE.cx - BUTTON_WIDTH) / 2, 336, BUTTON_WIDTH, BUTTON_HEIGHT),
     "OK"},
};

// One matching game is enough, so two games on a day count as a single day of play. The day
// indexes the schedule unchecked; callers keep it from 0 to SCHEDULE_DAYS - 1.
bool PlaysOn(const SeasonRecord& season, int iDay, int iTeam, bool bPlayedOnly)
{
    for (const ScheduleGame& game : season.aSchedule[iDay]) {
        if (!game.IsScheduled() || !game.Involves(iTeam))
            continue;
        if (!bPlayedOnly || game.IsPlayed())
            return true;
    }
    return false;
}

} // namespace

int Calendar_GetProbableStarter(const SeasonRecord& season, int iTeam, int iDay)
{
    const TeamRecord& team = season.aTeams[iTeam];
    const int* aiRotation = team.aRotations[LEVEL_MAJORS];
    const int iToday = season.cur_day;
    // % keeps the sign of a negative turn, so the size is added and the remainder taken again:
    // with a size of 5, -1 becomes 4.
    const int iTurn = ((team.iRotationTurn % ROTATION_SIZE) + ROTATION_SIZE) % ROTATION_SIZE;
    if (iDay == iToday) {
        for (int iStep = 0; iStep < ROTATION_SIZE; iStep++) {
            const int id = aiRotation[(iTurn + iStep) % ROTATION_SIZE];
            if (id != NO_PLAYER)
                return id;
        }
        // Reached only when every slot is empty, so this returns NO_PLAYER.
        return aiRotation[0];
    }
    // Starts as if one starter were used each calendar day, then corrects. With turn 1, today 10,
    // iDay 14, no game on day 12 and today's game unplayed, 1 + 4 - 1 gives slot 4; had today's
    // game been played, slot 3.
    int iSlot = iTurn + iDay - iToday;
    // Today's played game takes one step back, which treats the stored turn as already moved past
    // it.
    if (iDay != 0 && iToday >= 0 && iToday < SCHEDULE_DAYS && PlaysOn(season, iToday, iTeam, true))
        iSlot--;
    if (iToday < iDay) {
        int nIdleDays = 0;
        // Runs from today up to, but not including, iDay. A day without a game for the club uses
        // up no starter.
        for (int iPassing = std::max(iToday, 0); iPassing < iDay && iPassing < SCHEDULE_DAYS; iPassing++)
            nIdleDays += !PlaysOn(season, iPassing, iTeam, false);
        iSlot -= nIdleDays % ROTATION_SIZE;
    }
    return aiRotation[((iSlot % ROTATION_SIZE) + ROTATION_SIZE) % ROTATION_SIZE];
}

// Nine innings are 27 outs: 3 earned runs in 18 outs give 3 * 27 / 18 = 4.50. A negative result is
// raised to 0.
float Calendar_EarnedRunAverage(float fEarnedRuns, float fOuts)
{
    return fOuts > 0 ? std::max(0.0f, fEarnedRuns * 27 / fOuts) : 0.0f;
}

CCalendarGameInfo_Dialog::CCalendarGameInfo_Dialog(const ScheduleGame* pScheduleGame, int iGameDay)
    : CShellDialog({CALENDAR_GAME_INFO_SIZE, CONTROLS}, "bg_calendarGameInfo.bmp"), pGame(pScheduleGame), iDay(iGameDay)
{
}

void CCalendarGameInfo_Dialog::OnInitDialog()
{
    if (!pGame || iDay < 0 || !pGame->IsScheduled()) {
        EndDialog(IDCANCEL);
        return;
    }
    SetButtonKind(IDOK, BUTTON_OK);
    // In row order, because ShowPitchers addresses the labels by index.
    const int ids[] = {IDC_WINNING, IDC_LOSING, IDC_SAVE};
    for (int i = 0; i < 3; i++) {
        labels[i].SubclassDlgItem(ids[i], this);
        labels[i].SetColors(COLOR_BLACK, COLOR_WHITE, false);
    }
    ShowPitchers();
}

void CCalendarGameInfo_Dialog::ShowPitchers()
{
    // A tie-breaker stands at 0-0 until it is played.
    const bool bPlayed = pGame->IsPlayed();
    ShowItems({IDC_SAVE}, bPlayed && pGame->decisions.idSaver != NO_PLAYER);
    if (!bPlayed) {
        const struct {
            int iTeam;
            const char* pszRole;
        } starters[] = {{pGame->iVisitingTeam, "Away"}, {pGame->iHomeTeam, "Home"}};
        for (int i = 0; i < 2; i++) {
            const int id = Calendar_GetProbableStarter(g_season, starters[i].iTeam, iDay);
            const PlayerRecord* pPitcher = Season_FindPlayer(&g_season, id);
            // Without a player record the label keeps its empty text from CONTROLS.
            if (!pPitcher)
                continue;
            const PitchingTotals totals =
                Stats_GetPitching(&g_season.playerStats, pPitcher->id, g_season.iYear, HAND_BOTH, LEVEL_MAJORS);
            labels[i].SetText(Text_Format(" %s Pitcher:\n %s %s (%c, %d-%d, %-.2f)", starters[i].pszRole,
                                          pPitcher->achFirstName, pPitcher->achLastName,
                                          THROWS_LETTERS[std::min<int>(pPitcher->iThrows, 2)],
                                          static_cast<int>(totals.fWins), static_cast<int>(totals.fLosses),
                                          Calendar_EarnedRunAverage(totals.fEarnedRuns, totals.fOuts)));
        }
        return;
    }
    // The won-lost records and the save count come from the game's own decisions, not from the
    // pitcher's season totals as for a probable starter.
    const GameDecisions& decisions = pGame->decisions;
    if (const PlayerRecord* pWinner = Season_FindPlayer(&g_season, decisions.idWinner))
        labels[0].SetText(Text_Format(" Winning Pitcher:\n %s %s (%d-%d)", pWinner->achFirstName, pWinner->achLastName,
                                      static_cast<int>(decisions.fWinnerWins),
                                      static_cast<int>(decisions.fWinnerLosses)));
    if (const PlayerRecord* pLoser = Season_FindPlayer(&g_season, decisions.idLoser))
        labels[1].SetText(Text_Format(" Losing Pitcher:\n %s %s (%d-%d)", pLoser->achFirstName, pLoser->achLastName,
                                      static_cast<int>(decisions.fLoserWins),
                                      static_cast<int>(decisions.fLoserLosses)));
    if (const PlayerRecord* pSaver = Season_FindPlayer(&g_season, decisions.idSaver))
        labels[2].SetText(Text_Format(" Save:\n %s %s (%d)", pSaver->achFirstName, pSaver->achLastName,
                                      static_cast<int>(decisions.fSaves)));
}

void CCalendarGameInfo_Dialog::OnPaint(CDC& dc)
{
    CShellDialog::OnPaint(dc);
    if (!pGame)
        return;
    const bool bPlayed = pGame->IsPlayed();
    // Row 2 stays NO_PLAYER for a game still to be played.
    int aiIds[3] = {NO_PLAYER, NO_PLAYER, NO_PLAYER};
    if (bPlayed) {
        aiIds[0] = pGame->decisions.idWinner;
        aiIds[1] = pGame->decisions.idLoser;
        aiIds[2] = pGame->decisions.idSaver;
    } else {
        aiIds[0] = Calendar_GetProbableStarter(g_season, pGame->iVisitingTeam, iDay);
        aiIds[1] = Calendar_GetProbableStarter(g_season, pGame->iHomeTeam, iDay);
    }
    for (int i = 0; i < 3; i++) {
        const PlayerRecord* pPitcher = Season_FindPlayer(&g_season, aiIds[i]);
        if (!pPitcher)
            continue;
        Shell_DrawPlayerPhoto(this, pPitcher, PHOTO_X, ROW_TOPS[i]);
        // The logo follows the club in the player's record, which need not be the one he pitched
        // for in this game. A player without a club gets a photo only.
        if (pPitcher->iTeam != NO_TEAM)
            Shell_DrawTeamLogo(pPitcher->iTeam, true, LOGO_X, ROW_TOPS[i] + LOGO_BELOW_PHOTO_TOP, this);
    }
}
