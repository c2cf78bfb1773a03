// Text helpers. Letters are ASCII, and numbers are formatted in the C locale.
#pragma once

#include <cstdarg>
#include <span>
#include <string>
#include <string_view>

/// Fills a record's character array: cut to fit, always terminated, the rest zeroed.
void Text_Copy(std::span<char> target, std::string_view text);

/// The text in a record's character array, which need not be terminated.
std::string_view Text_View(std::span<const char> stored);

/// Whether a character array read from a file or a peer ends within its bounds.
bool Text_IsTerminated(std::span<const char> stored);

[[gnu::format(printf, 1, 2)]] std::string Text_Format(const char* pszFormat, ...);
std::string Text_FormatList(const char* pszFormat, std::va_list arguments);

std::string Text_Upper(std::string_view text);
std::string Text_Lower(std::string_view text);

/// Negative, 0 or positive, ignoring case.
int Text_CompareNoCase(std::string_view a, std::string_view b);
bool Text_EqualNoCase(std::string_view a, std::string_view b);

/// Without the white space at both ends.
std::string_view Text_Trim(std::string_view text);

/// Takes the text up to the next separator, or all of it, off the front of `rest`.
std::string_view Text_TakeField(std::string_view& rest, char chSeparator);
