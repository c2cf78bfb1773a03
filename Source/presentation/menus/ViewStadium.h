// The free camera that flies around the park.
#pragma once

/// Once a frame; false when the player has left.
bool Menu_ViewStadiumCamera();
