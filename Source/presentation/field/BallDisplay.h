// How the ball is drawn (spin, orientation and placement at its size), the strike-zone displays, and the ball's trail
// in a replay.
#pragma once

struct StrikeZoneDisplay {
    bool bBoxOption = false;
    bool bOutlineOption = false;
    bool bShownByScript = false;
    bool bBoxForcedOff = false; ///< Both are forced off from contact, or the pitch's end, to the next pitch.
    bool bOutlineForcedOff = false;
};

extern StrikeZoneDisplay g_strikeZone;

/// Once a frame: spins the ball, then places it with Ball_PlaceModel.
void Ball_UpdateSpin();
void Ball_PlaceModel();

/// Points the ball at the plate, its axis rolled by so many degrees, and spins it at so many radians a second.
void Ball_OrientForPitch(float fRoll, float fSpinRate);

/// The ball is back in the pitcher's hand.
void Ball_StopSpin();

/// Turns the ball to its direction of travel after a bounce or a wall hit.
void Ball_OrientToVelocity();
void Ball_OrientForThrow(int iThrowType);

void Ball_ShowStrikeZone();
void Ball_HideStrikeZone();
void Ball_ToggleStrikeZone();
void Ball_ShowZoneOutline();
void Ball_HideZoneOutline();
void Ball_ToggleZoneOutline();

/// Lay out the two displays for the coming pitch.
void Ball_SetStrikeZoneBox();
void Ball_SetZoneOutline();

void Ball_InitTrail();
void Ball_UpdateTrail();
void Ball_HideTrail();

/// Marks where the pitch reached the plate in the replay being shown.
void Ball_ShowReplayEventSpot();
