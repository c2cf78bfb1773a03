// The modal dialog that starts a download, shows its progress and tells the owner how it ended.
#pragma once

#include <string>

struct PatchConfig;
struct PatchOwner;

/// True when the patch was saved. The download thread has ended by the time it returns.
bool Patch_RunDownloadDialog(const PatchConfig& config, const std::string& path, PatchOwner* pOwner);
