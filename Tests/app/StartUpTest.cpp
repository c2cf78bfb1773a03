// The real program, started where it cannot run.
#include "app/App.h"
#include "net/NetSession.h"
#include "platform/Files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs the program as a separate process and expects one line of output and EXIT_FAILURE. The
// environment text goes unquoted into the command, so it can hold options of env as well as
// assignments.
void ExpectRefusal(const std::string& environment, const char* pszReason)
{
    // A program that starts after all is ended after 20 seconds; timeout then returns 124, which
    // fails the status check.
    FILE* pOutput = popen(("timeout 20 env " + environment + " '" GAME_PROGRAM "' 2>&1").c_str(), "r");
    ASSERT_NE(pOutput, nullptr);
    std::string said;
    // An int keeps EOF apart from a byte of value 255.
    for (int iCharacter; (iCharacter = std::fgetc(pOutput)) != EOF;)
        said += static_cast<char>(iCharacter);
    const int iStatus = pclose(pOutput);
    EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == EXIT_FAILURE) << iStatus;
    EXPECT_THAT(said, testing::HasSubstr(pszReason));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

} // namespace

TEST(StartUp, ASecondCopyIsRefused)
{
    CGameApp first;
    ASSERT_TRUE(first.InitInstance({}));
    // Must come while the first copy is still initialised, before its ExitInstance.
    ExpectRefusal("", "already running");
    EXPECT_EQ(first.ExitInstance(), EXIT_SUCCESS);
}

TEST(StartUp, MissingDataOrNoDisplayGivesOneMessage)
{
    ExpectRefusal("VN2002_DATA=/no/such/folder", "data is missing from /no/such/folder");
    ExpectRefusal("-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb", "no display");
}

TEST(StartUp, OversizedFilesInTheUserFolderAreSetAside)
{
    // Sparse: the disk holds only their first line.
    for (const char* pszName : {"lobby.txt", "registry.txt"}) {
        const std::string path = Files_UserFolder() + "/" + pszName;
        std::ofstream(path) << "host Ann\n";
        // Stretches the file to 2 to the power of 40 bytes; the shift is done in off_t, as an int
        // would be too narrow.
        ASSERT_EQ(truncate(path.c_str(), off_t{1} << 40), 0);
    }
    g_pNetSession->bLobbyStartTried = false; // The game asks once in a process.
    CGameApp app;
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_TRUE(g_pNetSession->bLobbyStartTried);
    EXPECT_FALSE(Net_IsLobbyLaunched());
    EXPECT_EQ(App_QueryRegistryValue("Version"), App_GetVersionText()) << "the registry takes new values";
    // Nothing comes back because the file exceeds the limit of 1048576 bytes. A missing file could
    // look the same, so its existence is checked separately.
    EXPECT_EQ(Files_Read(Files_UserFolder() + "/registry.txt.unread", 1 << 20), std::nullopt)
        << "the registry it could not read is kept";
    EXPECT_TRUE(Files_IsFile(Files_UserFolder() + "/registry.txt.unread")) << "the registry it could not read is kept";
    EXPECT_EQ(app.ExitInstance(), EXIT_SUCCESS);
}
