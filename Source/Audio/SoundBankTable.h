// Each sound bank's file and manner of playing. Shared with the data generator.
#pragma once

#include "Audio/SoundIds.h"

/// Indexes the user's volume levels in the game settings.
enum VolumeCategory : int {
    VOLUME_MUSIC = 0,
    VOLUME_EFFECTS = 1,
    VOLUME_CROWD = 2,
    VOLUME_ANNOUNCER = 3,
    VOLUME_UMPIRE = 4,
    VOLUME_HECKLERS = 5,
    VOLUME_STADIUM_ANNOUNCER = 6,
    VOLUME_PLAYER_VOICES = 7,
};

enum BankKind : int {
    BANK_STREAMED, ///< A sound is read from the file when it is played.
    BANK_STATIC,   ///< Held in memory.
    BANK_STATIC_3D ///< Held in memory, and heard from a place in the park, with its echo.
};

struct SoundBankDesc {
    const char* pszPath;
    BankKind iKind;
    VolumeCategory iCategory;
    int nSharedVoices = 0;             ///< Streams that may play at once; 0 is no limit.
    int nBufferSeconds = 0;            ///< Of sound a stream holds ahead.
    int nSegments = 0;                 ///< A stream's buffer is refilled a segment at a time.
    bool bWholeFile = false;           ///< Read into memory at load, so that its streams never wait for the disk.
    const char* pszFallback = nullptr; ///< Where it differs from the path.
    bool bRandomPitch = false;         ///< Each play of a stream a little higher or lower.
};

// clang-format off
inline constexpr SoundBankDesc SOUND_BANKS[SOUND_BANK_COUNT] = {
    {"Sounds/MenuSFX.table", BANK_STATIC, VOLUME_EFFECTS},
    {"Sounds/Full/faudio.ids", BANK_STREAMED, VOLUME_MUSIC, 0, 4, 4, false},
    {"Sounds/GameSfx.Table", BANK_STATIC_3D, VOLUME_EFFECTS},
    {"Sounds/CrowdGeneral.Table", BANK_STREAMED, VOLUME_CROWD, 6, 2, 8, false},
    {"Sounds/CrowdAmbient.Table", BANK_STREAMED, VOLUME_CROWD, 4, 2, 8, true},
    {"Sounds/NonDL/CrowdHecklers.Table", BANK_STREAMED, VOLUME_HECKLERS, 2, 2, 8, false},
    {"Sounds/NonDL/CrowdVendors.Table", BANK_STREAMED, VOLUME_HECKLERS, 2, 2, 8, false},
    {"Sounds/NonDL/CrowdOrgan.Table", BANK_STREAMED, VOLUME_CROWD, 2, 4, 8, false},
    {"Sounds/NonDL/CrowdStadium.Table", BANK_STREAMED, VOLUME_CROWD, 0, 2, 8, false},
    {"Sounds/NonDL/CrowdFNPositive.Table", BANK_STREAMED, VOLUME_CROWD, 2, 2, 8, false},
    {"Sounds/UmpireCalls.Table", BANK_STATIC_3D, VOLUME_UMPIRE},
    {"Sounds/Full/AnnouncerGeneric_QTB.Table", BANK_STREAMED, VOLUME_ANNOUNCER, 10, 4, 16, false, "Sounds/Full/AnnouncerGeneric.Table"},
    {"Sounds/NonDL/AnnouncerTeamNames_QTB.Table", BANK_STREAMED, VOLUME_ANNOUNCER, 0, 4, 16, false},
    {"Sounds/Full/AnnouncerFullNames_QTB.Table", BANK_STREAMED, VOLUME_ANNOUNCER, 0, 2, 16, false, "Sounds/Full/AnnouncerFullNames.Table"},
    {"Sounds/Full/AnnouncerLastNames_QTB.Table", BANK_STREAMED, VOLUME_ANNOUNCER, 0, 2, 16, false, "Sounds/Full/AnnouncerLastNames.Table"},
    {"Sounds/NonDL/AnnouncerIntroStreams.Table", BANK_STREAMED, VOLUME_ANNOUNCER, 0, 4, 16, false},
    {"Sounds/Full/Announcer_HRC.Table", BANK_STREAMED, VOLUME_ANNOUNCER, 0, 4, 16, false},
    {"Sounds/StadiumAnnouncer.Table", BANK_STREAMED, VOLUME_STADIUM_ANNOUNCER, 2, 4, 16, false},
    {"Sounds/Full/StadiumAnnouncerNames_QTB.Table", BANK_STREAMED, VOLUME_STADIUM_ANNOUNCER, 0, 2, 16, false, "Sounds/Full/StadiumAnnouncerNames.Table"},
    {"Sounds/Full/NearAirport.Table", BANK_STREAMED, VOLUME_CROWD, 1, 1, 4, false},
    {"Sounds/Full/CreditsAudio.Table", BANK_STREAMED, VOLUME_STADIUM_ANNOUNCER, 0, 2, 16, false},
    {"Sounds/Full/PlayerVoices.Table", BANK_STATIC_3D, VOLUME_PLAYER_VOICES},
    {"Sounds/Full/BatterWalkups.Table", BANK_STREAMED, VOLUME_CROWD, 4, 4, 16, false},
};
// clang-format on

/// One of these stands in for SOUND_BANK_UMPIRE_CALLS in each game.
inline constexpr const char* UMPIRE_VOICE_FILES[] = {"Sounds/UmpireCalls01.Table", "Sounds/UmpireCalls02.Table",
                                                     "Sounds/UmpireCalls03.Table", "Sounds/UmpireCalls04.Table"};

struct StadiumSpecials {
    int iStadium;
    const char* pszPath;
};

/// The parks with a SOUND_BANK_STADIUM_SPECIALS.
inline constexpr StadiumSpecials STADIUM_SPECIALS[] = {{17, "Sounds/Full/NearAirport.Table"},
                                                       {34, "Sounds/Full/ModestoSpecials.Table"},
                                                       {37, "Sounds/Full/Nashville.Table"}};
