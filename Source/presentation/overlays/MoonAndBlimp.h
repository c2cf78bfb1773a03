// The blimp's circle over the park and the moon's course through the game.
#pragma once

void Scene_InitMoon();

/// Both once a frame.
void Scene_UpdateMoon();
void Scene_TurnBlimp();
