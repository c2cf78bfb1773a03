/*
 * Runs a draft, either of the whole league or of rookies only, so that it can stop for a person
 * and go on later. Run walks through rounds and slots, picks for the automatic clubs and returns
 * with DRAFT_WAITING when a person's club is on the clock. PickForPerson, AcceptRecommendation and
 * AutoDraft each settle that turn and call Run again, which continues from iRound and iPick. A
 * slot leads to a position, and the position through aiTeamOrder to a club. The pool holds
 * pointers into the season's players, so the season must outlive the draft, and Save and Resume
 * carry the state across sessions.
 */
#include "shell/season/Draft.h"

#include "app/ShellFiles.h"
#include "base/Bytes.h"
#include "base/File.h"
#include "base/Random.h"
#include "base/Text.h"
#include "league/PlayerIndex.h"
#include "league/Roster.h"
#include "shell/controls/PlayerListRow.h"

#include <algorithm>
#include <numeric>

namespace {

/// The needs tables are built for the Majors, with each priority a third as urgent.
constexpr int NEEDS_LEVEL = 0;
constexpr int NEED_PRIORITY_DIVISOR = 3;

// A rookie draft takes only players at the draft pool level; the full draft takes anyone without a
// team.
bool IsInPool(const PlayerRecord& player, bool bRookieDraft)
{
    return player.iTeam == NO_TEAM && (!bRookieDraft || player.iLevel == LEVEL_DRAFT_POOL);
}

// 60 wins and 100 losses give 0.375. A club without a decision gets a random share, which also
// avoids dividing by zero.
float WinningShare(const SeasonRecord& season, int iTeam)
{
    const PitchingTotals totals = Stats_GetPitching(&season.teamStats, iTeam, season.iYear, HAND_BOTH, LEVEL_MAJORS);
    const float fGames = totals.fWins + totals.fLosses;
    return fGames > 0 ? totals.fWins / fGames : RANDOM_Uniform(RANDOM_PLAY);
}

int CountOfKind(const TeamRecord& team, int iLevel, bool bPitchers)
{
    return static_cast<int>(std::ranges::count_if(Team_GetPlayers(&team, iLevel), [bPitchers](const PlayerRecord* p) {
        return Player_IsPitcher(p) == bPitchers;
    }));
}

} // namespace

std::string Draft_FormatPick(const TeamRecord& team, const PlayerRecord& player)
{
    return Text_Format("%s picks (%s) %s %s", team.names.achAbbreviation, Shell_GetPositionText(player.iMainPosition),
                       player.achFirstName, player.achLastName);
}

std::string Draft_ReadLog()
{
    return Shell_ReadTextFile(DRAFT_LOG_FILE);
}

bool Draft_WriteLog(std::string_view log)
{
    return FILE_WriteAll(DRAFT_LOG_FILE, Bytes_FromText(log));
}

CDraft::CDraft(SeasonRecord* pSeasonRecord, bool bRookieDraft)
    : pSeason(pSeasonRecord), bRookie(bRookieDraft), nTeams(std::clamp(pSeasonRecord->num_teams, 0, NUM_CLUBS)),
      iOrder(bRookieDraft ? DRAFT_ORDER_CYCLE : pSeasonRecord->draft.iDraftOrder)
{
    for (auto& [id, player] : pSeason->players.byId) {
        // Players beyond the limit stay out of the pool, in the order of the season's index. The
        // pool is gathered here, before Start releases anyone.
        if (std::ssize(pool) >= MAX_DRAFT_POOL)
            break;
        if (IsInPool(player, bRookie))
            pool.push_back(&player);
    }
    std::iota(aiTeamOrder, aiTeamOrder + nTeams, 0);
    BuildStraightOrder();
    // One snake pass covers two rounds: with three clubs the positions are 0 1 2 2 1 0, so the
    // last club of one round opens the next.
    for (int i = 0; i < nTeams; i++)
        snake.push_back(i);
    for (int i = nTeams - 1; i >= 0; i--)
        snake.push_back(i);
    for (int iTeam = 0; iTeam < nTeams; iTeam++)
        aiAutoDraft[iTeam] = pSeason->aTeams[iTeam].iManagedBy != MANAGED_BY_HUMAN;
    needs.resize(nTeams);
}

void CDraft::BuildStraightOrder()
{
    straight.resize(nTeams);
    std::iota(straight.begin(), straight.end(), 0);
    if (!bRookie)
        return;
    // The year just ended decides: the weakest club chooses first.
    std::vector<std::pair<float, int>> shares;
    // The shares are worked out once before sorting, because WinningShare may return a random
    // value and a key that changed between comparisons would spoil the sort.
    shares.reserve(pSeason->num_teams);
    for (int iTeam = 0; iTeam < pSeason->num_teams; iTeam++)
        shares.push_back({WinningShare(*pSeason, iTeam), iTeam});
    // Equal shares keep the clubs in index order.
    std::ranges::stable_sort(shares, {}, &std::pair<float, int>::first);
    for (int i = 0; i < nTeams; i++)
        straight[i] = shares[i].second;
}

// Starts again from 0, 1, 2 and swaps each place, from the last down, with a random one at or
// below it. A rookie draft keeps the plain order, so that a position is a club index and the
// ranking in `straight` decides.
void CDraft::ShuffleTeamOrder()
{
    std::iota(aiTeamOrder, aiTeamOrder + nTeams, 0);
    if (bRookie)
        return;
    for (int i = nTeams - 1; i > 0; i--)
        std::swap(aiTeamOrder[i], aiTeamOrder[RANDOM_Index(RANDOM_PLAY, i + 1)]);
}

// Builds the table from scratch, so nothing is marked as filled afterwards; AutoDraft therefore
// marks the club's earlier picks itself.
void CDraft::BuildNeeds(int iTeam)
{
    DraftNeeds& table = needs[iTeam];
    Roster_BuildNeedsTable(&table, pSeason->aTeams[iTeam].iNeedsKind, NEEDS_LEVEL);
    for (DraftNeed& need : table.aNeeds)
        need.iPriority /= NEED_PRIORITY_DIVISOR;
}

void CDraft::BuildAllNeeds()
{
    for (int iTeam = 0; iTeam < nTeams; iTeam++)
        BuildNeeds(iTeam);
}

int CDraft::PositionAt(int iSlot) const
{
    return iOrder == DRAFT_ORDER_SNAKE ? snake[iSlot] : straight[iSlot];
}

// With three clubs, a snake and aiTeamOrder 2 0 1, slots 0 to 5 go to clubs 2 0 1 1 0 2.
int CDraft::TeamAt(int iSlot) const
{
    return aiTeamOrder[PositionAt(iSlot)];
}

// Labels count back down in the second half of a snake pass: with three clubs, slots 3, 4 and 5
// are labelled 3, 2 and 1.
int CDraft::PickLabelAt(int iSlot) const
{
    return iOrder == DRAFT_ORDER_SNAKE && iSlot >= nTeams ? 2 * nTeams - iSlot : iSlot + 1;
}

// iPickSlot is the position plus one, so 0 means that nobody is on the clock.
int CDraft::TeamOnClock() const
{
    return iPickSlot > 0 && iPickSlot <= nTeams ? aiTeamOrder[iPickSlot - 1] : NO_TEAM;
}

// True once every roster place is used up: 4 clubs with rosters of 25 stop when 100 picks are
// made.
bool CDraft::PicksLimitReached() const
{
    return iPicksMade > pSeason->num_teams * pSeason->options.iRosterSize - 1;
}

void CDraft::NoteRound(int iRoundLabel, const DraftHooks& hooks)
{
    log += Text_Format("\nROUND: %d\n", iRoundLabel);
    if (hooks.onRound)
        hooks.onRound(iRoundLabel);
}

// Expects the player to be on his club already. He leaves the pool before onPicked runs, so the
// hook sees the pool without him.
void CDraft::NotePick(const DraftPickNote& note, const DraftHooks& hooks)
{
    RemoveFromPool(note.pPlayer);
    log += Text_Format("  PICK: %d - %s\n", note.iPickLabel,
                       Draft_FormatPick(pSeason->aTeams[note.iTeam], *note.pPlayer).c_str());
    season_changed = true;
    if (hooks.onPicked)
        hooks.onPicked(note);
}

// iPicksMade rises only for a player found in the pool, so noting the same player twice counts
// once.
void CDraft::RemoveFromPool(const PlayerRecord* pPlayer)
{
    const auto found = std::ranges::find(pool, pPlayer);
    if (found == pool.end())
        return;
    pool.erase(found);
    iPicksMade++;
}

void CDraft::Start(const DraftHooks& hooks)
{
    ShuffleTeamOrder();
    if (!bRookie) {
        for (int iTeam = 0; iTeam < nTeams; iTeam++) {
            TeamRecord& team = pSeason->aTeams[iTeam];
            // The loop variable is a reference to the roster slot, so setting it to null empties
            // the slot. That has to come last, since the player is still needed for the lines
            // before it. Players below the Majors stay with their clubs.
            for (PlayerRecord*& pPlayer : team.apRoster) {
                if (!pPlayer || pPlayer->iLevel != LEVEL_MAJORS)
                    continue;
                Team_RemoveFromLineups(&team, pPlayer->id);
                pPlayer->iTeam = NO_TEAM;
                pPlayer->iLevel = LEVEL_DRAFT_POOL;
                pPlayer = nullptr;
            }
        }
    }
    BuildAllNeeds();
    iRound = iPick = iPickSlot = iResumePick = 0;
    Run(hooks);
}

// Goes on from the slot in iPick, which is stored as the next slot before a pick is made, so a
// turn is never repeated on re-entry. When keepGoing says no, it returns with the stage still
// DRAFT_RUNNING.
DraftStage CDraft::Run(const DraftHooks& hooks)
{
    stage = DRAFT_RUNNING;
    const int nPass = PassLength();
    for (int iAtRound = iRound; iAtRound < DRAFT_ROUNDS; iAtRound++) {
        if (hooks.keepGoing && !hooks.keepGoing())
            return stage;
        // A round is announced only when entered at its first slot, not when the draft resumes in
        // the middle of it.
        if (iPick == 0)
            NoteRound(iAtRound + 1, hooks);
        for (int iSlot = iPick; iSlot < nPass; iSlot++) {
            if (hooks.keepGoing && !hooks.keepGoing())
                return stage;
            if (PicksLimitReached() || !Roster_DraftPoolHasPlayers(pSeason)) {
                Finish();
                return stage;
            }
            const int iPosition = PositionAt(iSlot);
            const int iTeam = aiTeamOrder[iPosition];
            // The second half of a snake pass is a round of its own, so the loop counter moves
            // here too: the first pass announces round 1 at slot 0 and round 2 at slot nTeams, and
            // the next pass begins with round 3.
            if (iOrder == DRAFT_ORDER_SNAKE && iSlot == nTeams)
                NoteRound(++iAtRound + 1, hooks);
            iRound = iAtRound;
            iPick = iSlot + 1;
            iPickSlot = iPosition + 1;
            DraftPickNote note{
                .iTeam = iTeam, .pPlayer = nullptr, .iRoundLabel = iAtRound + 1, .iPickLabel = PickLabelAt(iSlot)};
            if (hooks.onClock)
                hooks.onClock(note);
            if (!aiAutoDraft[iTeam]) {
                iResumePick = iSlot + 1;
                stage = DRAFT_WAITING;
                return stage;
            }
            // A club whose roster is full, or that needs nobody, lets its turn go by.
            note.pPlayer = Roster_DraftBestAvailable(pSeason, &needs[iTeam], iTeam, Kind(), true);
            if (note.pPlayer)
                NotePick(note, hooks);
        }
        // Nobody is on the clock between passes, and the next one begins at slot 0 with its round
        // heading.
        iPickSlot = iPick = 0;
        if (iOrder == DRAFT_ORDER_RANDOM)
            ShuffleTeamOrder();
    }
    Finish();
    return stage;
}

std::optional<std::string> CDraft::CheckPersonPick(int iTeam, const PlayerRecord* pPlayer) const
{
    // Whom START released are draftable though the lists, gathered before, don't show them: the advice may name one.
    if (!pPlayer || !IsInPool(*pPlayer, bRookie))
        return "First select a player.";
    const TeamRecord& team = pSeason->aTeams[iTeam];
    // The limit is on pitchers and on other players separately, counted at the level this draft
    // fills.
    if (CountOfKind(team, Kind(), Player_IsPitcher(pPlayer)) >= MAX_PICKS_OF_A_KIND)
        return Player_IsPitcher(pPlayer) ? "You have enough pitchers, please draft positional players."
                                         : "You have enough positional players, please draft pitchers.";
    if (Team_FindFreeSlot(&team) < 0)
        return "There is no room left on this team.";
    return std::nullopt;
}

// The caller must have passed CheckPersonPick first: without a free slot the index below would be
// negative. A recommended player is entered through the club's needs table, while a free choice
// goes straight into the roster and leaves the table as it was.
void CDraft::PlaceForPerson(int iTeam, PlayerRecord* pPlayer, bool bFillNeed, const DraftHooks& hooks)
{
    if (bFillNeed) {
        Roster_CommitDraftPick(pSeason, &needs[iTeam], pPlayer, iTeam, Kind());
    } else {
        TeamRecord& team = pSeason->aTeams[iTeam];
        team.apRoster[Team_FindFreeSlot(&team)] = pPlayer;
        pPlayer->iTeam = static_cast<std::int8_t>(iTeam);
        pPlayer->iLevel = static_cast<std::uint8_t>(Kind());
    }
    // iPick already points to the next slot, so the label is that of the slot before.
    NotePick({.iTeam = iTeam, .pPlayer = pPlayer, .iRoundLabel = iRound + 1, .iPickLabel = PickLabelAt(iPick - 1)},
             hooks);
}

// An empty result means either that the pick was made or that nobody was on the clock; a text is
// the reason for a refusal. After a pick, the automatic clubs have their turns before this
// returns.
std::optional<std::string> CDraft::PickForPerson(PlayerRecord* pPlayer, const DraftHooks& hooks)
{
    const int iTeam = TeamOnClock();
    if (stage != DRAFT_WAITING || iTeam == NO_TEAM)
        return std::nullopt;
    if (auto problem = CheckPersonPick(iTeam, pPlayer))
        return problem;
    PlaceForPerson(iTeam, pPlayer, false, hooks);
    Run(hooks);
    return std::nullopt;
}

PlayerRecord* CDraft::Recommend(int iTeam)
{
    if (iTeam < 0 || iTeam >= nTeams)
        return nullptr;
    // Passes false where Run passes true: Run relies on that call to put the player on the club,
    // whereas here he is only named and AcceptRecommendation places him.
    return Roster_DraftBestAvailable(pSeason, &needs[iTeam], iTeam, Kind(), false);
}

std::optional<std::string> CDraft::AcceptRecommendation(PlayerRecord* pPlayer, const DraftHooks& hooks)
{
    const int iTeam = TeamOnClock();
    if (stage != DRAFT_WAITING || iTeam == NO_TEAM)
        return std::nullopt;
    if (auto problem = CheckPersonPick(iTeam, pPlayer))
        return problem;
    PlaceForPerson(iTeam, pPlayer, true, hooks);
    Run(hooks);
    return std::nullopt;
}

void CDraft::AutoDraft(int iTeam, const DraftHooks& hooks)
{
    if (stage != DRAFT_WAITING || iTeam < 0 || iTeam >= nTeams)
        return;
    aiAutoDraft[iTeam] = 1;
    BuildNeeds(iTeam);
    // Picks a person chose freely never reached the needs table, so they are marked now, before
    // the club starts choosing by it.
    Roster_MarkFilledNeeds(pSeason, &needs[iTeam], iTeam, Kind());
    const int iOnClock = TeamOnClock();
    // Run has already stepped past the waiting slot and would not come back to it, so this turn is
    // played here.
    if (iOnClock >= 0) {
        PlayerRecord* pPlayer = Roster_DraftBestAvailable(pSeason, &needs[iOnClock], iOnClock, Kind(), true);
        if (pPlayer)
            NotePick({.iTeam = iOnClock,
                      .pPlayer = pPlayer,
                      .iRoundLabel = iRound + 1,
                      .iPickLabel = PickLabelAt(iPick - 1)},
                     hooks);
    }
    Run(hooks);
}

void CDraft::Finish()
{
    if (!bRookie) {
        for (int iTeam = 0; iTeam < nTeams; iTeam++)
            Roster_AutoManage(pSeason, iTeam, 0, false);
        // Whoever nobody drafted leaves the league.
        std::vector<int> undrafted;
        // The ids are collected first because removing players while walking through byId would
        // upset the loop.
        for (const auto& [id, player] : pSeason->players.byId)
            if (player.iTeam == NO_TEAM || player.iLevel == LEVEL_DRAFT_POOL)
                undrafted.push_back(id);
        for (const int id : undrafted) {
            Stats_RemovePlayer(&pSeason->playerStats, id);
            Season_RemovePlayer(pSeason, id);
        }
        // The pool may still point to players just removed, so it must not be used after them.
        pool.clear();
        for (int iTeam = 0; iTeam < nTeams; iTeam++)
            Roster_ManageLevels(pSeason, iTeam, 0, LEVEL_AAA, LEVEL_ROOKIE);
    } else {
        for (int iTeam = 0; iTeam < nTeams; iTeam++)
            Roster_ManageLevels(pSeason, iTeam, 0, LEVEL_ROOKIE, LEVEL_ROOKIE);
    }
    // Numbers are settled last, when the rosters have their final players.
    for (int iTeam = 0; iTeam < nTeams; iTeam++)
        Team_MakeJerseyNumbersUnique(&pSeason->aTeams[iTeam]);
    iPickSlot = 0;
    stage = DRAFT_COMPLETE;
    season_changed = true;
}

void CDraft::Save(int iShownTeam)
{
    DraftInfo& info = pSeason->draft;
    // Every stage but the completed one counts as a draft to come back to, even one not yet
    // started, which iStartEnabled tells apart. The log goes to its own file, not into the season.
    info.iDraftSaved = stage != DRAFT_COMPLETE;
    info.iDraftOrder = iOrder;
    info.iRound = iRound;
    info.iPick = iPick;
    info.iPickSlot = iPickSlot;
    info.iResumePick = iResumePick;
    info.iPacePicks = bPacePicks;
    info.iPicksMade = iPicksMade;
    std::ranges::copy(aiAutoDraft, info.aiAutoDraft);
    std::ranges::copy(aiTeamOrder, info.aiTeamOrder);
    info.iStartEnabled = stage == DRAFT_NOT_STARTED;
    info.iShownTeam = iShownTeam;
    Draft_WriteLog(log);
}

bool CDraft::Resume()
{
    DraftInfo& info = pSeason->draft;
    if (!info.iDraftSaved)
        return false;
    // Cleared before the checks, so a saved state that is refused is not tried again.
    info.iDraftSaved = 0;
    // A saved order must be a permutation of today's clubs, and a waiting draft must name one of them.
    std::vector<int> order(info.aiTeamOrder, info.aiTeamOrder + nTeams);
    std::ranges::sort(order);
    for (int i = 0; i < nTeams; i++)
        if (order[i] != i)
            return false;
    const bool bStarted = !info.iStartEnabled;
    if (bStarted && (info.iPickSlot < 1 || info.iPickSlot > nTeams || info.iPick < 1))
        return false;
    if (!bRookie)
        iOrder = info.iDraftOrder;
    // The order is restored before this test because a snake pass has twice as many slots as a
    // straight one. With 30 clubs, pick 45 fits only a snake.
    if (info.iPick > PassLength())
        return false;
    iRound = info.iRound;
    iPick = info.iPick;
    iPickSlot = info.iPickSlot;
    iResumePick = info.iResumePick;
    bPacePicks = info.iPacePicks != 0;
    iPicksMade = info.iPicksMade;
    std::copy(info.aiAutoDraft, info.aiAutoDraft + NUM_CLUBS, aiAutoDraft);
    std::ranges::copy(info.aiTeamOrder, aiTeamOrder);
    log = Draft_ReadLog();
    BuildAllNeeds();
    // A draft that had started comes back as waiting for the club in iPickSlot, even if it was
    // saved while running.
    stage = bStarted ? DRAFT_WAITING : DRAFT_NOT_STARTED;
    return true;
}
