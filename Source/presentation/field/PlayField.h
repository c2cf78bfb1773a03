// The ball's model, the strike-zone displays, the markers and the actors' visibility and dust follow play by the
// moments it raises.
#pragma once

struct Moment;

/// Starts hearing play's moments, and lets the actors' models blend their animations; once, in the order that
/// PlayListeners_Listen gives the listeners.
void PlayField_Listen();

void PlayField_Hear(const Moment& moment);
