// A sound bank's file: a count, a table of offsets, and each sound as a wave format followed by its samples.
#pragma once

#include "platform/sound/Speaker.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct GameFile;

/// Where a sound's samples lie in its bank file.
struct BankSoundData {
    WaveFormat format;
    std::size_t start = 0; ///< File offset of the first sample byte.
    std::size_t nBytes = 0;
};

/// The sound count that the file's header gives; 0 when it cannot be read.
int PdAudio_ReadSoundCount(std::string_view path);

class BankFile {
public:
    /// Null when the file is missing, or its table is empty or doesn't fit in it.
    static std::unique_ptr<BankFile> Open(std::string_view path);
    ~BankFile();

    int GetSoundCount() const { return static_cast<int>(auOffsets.size()) - 1; }

    /// Null for a sound that the file lacks or that cannot be played.
    std::unique_ptr<SpeakerBuffer> LoadSound(int iSound) const;

    /// Empty for a sound that the file lacks, whose samples lie outside it or that the device cannot play.
    std::optional<BankSoundData> FindSound(int iSound) const;

    /// False when the bytes lie outside the file or cannot be read.
    bool ReadFromFile(std::size_t offset, std::span<std::uint8_t> dest) const;

    /// Copies the whole file into memory, for sounds that must never wait for the disk. False when it cannot.
    bool KeepInMemory();

    /// The whole file once KeepInMemory has succeeded, else empty.
    std::span<const std::uint8_t> GetMemory() const { return memory; }

private:
    BankFile() = default;

    GameFile* pFile = nullptr;
    std::size_t size = 0;
    std::vector<std::uint32_t> auOffsets;
    std::vector<std::uint8_t> memory;
};
