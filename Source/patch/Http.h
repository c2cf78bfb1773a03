// What is asked of the patch server, and how its answer is read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The patch's name on the server: the CRC-32 of its name in eight hexadecimal digits, and ".rtp".
std::string Patch_MakeFileName(std::string_view name);

std::string Patch_MakeRequestPath(std::string_view directory, std::string_view fileName);
std::string Patch_MakeRequest(std::string_view path);

/// The content length of a response with status 200. Nothing for any other status, or when the length is missing or
/// is not a decimal number.
std::optional<std::uint64_t> Patch_ParseHeader(std::string_view header);
