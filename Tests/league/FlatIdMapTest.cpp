#include "league/FlatIdMap.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::vector<int> IdsOf(const FlatIdMap<std::string>& map)
{
    std::vector<int> ids;
    for (const auto& [id, value] : map)
        ids.push_back(id);
    return ids;
}

} // namespace

TEST(FlatIdMap, KeepsItsIdsInOrderWhateverOrderTheyCameIn)
{
    FlatIdMap<std::string> map;
    for (const int id : {40, 7, 1000, 7, 0, 41})
        map[id] += "x";
    EXPECT_EQ(IdsOf(map), (std::vector<int>{0, 7, 40, 41, 1000}));
    EXPECT_EQ(map.at(7), "xx");

    EXPECT_FALSE(map.try_emplace(40, "new").second);
    EXPECT_EQ(map.at(40), "x");
    EXPECT_TRUE(map.insert({5, "five"}).second);
    EXPECT_EQ(map.find(5)->second, "five");
    EXPECT_EQ(map.find(6), map.end());
    EXPECT_EQ(map.lower_bound(6)->first, 7);
    EXPECT_EQ(map.lower_bound(1001), map.end());
    EXPECT_THROW(map.at(6), std::out_of_range);
}

TEST(FlatIdMap, ErasesByIdAndByRange)
{
    FlatIdMap<std::string> map;
    for (const int id : {1, 3, 5, 7, 9})
        map[id] = std::to_string(id);
    EXPECT_EQ(map.erase(4), 0u);
    EXPECT_EQ(map.erase(3), 1u);
    map.erase(map.lower_bound(5), map.lower_bound(9));
    EXPECT_EQ(IdsOf(map), (std::vector<int>{1, 9}));
    // The ids searched and the entries must have gone together.
    EXPECT_TRUE(map.contains(9) && !map.contains(5) && !map.contains(7));
    EXPECT_EQ(map.at(9), "9");
    map.clear();
    EXPECT_TRUE(map.empty() && map.find(1) == map.end());
}

TEST(FlatIdMap, FindsEveryIdAndTheGapsBetweenThemAtAnySize)
{
    // The even ids up to a size; an odd probe falls between two of them.
    for (int nIds = 0; nIds <= 17; nIds++) {
        FlatIdMap<std::string> map;
        for (int i = 0; i < nIds; i++)
            map[2 * i] = "";
        for (int iProbe = -1; iProbe <= 2 * nIds + 1; iProbe++) {
            const int idAtOrAfter = iProbe < 0 ? 0 : iProbe + iProbe % 2;
            const auto found = map.lower_bound(iProbe);
            if (idAtOrAfter >= 2 * nIds)
                EXPECT_EQ(found, map.end()) << nIds << " ids, probe " << iProbe;
            else
                EXPECT_EQ(found->first, idAtOrAfter) << nIds << " ids, probe " << iProbe;
            EXPECT_EQ(map.contains(iProbe), iProbe >= 0 && iProbe % 2 == 0 && iProbe < 2 * nIds) << iProbe;
        }
    }
}

TEST(FlatIdMap, FindsIdsOfADenseRunAroundTheGapsThatDeparturesLeave)
{
    // Players 100 to 119 with two gone, and a late draft pick far beyond: past a gap, an id's number no longer tells
    // its place, and the place its number tells may hold a later id.
    FlatIdMap<int> map;
    std::set<int> ids;
    for (int id = 100; id < 120; id++)
        ids.insert(id);
    ids.erase(105);
    ids.erase(110);
    ids.insert(500);
    for (const int id : ids)
        map[id] = id;
    for (int iProbe = -1; iProbe <= 510; iProbe++) {
        const auto expected = ids.lower_bound(iProbe);
        const auto found = map.lower_bound(iProbe);
        if (expected == ids.end())
            EXPECT_EQ(found, map.end()) << "probe " << iProbe;
        else
            EXPECT_EQ(found->first, *expected) << "probe " << iProbe;
        EXPECT_EQ(map.contains(iProbe), ids.contains(iProbe)) << "probe " << iProbe;
    }
}

TEST(FlatIdMap, FindsTwoClubsRenumberedIdsAsTheyComeAndGo)
{
    // Two clubs' runs far apart, as one game's players are; then a man joins between them, one leaves and a runner
    // joins beyond the last. A map too wide or too full for a table answers the same.
    const struct {
        int idSecondClub;
        int nPerClub;
    } cases[] = {{3000, 25}, {30000, 25}, {1000, 200}};
    for (const auto& [idSecondClub, nPerClub] : cases) {
        std::set<int> ids;
        for (int i = 0; i < nPerClub; i++) {
            ids.insert(100 + 3 * i);
            ids.insert(idSecondClub + i);
        }
        FlatIdMap<int> map;
        map.renumber(std::vector<int>(ids.begin(), ids.end()));
        const auto expectSame = [&](const char* pWhen) {
            for (int iProbe = 90; iProbe <= idSecondClub + nPerClub + 10; iProbe++) {
                const auto expected = ids.lower_bound(iProbe);
                const auto found = map.lower_bound(iProbe);
                ASSERT_EQ(found == map.end(), expected == ids.end()) << pWhen << ", probe " << iProbe;
                if (expected != ids.end()) {
                    ASSERT_EQ(found->first, *expected) << pWhen << ", probe " << iProbe;
                }
                ASSERT_EQ(map.contains(iProbe), ids.contains(iProbe)) << pWhen << ", probe " << iProbe;
            }
        };
        expectSame("renumbered");
        map[500] = 1;
        ids.insert(500);
        expectSame("one joined between");
        map.erase(103);
        ids.erase(103);
        expectSame("one left");
        map.try_emplace(idSecondClub + nPerClub + 5);
        ids.insert(idSecondClub + nPerClub + 5);
        expectSame("one joined beyond");
    }
}
