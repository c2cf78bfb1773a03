// A file that is written under another name and takes its own only when it is whole. The other name is hidden, and
// stays locked while its writer lives.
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

    /// Starts an empty file beside `path`; call it once. Removes first what writers that were killed left there.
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
