// Texts of the network screens: a provider's GUID as the braced text kept in the settings, the two forms of text that
// names pass between, and the draws of the network's test switches.
#pragma once

#include "platform/net/Link.h"

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>

/// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case; the first three groups are little-endian words.
std::u16string Net_GuidToText(const LinkGuid& guid);

/// The GUID of such a text; none when a brace is missing. A character that is no hexadecimal digit counts as 0.
std::optional<LinkGuid> Net_TextToGuid(std::u16string_view text);

bool Net_GuidEqual(const LinkGuid& a, const LinkGuid& b);

/// 0 to 15 for a hexadecimal digit of either case, 0 for anything else.
int Net_HexDigitValue(char cDigit);

/// Reads one byte for each two digits at the cursor, skipping a "-" before a pair, into the bytes in order or from the
/// last backwards (for a little-endian word). Past the end of the text the digits count as 0.
void Net_HexPairsToBytes(std::string_view& cursor, std::span<std::uint8_t> bytes, bool bBackwards);

/// Characters beyond the single-byte range become "-".
std::string Net_WideToAnsi(std::u16string_view text);
std::u16string Net_AnsiToWide(std::string_view text);

/// From a up to but not including b; a when the range is empty.
int Net_RandomInRange(std::minstd_rand& draws, int a, int b);

/// The other machine's text as it is shown among this machine's: in a direction isolate of its own, without any
/// isolate marks of its own, so that no direction mark in it turns the text shown after it. Still plain text.
std::string Net_IsolatePeerText(std::string_view text);
