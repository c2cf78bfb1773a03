// Saving a game in progress.
#pragma once

/// 0 on success; anything else when saving failed or was cancelled.
int SaveGame_Save();
