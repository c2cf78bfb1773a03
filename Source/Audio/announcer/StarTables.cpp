/*
 * Loads a table of fixed-size star records and finds a player's record in it. Loading is all or
 * nothing: a malformed record or a missing end marker gives an empty table, the same result as an
 * unreadable file. A lookup needs the id and both names to agree.
 */
#include "Audio/announcer/StarTables.h"

#include "base/ByteReader.h"
#include "base/File.h"
#include "league/PlayerRecord.h"

#include <algorithm>
#include <cctype>

#include <cstring>
#include <string>

namespace {

/// A record for each star whom the announcer knows: a few kilobytes.
constexpr std::size_t STAR_TABLE_MAX_BYTES = 16u << 20;

} // namespace

std::vector<StarRecord> Announcer_ReadStarTable(const char* pszPath)
{
    const std::optional<Bytes> file = FILE_ReadAll(std::string("/") + pszPath, STAR_TABLE_MAX_BYTES);
    if (!file) {
        return {};
    }
    ByteReader in(*file);
    if (!in.Require(file->size() % sizeof(StarRecord) == 0)) {
        return {};
    }
    std::vector<StarRecord> table;
    while (!in.AtEnd()) {
        StarRecord record{};
        const ByteSpan first = in.Take(STAR_NAME_BYTES);
        const ByteSpan last = in.Take(STAR_NAME_BYTES);
        record.id = in.I32();
        for (std::int32_t& iSound : record.aiSounds) {
            iSound = in.I32();
        }
        // Ok comes first, so the spans are looked at only after good reads. A zero last byte
        // guarantees that each name ends within its field.
        if (!in.Ok() || first.back() != 0 || last.back() != 0) {
            return {};
        }
        // The marker itself is not stored, and records after it are ignored.
        if (record.id == STAR_END_OF_TABLE) {
            return table;
        }
        std::memcpy(record.achFirstName, first.data(), STAR_NAME_BYTES);
        std::memcpy(record.achLastName, last.data(), STAR_NAME_BYTES);
        table.push_back(record);
    }
    // The data ran out before the marker, so what was read is discarded; an empty file ends here
    // too.
    return {};
}

namespace {

// Only the player's letters are raised, so "Smith" matches a stored "SMITH" but never a stored
// "Smith". Lengths are bounded because a name may fill its array.
bool SameName(const char (&achStar)[STAR_NAME_BYTES], const char* pchName, std::size_t size)
{
    const std::size_t n = strnlen(pchName, size);
    if (n != strnlen(achStar, STAR_NAME_BYTES)) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (std::toupper(static_cast<unsigned char>(pchName[i])) != static_cast<unsigned char>(achStar[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

const StarRecord* Announcer_FindStar(const std::vector<StarRecord>& table, const PlayerRecord* pPlayer)
{
    if (!pPlayer) {
        return nullptr;
    }
    const auto it = std::ranges::find_if(table, [&](const StarRecord& star) {
        return star.id == pPlayer->id &&
               SameName(star.achFirstName, pPlayer->achFirstName, sizeof(pPlayer->achFirstName)) &&
               SameName(star.achLastName, pPlayer->achLastName, sizeof(pPlayer->achLastName));
    });
    // Points into the caller's table, so it holds only while that vector lives and is not changed.
    return it == table.end() ? nullptr : &*it;
}
