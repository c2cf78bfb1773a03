// The game's file system. Paths are taken as the game writes them: any case, '\' or '/', perhaps a device or drive
// in front. Reads look in the user's folder and then in the data set; writes go to the user's folder only. Both form
// one tree whose root is "\", and no path can leave it.
#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>

enum FileStatus { FILE_OK = 0, FILE_FAILED = 7 };
enum FileOrigin { FILE_FROM_START = 0, FILE_FROM_CURRENT = 1, FILE_FROM_END = 2 };

// Whole files: what nearly every loader and writer wants.

/// Nothing when the file is missing, can't be read or holds more than `maxBytes`: each reader names the largest file
/// that its kind can be, and a larger one is refused before it is read.
std::optional<Bytes> FILE_ReadAll(std::string_view path, std::size_t maxBytes);

/// Writes aside and renames, so that a failure leaves the earlier file. Missing folders are made.
[[nodiscard]] bool FILE_WriteAll(std::string_view path, ByteSpan contents);
[[nodiscard]] bool FILE_Append(std::string_view path, ByteSpan contents);

struct NamedFile {
    std::string name;
    Bytes contents;
};

/// Replaces several files of one folder in a single step: all of them or none. The folder's other files stay.
[[nodiscard]] bool FILE_WriteTogether(std::string_view folder, std::span<const NamedFile> files);

/// Removes a file, or a folder with its contents, from the user's folder; true when it is not there afterwards.
bool FILE_Delete(std::string_view path);

struct FolderEntry {
    std::string name;
    bool bFolder;
};

/// What a folder holds in the user's folder and the data set together, sorted by name.
std::vector<FolderEntry> FILE_List(std::string_view folder);

/// Whether a text from a file or a peer is one plain file or folder name.
bool FILE_IsPlainName(std::string_view name);

/// Where the game would write a path, for the desktop's dialogs and programs; empty for a path that is refused.
std::string FILE_GetWritablePath(std::string_view path);

/// Where a path is found for reading; empty when it is not.
std::string FILE_GetReadablePath(std::string_view path);

// Open files, for what is too large to hold or grows piece by piece.

struct GameFile;

/// Mode "w..." replaces the file when it is closed, "a..." appends, any other reads. `pFile` is null on failure.
FileStatus FILE_Open(std::string_view path, std::string_view mode, GameFile*& pFile);
FileStatus FILE_OpenRead(std::string_view path, GameFile*& pFile);

/// Succeed only when exactly `count` bytes were moved.
FileStatus FILE_Read(GameFile* pFile, std::size_t count, void* pBuffer);
FileStatus FILE_Write(GameFile* pFile, std::size_t count, const void* pBuffer);

FileStatus FILE_Seek(GameFile* pFile, FileOrigin origin, long offset);
FileStatus FILE_GetSize(GameFile* pFile, std::size_t& size);

/// Fails when any write to the file did.
FileStatus FILE_Close(GameFile* pFile);

// The working directory is the game's own, not the process's, and is given from the root: "\Stats\Saves".

bool FILE_GetCurrentDirectory(std::string& path);

/// False, changing nothing, when there is no such folder.
bool FILE_SetCurrentDirectory(std::string_view path);

FileStatus FILE_SetDirectory(std::string_view path);

/// Whether a file can be opened for reading.
bool FS_Exists(std::string_view path);

/// Whether a file or folder exists; an empty name counts as existing.
bool SYSTEM_FileExists(std::string_view path);

/// The game CD's drive (1 is A:). There is none: it answers 0, and no path on that drive is found.
int SYSTEM_GetCdDrive();
std::string SYSTEM_BuildCdSetupPath(int iDrive);
