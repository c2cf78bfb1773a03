/*
 * Reads sound banks: a header, a table of offsets, then the sounds. Open checks the header and
 * loads the table, and the file then stays open for as long as the object lives. Static banks turn
 * a sound into a finished buffer with LoadSound. Streamed banks ask FindSound where the samples
 * lie and fetch them piece by piece, through ReadFromFile or from the copy that KeepInMemory made.
 */
#include "Audio/AudioPC/BankFile.h"

#include "base/File.h"
#include "base/Trace.h"

#include <algorithm>
#include <climits>

namespace {

// Three 32-bit words, the second being the sound count. The offsets in the table count from the
// end of this header.
constexpr std::size_t HEADER_BYTES = 12;
constexpr std::size_t SOUND_OVERHEAD_BYTES = sizeof(WaveFormat) + 4; // Four unused bytes follow the samples.

/// The largest bank, the announcer's general calls, is some forty megabytes; some banks are kept in memory whole.
constexpr std::size_t BANK_FILE_MAX_BYTES = 256u << 20;

} // namespace

std::unique_ptr<BankFile> BankFile::Open(std::string_view path)
{
    // The object exists before the file is opened, so its destructor closes the file on the early
    // returns below.
    std::unique_ptr<BankFile> pBank(new BankFile);
    std::uint32_t auHeader[3];
    if (FILE_OpenRead(path, pBank->pFile) != FILE_OK || FILE_GetSize(pBank->pFile, pBank->size) != FILE_OK ||
        pBank->size > BANK_FILE_MAX_BYTES || FILE_Read(pBank->pFile, HEADER_BYTES, auHeader) != FILE_OK)
        return nullptr;

    const std::size_t nSounds = auHeader[1];
    // The extra offset marks the end of the last sound. Three sounds need 16 bytes of table, so
    // their file must have at least 28 bytes.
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

// Looks at the header alone, so it may give a count for a file that Open would refuse. A count too
// large for an int becomes 0.
int PdAudio_ReadSoundCount(std::string_view path)
{
    GameFile* pFile = nullptr;
    if (FILE_OpenRead(path, pFile) != FILE_OK)
        return 0;
    std::uint32_t auHeader[2] = {};
    const bool bRead = FILE_Read(pFile, sizeof(auHeader), auHeader) == FILE_OK;
    FILE_Close(pFile);
    return bRead && auHeader[1] <= INT_MAX ? static_cast<int>(auHeader[1]) : 0;
}

std::optional<BankSoundData> BankFile::FindSound(int iSound) const
{
    if (iSound < 0 || iSound >= GetSoundCount())
        return std::nullopt;
    const std::size_t start = HEADER_BYTES + auOffsets[iSound];
    const std::size_t end = HEADER_BYTES + auOffsets[iSound + 1];
    // Refuses a sound without a single sample byte, and also a table whose offsets run backwards.
    if (end > size || end <= start + SOUND_OVERHEAD_BYTES)
        return std::nullopt;
    BankSoundData sound;
    std::span<std::uint8_t> format(reinterpret_cast<std::uint8_t*>(&sound.format), sizeof(WaveFormat));
    bool bRead = true;
    if (memory.empty())
        bRead = ReadFromFile(start, format);
    else
        std::copy_n(memory.begin() + static_cast<std::ptrdiff_t>(start), format.size(), format.begin());
    if (!bRead || !Speaker_CanPlay(sound.format))
        return std::nullopt;
    sound.start = start + sizeof(WaveFormat);
    sound.nBytes = end - start - SOUND_OVERHEAD_BYTES;
    // Drops a last, incomplete sample frame: 1003 bytes in blocks of 4 become 1000. A sound
    // shorter than one block is left with 0 bytes.
    sound.nBytes -= sound.nBytes % sound.format.nBlockAlign;
    return sound;
}

bool BankFile::ReadFromFile(std::size_t offset, std::span<std::uint8_t> dest) const
{
    // Compares by subtraction, since offset plus length could wrap round.
    if (offset > size || dest.size() > size - offset)
        return false;
    // The readers share one file position, so each must seek before it reads.
    if (FILE_Seek(pFile, FILE_FROM_START, static_cast<long>(offset)) != FILE_OK) {
        DEBUG_Trace("ERROR: fseek failure. [%s:%d]\n", __FILE__, __LINE__);
        return false;
    }
    if (FILE_Read(pFile, dest.size(), dest.data()) != FILE_OK) {
        DEBUG_Trace("ERROR: dwReadLen != dwLen, bytes requested and bytes read don't match. [%s:%d]\n", __FILE__,
                    __LINE__);
        return false;
    }
    return true;
}

bool BankFile::KeepInMemory()
{
    // Read into a local first, so that a failure leaves `memory` empty; that is how the streaming
    // code knows to read from the file.
    std::vector<std::uint8_t> whole(size);
    if (FILE_Seek(pFile, FILE_FROM_START, 0) != FILE_OK || FILE_Read(pFile, whole.size(), whole.data()) != FILE_OK)
        return false;
    memory = std::move(whole);
    return true;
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
    // One seek is enough, as the samples directly follow the format.
    if (FILE_Seek(pFile, FILE_FROM_START, static_cast<long>(start)) != FILE_OK ||
        FILE_Read(pFile, sizeof(format), &format) != FILE_OK ||
        FILE_Read(pFile, samples.size(), samples.data()) != FILE_OK)
        return nullptr;
    auto pBuffer = std::make_unique<SpeakerBuffer>(format, samples);
    return pBuffer->IsValid() ? std::move(pBuffer) : nullptr;
}
