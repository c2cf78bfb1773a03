/*
 * Formats log lines and appends them to one file, as long as Log_Open managed to create it.
 * Failures to write are swallowed, so callers needn't check anything.
 */
#include "engine/Log.h"

#include "base/File.h"
#include "base/Text.h"

#include <cstdint>
#include <tuple>

namespace {

constexpr std::string_view LOG_PATH = "\\log.txt";
constexpr std::size_t LONGEST_LINE = 259;
constexpr std::size_t BLANKS_PER_TAB = 6;
// When this source file was compiled, not when the game runs.
constexpr char BUILD_STAMP[] = __DATE__ " " __TIME__;

bool g_bLogOpen = false;

// The game plays on whether or not its log can be written.
void Append(std::string_view text)
{
    if (g_bLogOpen)
        std::ignore = FILE_Append(LOG_PATH, Bytes_FromText(text));
}

} // namespace

void Log_Open()
{
    g_bLogOpen = FILE_WriteAll(LOG_PATH, Bytes_FromText(Text_Format("Opening Kelmo log %s\n\n", BUILD_STAMP)));
}

void Log_Close()
{
    // Has to come before the flag is cleared, or Append would drop it.
    Append(Text_Format("\nClosing Kelmo log %s\n\n", BUILD_STAMP));
    g_bLogOpen = false;
}

void Log_Write(const char* pszFormat, ...)
{
    if (!g_bLogOpen)
        return;
    std::va_list arguments;
    va_start(arguments, pszFormat);
    const std::string formatted = Text_FormatList(pszFormat, arguments);
    va_end(arguments);

    std::string line;
    for (const char ch : formatted) {
        if (ch == '\t')
            line.append(BLANKS_PER_TAB, ' ');
        else
            line += ch;
    }
    // Counted after the tabs have grown, so 50 tabs make 300 blanks and are cut to 259. The line
    // break comes after the cut and is not lost to it.
    if (line.size() > LONGEST_LINE)
        line.resize(LONGEST_LINE);
    if (!line.ends_with('\n'))
        line += '\n';
    Append(line);
}

std::string Log_Address(const void* pAddress)
{
    return Text_Format("%.8llX", static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(pAddress)));
}

void Log_Record(const char* pszEvent, std::string_view name, const void* pRecord)
{
    Log_Write("%s '%s' @ %s", pszEvent, std::string(name).c_str(), Log_Address(pRecord).c_str());
}
