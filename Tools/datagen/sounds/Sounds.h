// What the files of the sound set make for each other.
#pragma once

#include "datagen/sounds/Clip.h"

#include <span>

ClipBank Effects_Menu();
ClipBank Effects_Game();

/// What a park sounds when the home team hits one out.
ClipBank Effects_Stadium();

/// What is heard from beyond the park of STADIUM_SPECIALS[iPark].
ClipBank Effects_Neighbourhood(int iPark);

Clip Music_Menu();
ClipBank Music_Organ();
ClipBank Music_WalkUps();

// Speech is recorded one line at a time: call these from one thread only.
ClipBank Voices_Umpire(int iUmpire);
ClipBank Voices_Players();
ClipBank Voices_Hecklers();
ClipBank Voices_Vendors();
ClipBank Voices_Chants();

/// Every line recorded so far, as spoken.
std::vector<Clip> Voices_GetRecordings();

struct CrowdBanks {
    ClipBank reactions;
    ClipBank ambience;
    Clip rise; ///< A short swell, as a batted ball climbs.
};

/// The murmur is made of the given talk.
CrowdBanks Stands_Make(std::span<const Clip> talk);
