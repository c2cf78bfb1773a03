// The announcers' banks: every line of the phrase tables, and the names of the default league's players, spoken by
// the speech synthesiser in a voice for each of them, with the tables by which the game finds a player's name.
#include "Audio/SoundBankTable.h"
#include "Audio/announcer/AnnouncerNames.h"
#include "Audio/announcer/PhraseTexts.h"
#include "base/ByteWriter.h"
#include "datagen/common/DataSet.h"
#include "datagen/league/DefaultLeague.h"
#include "datagen/sounds/Synthesiser.h"
#include "league/SeasonRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>

namespace {

// Every phrase and name is heard at one loudness, so that a name strung into a sentence neither stands out of it nor
// sinks into it.
constexpr float SPEECH_LOUDNESS = 0.14f, SPEECH_PEAK = 0.9f;

// Speak() hands iVoice and manner to the synthesiser and adds fEcho itself afterwards; an echo of
// 0 skips the reverb altogether.
struct Voice {
    SynthVoice iVoice;
    SynthManner manner;
    float fEcho; ///< Of the ballpark's loudspeakers.
};

constexpr Voice PLAY_BY_PLAY = {.iVoice = SYNTH_BROADCASTER,
                                .manner = {.fStretch = 0.88f, .fPitchHertz = 118.0f, .fPitchSpread = 30.0f},
                                .fEcho = 0.0f};
constexpr Voice PUBLIC_ADDRESS = {.iVoice = SYNTH_DEEP_MAN,
                                  .manner = {.fStretch = 1.05f, .fPitchHertz = 92.0f, .fPitchSpread = 12.0f},
                                  .fEcho = 0.4f};
// Shared by every voice, but without effect on one whose fEcho is 0.
constexpr float ECHO_SECONDS = 0.35f;
constexpr Voice CREDITS_VOICE = {
    .iVoice = SYNTH_WOMAN, .manner = {.fStretch = 1.05f, .fPitchHertz = 180.0f, .fPitchSpread = 20.0f}, .fEcho = 0.0f};

// Turns a text into a finished clip: spoken, echoed if the voice asks for it, then brought to the
// common loudness.
Clip Speak(const Voice& voice, const std::string& text)
{
    Clip clip = Synth_Say(voice.iVoice, text, voice.manner);
    if (clip.empty())
        Data_Fail("the synthesiser said nothing for \"" + text + "\"");
    // The echo goes on before the levelling, so that what it adds is measured and limited with the
    // speech.
    if (voice.fEcho > 0.0f)
        Clip_Reverb(clip, voice.fEcho, ECHO_SECONDS);
    // Turning the peaks down takes a little of the loudness, which the second pass gives back.
    for (int iPass = 0; iPass < 2; ++iPass) {
        // Raising the loudness can lift peaks above SPEECH_PEAK, so the limiter has to come last
        // in each pass.
        clip = Clip_WithSpokenLoudness(std::move(clip), SPEECH_LOUDNESS);
        Clip_Limit(clip, SPEECH_PEAK);
    }
    return clip;
}

// The path is looked up by the bank's number, so SOUND_BANKS must stay in the order of the
// SoundBank values.
void WriteBank(SoundBank iBank, const ClipBank& bank)
{
    Bank_Write(SOUND_BANKS[iBank].pszPath, bank);
}

// Goes through the whole phrase table and speaks just the lines of this bank. A line whose bank
// Generate() doesn't pass here is never spoken.
void WriteTableLines(SoundBank iBank, const Voice& voice)
{
    ClipBank bank;
    for (const PhraseText& line : PHRASE_TEXTS) {
        if (line.iBank != iBank)
            continue;
        // Ids need to be unique only within a bank. Without this check the assignment below would
        // replace the earlier line's clip unnoticed.
        if (bank.contains(line.iSound))
            Data_Fail("two lines have the same id in one bank: " + std::to_string(line.iSound));
        bank[line.iSound] = Speak(voice, line.pszText);
    }
    // A bank without lines still gets one very short clip, under id 0, so that no bank is written
    // empty.
    if (bank.empty())
        bank[0] = Clip(Samples(0.02f));
    WriteBank(iBank, bank);
}

// The name fields have a fixed size, and a name that fills its field has no terminator, so the
// length is bounded: four letters in a field of four bytes give all four.
std::string FieldText(const char* pch, std::size_t size)
{
    return {pch, strnlen(pch, size)};
}

/// Whoever is in a Major League lineup or rotation, or closes.
std::set<int> FindStarters(const SeasonRecord& season)
{
    std::set<int> ids;
    for (int iTeam = 0; iTeam < MAX_TEAMS; ++iTeam) {
        const TeamRecord& team = season.aTeams[iTeam];
        // Spots are taken as they stand, whoever they name; the filter at the end sorts them out.
        // The set keeps a man who is in several lineups once.
        for (const auto& lineup : team.aLineups)
            for (const SeasonLineupSpot& spot : lineup)
                ids.insert(spot.id);
        for (const int id : team.aRotations[LEVEL_MAJORS])
            ids.insert(id);
    }
    // Closers are found by their role alone, so minor leaguers come in here too, until the filter
    // below.
    for (const auto& [id, player] : season.players.byId) {
        if (player.iRole == ROLE_CLOSER)
            ids.insert(id);
    }
    // Drops ids that belong to no player, and players below the majors. The test for end() must
    // come first, since the iterator can't be read otherwise.
    std::erase_if(ids, [&](int id) {
        const auto it = season.players.byId.find(id);
        return it == season.players.byId.end() || it->second.iLevel != LEVEL_MAJORS;
    });
    return ids;
}

// Writes one record of fixed size for each name, in the map's sorted order of keys, with no count
// or end record.
void WriteNameTable(const char* pszPath, const std::map<std::string, int>& sounds)
{
    ByteWriter out;
    for (const auto& [key, iSound] : sounds) {
        // The key must leave room for at least one zero byte: if NAME_KEY_BYTES were 16, a key of
        // 15 characters would fit and one of 16 would be left out.
        if (key.size() >= NAME_KEY_BYTES)
            continue;
        // Zeroed first, because the copy below brings no terminator and the whole record goes into
        // the file.
        NameTableRecord record{};
        std::memcpy(record.achKey, key.data(), key.size());
        record.iSound = iSound;
        // The file's layout is that of the struct in memory, so a change to NameTableRecord
        // changes the file.
        out.Append({reinterpret_cast<const std::uint8_t*>(&record), sizeof(record)});
    }
    Data_Write(pszPath, out.bytes);
}

void WriteNames()
{
    const auto pSeason = std::make_unique<SeasonRecord>();
    DefaultLeague_Build(*pSeason);
    const std::set<int> starters = FindStarters(*pSeason);

    std::map<std::string, std::string> lastNames; // Key to the name as spoken.
    std::map<std::string, std::string> fullNames;
    for (const auto& [id, player] : pSeason->players.byId) {
        const std::string last = FieldText(player.achLastName, sizeof(player.achLastName));
        const std::string first = FieldText(player.achFirstName, sizeof(player.achFirstName));
        // emplace() leaves a key that is already there alone, so players who share a key share one
        // clip, in the spelling met first.
        lastNames.emplace(Announcer_NameKey(last), last);
        if (starters.contains(id))
            fullNames.emplace(Announcer_FullNameKey(last, first), first + " " + last);
    }

    std::map<std::string, int> lastSounds, fullSounds;
    ClipBank lastBank, fullBank, publicAddressBank;
    for (const auto& [key, spoken] : lastNames) {
        // Taken before the name is added, so the ids run from 1 in order of the keys. A new name
        // shifts the ids of those after it, so banks and tables must come from the same run.
        const int iSound = static_cast<int>(lastSounds.size()) + 1;
        lastSounds[key] = iSound;
        lastBank[iSound] = Speak(PLAY_BY_PLAY, spoken);
    }
    for (const auto& [key, spoken] : fullNames) {
        const int iSound = static_cast<int>(fullSounds.size()) + 1;
        fullSounds[key] = iSound;
        fullBank[iSound] = Speak(PLAY_BY_PLAY, spoken);
        // The same id as in the play-by-play bank, so that one table of full names serves both.
        publicAddressBank[iSound] = Speak(PUBLIC_ADDRESS, spoken);
    }
    WriteBank(SOUND_BANK_ANNOUNCER_LAST_NAMES, lastBank);
    WriteBank(SOUND_BANK_ANNOUNCER_FULL_NAMES, fullBank);
    WriteBank(SOUND_BANK_STADIUM_ANNOUNCER_NAMES, publicAddressBank);
    WriteNameTable(LAST_NAME_TABLE, lastSounds);
    WriteNameTable(FULL_NAME_TABLE, fullSounds);
}

void Generate()
{
    WriteTableLines(SOUND_BANK_ANNOUNCER_GENERIC, PLAY_BY_PLAY);
    WriteTableLines(SOUND_BANK_ANNOUNCER_TEAM_NAMES, PLAY_BY_PLAY);
    WriteTableLines(SOUND_BANK_ANNOUNCER_INTRO, PLAY_BY_PLAY);
    WriteTableLines(SOUND_BANK_ANNOUNCER_DERBY, PLAY_BY_PLAY);
    WriteTableLines(SOUND_BANK_STADIUM_ANNOUNCER, PUBLIC_ADDRESS);
    WriteTableLines(SOUND_BANK_CREDITS, CREDITS_VOICE);
    WriteNames();
}

// Generate() is local to this file and is reached through this object.
const DataSet speech("speech", Generate);

} // namespace
