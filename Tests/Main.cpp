// The entry point of every test program: each test gets an empty user folder and its own working directory.
#include "base/File.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

class FreshHome : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        home = (std::filesystem::temp_directory_path() / "vn2002-test-XXXXXX").string();
        if (!mkdtemp(home.data()))
            std::abort();
        setenv("VN2002_HOME", home.c_str(), 1);
        FILE_SetDirectory("\\");
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    std::string home;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshHome);
    return RUN_ALL_TESTS();
}
