// How large the ball is by its display kind. The size also sets the ball's radius, which it bounces and rolls on,
// so play keeps it up even when nothing is drawn.
#pragma once

/// Sets the ball's display kind (0 a pitch, 1 held, 2 in play) and jumps to its size.
void Ball_SetDisplayScale(int iKind);

/// Grows or shrinks the ball one step toward the size of its display kind.
void Ball_UpdateDisplayScale();
