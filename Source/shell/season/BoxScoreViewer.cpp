/*
 * Loads the stored box score text for the current game and searches such text. BoxScore_LoadText
 * picks between the season's collection and the single box score file, cuts the game's entry out
 * of the collection with BoxScore_FindEntries, and puts a fixed message in place of empty text.
 * BoxScore_FindSection turns a heading into a line number.
 */
#include "shell/season/BoxScoreViewer.h"

#include "app/ShellText.h"
#include "base/File.h"
#include "base/Text.h"
#include "game/GameFlow.h"
#include "league/GameRecord.h"
#include "league/SeasonRecord.h"
#include "league/SeasonSlot.h"
#include "net/Net.h"
#include "shell/season/BoxScore.h"

namespace {

constexpr std::size_t HEADING_COLUMNS = 16;

std::string ReadText(std::string_view path)
{
    return std::string(Bytes_AsText(FILE_ReadAll(path, SEASON_TEXT_MAX_BYTES).value_or(Bytes())));
}

bool IsInCollection(const GameRecord& game, bool bFromSeasonScreens)
{
    return (game.bSeasonGame || game.bPlayoffGame) && (!game.bInProgress || Game_IsOver()) &&
           (!game.bNetwork || Net_IsHost()) && (g_season.options.bSaveBoxScores || bFromSeasonScreens);
}

} // namespace

std::string BoxScore_FindEntries(std::string_view collection, std::string_view title, bool bAll)
{
    const std::string opening = "\n" + std::string(title) + "\n\n";
    std::string entries;
    for (auto start = collection.find(opening); start != collection.npos; start = collection.find(opening, start)) {
        // Stepping to the opening's last newline lets it double as the one before END, so an empty
        // entry still matches. "\nT\n\nBody\nEND\n" yields "\nBody\n", without title or mark.
        start += opening.size() - 1;
        const auto end = collection.find("\nEND\n", start);
        if (end == collection.npos)
            break;
        entries += collection.substr(start, end + 1 - start);
        if (!bAll)
            break;
        start = end;
    }
    return entries;
}

int BoxScore_FindSection(std::string_view text, std::string_view heading, bool bLast)
{
    int iFound = -1;
    for (int iLine = 0; !text.empty() && (bLast || iFound < 0); ++iLine)
        if (Text_TakeField(text, '\n').substr(0, HEADING_COLUMNS).find(heading) != text.npos)
            iFound = iLine;
    return iFound;
}

std::string BoxScore_LoadText(bool bFromSeasonScreens)
{
    const GameRecord& game = *g_pGame;
    const std::string title =
        Shell_FormatGameTitle(game.aTeams[SIDE_HOME].iTeam, game.aTeams[SIDE_VISITORS].iTeam, game.bPlayoffGame);
    // A game that belongs in the collection but has no entry there gets the message, not the
    // single file's text.
    const std::string text = IsInCollection(game, bFromSeasonScreens)
                                 ? BoxScore_FindEntries(ReadText(SEASON_BOX_SCORES_FILE), title, game.bPlayoffGame)
                                 : ReadText(BOX_SCORE_FILE);
    return text.empty() ? NO_BOX_SCORE : text;
}
