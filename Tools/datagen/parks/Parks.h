// The parts of the data set that are the same for every park.
#pragma once

#include <string>

struct ParkPlan;

/// The sky domes, moons and blimps.
void Sky_WriteAll();

/// The ball, the bats, the field markers and the particles.
void Props_WriteAll();

/// The messages that every park's light board can show.
void LightBoard_WriteAll();

/// The script and frames of a park's own animations; `folder` ends with a separator.
void Park_WriteAnimations(const ParkPlan& plan, const std::string& folder);
