/*
 * Converts between the forms of text that the network code handles: GUIDs to and from braced text,
 * wide to single-byte characters and back, and a peer's text into an enclosed form for display.
 * Reading a GUID narrows the text first, then lets Net_HexPairsToBytes move one cursor through the
 * groups, so the calls must follow the order of the text. The functions keep no state between
 * calls; Net_RandomInRange advances a generator that its caller owns.
 */
#include "net/NetText.h"

#include <algorithm>

namespace {

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

/// The order in which a GUID's bytes are written: three little-endian words, then eight bytes as they are.
constexpr int TEXT_ORDER[] = {3, 2, 1, 0, -1, 5, 4, -1, 7, 6, -1, 8, 9, -1, 10, 11, 12, 13, 14, 15};

constexpr std::size_t MOST_GUID_TEXT = 64;

// The direction isolate marks U+2066 to U+2069 in UTF-8: a lead pair and a last byte. The first-strong isolate and
// the isolate's end enclose a peer's text.
constexpr std::string_view ISOLATE_LEAD = "\xE2\x81";
constexpr unsigned char FIRST_ISOLATE_MARK = 0xA6, LAST_ISOLATE_MARK = 0xA9;
constexpr std::string_view FIRST_STRONG_ISOLATE = "\xE2\x81\xA8", POP_DIRECTIONAL_ISOLATE = "\xE2\x81\xA9";

bool IsIsolateMarkAt(std::string_view text, std::size_t i)
{
    // A lead pair at the very end, with no third byte, is not a mark, so the index below stays
    // inside the text.
    if (text.substr(i, ISOLATE_LEAD.size()) != ISOLATE_LEAD || i + ISOLATE_LEAD.size() >= text.size())
        return false;
    const auto uLast = static_cast<unsigned char>(text[i + ISOLATE_LEAD.size()]);
    return uLast >= FIRST_ISOLATE_MARK && uLast <= LAST_ISOLATE_MARK;
}

} // namespace

std::u16string Net_GuidToText(const LinkGuid& guid)
{
    std::u16string text = u"{";
    // An entry of -1 writes a hyphen. The leading bytes 8f b1 3a a6 are taken in the order 3, 2,
    // 1, 0 and come out as A63AB18F.
    for (const int iByte : TEXT_ORDER) {
        if (iByte < 0) {
            text += u'-';
            continue;
        }
        text += static_cast<char16_t>(HEX_DIGITS[guid[iByte] >> 4]);
        text += static_cast<char16_t>(HEX_DIGITS[guid[iByte] & 0xF]);
    }
    return text + u"}";
}

std::optional<LinkGuid> Net_TextToGuid(std::u16string_view text)
{
    const std::string narrow = Net_WideToAnsi(text.substr(0, MOST_GUID_TEXT));
    std::string_view cursor = narrow;
    if (!cursor.starts_with('{'))
        return std::nullopt;
    cursor.remove_prefix(1);
    LinkGuid guid{};
    const std::span<std::uint8_t> bytes = guid;
    Net_HexPairsToBytes(cursor, bytes.subspan(0, 4), true);
    Net_HexPairsToBytes(cursor, bytes.subspan(4, 2), true);
    Net_HexPairsToBytes(cursor, bytes.subspan(6, 2), true);
    Net_HexPairsToBytes(cursor, bytes.subspan(8, 8), false);
    if (!cursor.starts_with('}'))
        return std::nullopt;
    return guid;
}

bool Net_GuidEqual(const LinkGuid& a, const LinkGuid& b)
{
    return a == b;
}

int Net_HexDigitValue(char cDigit)
{
    if (cDigit >= '0' && cDigit <= '9')
        return cDigit - '0';
    if (cDigit >= 'a' && cDigit <= 'f')
        return cDigit - 'a' + 10;
    if (cDigit >= 'A' && cDigit <= 'F')
        return cDigit - 'A' + 10;
    return 0;
}

void Net_HexPairsToBytes(std::string_view& cursor, std::span<std::uint8_t> bytes, bool bBackwards)
{
    // Takes one character whatever it is, even a closing brace. So "{12}" loses its brace to the
    // digits, and Net_TextToGuid, finding none left, returns nothing.
    const auto takeDigit = [&cursor] {
        if (cursor.empty())
            return 0;
        const int iValue = Net_HexDigitValue(cursor.front());
        cursor.remove_prefix(1);
        return iValue;
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (cursor.starts_with('-'))
            cursor.remove_prefix(1);
        const int iHigh = takeDigit();
        const int iLow = takeDigit();
        bytes[bBackwards ? bytes.size() - 1 - i : i] = static_cast<std::uint8_t>(iHigh << 4 | iLow);
    }
}

std::string Net_WideToAnsi(std::u16string_view text)
{
    std::string narrow(text.size(), '-');
    std::ranges::transform(text, narrow.begin(), [](char16_t c) { return c <= 0xFF ? static_cast<char>(c) : '-'; });
    return narrow;
}

std::u16string Net_AnsiToWide(std::string_view text)
{
    std::u16string wide(text.size(), u'\0');
    // Without the step through unsigned char, a byte such as 0xE9 would become 0xFFE9 where char
    // is signed.
    std::ranges::transform(text, wide.begin(),
                           [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
    return wide;
}

int Net_RandomInRange(std::minstd_rand& draws, int a, int b)
{
    // This also keeps the modulus below from being zero.
    if (b <= a)
        return a;
    return a + static_cast<int>(draws() % static_cast<unsigned>(b - a));
}

std::string Net_IsolatePeerText(std::string_view text)
{
    std::string isolated(FIRST_STRONG_ISOLATE);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Two are added here and one by the loop, which skips all three bytes of the mark.
        if (IsIsolateMarkAt(text, i))
            i += ISOLATE_LEAD.size();
        else
            isolated += text[i];
    }
    return isolated.append(POP_DIRECTIONAL_ISOLATE);
}
