// The sun's glare in the lens: when the camera looks toward it by day, a glow over it and a string of lights
// through the middle of the picture.
#pragma once

/// Once a drawn frame, after the camera has moved.
void Scene_UpdateLensFlare();
