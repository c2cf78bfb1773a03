#include "Audio/PlayAudio.h"

#include "Audio/Sound.h"
#include "Audio/announcer/Announcer.h"
#include "Audio/crowd/Crowd.h"
#include "base/Random.h"
#include "field/actors/Actor.h"
#include "field/ball/Diamond.h"
#include "game/PlayMoments.h"
#include "league/GameRecord.h"

#include <algorithm>

namespace {

constexpr float CRY_DELAY_SECONDS = 0.2f;
constexpr float GASP_DELAY_SECONDS = 0.7f;
constexpr int CROWD_RISE_VOLUME = -1000;
constexpr float CROWD_RISE_CHANCE = 0.5f;

struct BatSound {
    float fFromSpeed;
    GameSound iSound;
};

/// The crack of the bat rises with the ball's exit speed, in feet per second.
constexpr BatSound BAT_SOUNDS[] = {{130.0f, SFX_BAT_CRUSHED}, {115.0f, SFX_BAT_HARD}, {100.0f, SFX_BAT_SOLID},
                                   {85.0f, SFX_BAT_MEDIUM},   {70.0f, SFX_BAT_SOFT},  {50.0f, SFX_BAT_WEAK},
                                   {0.0f, SFX_BAT_TAP}};

/// A call that has two takes says the first with its chance, else the other.
struct UmpireTakes {
    UmpireSound iFirst;
    UmpireSound iOther;
    float fFirstChance;
};

constexpr UmpireTakes ONE_TAKE(UmpireSound iVoice)
{
    return {iVoice, iVoice, 1.0f};
}

constexpr UmpireTakes UMPIRE_TAKES[] = {
    [CALL_BALL] = ONE_TAKE(UMPIRE_VOICE_BALL),
    [CALL_STRIKE] = ONE_TAKE(UMPIRE_VOICE_STRIKE),
    [CALL_STRIKE_EMPHATIC] = ONE_TAKE(UMPIRE_VOICE_STRIKE_EMPHATIC),
    [CALL_STRIKE_THREE] = ONE_TAKE(UMPIRE_VOICE_STRIKE_THREE),
    [CALL_STRIKEOUT] = {UMPIRE_VOICE_OUT_EMPHATIC, UMPIRE_VOICE_STRIKE_THREE, 0.67f},
    [CALL_SAFE] = {UMPIRE_VOICE_SAFE_1, UMPIRE_VOICE_SAFE_2, 0.5f},
    [CALL_SAFE_EMPHATIC] = ONE_TAKE(UMPIRE_VOICE_SAFE_EMPHATIC),
    [CALL_OUT] = {UMPIRE_VOICE_OUT_1, UMPIRE_VOICE_OUT_2, 0.5f},
    [CALL_OUT_ON_FLY] = ONE_TAKE(UMPIRE_VOICE_OUT_1),
    [CALL_OUT_EMPHATIC] = ONE_TAKE(UMPIRE_VOICE_OUT_EMPHATIC),
    [CALL_FOUL_ON_LINE] = ONE_TAKE(UMPIRE_VOICE_FOUL),
    [CALL_FOUL_BALL] = ONE_TAKE(UMPIRE_VOICE_FOUL_BALL),
    [CALL_INFIELD_FLY] = ONE_TAKE(UMPIRE_VOICE_INFIELD_FLY),
};

/// So that two hit batters in a row don't sound alike.
int iLastCry = -1;

/// A sound of the field that the replay of the play repeats. `iActor` may be REPLAY_SOUND_AT_BALL.
void PlayEffect(GameSound iSound, int iActor, const Vector3& vPlace)
{
    Sound_Play(SOUND_BANK_GAME_SFX, iSound, SOUND_POSITIONED, &vPlace, 0.0f);
    Crowd_RecordReplaySound(iActor, SOUND_BANK_GAME_SFX, iSound);
}

void PlayVoice(int iActor, int iVoice, const Vector3& vPlace, float fDelay)
{
    Sound_Play(SOUND_BANK_PLAYER_VOICES, iVoice, SOUND_POSITIONED, &vPlace, fDelay);
    Crowd_RecordReplaySound(iActor, SOUND_BANK_PLAYER_VOICES, iVoice);
}

int ChooseCry()
{
    const int nCries = VOICE_CRY_LAST - VOICE_CRY_FIRST + 1;
    const int iCry = RANDOM_Index(RANDOM_SHOW, nCries);
    iLastCry = iCry == iLastCry ? (iCry + 1) % nCries : iCry;
    return VOICE_CRY_FIRST + iLastCry;
}

int ChooseShoutTake(PlayerShout iShout)
{
    switch (iShout) {
    case SHOUT_DIVE: return Sound_RandomElement(VOICES_DIVE);
    case SHOUT_CALLING_FOR_BALL: return Sound_RandomElement(VOICES_CALLING_FOR_BALL);
    case SHOUT_TAG: return Sound_RandomElement(VOICES_TAG);
    case SHOUT_GLOVE: return Sound_RandomElement(VOICES_GLOVE);
    case SHOUT_HIT_BY_PITCH: return ChooseCry();
    }
    return 0;
}

UmpireSound ChooseUmpireTake(UmpireCall iCall)
{
    const UmpireTakes& takes = UMPIRE_TAKES[iCall];
    if (takes.iOther == takes.iFirst) {
        return takes.iFirst;
    }
    return RANDOM_Chance(RANDOM_SHOW, takes.fFirstChance) ? takes.iFirst : takes.iOther;
}

void SayUmpireCall(const Moment& moment)
{
    const UmpireSound iVoice = ChooseUmpireTake(static_cast<UmpireCall>(moment.iValue));
    Sound_Play(SOUND_BANK_UMPIRE_CALLS, iVoice, SOUND_PANNED, &moment.vPlace, moment.fDelay);
    Crowd_RecordReplaySound(moment.iActor, SOUND_BANK_UMPIRE_CALLS, iVoice);
}

void PlayMittSound(const Moment& moment)
{
    const float fMph = moment.fValue;
    PlayEffect(fMph > 90.0f   ? SFX_MITT_HARD
               : fMph > 80.0f ? SFX_MITT_MEDIUM
                              : SFX_MITT_SOFT,
               moment.iActor, moment.vPlace);
}

void PlayHitBatterSounds(const Moment& moment)
{
    PlayEffect(SFX_HIT_BY_PITCH, BATTER, moment.vPlace);
    if (moment.bFlag) {
        Sound_Play(SOUND_BANK_GAME_SFX, SFX_BATTER_CRY, SOUND_POSITIONED, &moment.vPlace, CRY_DELAY_SECONDS);
        Crowd_RecordReplaySound(BATTER, SOUND_BANK_GAME_SFX, SFX_BATTER_CRY);
    } else {
        PlayVoice(BATTER, ChooseCry(), moment.vPlace, CRY_DELAY_SECONDS);
        Announcer_PlayerShout();
    }
    const int iGasp = moment.iValue == SIDE_HOME ? CROWD_HOME_HIT_BY_PITCH : CROWD_VISITOR_HIT_BY_PITCH;
    Sound_Play(SOUND_BANK_CROWD_GENERAL, iGasp, SOUND_POSITIONED, &moment.vPlace, GASP_DELAY_SECONDS);
}

void PlayContactSounds(const Moment& moment)
{
    for (const BatSound& sound : BAT_SOUNDS) {
        if (moment.fValue >= sound.fFromSpeed) {
            PlayEffect(sound.iSound, REPLAY_SOUND_AT_BALL, moment.vPlace);
            break;
        }
    }
    if (moment.bFlag && RANDOM_Chance(RANDOM_SHOW, CROWD_RISE_CHANCE)) {
        const float fDelay = RANDOM_Range(RANDOM_SHOW, 0.5f, 1.5f);
        Sound_Play(SOUND_BANK_GAME_SFX, SFX_CROWD_RISE, SOUND_POSITIONED, &HOME_PLATE, fDelay);
        Sound_SetVolume(SOUND_BANK_GAME_SFX, SFX_CROWD_RISE, CROWD_RISE_VOLUME);
    }
}

void PlayCatchSound(const Moment& moment)
{
    const float fMph = moment.fValue;
    const GameSound iSound = moment.bFlag ? SFX_CATCHER_RECEIVE : fMph >= 60.0f ? SFX_GLOVE_HARD : SFX_GLOVE_SOFT;
    Sound_Play(SOUND_BANK_GAME_SFX, iSound, SOUND_POSITIONED, &moment.vPlace, 0.0f);
    Sound_SetVolume(SOUND_BANK_GAME_SFX, iSound, static_cast<int>(-10.0f * std::max(100.0f - fMph, 0.0f)));
    Crowd_RecordReplaySound(moment.iActor, SOUND_BANK_GAME_SFX, iSound == SFX_GLOVE_SOFT ? SFX_MITT_SOFT : iSound);
}

void PlayRunnerSound(const Moment& moment, GameSound iSound)
{
    Sound_Play(SOUND_BANK_GAME_SFX, iSound, SOUND_POSITIONED, &moment.vPlace, moment.fDelay);
}

void BeginGame(const Moment&)
{
    Sound_ResetClock();
    Crowd_Reset();
    Crowd_StartAmbience(false);
}

} // namespace

void PlayAudio_Listen()
{
    Moments_Listen(PlayAudio_Hear);
}

void PlayAudio_Hear(const Moment& moment)
{
    switch (moment.iKind) {
    case MOMENT_GAME_BEGINS: BeginGame(moment); break;
    case MOMENT_STEP_PLAYED: Sound_Update(); break;
    case MOMENT_PLAY_BALL:
        Sound_Play(SOUND_BANK_UMPIRE_CALLS, UMPIRE_VOICE_PLAY_BALL, SOUND_POSITIONED, &moment.vPlace, 0.0f);
        break;
    case MOMENT_PITCH_DELIVERED:
        Sound_Play(SOUND_BANK_GAME_SFX, SFX_DELIVERY, SOUND_POSITIONED, &moment.vPlace, 0.0f);
        break;
    case MOMENT_PITCH_RELEASED: PlayEffect(SFX_PITCH_RELEASE, moment.iActor, moment.vPlace); break;
    case MOMENT_PITCH_IN_MITT: PlayMittSound(moment); break;
    case MOMENT_PITCH_ENDS: Sound_Stop(SOUND_BANK_GAME_SFX, SFX_PITCH_RELEASE); break;
    case MOMENT_PITCH_HITS_BATTER: PlayHitBatterSounds(moment); break;
    case MOMENT_BAT_MEETS_BALL: PlayContactSounds(moment); break;
    case MOMENT_BALL_BOUNCES: PlayEffect(SFX_BOUNCE, REPLAY_SOUND_AT_BALL, moment.vPlace); break;
    case MOMENT_BALL_HITS_WALL: PlayEffect(SFX_WALL, REPLAY_SOUND_AT_BALL, moment.vPlace); break;
    case MOMENT_BALL_GLOVED: PlayCatchSound(moment); break;
    case MOMENT_PLAYER_SHOUTS:
        PlayVoice(moment.iActor, ChooseShoutTake(static_cast<PlayerShout>(moment.iValue)), moment.vPlace,
                  moment.fDelay);
        break;
    case MOMENT_UMPIRE_CALLS: SayUmpireCall(moment); break;
    case MOMENT_RUNNER_BREAKS:
    case MOMENT_RUNNER_TURNS_BACK: PlayRunnerSound(moment, SFX_RUNNER_START); break;
    case MOMENT_RUNNER_DIVES_BACK:
    case MOMENT_RUNNER_SLIDES: PlayRunnerSound(moment, SFX_SLIDE); break;
    case MOMENT_PLAY_BEGINS: Crowd_HecklerBetweenPlays(); break;
    case MOMENT_BALL_CALLED: Crowd_BallCalled(); break;
    case MOMENT_STRIKE_CALLED: Crowd_StrikeCalled(); break;
    case MOMENT_HIT_BY_PITCH_SCORED: Crowd_HitByPitch(); break;
    case MOMENT_RUN_SCORES: Crowd_RunScored(); break;
    case MOMENT_ERROR_CHARGED: Crowd_FieldingPlay(0, moment.iActor); break;
    case MOMENT_PICKOFF_THROWN:
    case MOMENT_PITCH_GETS_AWAY: Crowd_Murmur(); break;
    case MOMENT_THROW_DROPPED:
    case MOMENT_THROW_GETS_PAST:
    case MOMENT_BALL_BOBBLED: Crowd_BallCaught(); break;
    case MOMENT_RUNNER_PUT_OUT_AT_BASE: Crowd_CloseToBase(moment.iActor); break;
    case MOMENT_OUT_CALLED: Crowd_OutMade(moment.iActor, moment.iValue); break;
    case MOMENT_SAFE_CALLED: Crowd_PlayAtBase(moment.iBase, moment.iActor); break;
    }
}
