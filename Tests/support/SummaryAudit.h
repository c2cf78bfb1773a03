// The play-by-play of a finished game read back as a reader of the paper would: every half-inning's sentences must
// tell the outs that the event log saw made in it.
#pragma once

#include "shell/season/BoxScore.h"
#include "support/BookAudit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace summary_audit {

struct ToldHalf {
    int iSide = SIDE_VISITORS;
    int iInning = 0;
    std::vector<std::string> sentences;
};

inline int CountOf(std::string_view text, std::string_view phrase)
{
    int nFound = 0;
    for (std::size_t at = text.find(phrase); at != std::string_view::npos; at = text.find(phrase, at + 1)) {
        ++nFound;
    }
    return nFound;
}

/// A sacrifice that left him safe put nobody out.
inline int CountSacrificeOuts(std::string_view sentence, std::string_view sacrifice)
{
    return CountOf(sentence, sacrifice) - CountOf(sentence, std::string(sacrifice) + " and was safe");
}

/// The outs one sentence tells. "Grounded out" puts out the batter alone, so the men that its sentence names as out
/// were put out besides him; those named after a fielder's choice or a double or triple play are among its outs.
inline int OutsTold(std::string_view sentence)
{
    constexpr std::string_view ONE_OUT_EACH[] = {" struck out ",    " popped out to ",   " flied out to ",
                                                 " fouled out to ", " caught stealing ", " was picked off "};
    int nOuts = CountSacrificeOuts(sentence, " hit a sacrifice fly") + CountSacrificeOuts(sentence, " sacrificed");
    for (const std::string_view phrase : ONE_OUT_EACH) {
        nOuts += CountOf(sentence, phrase);
    }
    const int nNamed = CountOf(sentence, " out at ");
    const struct {
        std::string_view phrase;
        int nOuts;
    } groundBalls[] = {{" grounded into fielder's choice ", 1},
                       {" grounded into double play ", 2},
                       {" grounded into triple play ", 3}};
    if (CountOf(sentence, " grounded out to ") > 0) {
        return nOuts + 1 + nNamed;
    }
    for (const auto& [phrase, nPlayOuts] : groundBalls) {
        if (CountOf(sentence, phrase) > 0) {
            return nOuts + std::max(nPlayOuts, nNamed);
        }
    }
    return nOuts + nNamed;
}

/// A line that ends in a full stop ends its sentence, unless the stop is a man's initials ("R.J.").
inline bool EndsSentence(std::string_view line)
{
    if (line.empty() || line.back() != '.') {
        return false;
    }
    const std::string_view lastWord = line.substr(line.rfind(' ') + 1);
    bool bInitials = lastWord.size() % 2 == 0;
    for (std::size_t i = 0; bInitials && i < lastWord.size(); i += 2) {
        bInitials = std::isupper(static_cast<unsigned char>(lastWord[i])) && lastWord[i + 1] == '.';
    }
    return !bInitials;
}

/// The sentences of each half-inning, in the order they were played.
inline std::vector<ToldHalf> ReadHalves(const std::string& boxScore)
{
    std::vector<ToldHalf> halves;
    const std::size_t iSummary = boxScore.find("GAME SUMMARY");
    if (iSummary == std::string::npos) {
        return halves;
    }
    std::string sentence;
    bool bInPlay = false;
    std::size_t iLine = iSummary;
    while (iLine < boxScore.size()) {
        const std::size_t iEnd = std::min(boxScore.find('\n', iLine), boxScore.size());
        const std::string_view line(boxScore.data() + iLine, iEnd - iLine);
        iLine = iEnd + 1;
        const bool bTop = line.starts_with("Top of the ");
        if (bTop || line.starts_with("Bottom of the ")) {
            const std::size_t iNumber = line.find_first_of("0123456789");
            halves.push_back(
                {.iSide = bTop ? SIDE_VISITORS : SIDE_HOME, .iInning = std::stoi(std::string(line.substr(iNumber)))});
            bInPlay = true;
        } else if (!line.empty() && std::isdigit(static_cast<unsigned char>(line.front()))) {
            bInPlay = false; // "1 Run, 2 Hits, 0 Errors": no sentence begins with a number.
        } else if (bInPlay && !line.empty()) {
            sentence.append(sentence.empty() ? "" : " ").append(line);
            if (EndsSentence(line)) {
                halves.back().sentences.push_back(std::exchange(sentence, {}));
            }
        }
    }
    return halves;
}

} // namespace summary_audit

/// Every half-inning of the summary tells as many outs as the event log has made in it.
inline void ExpectSummaryTellsEveryOut(GameRecord* pGame)
{
    using namespace summary_audit;
    const std::vector<ToldHalf> halves = ReadHalves(BoxScore_Format(pGame));
    const auto aiVisitorsOuts = book_audit::OutsByInning(SIDE_VISITORS);
    const auto aiHomeOuts = book_audit::OutsByInning(SIDE_HOME);
    EXPECT_FALSE(halves.empty()) << "the box score has its summary";
    for (const ToldHalf& half : halves) {
        int nTold = 0;
        std::string told;
        for (const std::string& sentence : half.sentences) {
            nTold += OutsTold(sentence);
            told += "\n  " + sentence;
        }
        const int nMade = (half.iSide == SIDE_VISITORS ? aiVisitorsOuts : aiHomeOuts).at(half.iInning);
        EXPECT_EQ(nTold, nMade) << (half.iSide == SIDE_VISITORS ? "top" : "bottom") << " of inning " << half.iInning
                                << ":" << told;
    }
}
