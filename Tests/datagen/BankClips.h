// Reads the sound banks that the generator wrote, as the game's loader lays them out.
#pragma once

#include "base/ByteReader.h"
#include "base/File.h"
#include "datagen/sounds/Clip.h"
#include "platform/sound/Speaker.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct BankClip {
    int iSound;
    WaveFormat format;
    Clip samples; ///< Shares of full scale.
};

/// Every sound of the bank file; empty when the file is missing or damaged.
inline std::vector<BankClip> ReadBankClips(std::string_view path)
{
    const std::optional<Bytes> file = FILE_ReadAll(path, SIZE_MAX);
    if (!file)
        return {};
    ByteReader reader(*file);
    reader.Skip(4);
    const std::uint32_t nSounds = reader.U32();
    reader.Skip(4);
    const std::vector<std::uint32_t> offsets = reader.ReadVector<std::uint32_t>(nSounds + 1);
    std::vector<BankClip> clips;
    for (std::uint32_t i = 0; i < nSounds && reader.Ok(); ++i) {
        constexpr std::size_t TABLE_START = 12, FORMAT_BYTES = 16, TRAILER_BYTES = 4;
        BankClip clip{.iSound = static_cast<int>(i)};
        if (!reader.Require(offsets[i + 1] >= offsets[i] + FORMAT_BYTES + TRAILER_BYTES))
            break;
        reader.Seek(TABLE_START + offsets[i]);
        reader.Read(clip.format);
        const std::size_t nBytes = offsets[i + 1] - offsets[i] - FORMAT_BYTES - TRAILER_BYTES;
        for (const std::int16_t iSample : reader.ReadVector<std::int16_t>(nBytes / 2))
            clip.samples.push_back(static_cast<float>(iSample) / 32768.0f);
        clips.push_back(std::move(clip));
    }
    return reader.Ok() ? clips : std::vector<BankClip>();
}

inline bool IsSilent(const Clip& clip)
{
    return std::ranges::all_of(clip, [](float f) { return f == 0.0f; });
}
