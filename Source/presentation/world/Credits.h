// The credits: the park from home plate, a flight round it while the names roll, and a slow turn to end with.
#pragma once

/// Once the park's world stands.
void Credits_Begin();

/// Once a frame; false when the credits are over, or a key or button has ended them.
bool Credits_Frame();

void Credits_End();
