// The models of the four field markers, and the spare ball that shows a learner where the coming pitch is aimed.
#pragma once

/// Once a frame: moves the markers' models after the ball and the fielders, and keeps the hidden ones far outside
/// the park.
void Cursor_UpdateAll();
