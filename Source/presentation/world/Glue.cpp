/*
 * Starts, draws and shuts down the engine around the game's world, mostly by turning its
 * zero-for-success results into true. GLUE_InitApp comes first, GLUE_InitGameWorld before a world
 * is built, and GLUE_RenderFrame for each picture after that. The display switches here go through
 * GLUE_SetDisplayMode, so that the backdrop covers them.
 */
#include "presentation/world/Glue.h"

#include "app/Shell.h"
#include "base/Trace.h"
#include "engine/Device.h"
#include "engine/Sprite.h"
#include "engine/TextObject.h"
#include "league/GameRecord.h"
#include "presentation/GfxOptions.h"
#include "presentation/world/GameWorld.h"
#include "presentation/world/LensFlare.h"
#include "presentation/world/PlayerModel.h"
#include "shell/lineups/TeamOrder.h"

namespace {

int ClubOf(int iSide)
{
    return Shell_TeamOrderFromName(g_pGame->aTeams[iSide].iTeam, g_pGame->bCustomLeague);
}

} // namespace

bool GLUE_InitApp()
{
    if (KR_InitApp())
        return false;
    GfxOptions_Apply();
    return true;
}

void GLUE_ExitApp()
{
    Shell_ShowBackdrop();
    // The world's objects are the engine's, so they go before KR_ExitApp.
    if (g_world.bBuilt)
        GLUE_DestroyGameWorld();
    KR_ExitApp();
    Shell_HideBackdrop();
}

bool GLUE_InitGameWorld()
{
    if (KR_InitGameWorld())
        return false;
    DEVICE_GetDisplaySize(&g_world.iScreenWidth, &g_world.iScreenHeight);
    PlayerModel_SetUniformChoices(ClubOf(SIDE_HOME), ClubOf(SIDE_VISITORS));
    return true;
}

void GLUE_ExitGameWorld()
{
    KR_ExitGameWorld();
    GLUE_SetDisplayMode(DISPLAY_2D);
}

int GLUE_SetDisplayMode(DisplayMode mode)
{
    DisplayMode open = DISPLAY_NONE;
    KR_GetDisplayMode(open);
    if (open == mode)
        return 0;
    // Reached only for a real change, so GLUE_RenderFrame can ask for the 3D display every frame
    // without bringing up the backdrop.
    Shell_ShowBackdrop();
    const int iStatus = KR_SetDisplayMode(mode);
    Shell_HideBackdrop();
    return iStatus;
}

bool GLUE_InitInGameMenuWorld()
{
    GLUE_SetDisplayMode(DISPLAY_2D);
    return true;
}

void GLUE_ExitInGameMenuWorld()
{
    GLUE_SetDisplayMode(DISPLAY_3D);
}

bool GLUE_RenderFrame()
{
    if (GLUE_SetDisplayMode(DISPLAY_3D))
        return false;
    if (g_world.bFixupPending) {
        if (KR_Fixup()) {
            DEBUG_Trace("KR_Fixup failed");
            return false;
        }
        // Cleared on success alone, so a failed fixup is tried again at the next frame.
        g_world.bFixupPending = false;
    }
    KR_SetTextString(g_world.pTestText, g_achEngineStatistics);
    Scene_UpdateLensFlare();
    return KR_RenderFrame() == 0;
}

bool Hud_LoadMousePointer(KelmoSpriteObject*& pPointer)
{
    return KR_CreateSprite("Zov2u2//overlays//MousePtr.bmp", World_GetGroup(GROUP_2D), false, pPointer) == 0;
}
