// The play-by-play announcer, as the rest of the game sees him: each call tells him that something has happened.
//
// He reads the details from the game and decides for himself whether to speak; nothing he does affects play. Runners
// count 0 (the batter) to 3 by the base on which they began the play; bases count 1 to 4.
#pragma once

struct PlayerRecord;

enum HomeRunCallKind : int {
    HOME_RUN_CALL_DEEP_FLY = 0,
    HOME_RUN_CALL_GONE = 1,
};

enum EjectionCallKind : int {
    EJECTION_CALL_WARNING = 0, ///< Both benches are warned.
    EJECTION_CALL_EJECTED = 1,
};

/// The signature lookups answer with a phrase, or with this.
constexpr int SIGNATURE_CALL_NONE = 0xFFFFFF;

// The course of a game

void Announcer_NewGame(bool bResume);
void Announcer_ResetSignatureCalls();

/// At every new batter with `bKeep` set, and at the start of a half-inning with it clear.
void Announcer_NewBatter(bool bKeep);
void Announcer_StartPlateAppearance();
void Announcer_ResetForPlay();

/// Forgets the phrases that are waiting; what is being said goes on.
void Announcer_FlushQueue();

void Announcer_GameIntro();

/// The pre-game scene has ended or was skipped.
void Announcer_StopIntro();
void Announcer_EndOfHalfInning();
void Announcer_GameOver();

// Between pitches

/// Every step; he speaks only as the pitch menus open.
void Announcer_CountCall();

/// The batter steps in.
void Announcer_BatterUpNotes();

/// The wind has drifted.
void Announcer_WindCheck();

/// Fatigue has been added to the pitcher.
void Announcer_PitcherTiring();

/// Play resumes after the pause menu, and its substitutions have been applied.
void Announcer_LineupChange();
void Announcer_BullpenWarmupCall(const PlayerRecord* pPitcher);
void Announcer_Ejection(EjectionCallKind iKind);
void Announcer_Injury();

// The pitch

/// The delivery begins.
void Announcer_BeforePitch();

/// The pitch engine's rating of every pitch.
void Announcer_SetPitchRating(float fRating);

/// A pitch was not put in play, and has been counted. `iOutcome` is 1 for a ball, anything else for a strike.
void Announcer_PitchCall(int iOutcome, int iPitchKind, float fMph);

/// Names the pitch in batting practice.
void Announcer_PracticePitchType(int iPitchKind);

/// A wild pitch or a passed ball.
void Announcer_WildPitchCall();
void Announcer_HitByPitch();

/// After a walk or a hit batter.
void Announcer_PitcherLine();

/// The batter shows what he thinks of the pitch.
void Announcer_BatterReacts();

/// Right after the batter's shout.
void Announcer_PlayerShout();

// The batted ball

/// The bat meets the ball.
void Announcer_RecordContact();

/// The ball has been launched.
void Announcer_RecordExitSpeed();

/// The ball is foul, so its landing needs no remark.
void Announcer_SuppressLandingCall();

/// It first touches the field, or drops into the stands.
void Announcer_BallComesDown();

/// It strikes the wall and stays in play.
void Announcer_BallOffWall();

/// `bOffWall`: it struck the wall above the home-run line rather than clearing it.
void Announcer_HomeRunCall(HomeRunCallKind iKind, bool bOffWall);
void Announcer_InsideParkHomeRun();
void Announcer_GroundRuleDouble();

// Fielding

void Announcer_BallDeflected();

/// A fielder mishandled the ball and another goes after it.
void Announcer_ErrorCall();

/// The ball drops from a fielder's glove.
void Announcer_KnockDownCall();

/// A fielder picks up a ball that had got away.
void Announcer_QuickRecovery();

/// After a tag attempt.
void Announcer_FielderCallsForBall(bool bKnockedLoose, bool bCleanTag);

/// As a throw leaves the hand: whether the relay man has thrown it on.
void Announcer_NoteThrowRelayed(bool bRelayed);

/// Every throw, with its target in feet. `iKind` is 1 for a flagged throw, else 0.
void Announcer_Throw(int iKind, float fX, float fY, float fZ);
void Announcer_PickoffThrow(int iBase);
void Announcer_WildPickoffThrow();

// Runners

/// A runner is sent on; the first call names one who tags up, the second one who goes for an extra base.
void Announcer_RunnerAdvance(int iRunner);
void Announcer_RunnerAdvanceExtra(int iRunner);
void Announcer_RunnerSlide(int iTask);

/// The umpire has called the runner safe.
void Announcer_PlayAtBase(int iBase, int iRunner);

// The scorer's entries

/// `iKind` is the scorer's kind of out.
void Announcer_OutMade(int iRunner, int iKind);

/// Lengthens the batting side's run of outs in a row.
void Announcer_CountOut();

/// Ends that run: a hit, a walk, a hit batter or a pitching change.
void Announcer_ResetOutCount(int iTeam);
void Announcer_RunScored();

/// The play is over. `iErrorPosition` is the position 1-9 charged with an error, or -1.
void Announcer_SafeHit(bool bPlateAppearanceOpen, int iErrorPosition);

/// A runner moved up during the pitch.
void Announcer_NoteRunnerAdvance(int iRunner);

/// A stolen base, or an advance on a wild pitch or passed ball.
void Announcer_StolenBaseCall(int iRunner, int iBase);

// Signature calls: a lookup finds a phrase for the moment, and Announcer_SaySignatureCall says it

/// True when a phrase was queued.
bool Announcer_SaySignatureCall(int iCode);

/// For the fielding side's pitcher as each half of the first inning starts.
int Announcer_StarPlayerCall(const PlayerRecord* pPitcher);

/// At the end of a game.
int Announcer_TeamSignatureCall();

/// At the end of a game: for the winners' pitcher and, if that said nothing, for the losers'.
int Announcer_WinMilestoneCall(const PlayerRecord* pPitcher);

// Home run derby

void Announcer_DerbyIntro();

/// After every swing.
void Announcer_DerbySwingResult(int iResult);
