/*
 * Turns game paths into real ones and reads, writes, lists and removes what lies there. Parse
 * reduces a path to the names below the root, and Locate joins them to the user's or the data
 * folder in the spelling found on the disk. Whole-file calls then go straight to the platform's
 * functions, while piecewise access goes through a GameFile that lives from FILE_Open or
 * FILE_OpenRead to FILE_Close. Relative paths start from one working folder shared by all callers.
 */
#include "base/File.h"

#include "base/Text.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstring>
#include <memory>

/// A file being read stays on the disk; one being written is kept in memory until it is closed.
struct GameFile {
    // Set only for a file being read; FILE_Read, FILE_Write and FILE_Close tell the two kinds
    // apart by it.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> pSource{nullptr, std::fclose};
    std::string target;
    // For an appended file this holds only the new bytes: written[0] lies at file offset keptSize.
    Bytes written;
    bool bAppending = false;
    std::size_t keptSize = 0; ///< What an appended file held already.
    std::size_t size = 0;
    std::size_t position = 0;
};

namespace {

using GamePath = std::vector<std::string>;

constexpr std::size_t MAX_PATH_LENGTH = 1024;
constexpr char CD_DRIVE_LETTER = '@';

// Names from the root down; empty for the root itself.
GamePath workingFolder;

/// Takes a device or drive off the front; false for the CD.
bool StripDevice(std::string_view& path)
{
    const std::size_t colon = path.find(':');
    if (colon > 3) // no colon at all (npos), or too far in to end a device name
        return true;
    const std::string_view device = path.substr(0, colon);
    path.remove_prefix(colon + 1);
    // A drive may follow this device, so "win:c:\x" loses both and leaves "\x".
    if (Text_EqualNoCase(device, "win"))
        return StripDevice(path);
    // A device name of any other length is refused like the CD, so "ab:x" is no path.
    return device.size() == 1 && device[0] != CD_DRIVE_LETTER;
}

std::optional<GamePath> Parse(std::string_view path)
{
    // An embedded zero is refused because C file functions would stop there and see a different
    // path.
    if (path.size() > MAX_PATH_LENGTH || path.find('\0') != std::string_view::npos || !StripDevice(path))
        return std::nullopt;
    std::string slashed(path);
    std::ranges::replace(slashed, '\\', '/');

    // A drive without a slash stays relative: "c:x" means x in the working folder.
    GamePath names = slashed.starts_with('/') ? GamePath{} : workingFolder;
    for (std::string_view rest = slashed; !rest.empty();) {
        const std::string_view name = Text_TakeField(rest, '/');
        if (name == "..") {
            // Stepping above the root refuses the whole path, even if later names would lead back
            // down. This is what keeps paths inside the tree.
            if (names.empty())
                return std::nullopt;
            names.pop_back();
        } else if (!name.empty() && name != ".") {
            names.emplace_back(name);
        }
    }
    return names;
}

bool Exists(const std::string& realPath)
{
    return Files_IsFile(realPath) || Files_IsFolder(realPath);
}

std::string SpellingOnDisk(const std::string& folder, const std::string& name)
{
    // An exact match wins. Otherwise the first name that differs only in case is taken, and a name
    // with no match is returned as given, so that a new file can be created under it.
    if (!Exists(folder + '/' + name))
        for (std::string& other : Files_List(folder))
            if (Text_EqualNoCase(other, name))
                return other;
    return name;
}

std::string Locate(std::string root, const GamePath& names)
{
    // Each name is looked up in the folder resolved so far, so a wrong case is mended at every
    // level, not only in the last name.
    for (const std::string& name : names)
        root += '/' + SpellingOnDisk(root, name);
    return root;
}

} // namespace

std::string FILE_GetWritablePath(std::string_view path)
{
    const std::optional<GamePath> names = Parse(path);
    // No names means the root, which is refused: FILE_Delete("\") must not remove the user's whole
    // folder.
    return names && !names->empty() ? Locate(Files_UserFolder(), *names) : "";
}

// A folder counts as found too, so callers that need a file must check for one.
std::string FILE_GetReadablePath(std::string_view path)
{
    if (const std::optional<GamePath> names = Parse(path))
        for (const std::string& root : {Files_UserFolder(), Files_DataFolder()})
            if (std::string realPath = Locate(root, *names); Exists(realPath))
                return realPath;
    return "";
}

std::optional<Bytes> FILE_ReadAll(std::string_view path, std::size_t maxBytes)
{
    return Files_Read(FILE_GetReadablePath(path), maxBytes);
}

bool FILE_WriteAll(std::string_view path, ByteSpan contents)
{
    const std::string target = FILE_GetWritablePath(path);
    return !target.empty() && Files_Write(target, contents);
}

bool FILE_Append(std::string_view path, ByteSpan contents)
{
    const std::string target = FILE_GetWritablePath(path);
    return !target.empty() && Files_Append(target, contents);
}

bool FILE_WriteTogether(std::string_view folder, std::span<const NamedFile> files)
{
    const std::string target = FILE_GetWritablePath(folder);
    if (target.empty())
        return false;
    const std::string aside = target + ".new~";
    const auto write = [&](const NamedFile& file) {
        // The name check keeps each file inside the copy. Locate reuses the spelling of a file
        // already there, so "SAVE.DAT" replaces "save.dat" instead of landing beside it.
        return FILE_IsPlainName(file.name) && Files_Write(Locate(aside, {file.name}), file.contents);
    };
    // The order matters: the copy brings along the folder's other files, the new ones are written
    // over it, and the swap is reached only if every write succeeded.
    if (Files_CloneFolder(target, aside) && std::ranges::all_of(files, write) && Files_ReplaceFolder(target, aside))
        return true;
    Files_Remove(aside);
    return false;
}

bool FILE_Delete(std::string_view path)
{
    // An empty path would parse as the working folder and delete that.
    const std::string target = path.empty() ? "" : FILE_GetWritablePath(path);
    return !target.empty() && Files_Remove(target);
}

std::vector<FolderEntry> FILE_List(std::string_view folder)
{
    std::vector<FolderEntry> entries;
    const std::optional<GamePath> names = Parse(folder);
    if (!names)
        return entries;
    for (const std::string& root : {Files_UserFolder(), Files_DataFolder()}) {
        const std::string realFolder = Locate(root, *names);
        const std::string prefix = realFolder + '/';
        // Names ending in '~' are left out, which hides the ".new~" files and folders used while
        // writing.
        for (const std::string& name : Files_List(realFolder))
            if (!name.ends_with('~'))
                entries.push_back({name, Files_IsFolder(prefix + name)});
    }
    const auto before = [](std::string_view a, std::string_view b) { return Text_CompareNoCase(a, b) < 0; };
    // The user's entries were added first and a stable sort keeps them ahead of equal names from
    // the data set. The unique step keeps the first of each run, so the user's entry wins.
    std::ranges::stable_sort(entries, before, &FolderEntry::name);
    const auto same = [](const FolderEntry& a, const FolderEntry& b) { return Text_EqualNoCase(a.name, b.name); };
    entries.erase(std::unique(entries.begin(), entries.end(), same), entries.end());
    return entries;
}

bool FILE_IsPlainName(std::string_view name)
{
    // Taken as unsigned char, since bytes above 127 could be negative as plain char and would fail
    // the comparison with a space.
    const auto isPlain = [](unsigned char ch) { return ch >= ' ' && ch != '/' && ch != '\\' && ch != ':'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::all_of(name, isPlain);
}

FileStatus FILE_Open(std::string_view path, std::string_view mode, GameFile*& pFile)
{
    if (!mode.starts_with('w') && !mode.starts_with('a'))
        return FILE_OpenRead(path, pFile);

    pFile = nullptr;
    auto pNew = std::make_unique<GameFile>();
    pNew->target = FILE_GetWritablePath(path);
    pNew->bAppending = mode.starts_with('a');
    // Appending nothing tries out the place now, so that a failure shows on opening and not only
    // on closing. A file to be replaced is tried under its temporary name and so stays untouched.
    const std::string probe = pNew->bAppending ? pNew->target : pNew->target + ".new~";
    if (pNew->target.empty() || !Files_Append(probe, {}))
        return FILE_FAILED;
    // Opened for reading only to learn the size; writing then starts at the old end.
    if (GameFile* pEarlier = nullptr; pNew->bAppending && FILE_OpenRead(path, pEarlier) == FILE_OK) {
        pNew->position = pNew->size = pNew->keptSize = pEarlier->size;
        FILE_Close(pEarlier);
    }
    pFile = pNew.release();
    return FILE_OK;
}

FileStatus FILE_OpenRead(std::string_view path, GameFile*& pFile)
{
    pFile = nullptr;
    const std::string source = FILE_GetReadablePath(path);
    auto pNew = std::make_unique<GameFile>();
    // FILE_GetReadablePath may return a folder, which fopen can open on some systems.
    if (Files_IsFile(source))
        pNew->pSource.reset(std::fopen(source.c_str(), "rb"));
    if (!pNew->pSource || std::fseek(pNew->pSource.get(), 0, SEEK_END) != 0)
        return FILE_FAILED;
    pNew->size = static_cast<std::size_t>(std::ftell(pNew->pSource.get()));
    if (FILE_Seek(pNew.get(), FILE_FROM_START, 0) != FILE_OK)
        return FILE_FAILED;
    pFile = pNew.release();
    return FILE_OK;
}

FileStatus FILE_Read(GameFile* pFile, std::size_t count, void* pBuffer)
{
    if (!pFile || !pFile->pSource)
        return FILE_FAILED;
    // With a count of 0 the buffer is not touched and may be null.
    const std::size_t moved = count ? std::fread(pBuffer, 1, count, pFile->pSource.get()) : 0;
    pFile->position += moved;
    return moved == count ? FILE_OK : FILE_FAILED;
}

FileStatus FILE_Write(GameFile* pFile, std::size_t count, const void* pBuffer)
{
    // Bytes that an appended file held already can't be rewritten: seeking back among them works,
    // but writing there fails.
    if (!pFile || pFile->pSource || pFile->position < pFile->keptSize)
        return FILE_FAILED;
    // With keptSize 100, size 115 and position 110, writing 20 bytes makes size 130 and written 30
    // long, and copies to written[10].
    pFile->size = std::max(pFile->size, pFile->position + count);
    pFile->written.resize(pFile->size - pFile->keptSize);
    if (count > 0)
        std::memcpy(pFile->written.data() + (pFile->position - pFile->keptSize), pBuffer, count);
    pFile->position += count;
    return FILE_OK;
}

FileStatus FILE_Seek(GameFile* pFile, FileOrigin origin, long offset)
{
    if (!pFile)
        return FILE_FAILED;
    const std::size_t bases[] = {0, pFile->position, pFile->size};
    // A negative offset works by unsigned wraparound: 100 with -10 gives 90. Stepping before the
    // start, as 5 with -10, wraps to a huge number that the next check refuses.
    const std::size_t position = bases[origin] + static_cast<std::size_t>(offset);
    if (position > pFile->size)
        return FILE_FAILED;
    if (pFile->pSource && std::fseek(pFile->pSource.get(), static_cast<long>(position), SEEK_SET) != 0)
        return FILE_FAILED;
    pFile->position = position;
    return FILE_OK;
}

FileStatus FILE_GetSize(GameFile* pFile, std::size_t& size)
{
    size = pFile ? pFile->size : 0;
    return FILE_OK;
}

FileStatus FILE_Close(GameFile* pFile)
{
    // Frees the object on every return, so the caller's pointer is dead even when closing fails.
    const std::unique_ptr<GameFile> pOwned(pFile);
    if (!pFile)
        return FILE_FAILED;
    const auto store = pFile->bAppending ? Files_Append : Files_Write;
    return pFile->pSource || store(pFile->target, pFile->written) ? FILE_OK : FILE_FAILED;
}

bool FILE_GetCurrentDirectory(std::string& path)
{
    path = workingFolder.empty() ? "\\" : "";
    for (const std::string& name : workingFolder)
        path += '\\' + name;
    return true;
}

bool FILE_SetCurrentDirectory(std::string_view path)
{
    const std::optional<GamePath> names = Parse(path);
    // The root is accepted without a look at the disk.
    if (!names || !(names->empty() || Files_IsFolder(FILE_GetReadablePath(path))))
        return false;
    workingFolder = *names;
    return true;
}

FileStatus FILE_SetDirectory(std::string_view path)
{
    // The result is dropped: a missing folder still answers FILE_OK and leaves the working folder
    // as it was.
    FILE_SetCurrentDirectory(path);
    return FILE_OK;
}

bool FS_Exists(std::string_view path)
{
    return Files_IsFile(FILE_GetReadablePath(path));
}

bool SYSTEM_FileExists(std::string_view path)
{
    return path.empty() || !FILE_GetReadablePath(path).empty();
}

int SYSTEM_GetCdDrive()
{
    return 0;
}

std::string SYSTEM_BuildCdSetupPath(int iDrive)
{
    // Drive 0, the answer of SYSTEM_GetCdDrive, gives '@', the letter that StripDevice refuses.
    return Text_Format("%c:\\_setup\\", 'A' + iDrive - 1);
}
