/*
 * Turns the moments of play into field effects, umpire and player voices, crowd reactions and
 * announcer calls. PlayAudio_Listen registers PlayAudio_Hear, whose switch makes the simple calls
 * itself and hands a moment to a helper when there is a take to choose, a volume to set or several
 * steps to keep in order. The general fields of a Moment, such as iValue, fValue and bFlag, mean
 * something different for different kinds, so a helper reads them in the sense of the kinds that
 * reach it. Random choices draw from RANDOM_SHOW, and iLastCry is the only thing remembered here
 * between moments.
 */
#include "Audio/PlayAudio.h"

#include "Audio/Sound.h"
#include "Audio/announcer/Announcer.h"
#include "Audio/announcer/AnnouncerState.h"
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
// In hundredths of a decibel, so 10 dB down before the bank's own offset.
constexpr int CROWD_RISE_VOLUME = -1000;
constexpr float CROWD_RISE_CHANCE = 0.5f;

// The rows of the table below must run from fastest to slowest, because PlayContactSounds takes
// the first whose fFromSpeed the ball reaches. At 104 feet per second the rows for 130 and 115 are
// passed over, and the one for 100 gives SFX_BAT_SOLID. The last row starts at 0, so a speed from
// 0 up always finds a sound.
struct BatSound {
    float fFromSpeed;
    GameSound iSound;
};

/// The crack of the bat rises with the ball's exit speed, in feet per second.
constexpr BatSound BAT_SOUNDS[] = {{130.0f, SFX_BAT_CRUSHED}, {115.0f, SFX_BAT_HARD}, {100.0f, SFX_BAT_SOLID},
                                   {85.0f, SFX_BAT_MEDIUM},   {70.0f, SFX_BAT_SOFT},  {50.0f, SFX_BAT_WEAK},
                                   {0.0f, SFX_BAT_TAP}};

/// A call with two takes says the first with its chance, else the other.
struct UmpireTakes {
    UmpireCall iCall;
    UmpireSound iFirst;
    UmpireSound iOther;
    float fFirstChance;
};

// Two equal takes tell ChooseUmpireTake that there is nothing to draw, so the chance of 1 is not
// read.
constexpr UmpireTakes ONE_TAKE(UmpireCall iCall, UmpireSound iVoice)
{
    return {iCall, iVoice, iVoice, 1.0f};
}

// A call that MOMENT_UMPIRE_CALLS can carry needs a row here, because ChooseUmpireTake relies on
// finding one. The order of the rows doesn't matter as long as each call has just one.
constexpr UmpireTakes UMPIRE_TAKES[] = {
    ONE_TAKE(CALL_BALL, UMPIRE_VOICE_BALL),
    ONE_TAKE(CALL_STRIKE, UMPIRE_VOICE_STRIKE),
    ONE_TAKE(CALL_STRIKE_EMPHATIC, UMPIRE_VOICE_STRIKE_EMPHATIC),
    ONE_TAKE(CALL_STRIKE_THREE, UMPIRE_VOICE_STRIKE_THREE),
    {CALL_STRIKEOUT, UMPIRE_VOICE_OUT_EMPHATIC, UMPIRE_VOICE_STRIKE_THREE, 0.67f},
    {CALL_SAFE, UMPIRE_VOICE_SAFE_1, UMPIRE_VOICE_SAFE_2, 0.5f},
    ONE_TAKE(CALL_SAFE_EMPHATIC, UMPIRE_VOICE_SAFE_EMPHATIC),
    {CALL_OUT, UMPIRE_VOICE_OUT_1, UMPIRE_VOICE_OUT_2, 0.5f},
    ONE_TAKE(CALL_OUT_ON_FLY, UMPIRE_VOICE_OUT_1),
    ONE_TAKE(CALL_OUT_EMPHATIC, UMPIRE_VOICE_OUT_EMPHATIC),
    ONE_TAKE(CALL_FOUL_ON_LINE, UMPIRE_VOICE_FOUL),
    ONE_TAKE(CALL_FOUL_BALL, UMPIRE_VOICE_FOUL_BALL),
    ONE_TAKE(CALL_INFIELD_FLY, UMPIRE_VOICE_INFIELD_FLY),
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
    // Only the live sound gets the delay. The replay's record is made at once and is not told of
    // it.
    Sound_Play(SOUND_BANK_PLAYER_VOICES, iVoice, SOUND_POSITIONED, &vPlace, fDelay);
    Crowd_RecordReplaySound(iActor, SOUND_BANK_PLAYER_VOICES, iVoice);
}

int ChooseCry()
{
    const int nCries = VOICE_CRY_LAST - VOICE_CRY_FIRST + 1;
    const int iCry = RANDOM_Index(RANDOM_SHOW, nCries);
    // A draw that repeats the last cry moves on to the next, and the remainder wraps the last one
    // round to the first. Drawing 0 after 0 therefore gives 1. The initial -1 matches no draw, so
    // the first cry is left as drawn.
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
    }
    // Reached only when the number cast to a PlayerShout matches none of the cases. The caller
    // then plays voice 0.
    return 0;
}

UmpireSound ChooseUmpireTake(UmpireCall iCall)
{
    const UmpireTakes& takes = *std::ranges::find(UMPIRE_TAKES, iCall, &UmpireTakes::iCall);
    // Returning here saves a draw, so calls with one take leave the RANDOM_SHOW stream where it
    // was.
    if (takes.iOther == takes.iFirst) {
        return takes.iFirst;
    }
    return RANDOM_Chance(RANDOM_SHOW, takes.fFirstChance) ? takes.iFirst : takes.iOther;
}

void SayUmpireCall(const Moment& moment)
{
    const UmpireSound iVoice = ChooseUmpireTake(static_cast<UmpireCall>(moment.iValue));
    // Panned but not attenuated, so the call comes from the umpire's side without growing quieter
    // as the camera moves away.
    Sound_Play(SOUND_BANK_UMPIRE_CALLS, iVoice, SOUND_PANNED, &moment.vPlace, moment.fDelay);
    Crowd_RecordReplaySound(moment.iActor, SOUND_BANK_UMPIRE_CALLS, iVoice);
}

void PlayMittSound(const Moment& moment)
{
    const float fMph = moment.fValue;
    // Both limits are exclusive: 95 mph sounds hard, exactly 90 medium and exactly 80 soft.
    PlayEffect(fMph > 90.0f   ? SFX_MITT_HARD
               : fMph > 80.0f ? SFX_MITT_MEDIUM
                              : SFX_MITT_SOFT,
               moment.iActor, moment.vPlace);
}

void PlayHitBatterSounds(const Moment& moment)
{
    PlayEffect(SFX_HIT_BY_PITCH, BATTER, moment.vPlace);
    // The flag chooses a cry from the game effects. Otherwise one of the player voices is drawn,
    // and only then is the announcer told of a shout. Either cry follows the thud by
    // CRY_DELAY_SECONDS.
    if (moment.bFlag) {
        Sound_Play(SOUND_BANK_GAME_SFX, SFX_BATTER_CRY, SOUND_POSITIONED, &moment.vPlace, CRY_DELAY_SECONDS);
        Crowd_RecordReplaySound(BATTER, SOUND_BANK_GAME_SFX, SFX_BATTER_CRY);
    } else {
        PlayVoice(BATTER, ChooseCry(), moment.vPlace, CRY_DELAY_SECONDS);
        Announcer_PlayerShout();
    }
    // The gasp comes half a second after the cry, 0.7 against 0.2 seconds, and is not recorded for
    // the replay.
    const int iGasp = moment.iValue == SIDE_HOME ? CROWD_HOME_HIT_BY_PITCH : CROWD_VISITOR_HIT_BY_PITCH;
    Sound_Play(SOUND_BANK_CROWD_GENERAL, iGasp, SOUND_POSITIONED, &moment.vPlace, GASP_DELAY_SECONDS);
}

void PlayContactSounds(const Moment& moment)
{
    for (const BatSound& sound : BAT_SOUNDS) {
        if (moment.fValue >= sound.fFromSpeed) {
            PlayEffect(sound.iSound, REPLAY_SOUND_AT_BALL, moment.vPlace);
            // Without the break, a hard hit would also set off the sounds of all the slower rows.
            break;
        }
    }
    // The flag is tested first, so a hit without it draws no random number. With it, about half of
    // the hits raise the crowd, 0.5 to 1.5 seconds later.
    if (moment.bFlag && RANDOM_Chance(RANDOM_SHOW, CROWD_RISE_CHANCE)) {
        const float fDelay = RANDOM_Range(RANDOM_SHOW, 0.5f, 1.5f);
        Sound_Play(SOUND_BANK_GAME_SFX, SFX_CROWD_RISE, SOUND_POSITIONED, &HOME_PLATE, fDelay);
        // The sound is still waiting on its delay here. Sound_SetVolume stores the attenuation in
        // the sound's iOwnVolume when the bank is static or the stream is idle, so the level is in
        // place before the start.
        Sound_SetVolume(SOUND_BANK_GAME_SFX, SFX_CROWD_RISE, CROWD_RISE_VOLUME);
    }
}

void PlayCatchSound(const Moment& moment)
{
    const float fMph = moment.fValue;
    // The flag wins over the speed, so a ball received by the catcher has one sound at any pace.
    // Otherwise 60 mph is the first speed to sound hard.
    const GameSound iSound = moment.bFlag ? SFX_CATCHER_RECEIVE : fMph >= 60.0f ? SFX_GLOVE_HARD : SFX_GLOVE_SOFT;
    Sound_Play(SOUND_BANK_GAME_SFX, iSound, SOUND_POSITIONED, &moment.vPlace, 0.0f);
    // Each mph below 100 takes off a tenth of a decibel: 60 mph gives -400, or 4 dB down, and a
    // still ball -1000. The max keeps faster balls at 0, where they would otherwise get a positive
    // attenuation.
    Sound_SetVolume(SOUND_BANK_GAME_SFX, iSound, static_cast<int>(-10.0f * std::max(100.0f - fMph, 0.0f)));
    // The replay gets SFX_MITT_SOFT in place of the soft glove sound, and the other two as they
    // were played. The volume set above is not part of the record.
    Crowd_RecordReplaySound(moment.iActor, SOUND_BANK_GAME_SFX, iSound == SFX_GLOVE_SOFT ? SFX_MITT_SOFT : iSound);
}

void PlayRunnerSound(const Moment& moment, GameSound iSound)
{
    // Keeps the moment's delay and, unlike PlayEffect, leaves no record for the replay.
    Sound_Play(SOUND_BANK_GAME_SFX, iSound, SOUND_POSITIONED, &moment.vPlace, moment.fDelay);
}

void BeginGame(const Moment& moment)
{
    // The clock goes back to 0 and the crowd is reset before the ambience starts, so that the
    // reset doesn't fall on sounds of the new game.
    Sound_ResetClock();
    Crowd_Reset();
    Crowd_StartAmbience(false);
    // Any other mode starts with the ambience alone, without an intro.
    if (moment.iValue == GAME_MODE_NORMAL) {
        Announcer_GameIntro();
    } else if (moment.iValue == GAME_MODE_HOME_RUN_DERBY) {
        Announcer_DerbyIntro();
    }
}

void CallPlayBall(const Moment& moment)
{
    // The intro is stopped before the umpire speaks, whether or not it has run its course.
    Announcer_StopIntro();
    Sound_Play(SOUND_BANK_UMPIRE_CALLS, UMPIRE_VOICE_PLAY_BALL, SOUND_POSITIONED, &moment.vPlace, 0.0f);
}

void StartDelivery(const Moment& moment)
{
    Sound_Play(SOUND_BANK_GAME_SFX, SFX_DELIVERY, SOUND_POSITIONED, &moment.vPlace, 0.0f);
    Announcer_SetPitchRating(moment.fValue);
}

void CallPickoff(const Moment& moment)
{
    Announcer_PickoffThrow(moment.iBase);
    // The wild throw call is added to the ordinary pickoff call and doesn't replace it. The crowd
    // murmurs in both cases.
    if (moment.bFlag) {
        Announcer_WildPickoffThrow();
    }
    Crowd_Murmur();
}

/// The team's call, then the winner's milestone, or else the loser's.
void SignOff(const Moment& moment)
{
    // The result is ignored here, so the milestone calls are tried whether or not the team has a
    // call. The next call's result does count: the loser's is tried only when the winner's returns
    // false.
    Announcer_SaySignatureCall(Announcer_TeamSignatureCall());
    if (!Announcer_SaySignatureCall(Announcer_WinMilestoneCall(moment.pPlayer))) {
        Announcer_SaySignatureCall(Announcer_WinMilestoneCall(moment.pOtherPlayer));
    }
}

void IntroduceBatter(const Moment& moment)
{
    // True marks a batter who steps in during play; the start of a half inning passes false. The
    // star's signature call comes after this one.
    Announcer_NewBatter(true);
    if (moment.bFlag) {
        Announcer_SaySignatureCall(Announcer_StarPlayerCall(moment.pPlayer));
    }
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
    // This is what drives the audio clock during a game: delays, fades and streams move on only
    // when a step is played.
    case MOMENT_STEP_PLAYED: Sound_Update(); break;
    case MOMENT_PLAY_BALL: CallPlayBall(moment); break;
    case MOMENT_PITCH_DELIVERED: StartDelivery(moment); break;
    case MOMENT_PITCH_RELEASED: PlayEffect(SFX_PITCH_RELEASE, moment.iActor, moment.vPlace); break;
    case MOMENT_PITCH_IN_MITT: PlayMittSound(moment); break;
    // Sound_Stop also drops a pending delay or fade of the release sound, so nothing of it is left
    // for the next pitch.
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
    // Breaking for a base and turning back share one sound.
    case MOMENT_RUNNER_BREAKS:
    case MOMENT_RUNNER_TURNS_BACK: PlayRunnerSound(moment, SFX_RUNNER_START); break;
    case MOMENT_RUNNER_DIVES_BACK: PlayRunnerSound(moment, SFX_SLIDE); break;
    case MOMENT_RUNNER_SLIDES:
        PlayRunnerSound(moment, SFX_SLIDE);
        Announcer_RunnerSlide(moment.iValue);
        break;
    case MOMENT_PLAY_BEGINS:
        Announcer_ResetForPlay();
        Crowd_HecklerBetweenPlays();
        break;
    case MOMENT_BALL_CALLED: Crowd_BallCalled(); break;
    case MOMENT_STRIKE_CALLED: Crowd_StrikeCalled(); break;
    case MOMENT_HIT_BY_PITCH_SCORED:
        Crowd_HitByPitch();
        Announcer_HitByPitch();
        break;
    case MOMENT_RUN_SCORES:
        Crowd_RunScored();
        Announcer_RunScored();
        break;
    case MOMENT_ERROR_CHARGED: Crowd_FieldingPlay(0, moment.iActor); break;
    case MOMENT_PICKOFF_THROWN: CallPickoff(moment); break;
    case MOMENT_PITCH_GETS_AWAY: Crowd_Murmur(); break;
    // A dropped throw, one that gets past and a bobbled ball all give the crowd the same call.
    // They differ only in what the announcer is asked to say, which for a dropped throw is
    // nothing.
    case MOMENT_THROW_DROPPED: Crowd_BallCaught(); break;
    case MOMENT_THROW_GETS_PAST:
        Announcer_KnockDownCall();
        Crowd_BallCaught();
        break;
    case MOMENT_BALL_BOBBLED:
        Announcer_ErrorCall();
        Crowd_BallCaught();
        break;
    case MOMENT_RUNNER_PUT_OUT_AT_BASE: Crowd_CloseToBase(moment.iActor); break;
    case MOMENT_OUT_CALLED: Crowd_OutMade(moment.iActor, moment.iValue); break;
    case MOMENT_SAFE_CALLED:
        Announcer_PlayAtBase(moment.iBase, moment.iActor);
        Crowd_PlayAtBase(moment.iBase, moment.iActor);
        break;
    case MOMENT_GAME_SET_UP:
        Announcer_NewGame(moment.bFlag);
        Announcer_ResetSignatureCalls();
        break;
    case MOMENT_AT_BAT_STEPPED: Announcer_CountCall(); break;
    case MOMENT_HALF_INNING_BEGINS: Announcer_NewBatter(false); break;
    case MOMENT_HALF_INNING_ENDS: Announcer_EndOfHalfInning(); break;
    case MOMENT_GAME_ENDS: Announcer_GameOver(); break;
    case MOMENT_SIGN_OFF: SignOff(moment); break;
    case MOMENT_NEW_BATTER: IntroduceBatter(moment); break;
    case MOMENT_BATTER_UP: Announcer_BatterUpNotes(); break;
    case MOMENT_PLATE_APPEARANCE_OPENS: Announcer_StartPlateAppearance(); break;
    case MOMENT_LINEUP_CHANGES: Announcer_LineupChange(); break;
    case MOMENT_PITCHER_CHANGED: Announcer_ResetOutCount(moment.iValue); break;
    case MOMENT_PITCHER_TIRES: Announcer_PitcherTiring(); break;
    case MOMENT_PLAYER_INJURED: Announcer_Injury(); break;
    case MOMENT_BENCHES_WARNED: Announcer_Ejection(EJECTION_CALL_WARNING); break;
    case MOMENT_PLAYER_EJECTED: Announcer_Ejection(EJECTION_CALL_EJECTED); break;
    case MOMENT_WIND_CHANGES: Announcer_WindCheck(); break;
    case MOMENT_PITCH_COUNTED: Announcer_BeforePitch(); break;
    case MOMENT_PITCH_CALLED: Announcer_PitchCall(moment.iValue, moment.iSecondValue, moment.fValue); break;
    case MOMENT_PRACTICE_PITCH_NAMED: Announcer_PracticePitchType(moment.iValue); break;
    // Unlike MOMENT_PICKOFF_THROWN, the catcher's throw brings no murmur and no wild throw call.
    case MOMENT_CATCHER_PICKOFF_THROWN: Announcer_PickoffThrow(moment.iBase); break;
    case MOMENT_PITCH_GOT_PAST_CATCHER: Announcer_WildPitchCall(); break;
    case MOMENT_FREE_BASE_AWARDED: Announcer_PitcherLine(); break;
    case MOMENT_BATTER_REACTS: Announcer_BatterReacts(); break;
    case MOMENT_BALL_PUT_IN_PLAY: Announcer_RecordContact(); break;
    case MOMENT_BALL_LAUNCHED: Announcer_RecordExitSpeed(); break;
    case MOMENT_FOUL_BALL: Announcer_SuppressLandingCall(); break;
    case MOMENT_BALL_COMES_DOWN: Announcer_BallComesDown(); break;
    case MOMENT_BALL_OFF_WALL: Announcer_BallOffWall(); break;
    case MOMENT_HOME_RUN: Announcer_HomeRunCall(HOME_RUN_CALL_GONE, moment.bFlag); break;
    case MOMENT_INSIDE_PARK_HOME_RUN: Announcer_InsideParkHomeRun(); break;
    case MOMENT_GROUND_RULE_DOUBLE: Announcer_GroundRuleDouble(); break;
    case MOMENT_BALL_THROWN_BACK: Announcer_BallDeflected(); break;
    case MOMENT_THROW_MADE: Announcer_NoteThrowRelayed(moment.bFlag); break;
    case MOMENT_BALL_THROWN: Announcer_Throw(moment.iValue, moment.vPlace.x, moment.vPlace.y, moment.vPlace.z); break;
    case MOMENT_QUICK_RECOVERY: Announcer_QuickRecovery(); break;
    case MOMENT_TAG_APPLIED: Announcer_FielderCallsForBall(moment.bFlag, moment.iValue != 0); break;
    case MOMENT_RUNNER_ADVANCES:
        // The conditional is used only to pick which of the two calls is made.
        moment.bFlag ? Announcer_RunnerAdvanceExtra(moment.iActor) : Announcer_RunnerAdvance(moment.iActor);
        break;
    case MOMENT_RUNNER_TRIES_FOR_BASE: Announcer_NoteRunnerAdvance(moment.iActor); break;
    case MOMENT_BASE_STOLEN: Announcer_StolenBaseCall(moment.iActor, moment.iBase); break;
    case MOMENT_BATTER_REACHES_BASE: Announcer_ResetOutCount(moment.iValue); break;
    case MOMENT_PLAY_RULED: Announcer_SafeHit(moment.bFlag, moment.iValue); break;
    case MOMENT_OUT_ENTERED: Announcer_CountOut(); break;
    case MOMENT_OUT_RECORDED: Announcer_OutMade(moment.iActor, moment.iValue); break;
    // The moment must carry a pPitching, because it is dereferenced here.
    case MOMENT_PITCHING_CREDITED: Announcer_AddInningPitching(*moment.pPitching); break;
    case MOMENT_DERBY_SWING_ENDS: Announcer_DerbySwingResult(moment.iValue); break;
    // Kinds without a case make no sound, so play may raise new moments without a change here.
    default: break;
    }
}
