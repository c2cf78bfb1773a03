// The downloader's settings: the section "Options" of its settings file.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

struct PatchConfig {
    std::string server = "patches.vantor.invalid";
    std::string directory = "/kavo/update/";
    std::string filename = "patch.rtp";
    std::string patchName = "program";
    std::uint16_t port = 80;
    std::chrono::seconds stallLimit{30}; ///< How long the server may keep silent before the download fails.
};

/// A missing file or key gives the default, and so does a time-out that is not a whole number of seconds from 1 to
/// 3600. Names match in any case, and texts are cut at 259 characters.
PatchConfig Patch_ReadConfig(const std::string& path);
