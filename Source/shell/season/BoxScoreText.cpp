/*
 * Wraps box score text into paragraphs and looks up a game's players, clubs and season totals.
 * Text goes through BoxScore_Emit, which appends it straight to the page or, between the begin and
 * end of a wrap, gathers it in a pending line that is broken at spaces. Names and game lines come
 * from the roster opened last, held in a file-wide pointer, and fall back to defaults while none
 * is open. Season totals are read from the current game's statistics and need no roster.
 */
#include "shell/season/BoxScoreText.h"

#include "base/Text.h"
#include "game/Sides.h"
#include "league/SeasonRecord.h"
#include "shell/season/BoxScore.h"

#include <algorithm>
#include <utility>

namespace {

const std::string UNKNOWN_PLAYER = "Unknown";

const BoxScoreRoster* g_pOpenRoster = nullptr;

// Playoff totals are read under the one key YEAR_PLAYOFFS, other totals under the season's year.
int GetSeasonKey()
{
    return g_pGame->bPlayoffGame ? YEAR_PLAYOFFS : g_season.iYear;
}

} // namespace

void BoxScore_Emit(BoxScorePage& page, std::string_view piece)
{
    if (page.m_width == 0) {
        page.m_text += piece;
        return;
    }
    // The width is tested at a space, not after a word, so a word that arrives in several calls is
    // never split. With a width of 80, a line that has reached 80 by the next space is cut at its
    // last break, which leaves at most 79 characters unless a single word fills the line.
    while (!piece.empty()) {
        if (piece.front() == ' ') {
            if (page.m_line.size() >= page.m_width) {
                BoxScore_FlushWrappedLine(page);
            }
            page.m_break = page.m_line.size();
            page.m_line += ' ';
            piece.remove_prefix(1);
        }
        const std::size_t word = std::min(piece.find(' '), piece.size());
        page.m_line += piece.substr(0, word);
        piece.remove_prefix(word);
    }
}

void BoxScorePage::Print(const char* pszFormat, ...)
{
    std::va_list arguments;
    va_start(arguments, pszFormat);
    BoxScore_Emit(*this, Text_FormatList(pszFormat, arguments));
    va_end(arguments);
}

void BoxScore_FlushWrappedLine(BoxScorePage& page)
{
    // A word as long as the line gets one to itself.
    const std::size_t length = page.m_break > 0 ? page.m_break : page.m_line.size();
    // Spaces at the break are dropped. When nothing else follows, rest is npos and the min below
    // erases the whole line.
    const std::size_t rest = page.m_line.find_first_not_of(' ', length);
    page.m_text.append(page.m_line, 0, length) += '\n';
    page.m_line.erase(0, std::min(rest, page.m_line.size()));
    page.m_line.insert(0, page.m_indent, ' ');
    // The indent just inserted must not count as a break, or a long first word would leave a line
    // of bare spaces behind.
    page.m_break = 0;
}

void BoxScore_BeginWrap(BoxScorePage& page, int iWidth, int iIndent)
{
    page.m_width = static_cast<std::size_t>(iWidth);
    page.m_indent = static_cast<std::size_t>(iIndent);
    page.m_line.clear();
    page.m_break = 0;
}

void BoxScore_EndWrap(BoxScorePage& page)
{
    // The last word had no space after it to trigger the test in BoxScore_Emit, so an overlong
    // line is broken once more here.
    if (page.m_line.size() >= page.m_width && page.m_break > 0) {
        BoxScore_FlushWrappedLine(page);
    }
    if (page.m_line.find_first_not_of(' ') != std::string::npos) {
        page.m_text.append(page.m_line) += '\n';
    }
    page.m_line.clear();
    page.m_width = 0;
}

void BoxScorePage::BeginSection(std::string_view heading)
{
    m_heading = heading;
    m_bHeadingShown = false;
    BoxScore_BeginWrap(*this);
}

// The heading goes straight to the finished text, ahead of words still waiting in the pending
// line. It must be shown before enough is printed to flush a first line, or that line would stand
// above it.
void BoxScorePage::ShowHeading()
{
    if (!m_bHeadingShown) {
        m_text.append(m_heading) += '\n';
        m_bHeadingShown = true;
    }
}

void BoxScorePage::EndSection()
{
    BoxScore_EndWrap(*this);
    if (m_bHeadingShown) {
        m_text += '\n';
    }
}

// Entries keep pointers to the game's player records, so those records must stay in place while
// the roster lives.
BoxScoreRoster::BoxScoreRoster(const GameRecord& game) : m_pPrevious(std::exchange(g_pOpenRoster, this))
{
    const std::size_t nPlayers = game.aTeams[SIDE_HOME].Players().size() + game.aTeams[SIDE_VISITORS].Players().size();
    m_entries.reserve(nPlayers);
    m_byId.reserve(nPlayers);
    for (const int iSide : {SIDE_HOME, SIDE_VISITORS}) {
        for (const PlayerRecord& player : game.aTeams[iSide].Players()) {
            if (player.id != NO_PLAYER) {
                m_byId.emplace_back(player.id, m_entries.size());
                m_entries.push_back({.pPlayer = &player,
                                     .lastName = std::string(Text_View(player.achLastName)),
                                     .fullName = Game_GetFullName(player),
                                     .gameBatting = Stats_GetBatting(game.pStats, player.id, YEAR_GAME),
                                     .gamePitching = Stats_GetPitching(game.pStats, player.id, YEAR_GAME)});
            }
        }
    }
    // A man on both rosters is found on the home side's, which comes first.
    std::ranges::sort(m_byId);
    // Pairs sort by id, then by place, so for id 57 at places 3 and 31 the pair (57, 3) stays and
    // (57, 31) goes.
    const auto repeats = std::ranges::unique(m_byId, {}, &std::pair<int, std::size_t>::first);
    m_byId.erase(repeats.begin(), repeats.end());
}

BoxScoreRoster::~BoxScoreRoster()
{
    // Rosters nest like a stack and must be destroyed in the reverse of their opening order.
    g_pOpenRoster = m_pPrevious;
}

const BoxScoreRoster::Entry* BoxScoreRoster::Find(int id) const
{
    const auto found = std::ranges::lower_bound(m_byId, id, {}, &std::pair<int, std::size_t>::first);
    return found != m_byId.end() && found->first == id ? &m_entries[found->second] : nullptr;
}

const PlayerRecord* BoxScore_FindPlayerById(int id)
{
    const BoxScoreRoster::Entry* pEntry = g_pOpenRoster ? g_pOpenRoster->Find(id) : nullptr;
    return pEntry ? pEntry->pPlayer : nullptr;
}

// The reference points into the open roster and dies with it, so a caller that keeps the name
// longer must copy it.
const std::string& BoxScore_LastName(int id)
{
    const BoxScoreRoster::Entry* pEntry = g_pOpenRoster ? g_pOpenRoster->Find(id) : nullptr;
    return pEntry ? pEntry->lastName : UNKNOWN_PLAYER;
}

const std::string& BoxScore_FullName(int id)
{
    const BoxScoreRoster::Entry* pEntry = g_pOpenRoster ? g_pOpenRoster->Find(id) : nullptr;
    return pEntry ? pEntry->fullName : UNKNOWN_PLAYER;
}

const BattingTotals& BoxScore_GetGameBatting(int id)
{
    static const BattingTotals NONE;
    const BoxScoreRoster::Entry* pEntry = g_pOpenRoster ? g_pOpenRoster->Find(id) : nullptr;
    return pEntry ? pEntry->gameBatting : NONE;
}

const PitchingTotals& BoxScore_GetGamePitching(int id)
{
    static const PitchingTotals NONE;
    const BoxScoreRoster::Entry* pEntry = g_pOpenRoster ? g_pOpenRoster->Find(id) : nullptr;
    return pEntry ? pEntry->gamePitching : NONE;
}

std::string BoxScore_TeamName(const GameRecord& game, int iSide, std::size_t nMostChars)
{
    // The other machine of a network game holds only the two clubs, so both tell them apart from each other alone.
    if (game.bNetwork) {
        const TeamNames* pOther = &game.aTeams[NUM_SIDES - 1 - iSide].names;
        return Team_DistinctName(game.aTeams[iSide].names, {&pOther, 1}, nMostChars);
    }
    return Season_SideName(g_season, game, iSide, nMostChars);
}

const char* BoxScore_OrdinalSuffix(int iNumber)
{
    constexpr const char* SUFFIXES[] = {"th", "st", "nd", "rd"};
    // 3 and 23 give "rd", but 13 equals 10 + 3 and falls to "th", as do last digits 0 and 4 to 9.
    const int iDigit = iNumber % 10;
    return SUFFIXES[iDigit >= 1 && iDigit <= 3 && iNumber != 10 + iDigit ? iDigit : 0];
}

std::string BoxScore_Ordinal(int iNumber)
{
    return std::to_string(iNumber) + BoxScore_OrdinalSuffix(iNumber);
}

bool BoxScore_HasSeasonTotals()
{
    return (g_pGame->bSeasonGame || g_pGame->bPlayoffGame) && !g_pGame->bAllStarGame;
}

BattingTotals BoxScore_GetSeasonBatting(int id)
{
    return BoxScore_HasSeasonTotals() ? Stats_GetBatting(g_pGame->pStats, id, GetSeasonKey()) : BattingTotals{};
}

PitchingTotals BoxScore_GetSeasonPitching(int id)
{
    return BoxScore_HasSeasonTotals() ? Stats_GetPitching(g_pGame->pStats, id, GetSeasonKey()) : PitchingTotals{};
}

FieldingTotals BoxScore_GetSeasonFielding(int id)
{
    return BoxScore_HasSeasonTotals() ? Stats_GetFielding(g_pGame->pStats, id, GetSeasonKey()) : FieldingTotals{};
}
