// The free camera that flies around the park.
#pragma once

/// Once a frame; false when the player has left.
bool Menu_ViewStadiumCamera();

/// Once a frame during play: any controller's directions aim the selected custom camera.
void Menu_MoveCustomCamera();
