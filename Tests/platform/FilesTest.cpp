// Whole files read by their real paths.
#include "platform/Files.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

namespace {

std::string PathInHome(const char* pszName)
{
    return Files_UserFolder() + "/" + pszName;
}

} // namespace

TEST(Files, AFileLargerThanItsReaderTakesIsRefusedBeforeItIsRead)
{
    const std::string path = PathInHome("sparse");
    ASSERT_TRUE(Files_Write(path, std::vector<std::uint8_t>{1, 2, 3}));
    // The last case is 4294967298 bytes, which cut to 32 bits is 2 and would slip under the limit
    // of 3.
    const struct {
        off_t size;
        std::size_t maxBytes;
        bool bRead;
    } cases[] = {
        {3, 3, true},
        {4, 3, false},
        {off_t{1} << 40, std::size_t{1} << 20, false},
        // A size cut to 32 bits would pass.
        {(off_t{1} << 32) + 2, 3, false},
    };
    for (const auto& [size, maxBytes, bRead] : cases) {
        SCOPED_TRACE(size);
        // Only the length changes. The first case keeps the three bytes as written, and growing
        // the file adds zeros, which a file system with sparse files does not store.
        ASSERT_EQ(truncate(path.c_str(), size), 0);
        const auto contents = Files_Read(path, maxBytes);
        ASSERT_EQ(contents.has_value(), bRead);
        if (bRead) {
            EXPECT_THAT(*contents, testing::ElementsAre(1, 2, 3));
        }
    }
}

TEST(Files, OnlyAPlainFileIsRead)
{
    const std::string pipe = PathInHome("pipe");
    ASSERT_TRUE(Files_Write(PathInHome("folder/file"), {}));
    // Opening a pipe for reading normally blocks until a writer opens it, and none does here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& path : {pipe, PathInHome("folder"), PathInHome("missing")})
        EXPECT_FALSE(Files_Read(path, 1000)) << path;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "it waited for a writer";
    // A limit of 0 still admits an empty file, and its result holds an empty vector, unlike the
    // empty optional of a refusal.
    EXPECT_THAT(Files_Read(PathInHome("folder/file"), 0), testing::Optional(testing::IsEmpty()));
}
