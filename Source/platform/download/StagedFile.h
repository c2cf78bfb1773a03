// A file that is written under another name and takes its own only when it is whole.
#pragma once

#include <string>
#include <string_view>

class StagedFile {
public:
    StagedFile() = default;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    /// Removes what was not committed.
    ~StagedFile();

    /// Starts an empty file beside `path`; call it once.
    [[nodiscard]] bool Create(const std::string& path);

    /// Writes through to the disk.
    [[nodiscard]] bool Write(std::string_view bytes);

    /// Replaces the file at the path in one step.
    [[nodiscard]] bool Commit();

private:
    int iFile = -1;
    std::string finalPath;
    std::string stagedPath;
};
