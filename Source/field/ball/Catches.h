// Gloving the ball, or failing to, and the force and tag plays of the fielder who has it. Fielders are actors 0-8.
#pragma once

enum CatchResult : int {
    CATCH_MADE = 0,
    CATCH_NONE = 1,
    CATCH_BOBBLED = 2,
};

/// Each step of a free ball: the first fielder who can reach it catches or bobbles it. True when he has it.
bool Ball_CheckCatches();

CatchResult Ball_TryCatch(int iFielder);

/// True when the ball passed within reach of his glove in its last step.
bool Ball_IsWithinReach(int iFielder);

/// Rolls for an error on a ball he has reached, and commits it. True when he doesn't come up with the ball.
bool Ball_CheckFieldingError(int iFielder);

/// Sends a ball that he bobbled off in a new direction.
void Ball_DeflectBall(int iFielder);

void Ball_GiveToFielder(int iFielder);

/// Rolls whether the receiver will drop a throw that reaches a base (0 or 4 home) in so many seconds. Only a throw
/// to a base that a runner is making for can be dropped.
bool Ball_CheckTagDrop(float fTimeAhead, int iReceiver, int iBase);

/// The holder forces or tags whom he can; true when he made a play.
bool Ball_CheckBasePlays();
