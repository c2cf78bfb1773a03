#include "Audio/AudioPC/BankFile.h"

#include "base/File.h"

namespace {

constexpr std::size_t HEADER_BYTES = 12;
constexpr std::size_t SOUND_OVERHEAD_BYTES = sizeof(WaveFormat) + 4; // Four unused bytes follow the samples.

} // namespace

std::unique_ptr<BankFile> BankFile::Open(std::string_view path)
{
    std::unique_ptr<BankFile> pBank(new BankFile);
    std::uint32_t auHeader[3];
    if (FILE_OpenRead(path, pBank->pFile) != FILE_OK || FILE_GetSize(pBank->pFile, pBank->size) != FILE_OK ||
        FILE_Read(pBank->pFile, HEADER_BYTES, auHeader) != FILE_OK)
        return nullptr;

    const std::size_t nSounds = auHeader[1];
    const std::size_t nTableBytes = (nSounds + 1) * sizeof(std::uint32_t);
    if (nSounds == 0 || HEADER_BYTES + nTableBytes > pBank->size)
        return nullptr;
    pBank->auOffsets.resize(nSounds + 1);
    if (FILE_Read(pBank->pFile, nTableBytes, pBank->auOffsets.data()) != FILE_OK)
        return nullptr;
    return pBank;
}

BankFile::~BankFile()
{
    if (pFile)
        FILE_Close(pFile);
}

std::unique_ptr<SpeakerBuffer> BankFile::LoadSound(int iSound) const
{
    if (iSound < 0 || iSound >= GetSoundCount())
        return nullptr;
    const std::size_t start = HEADER_BYTES + auOffsets[iSound];
    const std::size_t end = HEADER_BYTES + auOffsets[iSound + 1];
    if (end > size || end <= start + SOUND_OVERHEAD_BYTES)
        return nullptr;

    WaveFormat format;
    Bytes samples(end - start - SOUND_OVERHEAD_BYTES);
    if (FILE_Seek(pFile, FILE_FROM_START, static_cast<long>(start)) != FILE_OK ||
        FILE_Read(pFile, sizeof(format), &format) != FILE_OK ||
        FILE_Read(pFile, samples.size(), samples.data()) != FILE_OK)
        return nullptr;
    auto pBuffer = std::make_unique<SpeakerBuffer>(format, samples);
    return pBuffer->IsValid() ? std::move(pBuffer) : nullptr;
}
