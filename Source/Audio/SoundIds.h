// The numbers of the sound banks and of the sounds that the game asks for by name. Shared with the data generator.
#pragma once

enum SoundBank : int {
    SOUND_BANK_MENU_SFX = 0,
    SOUND_BANK_FRONTEND_MUSIC = 1,
    SOUND_BANK_GAME_SFX = 2,
    SOUND_BANK_CROWD_GENERAL = 3,
    SOUND_BANK_CROWD_AMBIENT = 4,
    SOUND_BANK_CROWD_HECKLERS = 5,
    SOUND_BANK_CROWD_VENDORS = 6,
    SOUND_BANK_CROWD_ORGAN = 7,
    SOUND_BANK_CROWD_STADIUM = 8,
    SOUND_BANK_CROWD_FN_POSITIVE = 9,
    SOUND_BANK_UMPIRE_CALLS = 10,
    SOUND_BANK_ANNOUNCER_GENERIC = 11,
    SOUND_BANK_ANNOUNCER_TEAM_NAMES = 12,
    SOUND_BANK_ANNOUNCER_FULL_NAMES = 13,
    SOUND_BANK_ANNOUNCER_LAST_NAMES = 14,
    SOUND_BANK_ANNOUNCER_INTRO = 15,
    SOUND_BANK_ANNOUNCER_DERBY = 16,
    SOUND_BANK_STADIUM_ANNOUNCER = 17,
    SOUND_BANK_STADIUM_ANNOUNCER_NAMES = 18,
    SOUND_BANK_STADIUM_SPECIALS = 19,
    SOUND_BANK_CREDITS = 20,
    SOUND_BANK_PLAYER_VOICES = 21,
    SOUND_BANK_BATTER_WALKUPS = 22,
    SOUND_BANK_COUNT = 23,
};

/// SOUND_BANK_FRONTEND_MUSIC.
constexpr int MUSIC_MENU = 0;

/// SOUND_BANK_MENU_SFX.
enum MenuSound : int {
    MENU_SFX_MOVE = 0, ///< Also a changed value.
    MENU_SFX_SELECT = 2,
    MENU_SFX_REFUSED = 3, ///< Also an error, and going back.
};

/// SOUND_BANK_GAME_SFX.
enum GameSound : int {
    SFX_BAT_TAP = 0, ///< The bat sounds rise with the ball's exit speed.
    SFX_BAT_WEAK = 2,
    SFX_BAT_SOFT = 3,
    SFX_BAT_MEDIUM = 4,
    SFX_BAT_SOLID = 5,
    SFX_BAT_HARD = 6,
    SFX_BAT_CRUSHED = 7,
    SFX_MITT_SOFT = 8, ///< A pitch in the catcher's mitt.
    SFX_MITT_MEDIUM = 9,
    SFX_MITT_HARD = 10,
    SFX_GLOVE_SOFT = 11, ///< A fielder's catch.
    SFX_GLOVE_HARD = 12,
    SFX_BOUNCE = 13,
    SFX_WALL = 14,
    SFX_HIT_BY_PITCH = 16,
    SFX_RUNNER_START = 18,
    SFX_SLIDE = 19,
    SFX_DELIVERY = 21,
    SFX_BATTER_CRY = 32, ///< A batter knocked down by a pitch.
    SFX_PITCH_RELEASE = 34,
    SFX_CROWD_RISE = 39,      ///< As a batted ball climbs.
    SFX_CATCHER_RECEIVE = 41, ///< The catcher takes a throw.
};

/// SOUND_BANK_UMPIRE_CALLS.
enum UmpireSound : int {
    UMPIRE_VOICE_PLAY_BALL = 0,
    UMPIRE_VOICE_BALL = 3,
    UMPIRE_VOICE_STRIKE = 5,
    UMPIRE_VOICE_STRIKE_EMPHATIC = 7,
    UMPIRE_VOICE_STRIKE_THREE = 16,
    UMPIRE_VOICE_SAFE_1 = 19,
    UMPIRE_VOICE_SAFE_2 = 20,
    UMPIRE_VOICE_SAFE_EMPHATIC = 21,
    UMPIRE_VOICE_OUT_1 = 23,
    UMPIRE_VOICE_OUT_2 = 24,
    UMPIRE_VOICE_OUT_EMPHATIC = 26,
    UMPIRE_VOICE_FOUL = 28,      ///< From the umpire on the line.
    UMPIRE_VOICE_FOUL_BALL = 30, ///< From the plate umpire.
    UMPIRE_VOICE_INFIELD_FLY = 33,
};

/// SOUND_BANK_CROWD_GENERAL.
enum CrowdSound : int {
    CROWD_VISITOR_HIT_BY_PITCH = 9,
    CROWD_HOME_HIT_BY_PITCH = 10,
};

/// SOUND_BANK_PLAYER_VOICES. A hit batter's cries are the nine sounds from VOICE_CRY_FIRST.
enum PlayerVoice : int {
    VOICE_CRY_FIRST = 0,
    VOICE_CRY_LAST = 8,
};

// Takes of one kind in SOUND_BANK_PLAYER_VOICES, for Sound_RandomElement.
inline constexpr int VOICES_GLOVE[] = {35, 36, 45, 47};
inline constexpr int VOICES_CALLING_FOR_BALL[] = {13, 14, 83, 84, 85, 86, 87, 88};
inline constexpr int VOICES_TAG[] = {43, 44, 45, 47, 36};
inline constexpr int VOICES_DIVE[] = {44, 46, 48, 49, 50};
