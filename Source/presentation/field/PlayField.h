// The ball's model, the strike-zone displays, the markers and the actors' visibility and dust follow play by the
// moments it raises.
#pragma once

struct Moment;

/// Starts hearing play's moments, after the sound, and lets the actors' models blend their animations; the game and
/// the programs that play games call this once.
void PlayField_Listen();

void PlayField_Hear(const Moment& moment);
