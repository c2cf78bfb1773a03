// The machine's files, by their real paths. The game's own paths go through base/File.h.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// VN2002_HOME, or the game's folder under the XDG data folder.
std::string Files_UserFolder();

/// VN2002_DATA, or "data" beside the program's folder.
std::string Files_DataFolder();

std::string Files_ProgramPath();

/// The path from a folder to something inside it; none when it lies outside.
std::optional<std::string> Files_RelativeTo(const std::string& path, const std::string& folder);

bool Files_IsFile(const std::string& path);
bool Files_IsFolder(const std::string& path);

/// The names in a folder, in no order.
std::vector<std::string> Files_List(const std::string& folder);

/// The whole of a plain file; nothing when it can't be read or holds more than `maxBytes`, which is seen before
/// anything is read.
std::optional<std::vector<std::uint8_t>> Files_Read(const std::string& path, std::size_t maxBytes);

/// Writes aside, flushes to the disk and renames; makes missing folders.
[[nodiscard]] bool Files_Write(const std::string& path, std::span<const std::uint8_t> contents);

/// A failure leaves the file at its earlier length; makes missing folders.
[[nodiscard]] bool Files_Append(const std::string& path, std::span<const std::uint8_t> contents);

/// Removes a file or a whole folder; true when it is not there afterwards.
bool Files_Remove(const std::string& path);

/// Makes `copy` a new folder with the contents of `folder`, if that exists.
[[nodiscard]] bool Files_CloneFolder(const std::string& folder, const std::string& copy);

/// Puts `replacement` in the place of `folder` in one step, and removes what was there.
[[nodiscard]] bool Files_ReplaceFolder(const std::string& folder, const std::string& replacement);

/// Locks a file until the process ends; false when another process holds it. Asking again for a held lock succeeds.
bool Files_LockForProcess(const std::string& path);
