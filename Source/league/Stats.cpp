#include "league/Stats.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>
#include <utility>

namespace {

/// No real count comes near this; it keeps a wild number from filling memory with overflow lines.
constexpr float MAX_ADDED_COUNT = 1000000.0f;

int iHandFilter = HAND_BOTH;

/// Ties a kind of totals to its stored line. COMMON and RARE give the totals' word for each of the line's counts.
template <class Totals>
struct Layout;

template <>
struct Layout<BattingTotals> {
    using Line = BattingLine;
    static constexpr auto LINES = &StatsNode::batting;
    static constexpr int ANY_SPLIT = HAND_BOTH;
    static constexpr int COMMON[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 18};
    static constexpr int RARE[] = {4, 10, 13, 14, 15, 16, 17, 19};
};

template <>
struct Layout<PitchingTotals> {
    using Line = PitchingLine;
    static constexpr auto LINES = &StatsNode::pitching;
    static constexpr int ANY_SPLIT = HAND_BOTH;
    static constexpr int COMMON[] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 17, 18, 25};
    static constexpr int RARE[] = {3, 10, 13, 14, 15, 16, 19, 20, 21, 22, 23, 24};
};

template <>
struct Layout<FieldingTotals> {
    using Line = FieldingLine;
    static constexpr auto LINES = &StatsNode::fielding;
    static constexpr int ANY_SPLIT = POSITION_ANY;
    static constexpr int COMMON[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
};

template <class Totals>
using Words = std::array<float, sizeof(Totals) / sizeof(float)>;

/// Calls `visit(stored count, its word of the totals)` for every count of a line.
template <class Totals, class Line, class Visit>
void ForEachCount(Line& line, Words<Totals>& words, Visit visit)
{
    for (std::size_t i = 0; i < std::size(line.anCommon); i++)
        visit(line.anCommon[i], words[Layout<Totals>::COMMON[i]]);
    if constexpr (requires { line.anRare; }) {
        for (std::size_t i = 0; i < std::size(line.anRare); i++)
            visit(line.anRare[i], words[Layout<Totals>::RARE[i]]);
    }
}

template <class Totals, class Line>
void AddLineToWords(const Line& line, Words<Totals>& words)
{
    ForEachCount<Totals>(line, words, [](int nCount, float& fWord) { fWord += static_cast<float>(nCount); });
}

/// Where a word of the totals is kept in a line: its place among the common counts or among the rare ones.
struct CountPlace {
    bool bRare = false;
    std::uint8_t iIndex = 0;
};

template <class Totals>
constexpr auto COUNT_PLACES = [] {
    std::array<CountPlace, std::tuple_size_v<Words<Totals>>> places{};
    for (std::size_t i = 0; i < std::size(Layout<Totals>::COMMON); i++)
        places[Layout<Totals>::COMMON[i]] = {.bRare = false, .iIndex = static_cast<std::uint8_t>(i)};
    if constexpr (requires { Layout<Totals>::RARE; }) {
        for (std::size_t i = 0; i < std::size(Layout<Totals>::RARE); i++)
            places[Layout<Totals>::RARE[i]] = {.bRare = true, .iIndex = static_cast<std::uint8_t>(i)};
    }
    return places;
}();

/// Moves as much of the word into the count as it holds.
template <class Count>
void PourIntoCount(Count& nCount, float& fWord)
{
    const float fWanted = nCount + fWord;
    nCount = static_cast<Count>(
        std::clamp<float>(fWanted, std::numeric_limits<Count>::min(), std::numeric_limits<Count>::max()));
    fWord = fWanted - nCount;
}

/// Moves as much of the touched words into the line as it holds; true when nothing is left over.
template <class Totals, class Line>
bool PourIntoLine(Words<Totals>& words, std::span<const std::uint8_t> touched, Line& line)
{
    bool bLeftOver = false;
    for (const std::uint8_t iWord : touched) {
        float& fWord = words[iWord];
        if (fWord == 0.0f)
            continue;
        const CountPlace place = COUNT_PLACES<Totals>[iWord];
        if constexpr (requires { line.anRare; }) {
            if (place.bRare)
                PourIntoCount(line.anRare[place.iIndex], fWord);
            else
                PourIntoCount(line.anCommon[place.iIndex], fWord);
        } else {
            PourIntoCount(line.anCommon[place.iIndex], fWord);
        }
        bLeftOver |= fWord != 0.0f;
    }
    return !bLeftOver;
}

/// The touched words of an addition, each a whole number: those that are not zero.
template <class Totals>
struct Touched {
    std::array<std::uint8_t, std::tuple_size_v<Words<Totals>>> aWords;
    std::size_t n = 0;

    std::span<const std::uint8_t> Span() const { return {aWords.data(), n}; }
};

/// The count of the line that keeps the word.
template <class Totals, class Line>
int CountFor(const Line& line, CountPlace place)
{
    if constexpr (requires { line.anRare; }) {
        if (place.bRare)
            return line.anRare[place.iIndex];
    }
    return line.anCommon[place.iIndex];
}

template <class Totals, class Line>
void SetCountFor(Line& line, CountPlace place, int nCount)
{
    if constexpr (requires { line.anRare; }) {
        if (place.bRare) {
            line.anRare[place.iIndex] = static_cast<std::int8_t>(nCount);
            return;
        }
    }
    line.anCommon[place.iIndex] = static_cast<std::int16_t>(nCount);
}

template <class Count>
constexpr bool FitsCount(int nCount)
{
    return nCount >= std::numeric_limits<Count>::min() && nCount <= std::numeric_limits<Count>::max();
}

/// Adds the touched words to the line as whole numbers when every sum stays within its count, which is what the pour
/// does then, without the floating-point clamps; false, changing nothing, when one would not.
template <class Totals, class Line>
bool AddWholeWords(const Words<Totals>& words, std::span<const std::uint8_t> touched, Line& line)
{
    std::array<int, std::tuple_size_v<Words<Totals>>> anSums;
    for (std::size_t i = 0; i < touched.size(); i++) {
        const CountPlace place = COUNT_PLACES<Totals>[touched[i]];
        anSums[i] = CountFor<Totals>(line, place) + static_cast<int>(words[touched[i]]);
        const bool bFits = place.bRare ? FitsCount<std::int8_t>(anSums[i]) : FitsCount<std::int16_t>(anSums[i]);
        if (!bFits)
            return false;
    }
    for (std::size_t i = 0; i < touched.size(); i++)
        SetCountFor<Totals>(line, COUNT_PLACES<Totals>[touched[i]], anSums[i]);
    return true;
}

/// A bit for each word of the largest totals.
constexpr auto WORD_BITS = [] {
    std::array<std::uint32_t, std::tuple_size_v<Words<PitchingTotals>>> bits{};
    static_assert(bits.size() <= 32);
    for (std::size_t i = 0; i < bits.size(); i++)
        bits[i] = 1u << i;
    return bits;
}();

/// Without a compare, which would keep the compiler from doing four at once: a number or its negative has the top
/// bit unless it is zero.
constexpr std::uint32_t AllOnesUnlessZero(std::uint32_t u)
{
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(u | (0u - u)) >> 31);
}

/// The whole number nearest a count no larger than MAX_ADDED_COUNT, a half away from zero as std::round has it, which
/// the library call costs more than the rest of a one-count addition to do. Such a count less its whole part is exact.
int RoundAddedCount(float fCount)
{
    const int nWhole = static_cast<int>(fCount);
    const float fPart = fCount - static_cast<float>(nWhole);
    return nWhole + (fPart >= 0.5f ? 1 : 0) - (fPart <= -0.5f ? 1 : 0);
}

/// Adds whole words, none beyond MAX_ADDED_COUNT, to the key's lines.
template <class Totals>
void AddWords(StatsNode& node, Words<Totals> words, std::span<const std::uint8_t> touched, StatsKey key)
{
    // The newest lines are those of the game being played, which take most additions: look from the end. The newest
    // line of the key mostly holds the sums, and then they are added as they are.
    auto& lines = node.*Layout<Totals>::LINES;
    auto line = std::ranges::find(lines.rbegin(), lines.rend(), key, &Layout<Totals>::Line::key);
    if (line != lines.rend() && AddWholeWords<Totals>(words, touched, *line))
        return;
    for (; line != lines.rend(); ++line) {
        if (line->key == key && PourIntoLine<Totals>(words, touched, *line))
            return;
    }
    do {
        lines.emplace_back().key = key;
    } while (!PourIntoLine<Totals>(words, touched, lines.back()));
}

template <class Totals>
StatsStatus AddToNode(StatsNode& node, const Totals& totals, int iSplit, int iYear, int iLevel)
{
    // Most additions touch one or two counts of a line: only those are checked, rounded and added. Not a number is
    // not zero, so it is among them. The words are tested as whole numbers, which the compiler does four at once.
    auto words = std::bit_cast<Words<Totals>>(totals);
    const auto bits = std::bit_cast<std::array<std::uint32_t, std::tuple_size_v<Words<Totals>>>>(totals);
    std::uint32_t uNotZero = 0;
    for (std::size_t i = 0; i < bits.size(); i++)
        uNotZero |= AllOnesUnlessZero(bits[i] << 1) & WORD_BITS[i]; // either zero has no bits but the sign
    Touched<Totals> touched;
    for (; uNotZero != 0; uNotZero &= uNotZero - 1) {
        const int i = std::countr_zero(uNotZero);
        if (!(std::abs(words[i]) <= MAX_ADDED_COUNT))
            return STATS_BAD_ARGUMENT;
        const int nCount = RoundAddedCount(words[i]);
        words[i] = static_cast<float>(nCount);
        if (nCount != 0)
            touched.aWords[touched.n++] = static_cast<std::uint8_t>(i);
    }
    const StatsKey key{static_cast<std::int16_t>(iYear), static_cast<std::uint8_t>(iSplit),
                       static_cast<std::uint8_t>(iLevel)};
    AddWords<Totals>(node, words, touched.Span(), key);
    return STATS_OK;
}

template <class Totals>
StatsStatus Add(StatsTree* pTree, const Totals& totals, int id, int iSplit, int iYear, int iLevel)
{
    if (!pTree || id < 0)
        return STATS_BAD_ARGUMENT;
    return AddToNode(pTree->nodes[id], totals, iSplit, iYear, iLevel);
}

bool MatchesYear(StatsKey key, int iYear)
{
    if (iYear == YEAR_FINISHED_CAREER)
        return key.iYear != YEAR_STREAK && key.iYear != YEAR_GAME;
    return iYear == YEAR_CAREER ? key.iYear != YEAR_STREAK : key.iYear == iYear;
}

bool MatchesLevel(StatsKey key, int iLevel)
{
    return iLevel == LEVEL_ANY || (iLevel == LEVEL_ANY_MINOR ? key.iLevel != LEVEL_MAJORS : key.iLevel == iLevel);
}

template <class Line>
constexpr std::size_t NumRareCounts()
{
    if constexpr (requires { Line{}.anRare; })
        return std::size(Line{}.anRare);
    else
        return 0;
}

/// A line's counts as whole numbers in the line's own order.
template <class Line>
struct WholeCounts {
    std::array<int, std::size(Line{}.anCommon)> anCommon{};
    std::array<int, NumRareCounts<Line>()> anRare{};
};

template <class Totals>
Totals SumNode(const StatsNode& node, int iSplit, int iYear, int iLevel)
{
    // A career is summed over every season's lines many times a day. In the lines' own order the compiler adds many
    // counts at once, and the totals' words are placed once at the end. No real sum comes near 2^24, below which a
    // float adds whole numbers exactly, so the sums are those that adding each line's words would give.
    using Line = typename Layout<Totals>::Line;
    WholeCounts<Line> sums;
    for (const Line& line : node.*Layout<Totals>::LINES) {
        const bool bSplitMatches = iSplit == Layout<Totals>::ANY_SPLIT || line.key.iSplit == iSplit;
        if (!bSplitMatches || !MatchesYear(line.key, iYear) || !MatchesLevel(line.key, iLevel))
            continue;
        for (std::size_t i = 0; i < sums.anCommon.size(); i++)
            sums.anCommon[i] += line.anCommon[i];
        if constexpr (requires { line.anRare; }) {
            for (std::size_t i = 0; i < sums.anRare.size(); i++)
                sums.anRare[i] += line.anRare[i];
        }
    }
    Words<Totals> words{};
    for (std::size_t i = 0; i < sums.anCommon.size(); i++)
        words[Layout<Totals>::COMMON[i]] = static_cast<float>(sums.anCommon[i]);
    if constexpr (requires { Layout<Totals>::RARE; }) {
        for (std::size_t i = 0; i < sums.anRare.size(); i++)
            words[Layout<Totals>::RARE[i]] = static_cast<float>(sums.anRare[i]);
    }
    return std::bit_cast<Totals>(words);
}

template <class Totals>
StatsStatus Sum(const StatsTree* pTree, Totals* pOut, int id, int iSplit, int iYear, int iLevel)
{
    if (!pOut)
        return STATS_BAD_ARGUMENT;
    *pOut = {};
    if (!pTree || id < 0)
        return STATS_BAD_ARGUMENT;
    const auto found = pTree->nodes.find(id);
    if (found == pTree->nodes.end())
        return STATS_NOT_FOUND;
    *pOut = SumNode<Totals>(found->second, iSplit, iYear, iLevel);
    return STATS_OK;
}

/// The adds spelt out one by one: a loop of them goes word by word, where straight code lets the compiler add four at
/// once. Every credit in a game adds to the team's line as well as the player's, so this runs about once a pitch.
template <class WordArray, std::size_t... i>
void AddEachWord(WordArray& words, const WordArray& more, std::index_sequence<i...>)
{
    ((words[i] += more[i]), ...);
}

template <class Totals>
Totals& Accumulate(Totals& sum, const Totals& more)
{
    auto words = std::bit_cast<Words<Totals>>(sum);
    AddEachWord(words, std::bit_cast<Words<Totals>>(more),
                std::make_index_sequence<std::tuple_size_v<Words<Totals>>>{});
    return sum = std::bit_cast<Totals>(words);
}

/// Adds each count of a line to the other's, true, when every sum stays within its count; else false, changing
/// nothing.
template <class Count, std::size_t N>
bool AddCountsIfTheyFit(Count (&anInto)[N], const Count (&anMore)[N])
{
    std::array<int, N> anSums;
    bool bFit = true;
    for (std::size_t i = 0; i < N; i++) {
        anSums[i] = anInto[i] + anMore[i];
        bFit &= FitsCount<Count>(anSums[i]);
    }
    if (!bFit)
        return false;
    for (std::size_t i = 0; i < N; i++)
        anInto[i] = static_cast<Count>(anSums[i]);
    return true;
}

template <class Line>
bool AddLineIfItFits(Line& into, const Line& more)
{
    if constexpr (requires { into.anRare; }) {
        Line sum = into;
        if (!AddCountsIfTheyFit(sum.anCommon, more.anCommon) || !AddCountsIfTheyFit(sum.anRare, more.anRare))
            return false;
        into = sum;
        return true;
    } else {
        return AddCountsIfTheyFit(into.anCommon, more.anCommon);
    }
}

/// Adds a stored line to the node's lines of its key. A game's line mostly fits the newest line of the season's
/// key, or the key is new to the node; otherwise its counts are poured as any addition's are.
template <class Totals, class Line>
void AddLine(StatsNode& node, const Line& line)
{
    auto& lines = node.*Layout<Totals>::LINES;
    const auto found = std::ranges::find(lines.rbegin(), lines.rend(), line.key, &Line::key);
    if (found == lines.rend()) {
        lines.push_back(line);
        return;
    }
    if (AddLineIfItFits(*found, line))
        return;
    Words<Totals> words{};
    AddLineToWords<Totals>(line, words);
    Touched<Totals> touched;
    for (std::size_t i = 0; i < words.size(); i++) {
        if (words[i] != 0.0f)
            touched.aWords[touched.n++] = static_cast<std::uint8_t>(i);
    }
    AddWords<Totals>(node, words, touched.Span(), line.key);
}

template <class Totals>
void MergeLines(StatsNode& target, int iTargetYear, const StatsNode& source, int iSourceYear)
{
    const auto merge = [&](auto line) {
        if (line.key.iYear != iSourceYear)
            return;
        line.key.iYear = static_cast<std::int16_t>(iTargetYear);
        AddLine<Totals>(target, line);
    };
    const auto& lines = source.*Layout<Totals>::LINES;
    if (&target == &source && iTargetYear == iSourceYear) {
        for (const auto& line : std::vector(lines))
            merge(line);
        return;
    }
    // The target may be the source node, whose lines grow as they are added: go by place over those there were, each
    // copied before it is added. Adding changes only lines of the target year.
    for (std::size_t i = 0, n = lines.size(); i < n; ++i)
        merge(lines[i]);
}

void ClearYear(StatsNode& node, int iYear)
{
    const auto isOfYear = [iYear](const auto& line) { return line.key.iYear == iYear; };
    std::erase_if(node.batting, isOfYear);
    std::erase_if(node.pitching, isOfYear);
    std::erase_if(node.fielding, isOfYear);
}

template <class Line>
int PackLines(ByteWriter& out, const std::vector<Line>& lines)
{
    for (const Line& line : lines)
        out.Write(line);
    return static_cast<int>(lines.size());
}

template <class Line>
void AppendLines(std::vector<Line>& lines, const std::vector<Line>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

} // namespace

BattingTotals& operator+=(BattingTotals& sum, const BattingTotals& more)
{
    return Accumulate(sum, more);
}
PitchingTotals& operator+=(PitchingTotals& sum, const PitchingTotals& more)
{
    return Accumulate(sum, more);
}
FieldingTotals& operator+=(FieldingTotals& sum, const FieldingTotals& more)
{
    return Accumulate(sum, more);
}

StatsStatus Stats_AddBatting(StatsTree* pTree, const BattingTotals& line, int id, int iHand, int iYear, int iLevel)
{
    return Add(pTree, line, id, iHand, iYear, iLevel);
}

StatsStatus Stats_AddPitching(StatsTree* pTree, const PitchingTotals& line, int id, int iHand, int iYear, int iLevel)
{
    return Add(pTree, line, id, iHand, iYear, iLevel);
}

StatsStatus Stats_AddFielding(StatsTree* pTree, const FieldingTotals& line, int id, int iPosition, int iYear,
                              int iLevel)
{
    return Add(pTree, line, id, iPosition, iYear, iLevel);
}

StatsNode* Stats_GetNode(StatsTree* pTree, int id)
{
    return pTree && id >= 0 ? &pTree->nodes[id] : nullptr;
}

const StatsNode* Stats_FindNode(const StatsTree* pTree, int id)
{
    if (!pTree)
        return nullptr;
    const auto found = pTree->nodes.find(id);
    return found != pTree->nodes.end() ? &found->second : nullptr;
}

StatsNode* Stats_FindNode(StatsTree* pTree, int id)
{
    return const_cast<StatsNode*>(Stats_FindNode(static_cast<const StatsTree*>(pTree), id));
}

BattingTotals Stats_GetBatting(const StatsNode& node, int iYear, int iHand, int iLevel)
{
    return SumNode<BattingTotals>(node, iHand, iYear, iLevel);
}

PitchingTotals Stats_GetPitching(const StatsNode& node, int iYear, int iHand, int iLevel)
{
    return SumNode<PitchingTotals>(node, iHand, iYear, iLevel);
}

FieldingTotals Stats_GetFielding(const StatsNode& node, int iYear, int iPosition, int iLevel)
{
    return SumNode<FieldingTotals>(node, iPosition, iYear, iLevel);
}

void Stats_MergeYear(StatsNode& target, int iTargetYear, const StatsNode& source, int iSourceYear)
{
    MergeLines<BattingTotals>(target, iTargetYear, source, iSourceYear);
    MergeLines<PitchingTotals>(target, iTargetYear, source, iSourceYear);
    MergeLines<FieldingTotals>(target, iTargetYear, source, iSourceYear);
}

void Stats_ClearPlayerYear(StatsNode& node, int iYear)
{
    ClearYear(node, iYear);
}

StatsStatus Stats_AddBatting(StatsNode& node, const BattingTotals& line, int iHand, int iYear, int iLevel)
{
    return AddToNode(node, line, iHand, iYear, iLevel);
}

StatsStatus Stats_AddPitching(StatsNode& node, const PitchingTotals& line, int iHand, int iYear, int iLevel)
{
    return AddToNode(node, line, iHand, iYear, iLevel);
}

StatsStatus Stats_AddFielding(StatsNode& node, const FieldingTotals& line, int iPosition, int iYear, int iLevel)
{
    return AddToNode(node, line, iPosition, iYear, iLevel);
}

StatsStatus Stats_SumBatting(const StatsTree* pTree, BattingTotals* pOut, int id, int iHand, int iYear, int iLevel)
{
    return Sum(pTree, pOut, id, iHand, iYear, iLevel);
}

StatsStatus Stats_SumPitching(const StatsTree* pTree, PitchingTotals* pOut, int id, int iHand, int iYear, int iLevel)
{
    return Sum(pTree, pOut, id, iHand, iYear, iLevel);
}

StatsStatus Stats_SumFielding(const StatsTree* pTree, FieldingTotals* pOut, int id, int iYear, int iPosition,
                              int iLevel)
{
    return Sum(pTree, pOut, id, iPosition, iYear, iLevel);
}

BattingTotals Stats_GetBatting(const StatsTree* pTree, int id, int iYear, int iHand, int iLevel)
{
    BattingTotals totals;
    Sum(pTree, &totals, id, iHand, iYear, iLevel);
    return totals;
}

PitchingTotals Stats_GetPitching(const StatsTree* pTree, int id, int iYear, int iHand, int iLevel)
{
    PitchingTotals totals;
    Sum(pTree, &totals, id, iHand, iYear, iLevel);
    return totals;
}

FieldingTotals Stats_GetFielding(const StatsTree* pTree, int id, int iYear, int iPosition, int iLevel)
{
    FieldingTotals totals;
    Sum(pTree, &totals, id, iPosition, iYear, iLevel);
    return totals;
}

void Stats_MergeYear(StatsTree* pTarget, int idTarget, int iTargetYear, const StatsTree* pSource, int idSource,
                     int iSourceYear)
{
    if (idTarget < 0 || !pSource->nodes.contains(idSource))
        return;
    StatsNode& target = pTarget->nodes[idTarget];
    // Making the target's node moves the others of its tree, which may be the source's.
    Stats_MergeYear(target, iTargetYear, pSource->nodes.find(idSource)->second, iSourceYear);
}

void Stats_ClearPlayerYear(StatsTree* pTree, int id, int iYear)
{
    if (const auto found = pTree->nodes.find(id); found != pTree->nodes.end())
        ClearYear(found->second, iYear);
}

void Stats_ClearYear(StatsTree* pTree, int iYear)
{
    for (auto& [id, node] : pTree->nodes)
        ClearYear(node, iYear);
}

void Stats_AppendTree(StatsTree* pTarget, const StatsTree& source)
{
    for (const auto& [id, node] : source.nodes) {
        if (node.batting.empty() && node.pitching.empty() && node.fielding.empty())
            continue;
        StatsNode& target = pTarget->nodes[id];
        AppendLines(target.batting, node.batting);
        AppendLines(target.pitching, node.pitching);
        AppendLines(target.fielding, node.fielding);
    }
}

void Stats_ResetTreeFor(StatsTree* pTree, std::span<const int> ids)
{
    for (auto& [id, node] : pTree->nodes) {
        node.batting.clear();
        node.pitching.clear();
        node.fielding.clear();
    }
    std::vector<int> rising;
    rising.reserve(ids.size());
    std::ranges::copy_if(ids, std::back_inserter(rising), [](int id) { return id >= 0; });
    std::ranges::sort(rising);
    rising.erase(std::ranges::unique(rising).begin(), rising.end());
    pTree->nodes.renumber(rising);
}

void Stats_CopyPlayer(StatsTree* pTree, int idFrom, int idTo)
{
    // Copied before the new node is made, which moves the others.
    const auto found = pTree->nodes.find(idFrom);
    StatsNode copy = found != pTree->nodes.end() ? found->second : StatsNode{};
    pTree->nodes[idTo] = std::move(copy);
}

StatsStatus Stats_RemovePlayer(StatsTree* pTree, int id)
{
    return pTree->nodes.erase(id) ? STATS_OK : STATS_NOT_FOUND;
}

void Stats_FreeTree(StatsTree* pTree)
{
    pTree->nodes.clear();
}

void Stats_SetHandFilter(int iHand)
{
    iHandFilter = iHand;
}

StatsStatus Stats_PackPlayerLines(int iKey, std::size_t headSize, PackedStats* pOut, const StatsTree* pTree)
{
    const auto found = pTree->nodes.find(iKey);
    if (found == pTree->nodes.end())
        return STATS_NOTHING_TO_PACK;
    ByteWriter out;
    out.Zeros(headSize);
    pOut->iKey = iKey;
    pOut->headSize = headSize;
    pOut->nBatting = PackLines(out, found->second.batting);
    pOut->nPitching = PackLines(out, found->second.pitching);
    pOut->nFielding = PackLines(out, found->second.fielding);
    pOut->bytes = std::move(out.bytes);
    return STATS_OK;
}

StatsStatus Stats_UnpackPlayer(const PackedStats& packed, StatsTree* pTree)
{
    ByteReader in(packed.bytes);
    in.Skip(packed.headSize);
    const auto batting = in.ReadVector<BattingLine>(packed.nBatting);
    const auto pitching = in.ReadVector<PitchingLine>(packed.nPitching);
    const auto fielding = in.ReadVector<FieldingLine>(packed.nFielding);
    if (!in.Require(in.AtEnd() && packed.iKey >= 0))
        return STATS_BAD_ARGUMENT;
    StatsNode& node = pTree->nodes[packed.iKey];
    AppendLines(node.batting, batting);
    AppendLines(node.pitching, pitching);
    AppendLines(node.fielding, fielding);
    return STATS_OK;
}
