// Text handling for settings and headers, whatever the caller's locale.
#pragma once

#include <string>
#include <string_view>

inline std::string Patch_LowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        // Only ASCII letters change, so offsets found in the result also fit the original text.
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    }
    return lower;
}

inline std::string_view Patch_Trim(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // The view points into the caller's text and must not outlive it.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}
