// What the box score screen shows after a practice.
#pragma once

#include <string>

std::string Practice_FormatBattingSummary();
std::string Practice_FormatPitchingSummary();
