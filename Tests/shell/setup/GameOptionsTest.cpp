/*
 * Checks the two texts that the game options screen uses in a network game: the status line about
 * the second player, and the message shown when the two programs do not match.
 */
#include "app/App.h"
#include "net/NetMessages.h"
#include "shell/setup/GameOptionsDialog.h"

#include <gtest/gtest.h>

// The name is wrapped in the Unicode marks U+2068 and U+2069, which isolate its writing direction
// so that a right-to-left name cannot reorder the words around it.
TEST(GameOptionsStatus, NamesTheSecondPlayerOrWaitsForHimAndSaysWhatKindOfGame)
{
    const struct {
        int nPlayers;
        bool bSeason, bPlayoff;
        const char* pszText;
    } cases[] = {
        {1, false, false, "Waiting for Player 2"},
        {2, false, false, "Player 2: \u2068Ann\u2069"},
        {2, true, false, "Player 2: \u2068Ann\u2069 -- Season Game"},
        {1, false, true, "Waiting for Player 2 -- Playoff Game"},
        {2, true, true, "Player 2: \u2068Ann\u2069 -- Season Playoff Game"},
    };
    for (const auto& [nPlayers, bSeason, bPlayoff, pszText] : cases)
        EXPECT_EQ(Shell_DescribeNetworkStatus(nPlayers, "Ann", bSeason, bPlayoff), pszText)
            << nPlayers << " players, season " << bSeason << ", playoff " << bPlayoff;
}

TEST(GameOptionsStatus, AnotherMajorVersionOrProtocolIsRefusedWithBothSides)
{
    unsigned uMajor = 0, uMinor = 0;
    std::string local;
    // The local version is read at run time, so the test holds for whatever version is built.
    App_GetFileVersion(uMajor, uMinor, local);

    EXPECT_FALSE(Shell_CheckRemoteVersion(uMajor, uMinor + 1, NET_PROTOCOL)) << "a minor version differs freely";
    EXPECT_TRUE(Shell_CheckRemoteVersion(uMajor, uMinor, NET_PROTOCOL + 1));
    const auto problem = Shell_CheckRemoteVersion(uMajor + 1, 7, NET_PROTOCOL);
    // The result is empty when both sides fit, so it must be checked before the text is taken from
    // it. The expected text spells the protocol as 100, so it has to change together with
    // NET_PROTOCOL.
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, "Incompatible version with other player.\n Local version is " + local +
                            ", commmunications protocol 100.\n Remote version is " + std::to_string(uMajor + 1) +
                            ".7, commmunications protocol 100.");
}
