/*
 * Runs the credits in three phases, each with its own camera work: a scripted opening under the
 * title, a flight along waypoints, and a scripted turn under the last line. Credits_Begin resets
 * the state they share in `credits`, and Credits_Frame then advances clocks, sound, camera and
 * fades. The opening ends by the phase clock; after that RollOn's line clock decides when the text
 * changes, when the last phase starts and when the show is over. Credits_Frame stops nothing
 * itself when it returns false, so Credits_End must follow to release camera, panel and sound.
 */
#include "presentation/world/Credits.h"

#include "Audio/Sound.h"
#include "Audio/SoundBanks.h"
#include "Audio/announcer/Phrases.h"
#include "app/input/Input.h"
#include "engine/StadiumAnims.h"
#include "field/ball/Diamond.h"
#include "game/GameTime.h"
#include "presentation/camera/Camera.h"
#include "presentation/camera/CameraScripts.h"
#include "presentation/overlays/HudPanel.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr float TITLE_SECONDS = 4.0f;
constexpr float LINE_SECONDS = 3.2f;
constexpr float LAST_LINE_SECONDS = 8.0f;

// The flight keeps to the stands' height and turns gently, looking in at the diamond all the while.
constexpr Vector3 FLIGHT_PATH[] = {{140, 70, -40}, {360, 90, 120}, {380, 110, 380}, {120, 90, 360}, {-40, 70, 140}};
// Measured straight, the four legs come to about 1,069 feet, or nearly 24 seconds at this speed,
// while the seven lines shown in flight last 7 * 3.2 = 22.4 seconds. A change to the path, the
// speed or the number of lines upsets that match.
constexpr float FLY_FEET_PER_SECOND = 45.0f;
constexpr float FLIGHT_TURN_DEGREES = 1.2f;
constexpr float WAYPOINT_RADIUS_FT = 60.0f;
constexpr Vector3 DIAMOND_MIDDLE = {45, 8, 45};

struct CreditLine {
    const char* pszRole;
    const char* pszWho;
};

constexpr CreditLine CREDIT_LINES[] = {
    {"VANTOR BASEBALL 2002", ""},
    {"Game design", "The Vantor Baseball team"},
    {"Programming", "The Vantor Baseball team"},
    {"Ballparks and players", "The Vantor Baseball team"},
    {"Broadcast and replays", "The Vantor Baseball team"},
    {"Sound and crowd", "The Vantor Baseball team"},
    {"Rosters and statistics", "The Vantor Baseball team"},
    {"Testing", "Everybody who played"},
    {"Thank you for playing", ""},
};

enum CreditsPhase { CREDITS_OPENING, CREDITS_FLIGHT, CREDITS_PANORAMA };

struct {
    CreditsPhase phase = CREDITS_OPENING;
    // Counts on from Credits_Begin without a reset between phases; only the opening reads it.
    float fPhaseSeconds = 0;
    float fLineSeconds = 0;
    int iLine = 0;
} credits;

HudPanel roll(GROUP_2D);

constexpr HudPoint BAND_SIZE = {420, 64};
constexpr int BAND_MARGIN = 24;

/// A line without a name under it is a title, in the large type.
void ShowLine(int iLine)
{
    const CreditLine& line = CREDIT_LINES[iLine];
    KelmoFont* pLarge = g_world.pLargeFont;
    const bool bTitle = *line.pszWho == '\0';
    // Only a title can widen the band: one 400 wide needs 400 + 2 * 24 = 448, while a short one
    // keeps the 420.
    const int iWidth = std::max(BAND_SIZE.x, (bTitle ? Hud_MeasureText(line.pszRole, pLarge) : 0) + 2 * BAND_MARGIN);
    const HudPoint band = {(Hud_ScreenSize().x - iWidth) / 2, Hud_ScreenSize().y - 140};
    const int iMiddle = Hud_ScreenSize().x / 2;
    roll.Begin();
    roll.Image("pause_dueup_black", band, {1, 1, 1, 0.75f}, {iWidth, BAND_SIZE.y});
    if (bTitle) {
        roll.Text(line.pszRole, {iMiddle - Hud_MeasureText(line.pszRole, pLarge) / 2, band.y + 18}, HUD_GOLD, pLarge);
    } else {
        roll.CenteredText(line.pszRole, {iMiddle, band.y + 12}, HUD_GOLD);
        roll.CenteredText(line.pszWho, {iMiddle, band.y + 34}, HUD_BRIGHT);
    }
    roll.End();
    roll.Show(HUD_SLOW_FADE);
}

void StartFlight()
{
    credits.phase = CREDITS_FLIGHT;
    Camera_StopScript();
    Camera_StopAllMotion();
    // Taken from where the opening script left the camera, so that the flight sets off toward the
    // first waypoint.
    Camera_SetPathHeading(MATH_Heading(FLIGHT_PATH[0] - Camera_GetPosition()));
    Camera_SetPathPitch(95);
    Camera_SetPathTurnStep(FLIGHT_TURN_DEGREES);
    Camera_SetPathArriveRadius(WAYPOINT_RADIUS_FT);
    Camera_SetFlySpeed(FLY_FEET_PER_SECOND);
    Camera_SetPath(FLIGHT_PATH);
    Camera_EnablePath(true);
    Camera_LookAtPoint(&DIAMOND_MIDDLE);
}

void StartPanorama()
{
    credits.phase = CREDITS_PANORAMA;
    Camera_EnablePath(false);
    Camera_StopLookAt();
    Camera_StartScript(Camera_GetCreditsScript(2));
    Sound_Play(SOUND_BANK_CREDITS, CREDITS_GOODNIGHT, SOUND_PLAIN, nullptr, 0.0f);
}

/// Each line stays for its time; the flight ends with the last but one, and the turn carries the last.
bool RollOn()
{
    credits.fLineSeconds += g_time.fStep;
    const bool bLast = credits.iLine + 1 == std::ssize(CREDIT_LINES);
    if (credits.fLineSeconds < (bLast ? LAST_LINE_SECONDS : LINE_SECONDS))
        return true;
    if (bLast)
        return false;
    // The remainder is dropped, and one call moves on by one line at most, even after a very long
    // step.
    credits.fLineSeconds = 0;
    ShowLine(++credits.iLine);
    if (credits.iLine + 1 == std::ssize(CREDIT_LINES))
        StartPanorama();
    return true;
}

bool SomethingPressed()
{
    return g_aPads[0].iTriggered != 0;
}

} // namespace

void Credits_Begin()
{
    credits = {};
    Camera_Reset();
    Camera_StartScript(Camera_GetCreditsScript(0));
    SA_ResetAnims();
    ShowLine(0);
    Sound_ResetClock();
    Sound_LoadBankAtLevel(SOUND_BANK_CREDITS);
    Sound_Play(SOUND_BANK_CREDITS, CREDITS_THANKS, SOUND_PLAIN, nullptr, 0.0f);
}

bool Credits_Frame()
{
    if (SomethingPressed())
        return false;
    credits.fPhaseSeconds += g_time.fStep;
    // No game runs, so there is no crowd or announcer to hand the sound frame on to.
    Sound_StepGame();
    if (credits.phase != CREDITS_FLIGHT)
        Camera_RunScript();
    if (credits.phase == CREDITS_OPENING) {
        // The opening holds on the plate until the title has been read.
        if (credits.fPhaseSeconds >= TITLE_SECONDS)
            Camera_ResumeScript();
        if (credits.fPhaseSeconds >= TITLE_SECONDS + LINE_SECONDS)
            StartFlight();
        // The line clock runs during the opening too, so it stands at about 7.2 seconds when the
        // flight starts, and the first RollOn brings up the second line at once.
        credits.fLineSeconds += g_time.fStep;
        Camera_Update();
        // The cast drops the fraction: a step of 1/60 second counts as 16 milliseconds.
        Hud_StepFades(static_cast<int>(g_time.fStep * 1000));
        return true;
    }
    const bool bGoesOn = RollOn();
    Camera_Update();
    Hud_StepFades(static_cast<int>(g_time.fStep * 1000));
    return bGoesOn;
}

void Credits_End()
{
    // Script and path are both undone, because a press can end the credits in any phase.
    Camera_StopScript();
    Camera_EnablePath(false);
    Camera_SetFlySpeed(0);
    Camera_StopLookAt();
    roll.Hide();
    Sound_UnloadCreditsBank();
}
