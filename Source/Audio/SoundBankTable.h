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
    const char* pszFallback = nullptr; ///< Where it differs from the path.
};

// clang-format off
inline constexpr SoundBankDesc SOUND_BANKS[SOUND_BANK_COUNT] = {
    {"Sounds/MenuSFX.table", BANK_STATIC, VOLUME_EFFECTS},
    {"Sounds/Full/faudio.ids", BANK_STREAMED, VOLUME_MUSIC},
    {"Sounds/GameSfx.Table", BANK_STATIC_3D, VOLUME_EFFECTS},
    {"Sounds/CrowdGeneral.Table", BANK_STREAMED, VOLUME_CROWD, 6},
    {"Sounds/CrowdAmbient.Table", BANK_STREAMED, VOLUME_CROWD, 4},
    {"Sounds/NonDL/CrowdHecklers.Table", BANK_STREAMED, VOLUME_HECKLERS, 2},
    {"Sounds/NonDL/CrowdVendors.Table", BANK_STREAMED, VOLUME_HECKLERS, 2},
    {"Sounds/NonDL/CrowdOrgan.Table", BANK_STREAMED, VOLUME_CROWD, 2},
    {"Sounds/NonDL/CrowdStadium.Table", BANK_STREAMED, VOLUME_CROWD},
    {"Sounds/NonDL/CrowdFNPositive.Table", BANK_STREAMED, VOLUME_CROWD, 2},
    {"Sounds/UmpireCalls.Table", BANK_STATIC_3D, VOLUME_UMPIRE},
    {"Sounds/Full/AnnouncerGeneric_QTB.Table", BANK_STREAMED, VOLUME_ANNOUNCER, 10, "Sounds/Full/AnnouncerGeneric.Table"},
    {"Sounds/NonDL/AnnouncerTeamNames_QTB.Table", BANK_STREAMED, VOLUME_ANNOUNCER},
    {"Sounds/Full/AnnouncerFullNames_QTB.Table", BANK_STREAMED, VOLUME_ANNOUNCER, 0, "Sounds/Full/AnnouncerFullNames.Table"},
    {"Sounds/Full/AnnouncerLastNames_QTB.Table", BANK_STREAMED, VOLUME_ANNOUNCER, 0, "Sounds/Full/AnnouncerLastNames.Table"},
    {"Sounds/NonDL/AnnouncerIntroStreams.Table", BANK_STREAMED, VOLUME_ANNOUNCER},
    {"Sounds/Full/Announcer_HRC.Table", BANK_STREAMED, VOLUME_ANNOUNCER},
    {"Sounds/StadiumAnnouncer.Table", BANK_STREAMED, VOLUME_STADIUM_ANNOUNCER, 2},
    {"Sounds/Full/StadiumAnnouncerNames_QTB.Table", BANK_STREAMED, VOLUME_STADIUM_ANNOUNCER, 0, "Sounds/Full/StadiumAnnouncerNames.Table"},
    {"Sounds/Full/NearAirport.Table", BANK_STREAMED, VOLUME_CROWD, 1},
    {"Sounds/Full/CreditsAudio.Table", BANK_STREAMED, VOLUME_STADIUM_ANNOUNCER},
    {"Sounds/Full/PlayerVoices.Table", BANK_STATIC_3D, VOLUME_PLAYER_VOICES},
    {"Sounds/Full/BatterWalkups.Table", BANK_STREAMED, VOLUME_CROWD, 4},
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
