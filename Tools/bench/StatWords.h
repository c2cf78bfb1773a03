// The names under which the benches print statistics totals, so that every command prints them alike.
#pragma once

#include "bench/Bench.h"
#include "league/Stats.h"

#include <cstddef>

// Ties a printed key to the float member it stands for. The member pointer is typed by Totals, so
// a batting member cannot be put into a pitching table by mistake; the compiler rejects it.
template <typename Totals>
struct StatWord {
    const char* pszName;
    float Totals::*pfValue;
};

using StatB = BattingTotals;
// The order here is the order in which the values are added to the JSON. A total without an entry
// is not printed, so a new batting statistic needs a line here as well as its member. Keys must
// stay unique within the table, since each one names a value of the same object.
inline constexpr StatWord<StatB> BATTING_WORDS[] = {{"g", &StatB::fGames},
                                                    {"ab", &StatB::fAtBats},
                                                    {"h", &StatB::fHits},
                                                    {"2b", &StatB::fDoubles},
                                                    {"3b", &StatB::fTriples},
                                                    {"hr", &StatB::fHomeRuns},
                                                    {"bb", &StatB::fWalks},
                                                    {"k", &StatB::fStrikeouts},
                                                    {"rbi", &StatB::fRunsBattedIn},
                                                    {"sb", &StatB::fStolenBases},
                                                    {"cs", &StatB::fCaughtStealing},
                                                    {"r", &StatB::fRuns},
                                                    {"hbp", &StatB::fHitByPitch},
                                                    {"gidp", &StatB::fGroundedIntoDoublePlays},
                                                    {"ibb", &StatB::fIntentionalWalks},
                                                    {"sf", &StatB::fSacrificeFlies},
                                                    {"sh", &StatB::fSacrificeHits},
                                                    {"pab", &StatB::fPinchAtBats},
                                                    {"ph", &StatB::fPinchHits}};

using StatP = PitchingTotals;
// Many keys are the same as in the batting table, such as "h", "bb" and "k", but here they read
// the pitcher's own totals. The two sets therefore belong in separate JSON objects. Playing time
// goes out as "outs", a plain count, and not as innings.
inline constexpr StatWord<StatP> PITCHING_WORDS[] = {{"outs", &StatP::fOuts},
                                                     {"h", &StatP::fHits},
                                                     {"2b", &StatP::fDoubles},
                                                     {"3b", &StatP::fTriples},
                                                     {"hr", &StatP::fHomeRuns},
                                                     {"bb", &StatP::fWalks},
                                                     {"k", &StatP::fStrikeouts},
                                                     {"er", &StatP::fEarnedRuns},
                                                     {"r", &StatP::fRuns},
                                                     {"sb", &StatP::fStolenBases},
                                                     {"cs", &StatP::fCaughtStealing},
                                                     {"w", &StatP::fWins},
                                                     {"l", &StatP::fLosses},
                                                     {"sv", &StatP::fSaves},
                                                     {"bs", &StatP::fBlownSaves},
                                                     {"cg", &StatP::fCompleteGames},
                                                     {"sho", &StatP::fShutouts},
                                                     {"gs", &StatP::fGamesStarted},
                                                     {"g", &StatP::fGames},
                                                     {"bk", &StatP::fBalks},
                                                     {"hbp", &StatP::fHitBatters},
                                                     {"wp", &StatP::fWildPitches},
                                                     {"hld", &StatP::fHolds},
                                                     {"qs", &StatP::fQualityStarts},
                                                     {"pitches", &StatP::fPitches}};

using StatF = FieldingTotals;
// The keys "g", "sb", "cs" and "outs" also occur in the pitching table, so fielding totals need an
// object of their own too.
inline constexpr StatWord<StatF> FIELDING_WORDS[] = {
    {"g", &StatF::fGames},           {"a", &StatF::fAssists},      {"po", &StatF::fPutouts},
    {"e", &StatF::fErrors},          {"dp", &StatF::fDoublePlays}, {"sb", &StatF::fStolenBases},
    {"cs", &StatF::fCaughtStealing}, {"pb", &StatF::fPassedBalls}, {"outs", &StatF::fOutsPlayed}};

// The table is taken by reference to the array, so its length N is deduced and need not be passed:
// 9 for FIELDING_WORDS. Totals is deduced from both arguments and must agree, so pitching totals
// with the batting table do not compile.
template <typename Totals, std::size_t N>
inline Json StatTotalsToJson(const Totals& totals, const StatWord<Totals> (&words)[N])
{
    Json json;
    for (const auto& [pszName, pfValue] : words) {
        // Reads the member through its pointer: for the entry "hr" of the batting table this is
        // totals.fHomeRuns. Zeros are written like other values, so every object made from one
        // table has the same keys.
        json.Number(pszName, totals.*pfValue);
    }
    return json;
}
