#include "platform/download/StagedFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int MAX_STAGED_NAMES = 1000;

} // namespace

StagedFile::~StagedFile()
{
    if (iFile >= 0)
        close(iFile);
    if (!stagedPath.empty())
        unlink(stagedPath.c_str());
}

bool StagedFile::Create(const std::string& path)
{
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    for (int i = 0; i < MAX_STAGED_NAMES; ++i) {
        const std::string candidate = folder + ".download-" + std::to_string(i);
        iFile = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_DSYNC | O_CLOEXEC, 0666);
        if (iFile >= 0) {
            finalPath = path;
            stagedPath = candidate;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    return false;
}

bool StagedFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(iFile, bytes.data(), bytes.size()));
        if (count <= 0)
            return false;
        bytes.remove_prefix(count);
    }
    return true;
}

bool StagedFile::Commit()
{
    if (std::rename(stagedPath.c_str(), finalPath.c_str()) != 0)
        return false;
    stagedPath.clear();
    return true;
}
