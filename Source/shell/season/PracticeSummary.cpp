/*
 * Builds the plain-text summaries shown for batting and pitching practice. Both read the session's
 * counts from g_practice and the participants from the practice blocks in g_pGame, then join a
 * heading and dotted rows into one string. Neither changes any state, and the counts are whatever
 * g_practice holds at the time of the call.
 */
#include "shell/season/PracticeSummary.h"

#include "base/Text.h"
#include "game/Practice.h"
#include "game/Sides.h"
#include "league/PlayerIndex.h"
#include "league/SeasonRecord.h"
#include "shell/setup/PracticeGames.h"

namespace {

// Labels are padded with dots to this width, and a longer one would be cut off.
constexpr std::size_t LABEL_WIDTH = 30;
constexpr const char* UNKNOWN_PLAYER = "  < problem showing information >";

// The order here is the order of the printed rows; iType picks the matching count in
// anPitchesOfType.
constexpr struct {
    PitchType iType;
    const char* pszLabel;
} PITCH_ROWS[] = {
    {PITCH_FASTBALL, "FASTBALL"},        {PITCH_CURVE, "CURVEBALL"},     {PITCH_SLIDER, "SLIDER"},
    {PITCH_CHANGE_UP, "CHANGE UP"},      {PITCH_SINKER, "SINKER"},       {PITCH_FORKBALL, "FORKBALL"},
    {PITCH_SPLIT_FINGER, "SPLITFINGER"}, {PITCH_SCREWBALL, "SCREWBALL"}, {PITCH_KNUCKLEBALL, "KNUCKLEBALL"}};

// The underline is as long as the title: 24 dashes for "BATTING PRACTICE SUMMARY".
std::string Heading(const std::string& title)
{
    return title + "\n" + std::string(title.size(), '-') + "\n\n";
}

// The label is a copy, so it can be resized in place. "HITS" gets 26 dots, and the value then
// starts in the column after them.
std::string Row(std::string label, const std::string& value)
{
    label.resize(LABEL_WIDTH, '.');
    return label + value + "\n";
}

// With a note, a count of 12 prints as "12  (note)"; without one, as "12".
std::string Row(const char* pszLabel, int nCount, const char* pszNote = nullptr)
{
    return Row(pszLabel, pszNote ? Text_Format("%d  (%s)", nCount, pszNote) : std::to_string(nCount));
}

// Any value other than left or right gives the switch text.
const char* HandText(int iHand, const char* pszLeft, const char* pszRight, const char* pszSwitch)
{
    return iHand == HAND_LEFT ? pszLeft : iHand == HAND_RIGHT ? pszRight : pszSwitch;
}

} // namespace

std::string Practice_FormatBattingSummary()
{
    const BattingPracticeBlock& block = g_pGame->battingPractice;
    const PracticeState& books = g_practice;
    // The batter is found by team and roster slot, while the pitching summary looks its players up
    // by id in the season.
    const PlayerRecord* pBatter = Shell_GetRosterPlayer(block.iBatterTeam, block.iBatterSlot);
    std::string text = Heading("BATTING PRACTICE SUMMARY");
    // Everything below reads the batter's record, so a failed lookup ends the text after one row.
    if (!pBatter)
        return text + Row("BATTER", UNKNOWN_PLAYER);

    text += Row("BATTER", Game_GetFullName(*pBatter));
    text += Row("BAT HAND", HandText(pBatter->iBats, "LEFT", "RIGHT", "SWITCH"));
    text += Row("PITCHER HAND", HandText(block.PracticePitcher.iThrows, "L", "R", "S")) + "\n";
    // The asterisk refers to the note at the end of the text.
    text += Row("*PITCHES THROWN", books.nPitches, "Total pitches thrown during the session") + "- TYPE -\n";
    for (const auto& [iType, pszLabel] : PITCH_ROWS)
        text += Row(pszLabel, books.anPitchesOfType[iType]);
    text += "\n" + Row("BALLS", books.nBalls) + Row("STRIKES", books.nStrikes, "Swinging or called strikes") + "\n";
    text += Row("HITS", books.Hits(), "Does not include foul balls, bunts or outs") + "- TYPE -\n";
    text += Row("HOME RUNS", books.nHomeRuns) + Row("TRIPLES", books.nTriples) + Row("DOUBLES", books.nDoubles);
    text += Row("SINGLES", books.nSingles) + "\n";
    text += Row("SAC BUNTS", books.nSacrificeBunts, "Successful bunts only") + Row("FOUL BALLS", books.nFouls);
    text += Row("FLY OUTS", books.nFlyOuts) + Row("GROUND OUTS", books.nGroundOuts);
    // For example, 10 pitches could be 4 balls, 3 strikes, 1 hit, 1 foul and 1 out.
    return text + "\n\n\n* Notice total pitches = balls + strikes + hits + sac bunts + fouls + outs.\n"
                  "  This should always be the case except for HBP.";
}

std::string Practice_FormatPitchingSummary()
{
    const PitchingPracticeBlock& block = g_pGame->pitchingPractice;
    const PracticeState& books = g_practice;
    const PlayerRecord* pPitcher = Season_FindPlayer(&g_season, block.idPitcher);
    // The batter is optional: if none was used, or the id is not found, the row says so and the
    // summary goes on. Only a missing pitcher cuts it short.
    const PlayerRecord* pBatter = block.bUseBatter ? Season_FindPlayer(&g_season, block.idBatter) : nullptr;
    std::string text = Heading("PITCHING PRACTICE SUMMARY");
    if (!pPitcher)
        return text + Row("PITCHER", UNKNOWN_PLAYER);

    text += Row("PITCHER", Game_GetFullName(*pPitcher));
    text += Row("BATTER", pBatter ? Game_GetFullName(*pBatter) : "<no batter was used>") + "\n";
    text += Row("PITCHES THROWN", books.nPitches) + "\n";
    text += Row("BALLS", books.nBalls) + Row("STRIKES", books.nStrikes) + "\n";
    text += Row("WALKS", books.nWalks) + Row("STRIKEOUTS", books.nStrikeouts) + Row("HITS", books.Hits());
    text += Row("DOUBLES", books.nDoubles) + Row("TRIPLES", books.nTriples) + Row("HOME RUNS", books.nHomeRuns);
    text += Row("FLY OUTS", books.nFlyOuts) + Row("GROUND OUTS", books.nGroundOuts) + "\n";
    return text + Row("HIT BY PITCH", books.nHitByPitch);
}
