/*
 * Copies, formats, compares and splits text without keeping any state. The views returned point
 * into the caller's characters and last only as long as those do, while the string results are
 * copies. Case is folded byte by byte, which leaves bytes above 127 as they are.
 */
#include "base/Text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

char Upper(char ch)
{
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

char Lower(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

std::string Mapped(std::string_view text, char (*map)(char))
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), map);
    return result;
}

} // namespace

void Text_Copy(std::span<char> target, std::string_view text)
{
    // An empty target has no room even for the terminator, and size() - 1 would wrap round to a
    // huge length.
    if (target.empty())
        return;
    const std::size_t length = std::min(text.size(), target.size() - 1);
    if (length > 0)
        std::memmove(target.data(), text.data(), length);
    std::fill(target.begin() + length, target.end(), '\0');
}

std::string_view Text_View(std::span<const char> stored)
{
    return {stored.begin(), std::find(stored.begin(), stored.end(), '\0')};
}

bool Text_IsTerminated(std::span<const char> stored)
{
    return Text_View(stored).size() < stored.size();
}

std::string Text_Format(const char* pszFormat, ...)
{
    std::va_list arguments;
    va_start(arguments, pszFormat);
    std::string text = Text_FormatList(pszFormat, arguments);
    va_end(arguments);
    return text;
}

std::string Text_FormatList(const char* pszFormat, std::va_list arguments)
{
    // The first vsnprintf uses up arguments, so a second pass needs its own copy.
    std::va_list again;
    va_copy(again, arguments);
    char achShort[256];
    // vsnprintf returns the full length even when it cuts: of 300 characters, 255 land in achShort
    // and the second pass writes all 300. A negative result, an error, becomes empty text.
    const std::size_t length = std::max(0, std::vsnprintf(achShort, sizeof achShort, pszFormat, arguments));
    std::string text(achShort, std::min(length, sizeof achShort - 1));
    if (length > text.size()) {
        text.resize(length);
        std::vsnprintf(text.data(), length + 1, pszFormat, again);
    }
    va_end(again);
    return text;
}

std::string Text_Upper(std::string_view text)
{
    return Mapped(text, Upper);
}

std::string Text_Lower(std::string_view text)
{
    return Mapped(text, Lower);
}

int Text_CompareNoCase(std::string_view a, std::string_view b)
{
    // Bytes are compared lowered and unsigned, so '_' (95) sorts before 'B' (98 as 'b'), and bytes
    // above 127 come after ASCII.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return static_cast<unsigned char>(Lower(a[i])) - static_cast<unsigned char>(Lower(b[i]));
    return (a.size() > b.size()) - (a.size() < b.size());
}

bool Text_EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && Text_CompareNoCase(a, b) == 0;
}

std::string_view Text_Trim(std::string_view text)
{
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string_view Text_TakeField(std::string_view& rest, char chSeparator)
{
    const std::string_view field = rest.substr(0, rest.find(chSeparator));
    // Without a separator the field is all of rest, and min keeps the prefix in bounds. After "a"
    // is taken from "a,", rest is empty, so a loop that stops there sees no last empty field.
    rest.remove_prefix(std::min(field.size() + 1, rest.size()));
    return field;
}
