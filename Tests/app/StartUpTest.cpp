// The real program, started where it cannot run.
#include "app/App.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <sys/wait.h>

namespace {

void ExpectRefusal(const std::string& environment, const char* pszReason)
{
    FILE* pOutput = popen(("timeout 20 env " + environment + " '" GAME_PROGRAM "' 2>&1").c_str(), "r");
    ASSERT_NE(pOutput, nullptr);
    std::string said;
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
    ExpectRefusal("", "already running");
    EXPECT_EQ(first.ExitInstance(), EXIT_SUCCESS);
}

TEST(StartUp, MissingDataOrNoDisplayGivesOneMessage)
{
    ExpectRefusal("VN2002_DATA=/no/such/folder", "data is missing from /no/such/folder");
    ExpectRefusal("-u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb", "no display");
}
