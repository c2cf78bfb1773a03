// How large the actors are drawn, whom the camera leaves out, and the dust they raise. Nothing here affects play.
#pragma once

/// Kicks up the dust that goes with the start of his current task.
void Actor_EmitTaskDust(int iActor);

/// Hides a catcher or plate umpire who would fill the picture, or anybody the camera stands in, and enlarges those
/// far from the camera.
void Actor_UpdateVisibility(int iActor);

/// In a replay: shows everybody but a catcher or plate umpire who would fill the picture, or one the camera stands in.
void Actor_CullNearCamera();
