// Life in the stands between the crowd's reactions: hecklers, vendors, the organ, walk-up music and the park's own
// noises.
#include "Audio/AudioPC/AudioPC.h"
#include "Audio/AudioPC/Streams.h"
#include "Audio/crowd/CrowdMixer.h"
#include "base/Random.h"
#include "field/ball/Ball.h"
#include "field/fielders/FielderAI.h"
#include "league/GameDay.h"
#include "league/GameRecord.h"
#include "presentation/camera/Camera.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace {

constexpr float TURN_TAKING_SECONDS = 7.0f; ///< Hecklers and vendors put each other off by this much.
constexpr float CHARGE_GAP_SECONDS = 30.0f;
// Vendors are still heard in this inning and fall silent from the next.
constexpr int LAST_VENDOR_INNING = 8;
constexpr int GRAND_SLAM_ONLY_STADIUM = 19;

// Sound 0 means no salute in GetStadiumSalute, so no row may use it.
struct StadiumSalute {
    std::vector<int> aiStadiums;
    int iSound;
};

const StadiumSalute STADIUM_SALUTES[] = {{{1, 3, 10, 11, 12, 14, 19, 21, 32, 36}, 3}, {{15}, 5}, {{28}, 2}, {{29}, 4}};

/// Each answer has one chance in ten, when there is an answer at all.
struct VendorAnswers {
    // The length of aiAnswers sets the odds: ChainAnswer draws one of ten entries, and a draw past
    // the end of the list means silence. Eight answers give eight chances in ten, so no list may
    // hold more than ten.
    std::vector<int> aiCalls;
    std::vector<int> aiAnswers;
};

const VendorAnswers VENDOR_ANSWERS[] = {
    {{0, 3, 4, 8, 13, 14, 15, 20, 21, 22, 40, 47, 49, 50, 60, 65, 69}, {1, 2, 3, 4, 5, 6, 7, 8}},
    {{1, 16, 19, 44, 45, 58, 64, 66, 67}, {1, 2, 3, 5, 6, 7, 8}},
    {{2, 5, 6}, {1, 2, 3, 5, 7, 8, 9, 12}},
    {{7, 9}, {1, 2, 3, 4, 5, 12}},
    {{10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 12}},
    {{17, 18, 39, 46, 51, 59, 62}, {1, 2, 3, 4, 5}},
    {{23, 29, 30}, {3, 4, 5, 6, 7, 8, 9}},
    {{24, 25, 26, 27, 28, 36, 37, 38}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {{31}, {1, 2, 3, 5, 6, 7, 8, 9}},
    {{32, 33}, {1, 2, 3, 4, 5, 9}},
    {{34, 35}, {1, 2, 3, 4, 6, 7, 8, 9}},
    {{41}, {3, 4, 5, 6, 7, 8, 10}},
    {{42, 72, 73}, {1, 2, 3, 4, 5, 10}},
    {{43, 70, 76, 77, 78}, {1, 2, 3, 4, 5, 6, 7, 8, 10}},
    {{48, 63, 68, 75}, {1, 2, 3, 4, 6, 7, 8}},
    {{52}, {3, 4, 5, 6, 7, 8, 11}},
    {{53}, {1, 2, 3, 4, 5, 11}},
    {{54}, {1, 2, 3, 4, 6, 7, 8, 11}},
    {{55, 56, 57}, {1, 2, 3, 4, 5, 6, 7, 8, 11}},
    {{61}, {3, 4, 5, 6, 7, 8}},
    {{71, 74}, {1, 2, 3, 5, 6, 7, 8, 10}},
};

struct OrganCharge {
    float fFromTension;
    int iPiece;
    CrowdReaction iAnswer;
};

// Rows must run from the highest tension down, since PlayCharge takes the first one reached. The
// last row starts at 0 so that the search always ends on a row for a tension that isn't negative.
constexpr OrganCharge ORGAN_CHARGES[] = {{17, 6, CROWD_ROAR},  {15, 5, CROWD_CHEER_BIG},  {13, 1, CROWD_CHEER},
                                         {11, 3, CROWD_CHEER}, {9, 2, CROWD_CHEER_SMALL}, {0, 0, CROWD_CHEER_SMALL}};

/// Times are on the audio clock.
struct StandsState {
    // The vendor, heckler and special times are the earliest moments at which each may be heard
    // next, not the moments at which they were last heard.
    float fVendorTime = 0.0f;
    float fHecklerTime = 0.0f;
    float fSpecialTime = 0.0f;
    std::optional<float> fRegularTime; ///< None when he has stayed at home.
    float fLastCharge = 0.0f;
    // Keeps one fly ball from being heckled more than once; HeckleFielder clears it when the fly
    // is over.
    bool bFlyHeckled = false;
    std::bitset<VENDOR_CALL_COUNT> usedCalls;
    // The newest tune comes first. -1 matches no tune, so the first pick is free.
    int aiLastTunes[2] = {-1, -1};
};

StandsState stands;

bool Contains(const std::vector<int>& aiValues, int iValue)
{
    return std::ranges::find(aiValues, iValue) != aiValues.end();
}

float After(float fShortest, float fLongest)
{
    return Sound_GetClock() + RANDOM_Range(RANDOM_SHOW, fShortest, fLongest);
}

float AfterSomeMinutes()
{
    return After(180.0f, 360.0f);
}

int PickTake(Heckle heckle)
{
    return heckle.iFirst + RANDOM_Index(RANDOM_SHOW, heckle.nTakes);
}

/// 0 when the park has none.
int GetStadiumSalute()
{
    for (const StadiumSalute& salute : STADIUM_SALUTES) {
        if (Contains(salute.aiStadiums, g_iStadium))
            return salute.iSound;
    }
    return 0;
}

// True late in a high fly, when the chaser already stands near the landing point.
bool IsFielderCampedUnderFly()
{
    const int iChaser = Fielder_GetChaser();
    const float fRise = g_ball.vVelocity.y;
    // The positive root of height + rise * t - GRAVITY * t * t / 2 = 0, in seconds. A falling ball
    // has a negative rise, which shortens the time. Were GRAVITY 32, a ball at height 64 would
    // need 2 seconds from rest, but about 1.24 when already falling at 32.
    const float fToGround = (fRise + std::sqrt(fRise * fRise + 2.0f * GRAVITY * g_ball.vPosition.y)) / GRAVITY;
    // The range check on iChaser must stay ahead of Actor_Get, which uses it as an index.
    return iChaser >= 0 && iChaser < FIELDER_COUNT && g_ball.fHangTime > 4.0f && fToGround < 2.0f &&
           MATH_GroundDistance(Actor_Get(iChaser).vBodyPosition, g_ball.vLanding) < 15.0f;
}

void HeckleFielder()
{
    if (g_ball.iPhase != BALL_IN_AIR || !Crowd_IsHomeBatting()) {
        stands.bFlyHeckled = false;
        return;
    }
    if (stands.bFlyHeckled || !IsFielderCampedUnderFly())
        return;
    // Set before the heckler is asked, so a fly that finds him not ready is given up rather than
    // tried again on the next update.
    stands.bFlyHeckled = true;
    if (Crowd_HecklerReady()) {
        // The shout is panned to where the ball will land and loses 4 units of volume for each
        // unit of distance from the camera: at 100 units the volume is -400.
        const CrowdSeat seat = {Sound_PanFromPosition(g_ball.vLanding, Camera_GetPosition(), Camera_GetHeading()),
                                static_cast<int>(-4.0f * MATH_GroundDistance(Camera_GetPosition(), g_ball.vLanding))};
        Crowd_PlayFromSeat(SOUND_BANK_CROWD_HECKLERS, PickTake(HECKLE_DROP_IT), seat, 0.8f);
    }
}

// He has a clock of his own: he neither asks Crowd_HecklerReady nor puts off the vendors.
void HearFromTheRegular()
{
    if (!stands.fRegularTime || Sound_GetClock() < *stands.fRegularTime)
        return;
    stands.fRegularTime = AfterSomeMinutes();
    CrowdSeat seat = Crowd_RandomSidePan();
    seat.iVolume -= 200;
    Crowd_PlayFromSeat(SOUND_BANK_CROWD_HECKLERS, HECKLE_REGULAR.iFirst, seat, 0.0f);
}

void PlayCharge()
{
    constexpr int VOLUME = -500;
    // Takes the first row whose threshold is reached: tension 14 misses 17 and 15 and stops at 13,
    // giving piece 1 answered by CROWD_CHEER.
    const OrganCharge& charge = *std::ranges::find_if(
        ORGAN_CHARGES, [](const OrganCharge& row) { return g_crowd.fTension >= row.fFromTension; });
    Sound_SetVolume(SOUND_BANK_CROWD_ORGAN, charge.iPiece, VOLUME);
    Sound_SetVolume(SOUND_BANK_CROWD_GENERAL, charge.iAnswer, VOLUME);
    // The volumes and the chain are in place before the piece starts, so the crowd's answer is
    // already tied to it.
    Sound_SetChain(SOUND_BANK_CROWD_ORGAN, charge.iPiece, SOUND_BANK_CROWD_GENERAL, charge.iAnswer);
    Crowd_Play(SOUND_BANK_CROWD_ORGAN, charge.iPiece);
    stands.fLastCharge = Sound_GetClock();
}

void Crowd_OrganAndWalkup()
{
    if (!Crowd_IsAudible() || !Crowd_IsHomeBatting())
        return;
    // The chance grows by a tenth with each inning: one half in the 5th, certain from the 10th on.
    // When the draw succeeds but the last charge is too recent, nothing plays at all, as the
    // walk-up tune belongs to the outer condition.
    if (g_crowd.fTension > 8.0f && RANDOM_Chance(RANDOM_SHOW, 0.1f * static_cast<float>(g_pGame->iInning))) {
        if (Sound_GetClock() - stands.fLastCharge > CHARGE_GAP_SECONDS)
            PlayCharge();
    } else if (g_pGame->settings.bBatterWalkUp) {
        // Draws until the tune differs from the last two, so WALK_UP_TUNE_COUNT must be at least 3
        // or the loop could run forever.
        int iTune;
        do
            iTune = RANDOM_Index(RANDOM_SHOW, WALK_UP_TUNE_COUNT);
        while (std::ranges::count(stands.aiLastTunes, iTune) > 0);
        // Moves the newest tune to second place and drops the older one: {4, 7} with tune 2
        // becomes {2, 4}.
        stands.aiLastTunes[1] = std::exchange(stands.aiLastTunes[0], iTune);
        Crowd_Play(SOUND_BANK_BATTER_WALKUPS, iTune);
    }
}

/// No call is repeated until all have been heard.
int PickVendorCall()
{
    constexpr int LAST_CALL = VENDOR_CALL_COUNT - 1;
    int iCall = RANDOM_Index(RANDOM_SHOW, LAST_CALL);
    for (int nTries = 0; stands.usedCalls[iCall]; ++nTries) {
        // By now every call from 1 to LAST_CALL has been found used, so the set is emptied and a
        // new round begins.
        if (nTries == LAST_CALL) {
            stands.usedCalls.reset();
            return 1;
        }
        // Steps to the next call and wraps from LAST_CALL to 1. Call 0 is never reached by
        // stepping, only by the draw above.
        iCall = iCall % LAST_CALL + 1;
    }
    stands.usedCalls.set(iCall);
    return iCall;
}

void ChainAnswer(int iCall, CrowdSeat seat)
{
    // One draw serves the whole table. For call 2, entry 7 picks answer 12, the last of its eight,
    // while entries 8 and 9 give no answer.
    const int iEntry = RANDOM_Index(RANDOM_SHOW, 10);
    for (const auto& [aiCalls, aiAnswers] : VENDOR_ANSWERS) {
        if (!Contains(aiCalls, iCall) || iEntry >= std::ssize(aiAnswers))
            continue;
        const int iAnswer = VENDOR_ANSWER_BASE + aiAnswers[iEntry];
        Sound_SetPan(SOUND_BANK_CROWD_VENDORS, iAnswer, seat.iPan);
        // The answer comes from the same side as the call, a little quieter.
        Sound_SetVolume(SOUND_BANK_CROWD_VENDORS, iAnswer, seat.iVolume - 100);
        Sound_SetChain(SOUND_BANK_CROWD_VENDORS, iCall, SOUND_BANK_CROWD_VENDORS, iAnswer);
    }
}

void Crowd_PlayVendor()
{
    const GameStateBlock& state = g_pGame->state;
    const bool bPreGame = state.iState == ATBAT_SPECIAL && state.iSubstate == SPECIAL_PRE_GAME;
    if (!Sound_IsBankAudible(SOUND_BANK_CROWD_VENDORS) || bPreGame || state.iState == ATBAT_POST_PITCH ||
        g_pGame->iInning > LAST_VENDOR_INNING || Sound_GetClock() < stands.fVendorTime)
        return;
    stands.fVendorTime = After(60.0f, 120.0f);
    // The heckler's time is moved on from where it stood, not from now, so one long overdue may
    // still be due. Crowd_HecklerReady does the same to the vendors.
    stands.fHecklerTime += TURN_TAKING_SECONDS;
    const int iCall = PickVendorCall();
    const CrowdSeat seat = Crowd_RandomSidePan();
    // The answer has to be chained before the call is started below. With a list of eight answers,
    // 0.2 * 0.8 makes about one call in six answered.
    if (RANDOM_Chance(RANDOM_SHOW, 0.2f))
        ChainAnswer(iCall, seat);
    Crowd_PlayFromSeat(SOUND_BANK_CROWD_VENDORS, iCall, seat, 0.0f);
}

void Crowd_PlayStadiumSpecial()
{
    if (!Sound_IsBankAudible(SOUND_BANK_STADIUM_SPECIALS) || Sound_GetClock() < stands.fSpecialTime)
        return;
    stands.fSpecialTime = AfterSomeMinutes();
    const int iSound = RANDOM_Index(RANDOM_SHOW, STADIUM_SPECIAL_COUNT);
    Crowd_PlayFromSeat(SOUND_BANK_STADIUM_SPECIALS, iSound, Crowd_RandomSidePan(), 1.2f);
}

} // namespace

void Crowd_LoadStadiumBank()
{
    // The park's own salute is loaded as the bank's first sound, which is why
    // Crowd_PlayStadiumSalute plays sound 0 whatever the park.
    const int aiIds[] = {GetStadiumSalute(), 0};
    if (Crowd_IsPresent())
        Sound_LoadBankAtLevel(SOUND_BANK_CROWD_STADIUM, nullptr, aiIds);
}

void Crowd_UnloadStadiumBank()
{
    Sound_UnloadBank(SOUND_BANK_CROWD_STADIUM);
}

void Crowd_PlayStadiumSalute(int iVolume, bool bGrandSlam)
{
    // Parks without a salute stay silent, and one park keeps its salute for grand slams.
    if (GetStadiumSalute() == 0 || (g_iStadium == GRAND_SLAM_ONLY_STADIUM && !bGrandSlam))
        return;
    Sound_SetVolume(SOUND_BANK_CROWD_STADIUM, 0, iVolume);
    Crowd_Play(SOUND_BANK_CROWD_STADIUM, 0, SOUND_PLAIN, RANDOM_Range(RANDOM_SHOW, 1.0f, 2.0f));
}

void Crowd_ResetStands()
{
    // Clears everything first, then draws the opening times; the other order would wipe them out.
    stands = {};
    stands.fVendorTime = After(75.0f, 135.0f);
    stands.fHecklerTime = After(0.0f, 15.0f);
    stands.fSpecialTime = AfterSomeMinutes();
    // The regular turns up in about one game in 200, and not when the season and playoff flags are
    // both set.
    if (RANDOM_Chance(RANDOM_SHOW, 0.005f) && !(g_pGame->bSeasonGame && g_pGame->bPlayoffGame))
        stands.fRegularTime = AfterSomeMinutes();
}

// Hecklers go before vendors, so a heckle in this update has already put the vendors back by the
// time Crowd_PlayVendor looks at its clock.
void Crowd_UpdateStands(bool bNewBatter)
{
    HeckleFielder();
    // bPhaseChanged limits this to one attempt as the pitch begins.
    if (g_ball.bPhaseChanged && g_ball.iPhase == BALL_PITCH && Crowd_IsHomeBatting())
        Crowd_Heckle(HECKLE_VISITING_PITCHER, 1.2f);
    HearFromTheRegular();
    if (bNewBatter)
        Crowd_OrganAndWalkup();
    Crowd_PlayVendor();
    Crowd_PlayStadiumSpecial();
}

// Asking uses up the turn: a true result moves the next heckle 15 to 30 seconds on and delays the
// vendors. Ask only when a heckle will follow.
bool Crowd_HecklerReady()
{
    if (!Crowd_IsPresent() || !Sound_IsBankAudible(SOUND_BANK_CROWD_HECKLERS) || Sound_GetClock() < stands.fHecklerTime)
        return false;
    stands.fHecklerTime = After(15.0f, 30.0f);
    stands.fVendorTime += TURN_TAKING_SECONDS;
    return true;
}

CrowdSeat Crowd_RandomSidePan()
{
    const int iSide = static_cast<int>(RANDOM_Range(RANDOM_SHOW, -5000.0f, 5000.0f));
    // Pushes the seat 300 further out, so nobody sits dead centre. The volume drops with the
    // distance from the middle: a side of 2000 gives pan 2300 and volume -460 - 300 = -760.
    const int iPan = iSide + (iSide > 0 ? 300 : -300);
    return {iPan, -std::abs(iPan) / 5 - 300};
}

void Crowd_PlayFromSeat(SoundBank iBank, int iSound, CrowdSeat seat, float fDelay)
{
    Sound_SetPan(iBank, iSound, seat.iPan);
    Sound_SetVolume(iBank, iSound, seat.iVolume);
    Crowd_Play(iBank, iSound, SOUND_PLAIN, fDelay);
}

bool Crowd_Heckle(Heckle heckle, float fDelay)
{
    const bool bReady = Crowd_HecklerReady();
    if (bReady)
        Crowd_HeckleAtOnce(heckle, fDelay);
    return bReady;
}

// Skips the question of whose turn it is and leaves both clocks alone, for callers that have
// settled this already, as Crowd_Heckle has.
void Crowd_HeckleAtOnce(Heckle heckle, float fDelay)
{
    const int iTake = PickTake(heckle);
    Crowd_PlayFromSeat(SOUND_BANK_CROWD_HECKLERS, iTake, Crowd_RandomSidePan(), fDelay);
}
