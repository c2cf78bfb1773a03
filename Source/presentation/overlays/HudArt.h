// The names of the overlays' pictures that the game and the data generator both need.
#pragma once

/// In league order; the files add "64" or "32".
constexpr const char* HUD_LOGO_NAMES[] = {
    "orioles",   "redsox",       "yankees",  "bluejays", "devilrays", "whitesox", "indians", "tigers",
    "royals",    "twins",        "angels",   "as",       "mariners",  "rangers",  "braves",  "marlins",
    "expos",     "mets",         "phillies", "cubs",     "reds",      "astros",   "brewers", "pirates",
    "cardinals", "diamondbacks", "rockies",  "dodgers",  "padres",    "giants",   "nl",      "al"};

/// The stock portraits, for players without a photo of their own.
constexpr const char* HUD_PORTRAIT_FORMAT = "zov2u2\\2d\\portraits\\portrait%03d.tga";

/// The lights of the lens flares, white with their shape in the alpha.
constexpr const char* HUD_FLARE_GLOW = "flare_glow";
constexpr const char* HUD_FLARE_RING = "flare_ring";
