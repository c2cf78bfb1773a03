/*
 * Finds the game's folders and reads, replaces, appends to, clones and locks files through POSIX
 * calls and std::filesystem. System errors are taken from errno or an error_code and turned into
 * return values. Both writers of files open them with OpenForWriting, which also makes missing
 * folders, and fill them with WriteFully. Files_Write prepares the new contents under another name
 * and renames them into place, so a reader of the real name meets either the old file or the new
 * one.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* pszName)
{
    // Unset and empty variables look the same to the callers, which fall back to their default for
    // both.
    const char* pszValue = std::getenv(pszName);
    return pszValue ? pszValue : "";
}

int OpenForWriting(const std::string& path, int iFlags)
{
    std::error_code ignored;
    // The error can be dropped because open fails in turn when the folder is still missing.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    return open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | iFlags, 0666);
}

bool WriteFully(int iFile, std::span<const std::uint8_t> contents)
{
    while (!contents.empty()) {
        // A write may take only part: if 600 of 1000 bytes go out, the span shrinks to the last
        // 400 and the loop goes on. A call broken off by a signal is repeated.
        const ssize_t written = write(iFile, contents.data(), contents.size());
        if (written > 0)
            contents = contents.subspan(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

/// Fails when the file ends before the span is full.
bool ReadFully(int iFile, std::span<std::uint8_t> contents)
{
    while (!contents.empty()) {
        const ssize_t count = read(iFile, contents.data(), contents.size());
        if (count > 0)
            contents = contents.subspan(static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::string Files_UserFolder()
{
    if (std::string home = Environment("VN2002_HOME"); !home.empty())
        return home;
    const std::string shared = Environment("XDG_DATA_HOME");
    return (shared.empty() ? Environment("HOME") + "/.local/share" : shared) + "/vantor-baseball-2002";
}

std::string Files_DataFolder()
{
    if (std::string data = Environment("VN2002_DATA"); !data.empty())
        return data;
    // For /opt/game/bin/program this gives /opt/game/data: one parent drops the program's name,
    // the other its folder. It is worked out once, while the variable above is looked up on each
    // call.
    static const std::string beside = fs::path(Files_ProgramPath()).parent_path().parent_path() / "data";
    return beside;
}

std::string Files_ProgramPath()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
}

std::optional<std::string> Files_RelativeTo(const std::string& path, const std::string& folder)
{
    std::error_code error;
    const fs::path relative = fs::relative(path, folder, error);
    // From /a/b, the path /a/c becomes "../c" and is refused. Comparing the whole first component
    // lets a file named "..x" inside the folder pass.
    if (error || relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    return relative;
}

bool Files_IsFile(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Files_IsFolder(const std::string& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::vector<std::string> Files_List(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // An error while opening or stepping ends the loop, and the names found so far are still
    // returned.
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error))
        names.push_back(it->path().filename());
    return names;
}

std::optional<std::vector<std::uint8_t>> Files_Read(const std::string& path, std::size_t maxBytes)
{
    // Not blocking, since a pipe put where a file belongs would wait for a writer that never comes.
    const int iFile = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (iFile < 0)
        return std::nullopt;
    std::optional<std::vector<std::uint8_t>> contents;
    struct stat status {};
    // Asked of the open descriptor and not of the path, so the file that is measured is the one
    // that is read.
    if (fstat(iFile, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) <= maxBytes) {
        contents.emplace(static_cast<std::size_t>(status.st_size));
        // The file may have shrunk since it was measured; a half-filled buffer is then dropped.
        if (!ReadFully(iFile, *contents))
            contents.reset();
    }
    close(iFile);
    return contents;
}

bool Files_Write(const std::string& path, std::span<const std::uint8_t> contents)
{
    // Beside the target, because rename cannot cross from one file system to another.
    const std::string aside = path + ".new~";
    const int iFile = OpenForWriting(aside, O_TRUNC);
    if (iFile < 0)
        return false;
    // The data has to be on the disk before the rename, or a power cut could leave the real name
    // on an incomplete file.
    const bool bWritten = WriteFully(iFile, contents) && fdatasync(iFile) == 0;
    // close stands first so that it runs even when the writing failed.
    if (close(iFile) == 0 && bWritten && std::rename(aside.c_str(), path.c_str()) == 0)
        return true;
    unlink(aside.c_str());
    return false;
}

bool Files_Append(const std::string& path, std::span<const std::uint8_t> contents)
{
    const int iFile = OpenForWriting(path, O_APPEND);
    if (iFile < 0)
        return false;
    // Kept so that a half-written append can be cut off again.
    const off_t length = lseek(iFile, 0, SEEK_END);
    const bool bWritten = WriteFully(iFile, contents);
    if (!bWritten)
        std::ignore = ftruncate(iFile, length);
    return close(iFile) == 0 && bWritten;
}

bool Files_Remove(const std::string& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool Files_CloneFolder(const std::string& folder, const std::string& copy)
{
    std::error_code error;
    // create_directories gives true only when it makes a folder, so the old copy has to be gone
    // first. That also keeps stale files out of the new one.
    if (!Files_Remove(copy) || !fs::create_directories(copy, error))
        return false;
    if (!Files_IsFolder(folder))
        return true;
    // Links are enough, since files are replaced and never rewritten; not every disk has them.
    fs::copy(folder, copy, fs::copy_options::recursive | fs::copy_options::create_hard_links, error);
    if (error)
        fs::copy(folder, copy, fs::copy_options::recursive | fs::copy_options::skip_existing, error);
    return !error;
}

bool Files_ReplaceFolder(const std::string& folder, const std::string& replacement)
{
    if (!Files_IsFolder(folder))
        return std::rename(replacement.c_str(), folder.c_str()) == 0;
    if (renameat2(AT_FDCWD, replacement.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) {
        // After the exchange the earlier folder lies under the replacement's name. Failing to
        // remove it does not change the result, since the new folder is already in place.
        Files_Remove(replacement);
        return true;
    }

    // A disk that cannot exchange two names takes two steps.
    const std::string earlier = folder + ".old~";
    // A folder left here by an interrupted run would make the rename fail, so it goes first.
    if (!Files_Remove(earlier) || std::rename(folder.c_str(), earlier.c_str()) != 0)
        return false;
    if (std::rename(replacement.c_str(), folder.c_str()) != 0) {
        // Puts the earlier folder back under its name, so a failed replacement does not leave the
        // place empty.
        std::rename(earlier.c_str(), folder.c_str());
        return false;
    }
    Files_Remove(earlier);
    return true;
}

bool Files_LockForProcess(const std::string& path)
{
    // A lock belongs to its open file, so a process that starts the game again must not take it a second time.
    static std::set<std::string> held;
    if (held.contains(path))
        return true;
    // Where no lock file can be made nothing can be saved either, so a second copy does no harm.
    const int iFile = OpenForWriting(path, 0);
    if (iFile < 0)
        return true;
    // The descriptor is deliberately left open on success, since closing it would release the
    // lock. LOCK_NB makes a lock held elsewhere fail at once instead of waiting.
    if (flock(iFile, LOCK_EX | LOCK_NB) == 0) {
        held.insert(path);
        return true;
    }
    close(iFile);
    return false;
}
