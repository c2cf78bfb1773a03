// The default league drawn with other dice: the same rules, other men; and with its own dice, the data set's league.
#include "base/File.h"
#include "base/Text.h"
#include "datagen/league/DefaultLeague.h"
#include "field/park/StadiumTable.h"
#include "league/PlayerIndex.h"
#include "league/SeasonSlot.h"
#include "league/TeamRecord.h"
#include "support/MajorsAsTheyPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::uint64_t OTHER_DICE[] = {7, 31337};
/// Leagues that, drawn about the rules' levels alone, hit from .423 to .429 in slugging, or .266 in batting.
constexpr std::uint64_t SHORT_DICE[] = {7, 101, 31337};
constexpr std::string_view ROSTER_NAME = "Demo_QTB";
constexpr int ROSTER_YEAR = 2001;
constexpr std::string_view DRAWN_FOLDER = "Stats\\Saves\\Drawn";
constexpr std::size_t MAJOR_LEAGUERS_A_CLUB = 25;

std::unique_ptr<SeasonRecord> Draw(std::uint64_t uDice)
{
    DefaultLeague_DrawWith(uDice);
    auto pSeason = std::make_unique<SeasonRecord>();
    DefaultLeague_Build(*pSeason);
    DefaultLeague_DrawWith(DEFAULT_LEAGUE_DICE);
    Text_Copy(pSeason->achRoster, ROSTER_NAME);
    pSeason->iYear = ROSTER_YEAR;
    return pSeason;
}

/// Of the men of the majors, how many have another man's ratings at their id in the other league.
int MenChanged(const SeasonRecord& drawn, const SeasonRecord& other)
{
    int nChanged = 0;
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam)
        for (const PlayerRecord* pPlayer : Team_GetPlayers(&drawn.aTeams[iTeam], LEVEL_MAJORS)) {
            const PlayerRecord* pOther = Season_FindPlayer(&other, pPlayer->id);
            nChanged += !pOther || pOther->fOverall != pPlayer->fOverall;
        }
    return nChanged;
}

} // namespace

TEST(LeagueDice, TheDataSetsDiceDrawTheDataSetsRosterFilesEvenAfterOtherDice)
{
    Draw(OTHER_DICE[0]);
    const auto pSeason = Draw(DEFAULT_LEAGUE_DICE);
    for (const NamedFile& file : Season_BuildSlotFiles(*pSeason)) {
        const auto written = FILE_ReadAll(std::string(DEFAULT_ROSTER_FOLDER) + '\\' + file.name, SLOT_FILE_MAX_BYTES);
        ASSERT_TRUE(written) << file.name;
        EXPECT_TRUE(*written == file.contents) << file.name;
    }
}

TEST(LeagueDice, OtherDiceDrawOtherMenInALeagueThatTheGameLoads)
{
    const auto pDefault = Draw(DEFAULT_LEAGUE_DICE);
    for (const std::uint64_t uDice : OTHER_DICE) {
        const auto pDrawn = Draw(uDice);
        ASSERT_TRUE(Season_SaveSlot(pDrawn.get(), DRAWN_FOLDER)) << uDice << ' ' << Season_GetSlotError();
        const auto pLoaded = std::make_unique<SeasonRecord>();
        ASSERT_TRUE(Season_LoadSlot(pLoaded.get(), DRAWN_FOLDER)) << uDice << ' ' << Season_GetSlotError();
        for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam)
            EXPECT_EQ(Team_GetPlayers(&pLoaded->aTeams[iTeam], LEVEL_MAJORS).size(), MAJOR_LEAGUERS_A_CLUB) << uDice;
        // Hardly a man of the majors is the same.
        EXPECT_GT(MenChanged(*pLoaded, *pDefault), NUM_CLUBS * MAJOR_LEAGUERS_A_CLUB * 9 / 10) << uDice;
        EXPECT_EQ(MenChanged(*pLoaded, *pDrawn), 0) << uDice;
    }
}

TEST(LeagueDice, WhateverTheDiceItsMenAsTheyPlayAreTheMajorsOf2000)
{
    for (const std::uint64_t uDice : SHORT_DICE)
        ExpectTheMajorsOf2000(*Draw(uDice), "dice " + std::to_string(uDice));
}

/// Every club plays its home games in the park the game names as its home, whose factors together are the league's:
/// Detroit, Seattle, Houston, San Diego and San Francisco in their parks of 2000, the others in their table rows.
TEST(LeagueDice, EveryClubPlaysItsHomeGamesInTheParkOfItsYear)
{
    const auto pSeason = Draw(DEFAULT_LEAGUE_DICE);
    struct MovedClub {
        std::string_view city, park;
    };
    constexpr MovedClub MOVED[] = {{"Detroit", "Comerica Park"},
                                   {"Seattle", "SAFECO Field"},
                                   {"Houston", "Enron Field"},
                                   {"San Diego", "Jack Murphy Field at Qualcomm Stadium"},
                                   {"San Francisco", "Pacific Bell Park"}};
    for (int iTeam = 0; iTeam < NUM_CLUBS; ++iTeam) {
        const TeamRecord& team = pSeason->aTeams[iTeam];
        const auto moved = std::ranges::find(MOVED, std::string_view(team.names.achName), &MovedClub::city);
        if (moved == std::end(MOVED))
            EXPECT_EQ(team.iHomeStadium, iTeam) << team.names.achName;
        else
            EXPECT_EQ(std::string_view(Stadium_GetInfo(team.iHomeStadium).pszName), moved->park) << moved->city;
    }
}
