/*
 * Turns the settings file into a PatchConfig. ReadOptions gathers the entries of the "Options"
 * section into a map, and Patch_ReadConfig lays those it knows over the struct's defaults. A file
 * that can't be read yields an empty map, so the defaults stand.
 */
#include "patch/Config.h"

#include "patch/Text.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace {

constexpr std::size_t MAX_FILE_BYTES = 65536;
constexpr std::size_t MAX_VALUE_LENGTH = 259;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::chrono::seconds LONGEST_STALL_LIMIT{3600};

// Keys must be written in lower case here, since the map holds lower-cased keys and the lookup is
// exact.
constexpr std::pair<const char*, std::string PatchConfig::*> TEXT_KEYS[] = {
    {"server", &PatchConfig::server},
    {"directory", &PatchConfig::directory},
    {"filename", &PatchConfig::filename},
    {"patchname", &PatchConfig::patchName},
};

std::string ReadSettingsText(const std::string& path)
{
    std::string text(MAX_FILE_BYTES, '\0');
    std::ifstream file(path, std::ios::binary);
    // gcount is 0 when the file did not open, which leaves an empty text. Anything past
    // MAX_FILE_BYTES is ignored.
    text.resize(file.read(text.data(), text.size()).gcount());
    return text.starts_with(BYTE_ORDER_MARK) ? text.substr(BYTE_ORDER_MARK.size()) : text;
}

std::optional<std::chrono::seconds> ReadStallLimit(const std::string& value)
{
    int iSeconds = 0;
    const auto [pEnd, error] = std::from_chars(value.data(), value.data() + value.size(), iSeconds);
    // The whole value must be the number: "30s" stops short of the end and is refused, as are "0"
    // and "3601".
    if (error != std::errc() || pEnd != value.data() + value.size() || iSeconds < 1 ||
        iSeconds > LONGEST_STALL_LIMIT.count())
        return std::nullopt;
    return std::chrono::seconds(iSeconds);
}

std::string_view Unquote(std::string_view value)
{
    // The length test keeps a single quote mark from counting as both the opening and the closing
    // one.
    const bool bQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return bQuoted ? value.substr(1, value.size() - 2) : value;
}

/// By lower-case key; the first of two alike holds.
std::map<std::string, std::string> ReadOptions(const std::string& path)
{
    std::map<std::string, std::string> options;
    std::istringstream lines(ReadSettingsText(path));
    // Any other section header switches this off again, and a later "[Options]" switches it back
    // on.
    bool bInOptions = false;
    for (std::string text; std::getline(lines, text);) {
        const std::string_view line = Patch_Trim(text);
        // Only the first sign splits the line, so "a=b=c" gives the key "a" and the value "b=c".
        // Quotes come off before the value is cut, so they don't count towards its length.
        const std::size_t equals = line.find('=');
        if (line.starts_with('['))
            bInOptions = Patch_LowerCase(line).starts_with("[options]");
        else if (bInOptions && !line.starts_with(';') && equals != line.npos)
            options.emplace(Patch_LowerCase(Patch_Trim(line.substr(0, equals))),
                            Unquote(Patch_Trim(line.substr(equals + 1))).substr(0, MAX_VALUE_LENGTH));
    }
    return options;
}

} // namespace

PatchConfig Patch_ReadConfig(const std::string& path)
{
    const auto options = ReadOptions(path);
    PatchConfig config;
    for (const auto& [pszKey, pField] : TEXT_KEYS) {
        // A key that is present but empty replaces the default with an empty text, whereas an
        // empty port leaves the default.
        if (const auto found = options.find(pszKey); found != options.end())
            config.*pField = found->second;
    }
    if (const auto found = options.find("port"); found != options.end() && !found->second.empty())
        config.port = static_cast<std::uint16_t>(std::strtol(found->second.c_str(), nullptr, 10));
    if (const auto found = options.find("timeout"); found != options.end())
        config.stallLimit = ReadStallLimit(found->second).value_or(config.stallLimit);
    return config;
}
