// The downloader's settings: the section "Options" of its settings file.
#pragma once

#include <cstdint>
#include <string>

struct PatchConfig {
    std::string server = "patches.vantor.invalid";
    std::string directory = "/kavo/update/";
    std::string filename = "patch.rtp";
    std::string patchName = "program";
    std::uint16_t port = 80;
};

/// A missing file or key gives the default. Names match in any case, and texts are cut at 259 characters.
PatchConfig Patch_ReadConfig(const std::string& path);
