// The viewer's key that flies the at-bat's pitches again, seen from beside the plate. It changes only what is shown.
#pragma once

/// Starts the review from the at-bat's first pitch; nothing while no pitch of it was recorded.
void Camera_ReviewPitches();
