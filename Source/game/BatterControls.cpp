// A person at the plate. The pad's direction is the height of his swing, and his timing gives the ball its direction.

#include "field/ball/Ball.h"
#include "game/Batter.h"
#include "game/GameTime.h"
#include "game/Pads.h"
#include "game/PitchBat.h"
#include "game/Pitcher.h"
#include "league/GameRecord.h"

namespace {

SwingHeight HeightFor(PadDirection iDirection)
{
    return iDirection <= PAD_DIR_UP_RIGHT ? SWING_HIGH : iDirection >= PAD_DIR_DOWN_LEFT ? SWING_LOW : SWING_LEVEL;
}

/// He stays squared while the button is held, and has offered if he still is when the pitch arrives.
void ReadBunt()
{
    SwingState& swing = g_batter.swing;
    if (Input_IsActionHeld(ACTION_BUNT)) {
        Batter_SquareToBunt();
        if (g_ball.bPitchReleased && g_pitch.fTimeToPlate <= g_time.fStep) {
            swing.bSwung = true;
            swing.bTook = false;
        }
    } else if (swing.bBunt && !swing.bSwung) {
        swing.bBunt = false;
        Batter_ReturnToStance(0.0f);
    }
}

void ReadSwing(const GameRecord* pGame, PadDirection iDirection)
{
    SwingState& swing = g_batter.swing;
    if (swing.bStarted) {
        if (Input_IsActionPressed(ACTION_BUNT)) {
            Batter_CheckSwing();
        }
    } else if (Input_IsActionPressed(ACTION_SWING) && !swing.bSwung) {
        Batter_StartSwing(HeightFor(iDirection));
        swing.fStartTime = PB_EaseSwingTiming(pGame);
    } else {
        ReadBunt();
    }
}

} // namespace

void Batter_ReadControls(GameRecord* pGame)
{
    const int iState = pGame->state.iState;
    const PadDirection iDirection = Input_GetPadDirection(pGame->pBatting->iPad);
    if (iState == ATBAT_MENUS || iState == ATBAT_PRE_PITCH) {
        if (pGame->settings.bGuessPitch && Input_IsActionPressed(ACTION_GUESS_PITCH)) {
            g_batter.swing.iGuessedPitch = Pitcher_PitchForDirection(iDirection);
        }
    } else if (iState == ATBAT_POST_PITCH && g_ball.iPhase == BALL_PITCH && !g_ball.bPitchOver) {
        ReadSwing(pGame, iDirection);
    }
}
