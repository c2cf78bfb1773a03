#include "shell/season/BoxScoreText.h"

#include "base/Text.h"
#include "game/Sides.h"
#include "league/SeasonRecord.h"
#include "shell/season/BoxScore.h"

namespace {

constexpr const char* UNKNOWN_PLAYER = "Unknown";

int GetSeasonKey()
{
    return g_pGame->bPlayoffGame ? YEAR_PLAYOFFS : g_season.iYear;
}

} // namespace

void BoxScorePage::Emit(std::string_view piece)
{
    if (m_width == 0) {
        m_text += piece;
        return;
    }
    for (const char ch : piece) {
        if (ch == ' ') {
            if (m_line.size() >= m_width) {
                FlushWrappedLine();
            }
            m_break = m_line.size();
        }
        m_line += ch;
    }
}

void BoxScorePage::Print(const char* pszFormat, ...)
{
    std::va_list arguments;
    va_start(arguments, pszFormat);
    Emit(Text_FormatList(pszFormat, arguments));
    va_end(arguments);
}

void BoxScorePage::FlushWrappedLine()
{
    // A word as long as the line gets one to itself.
    const std::size_t length = m_break > 0 ? m_break : m_line.size();
    const std::size_t rest = m_line.find_first_not_of(' ', length);
    m_text.append(m_line, 0, length) += '\n';
    m_line = std::string(m_indent, ' ') + (rest == std::string::npos ? "" : m_line.substr(rest));
    m_break = 0;
}

void BoxScorePage::BeginWrap(int iWidth, int iIndent)
{
    m_width = static_cast<std::size_t>(iWidth);
    m_indent = static_cast<std::size_t>(iIndent);
    m_line.clear();
    m_break = 0;
}

void BoxScorePage::EndWrap()
{
    if (m_line.size() >= m_width && m_break > 0) {
        FlushWrappedLine();
    }
    if (m_line.find_first_not_of(' ') != std::string::npos) {
        m_text += m_line + '\n';
    }
    m_line.clear();
    m_width = 0;
}

void BoxScorePage::BeginSection(std::string_view heading)
{
    m_heading = heading;
    m_bHeadingShown = false;
    BeginWrap();
}

void BoxScorePage::ShowHeading()
{
    if (!m_bHeadingShown) {
        m_text += m_heading + '\n';
        m_bHeadingShown = true;
    }
}

void BoxScorePage::EndSection()
{
    EndWrap();
    if (m_bHeadingShown) {
        m_text += '\n';
    }
}

const PlayerRecord* BoxScore_FindPlayerById(int id)
{
    const PlayerRecord* pPlayer = Team_FindPlayer(&g_pGame->aTeams[SIDE_HOME], id);
    return pPlayer ? pPlayer : Team_FindPlayer(&g_pGame->aTeams[SIDE_VISITORS], id);
}

std::string BoxScore_LastName(int id)
{
    const PlayerRecord* pPlayer = BoxScore_FindPlayerById(id);
    return pPlayer ? pPlayer->achLastName : UNKNOWN_PLAYER;
}

std::string BoxScore_FullName(int id)
{
    const PlayerRecord* pPlayer = BoxScore_FindPlayerById(id);
    return pPlayer ? Game_GetFullName(*pPlayer) : UNKNOWN_PLAYER;
}

const char* BoxScore_OrdinalSuffix(int iNumber)
{
    constexpr const char* SUFFIXES[] = {"th", "st", "nd", "rd"};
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
