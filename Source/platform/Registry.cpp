#include "platform/Registry.h"

#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <sstream>
#include <utility>

#include <unistd.h>

namespace {

using Values = std::map<std::string, std::string>;

/// A few dozen short values.
constexpr std::size_t REGISTRY_FILE_MAX_BYTES = 1u << 20;

std::string RegistryPath()
{
    return Files_UserFolder() + "/registry.txt";
}

std::string FullName(std::string_view key, std::string_view name)
{
    return std::string(key) + '\\' + std::string(name);
}

Values Load()
{
    const auto file = Files_Read(RegistryPath(), REGISTRY_FILE_MAX_BYTES).value_or(std::vector<std::uint8_t>());
    std::istringstream lines(std::string(file.begin(), file.end()));
    Values values;
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t equals = line.find('='); equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    return values;
}

} // namespace

std::optional<std::string> Registry_Read(std::string_view key, std::string_view name)
{
    const Values values = Load();
    const auto it = values.find(FullName(key, name));
    return it == values.end() ? std::nullopt : std::optional(it->second);
}

bool Registry_Write(std::string_view key, std::string_view name, std::string_view value)
{
    std::string oneLine(value);
    std::ranges::replace(oneLine, '\n', ' ');
    Values values = Load();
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
