// The end of a pitch that the bat didn't meet: the call, the count, and whether the ball stays live.
#pragma once

/// Settles the pitch when its path has run out, or leaves the call open while a swing may still be held back;
/// `bDeferred` marks the later call that then settles it.
void Ball_EndPitch(bool bDeferred);

/// True while the batter has started a swing and can still hold it back.
bool Ball_MayStillCheckSwing();

/// A wild pitch or passed ball rolls toward the backstop.
void Ball_GetPastCatcher();

/// A loose pitch is charged only when a runner, the batter among them, moves up on it: a third strike that the catcher
/// smothers and throws on to first is no wild pitch or passed ball. The runners call this as they gain a base.
void Ball_ChargeLoosePitch();
