// Every test hears play as the game does, from the start; one that plays a game unheard puts them back with this.
#pragma once

/// The sound, the announcer and the crowd, the replay, the camera, the overlays and the drawing, in the game's order.
void ListenToPlayAsTheGameDoes();
