/*
 * Stages a download in a hidden numbered file in the target's own folder, then renames it over the
 * target. The exclusive flock taken in Create is held until the descriptor closes, and it is how a
 * later Create tells a live writer's file from a leftover. Callers go Create, Write as often as
 * needed, then Commit; the destructor unlinks a file that was not renamed.
 */
#include "platform/download/StagedFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MAX_STAGED_NAMES = 1000;
constexpr std::string_view STAGED_PREFIX = ".download-";

// Digits must follow the prefix: ".download-12" passes, ".download-" and ".download-1a" do not, so
// the sweep leaves other hidden files alone.
bool IsStagedName(std::string_view name)
{
    if (!name.starts_with(STAGED_PREFIX) || name.size() == STAGED_PREFIX.size())
        return false;
    name.remove_prefix(STAGED_PREFIX.size());
    return name.find_first_not_of("0123456789") == name.npos;
}

// Uses lstat, so a symbolic link put at the path counts as a different file.
bool IsSameFile(int iFile, const std::string& path)
{
    struct stat opened {
    }, named{};
    return fstat(iFile, &opened) == 0 && lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

/// A writer holds its file locked until it ends, so a file that can be locked was left by one that was killed.
void RemoveIfAbandoned(const std::string& path)
{
    // O_NONBLOCK keeps a FIFO of that name from blocking the open, and O_NOFOLLOW refuses a link.
    const int iFile = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (iFile < 0)
        return;
    struct stat status {};
    if (fstat(iFile, &status) == 0 && S_ISREG(status.st_mode) && flock(iFile, LOCK_EX | LOCK_NB) == 0 &&
        IsSameFile(iFile, path))
        unlink(path.c_str());
    close(iFile);
}

void RemoveAbandoned(const std::string& folder)
{
    std::error_code error;
    const std::filesystem::path where = folder.empty() ? "." : folder;
    for (std::filesystem::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        if (IsStagedName(it->path().filename().native()))
            RemoveIfAbandoned(it->path());
    }
}

} // namespace

StagedFile::~StagedFile()
{
    if (!stagedPath.empty())
        unlink(stagedPath.c_str());
    if (iFile >= 0)
        close(iFile);
}

bool StagedFile::Create(const std::string& path)
{
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the folder is empty. The
    // target's own folder keeps the rename within one file system.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    RemoveAbandoned(folder);
    for (int i = 0; i < MAX_STAGED_NAMES; ++i) {
        const std::string candidate = folder + std::string(STAGED_PREFIX) + std::to_string(i);
        const int iCandidate = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_DSYNC | O_CLOEXEC, 0666);
        // Only a taken number is worth another try; a missing folder would fail the same way for
        // each.
        if (iCandidate < 0 && errno != EEXIST)
            break;
        if (iCandidate < 0)
            continue;
        // Another download may have taken the new file for an abandoned one before it was locked. Where the disk
        // has no locks, nothing is taken for abandoned either.
        const bool bLocked = flock(iCandidate, LOCK_EX | LOCK_NB) == 0 || errno == ENOLCK || errno == EOPNOTSUPP;
        if (bLocked && IsSameFile(iCandidate, candidate)) {
            iFile = iCandidate;
            finalPath = path;
            stagedPath = candidate;
            return true;
        }
        close(iCandidate);
    }
    return false;
}

bool StagedFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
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
    // An empty name tells the destructor that nothing is left to unlink.
    stagedPath.clear();
    return true;
}
