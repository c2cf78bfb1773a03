// What the parts of the box score share: the page that they write on, and the words for players and bases.
#pragma once

#include "league/GameRecord.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

constexpr int BOX_SCORE_WIDTH = 80;

/// Text in the making. Between BoxScore_BeginWrap and BoxScore_EndWrap it is a paragraph, broken at spaces.
class BoxScorePage {
public:
    [[gnu::format(printf, 2, 3)]] void Print(const char* pszFormat, ...);

    /// A paragraph under a heading, which is written only once the section has something to say.
    void BeginSection(std::string_view heading);
    void ShowHeading();
    void EndSection();

    const std::string& Text() const { return m_text; }

private:
    friend void BoxScore_Emit(BoxScorePage& page, std::string_view piece);
    friend void BoxScore_BeginWrap(BoxScorePage& page, int iWidth, int iIndent);
    friend void BoxScore_EndWrap(BoxScorePage& page);
    friend void BoxScore_FlushWrappedLine(BoxScorePage& page);

    std::string m_text;
    std::string m_line;
    std::size_t m_width = 0; ///< 0 while not wrapping.
    std::size_t m_indent = 0;
    std::size_t m_break = 0;
    std::string m_heading;
    bool m_bHeadingShown = false;
};

/// Adds text to the page, or to the paragraph being wrapped.
void BoxScore_Emit(BoxScorePage& page, std::string_view piece);

/// Starts a paragraph whose lines break at spaces before `iWidth` and continue `iIndent` spaces in.
void BoxScore_BeginWrap(BoxScorePage& page, int iWidth = BOX_SCORE_WIDTH, int iIndent = 0);

/// Ends the paragraph and writes what is left of it.
void BoxScore_EndWrap(BoxScorePage& page);

/// Writes the paragraph's line up to its last break and carries the rest to the next line, indented.
void BoxScore_FlushWrappedLine(BoxScorePage& page);

/// Both rosters of a game by player id, with their names written out and their lines of the game read once, since a
/// box score names the same few men hundreds of times. While one lives, the box score finds its players through it;
/// BoxScore_Format opens one.
class BoxScoreRoster {
public:
    struct Entry {
        const PlayerRecord* pPlayer = nullptr;
        std::string lastName;
        std::string fullName;
        BattingTotals gameBatting;
        PitchingTotals gamePitching;
    };

    explicit BoxScoreRoster(const GameRecord& game);
    BoxScoreRoster(const BoxScoreRoster&) = delete;
    BoxScoreRoster& operator=(const BoxScoreRoster&) = delete;
    ~BoxScoreRoster();

    /// Null for a man on neither roster.
    const Entry* Find(int id) const;

private:
    std::vector<Entry> m_entries;                    ///< Home side first, in roster order.
    std::vector<std::pair<int, std::size_t>> m_byId; ///< Player id, place in the entries.
    const BoxScoreRoster* m_pPrevious;
};

/// Names by player id, from the open roster; "Unknown" for a man on neither roster, or while none is open.
const std::string& BoxScore_LastName(int id);
const std::string& BoxScore_FullName(int id);

/// This game's lines, from the open roster; zero for a man on neither roster, or while none is open.
const BattingTotals& BoxScore_GetGameBatting(int id);
const PitchingTotals& BoxScore_GetGamePitching(int id);

/// "3rd".
std::string BoxScore_Ordinal(int iNumber);

/// Whether the current game counts toward a season's statistics, and those statistics before it; zero when not.
bool BoxScore_HasSeasonTotals();
BattingTotals BoxScore_GetSeasonBatting(int id);
PitchingTotals BoxScore_GetSeasonPitching(int id);
FieldingTotals BoxScore_GetSeasonFielding(int id);
