// The dust, the trails, the players' builds and the park's shows follow play by the moments it raises.
#pragma once

struct Moment;

/// Starts hearing play's moments, and tells the park which renderer draws it; once, in the order that
/// PlayListeners_Listen gives the listeners.
void PlayWorld_Listen();

void PlayWorld_Hear(const Moment& moment);
