// A sound bank's file: a count, a table of offsets, and each sound as a wave format followed by its samples.
#pragma once

#include "platform/sound/Speaker.h"

#include <memory>
#include <string_view>
#include <vector>

struct GameFile;

class BankFile {
public:
    /// Null when the file is missing, or its table is empty or doesn't fit in it.
    static std::unique_ptr<BankFile> Open(std::string_view path);
    ~BankFile();

    int GetSoundCount() const { return static_cast<int>(auOffsets.size()) - 1; }

    /// Null for a sound that the file lacks or that cannot be played.
    std::unique_ptr<SpeakerBuffer> LoadSound(int iSound) const;

private:
    BankFile() = default;

    GameFile* pFile = nullptr;
    std::size_t size = 0;
    std::vector<std::uint32_t> auOffsets;
};
