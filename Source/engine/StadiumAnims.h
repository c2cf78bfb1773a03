// Scripted animations of a ballpark: those that run all the time, and the light-board shows that the game triggers.
#pragma once

#include <string_view>

// The triggers, by their names in the parks' scripts.
constexpr std::string_view SA_TRIGGER_HOME_RUN = "lboard_homerun";
constexpr std::string_view SA_TRIGGER_FOUNTAINS = "water shooting";
constexpr std::string_view SA_TRIGGER_STRIKEOUT = "lboard_strikeout";
constexpr std::string_view SA_TRIGGER_STOLEN_BASE = "lboard_stolenbase";
constexpr std::string_view SA_TRIGGER_GREAT_PLAY = "lboard_greatplay";
constexpr std::string_view SA_TRIGGER_GREAT_PLAY_2 = "lboard_greatplay2";
constexpr std::string_view SA_TRIGGER_ERROR = "lboard_error";
constexpr std::string_view SA_TRIGGER_NEW_PITCHER = "lboard_newpitcher";

/// Starts every triggered animation of exactly this name.
void SA_TriggerAnim(std::string_view name);

/// Rewinds the triggered animations that are running.
void SA_StopTriggeredAnims();

void SA_ResetAnims();

/// Once a game or replay frame.
void SA_UpdateAnims();
