// The announcer's star tables: the default league's best hitters and starting pitchers, and its closers, each with
// the phrases that are his.
#include "Audio/announcer/StarTables.h"
#include "base/ByteWriter.h"
#include "datagen/common/DataSet.h"
#include "datagen/league/DefaultLeague.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

// Picks the best players of three kinds from a freshly built default league and writes each list
// as a table of fixed-size records. PickBest() filters and ranks, then WriteStarTable() gives out
// phrase ids by place in the ranking. A change in the ratings can therefore move a phrase to
// another player. The lists hold pointers into the season, which must stay alive and unchanged
// until the tables are written.
constexpr int STAR_HITTERS = 88;
// With 88 hitters and 2 phrases each, the ids run from 2209 to 2384.
constexpr int FIRST_HITTER_PHRASE = 2209;
constexpr int HITTER_PHRASES = 2;
constexpr int STAR_PITCHERS = 37;
// One phrase each for 37 pitchers: 2485 to 2521.
constexpr int FIRST_PITCHER_PHRASE = 2485;
// Listed singly because the ids have gaps. The length of the list also sets how many closers are
// picked.
constexpr int CLOSER_PHRASES[] = {1571, 1573, 1575, 1578, 1579, 1580, 1581, 1582, 1583};

using Ranking = float (*)(const PlayerRecord&);

/// The best Major Leaguers of a kind, best first; ties go to the lower id, so the table is always the same.
std::vector<const PlayerRecord*> PickBest(const SeasonRecord& season, bool (*isOfKind)(const PlayerRecord&),
                                          Ranking rank, std::size_t nWanted)
{
    std::vector<const PlayerRecord*> players;
    for (const auto& [id, player] : season.players.byId) {
        if (player.iLevel == LEVEL_MAJORS && isOfKind(player))
            players.push_back(&player);
    }
    // The comparison must stay a strict "greater than": with "greater or equal", equal ratings
    // would break the sort's rules.
    std::ranges::stable_sort(players,
                             [&](const PlayerRecord* a, const PlayerRecord* b) { return rank(*a) > rank(*b); });
    // Without the minimum, a short list would be padded with null pointers, which WriteStarTable()
    // would then follow.
    players.resize(std::min(players.size(), nWanted));
    return players;
}

void CopyUpper(char (&achOut)[STAR_NAME_BYTES], const char* pchName, std::size_t size)
{
    // Leaves the last byte untouched, so the caller must pass a zeroed array for the name to be
    // terminated.
    const std::size_t n = std::min(strnlen(pchName, size), static_cast<std::size_t>(STAR_NAME_BYTES - 1));
    // toupper() is undefined for negative values other than EOF, which a plain char may hold,
    // hence the cast to unsigned char.
    for (std::size_t i = 0; i < n; ++i)
        achOut[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(pchName[i])));
}

void AppendRecord(ByteWriter& out, const StarRecord& record)
{
    out.Append({reinterpret_cast<const std::uint8_t*>(&record), sizeof(record)});
}

/// The phrases of the i-th player are `nPhrases` in a row from `iFirstPhrase`, or the i-th of `aiPhrases`.
void WriteStarTable(const char* pszPath, const std::vector<const PlayerRecord*>& players, int iFirstPhrase,
                    int nPhrases, std::span<const int> aiPhrases = {})
{
    ByteWriter out;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerRecord& player = *players[i];
        StarRecord record{};
        CopyUpper(record.achFirstName, player.achFirstName, sizeof(player.achFirstName));
        CopyUpper(record.achLastName, player.achLastName, sizeof(player.achLastName));
        record.id = player.id;
        // Slots that get no phrase must hold STAR_NO_SOUND, not the zero of the initialiser.
        std::ranges::fill(record.aiSounds, STAR_NO_SOUND);
        // The second hitter, i = 1, gets 2209 + 1 * 2 = 2211 and then 2212.
        for (int k = 0; k < nPhrases; ++k)
            record.aiSounds[k] = iFirstPhrase + static_cast<int>(i) * nPhrases + k;
        // For the closers nPhrases is 0, so the loop above does nothing and this sets their only
        // phrase: the third gets 1575.
        if (i < aiPhrases.size())
            record.aiSounds[0] = aiPhrases[i];
        AppendRecord(out, record);
    }
    StarRecord end{};
    end.id = STAR_END_OF_TABLE;
    std::ranges::fill(end.aiSounds, STAR_NO_SOUND);
    AppendRecord(out, end);
    Data_Write(pszPath, out.bytes);
}

void Generate()
{
    const auto pSeason = std::make_unique<SeasonRecord>();
    DefaultLeague_Build(*pSeason);
    const auto hitters = PickBest(
        *pSeason, [](const PlayerRecord& p) { return p.iMainPosition != POSITION_PITCHER; },
        [](const PlayerRecord& p) { return p.fRunProduction; }, STAR_HITTERS);
    const auto starters = PickBest(
        *pSeason, [](const PlayerRecord& p) { return p.iMainPosition == POSITION_PITCHER && p.iRole == ROLE_STARTER; },
        [](const PlayerRecord& p) { return p.fOverall; }, STAR_PITCHERS);
    const auto closers = PickBest(
        *pSeason, [](const PlayerRecord& p) { return p.iMainPosition == POSITION_PITCHER && p.iRole == ROLE_CLOSER; },
        [](const PlayerRecord& p) { return p.fOverall; }, std::size(CLOSER_PHRASES));
    WriteStarTable(STAR_HITTER_TABLE, hitters, FIRST_HITTER_PHRASE, HITTER_PHRASES);
    WriteStarTable(STAR_PITCHER_TABLE, starters, FIRST_PITCHER_PHRASE, 1);
    WriteStarTable(CLOSER_TABLE, closers, 0, 0, CLOSER_PHRASES);
}

const DataSet stars("stars", Generate);

} // namespace
