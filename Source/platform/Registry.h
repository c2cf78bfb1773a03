// The program's few named settings, kept in one text file in the user's folder.
#pragma once

#include <optional>
#include <string>

std::optional<std::string> Registry_Read(std::string_view key, std::string_view name);

/// Line breaks in the value become blanks.
bool Registry_Write(std::string_view key, std::string_view name, std::string_view value);

/// 0 when the settings can be written, else the system's error code.
int Registry_CheckWritable();
