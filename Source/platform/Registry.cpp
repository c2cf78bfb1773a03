#include "platform/Registry.h"

#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <sstream>
#include <utility>

#include <unistd.h>

namespace {

using Values = std::map<std::string, std::string>;

/// A few dozen short values.
constexpr std::size_t REGISTRY_FILE_MAX_BYTES = 1u << 20;

/// Added to the name of a settings file that could not be read, as it is set aside.
constexpr const char* UNREAD_SUFFIX = ".unread";

std::string RegistryPath()
{
    return Files_UserFolder() + "/registry.txt";
}

std::string FullName(std::string_view key, std::string_view name)
{
    return std::string(key) + '\\' + std::string(name);
}

/// Nothing when the file is there but cannot be read.
std::optional<Values> Load()
{
    const std::string path = RegistryPath();
    const auto file = Files_Read(path, REGISTRY_FILE_MAX_BYTES);
    if (!file && (Files_IsFile(path) || Files_IsFolder(path)))
        return std::nullopt;
    std::istringstream lines(file ? std::string(file->begin(), file->end()) : std::string());
    Values values;
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t equals = line.find('='); equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    return values;
}

} // namespace

std::optional<std::string> Registry_Read(std::string_view key, std::string_view name)
{
    const std::optional<Values> values = Load();
    if (!values)
        return std::nullopt;
    const auto it = values->find(FullName(key, name));
    return it == values->end() ? std::nullopt : std::optional(it->second);
}

bool Registry_Write(std::string_view key, std::string_view name, std::string_view value)
{
    std::string oneLine(value);
    std::ranges::replace(oneLine, '\n', ' ');
    std::optional<Values> loaded = Load();
    if (!loaded) {
        // What could not be read is not written over: it is kept beside the new settings, for whoever looks.
        const std::string path = RegistryPath(), kept = path + UNREAD_SUFFIX;
        if (std::rename(path.c_str(), kept.c_str()) != 0) {
            std::fprintf(stderr, "%s could not be read nor set aside; the settings were not written.\n", path.c_str());
            return false;
        }
        std::fprintf(stderr, "%s could not be read; it is kept as %s.\n", path.c_str(), kept.c_str());
        loaded.emplace();
    }
    Values& values = *loaded;
    if (std::exchange(values[FullName(key, name)], oneLine) == oneLine && !oneLine.empty())
        return true;

    std::string text;
    for (const auto& [fullName, stored] : values)
        text.append(fullName).append("=").append(stored).append("\n");
    return Files_Write(RegistryPath(), std::vector<std::uint8_t>(text.begin(), text.end()));
}

int Registry_CheckWritable()
{
    // A folder that is not there yet is made by the first write.
    if (::access(Files_UserFolder().c_str(), W_OK) == 0 || errno == ENOENT)
        return 0;
    return errno;
}
