/*
 * Builds the file name, path and HTTP/1.0 request for a patch, and takes the body length out of
 * the answer's header. It works on strings alone, so sending the request and collecting the header
 * are left to the caller. Patch_ParseHeader lowers the whole header once, and the status and
 * length checks then compare it with lower-case literals.
 */
#include "patch/Http.h"

#include "patch/Text.h"

#include <charconv>
#include <cstdio>
#include <zlib.h>

namespace {

constexpr std::string_view BASE_PATH = "/kavo/update/";
// The leading line break ties the name to the start of a line, so "x-content-length:" does not
// match.
constexpr std::string_view LENGTH_FIELD = "\ncontent-length:";

std::string_view FirstLine(std::string_view text)
{
    return Patch_Trim(text.substr(0, text.find('\n')));
}

bool IsStatusOk(std::string_view statusLine)
{
    const std::size_t blank = statusLine.find(' ');
    if (!statusLine.starts_with("http/") || blank == statusLine.npos)
        return false;
    const std::string_view status = Patch_Trim(statusLine.substr(blank));
    // The blank lets a reason follow, as in "200 ok", while "2000" is refused.
    return status == "200" || status.starts_with("200 ");
}

} // namespace

std::string Patch_MakeFileName(std::string_view name)
{
    const unsigned long crc = crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size());
    char szName[16];
    // Leading zeros keep the length fixed: a CRC of 0x1a2b gives "00001a2b.rtp", 12 characters and
    // the terminator.
    std::snprintf(szName, sizeof szName, "%08x.rtp", static_cast<unsigned>(crc));
    return szName;
}

std::string Patch_MakeRequestPath(std::string_view directory, std::string_view fileName)
{
    std::string path = std::string(BASE_PATH).append(directory);
    if (!path.ends_with('/'))
        path += '/';
    return path.append(fileName);
}

std::string Patch_MakeRequest(std::string_view path)
{
    return "GET " + std::string(path) + " HTTP/1.0\nAccept: */*\n\n";
}

std::optional<std::uint64_t> Patch_ParseHeader(std::string_view header)
{
    const std::string lower = Patch_LowerCase(header);
    const std::size_t field = lower.find(LENGTH_FIELD);
    if (!IsStatusOk(FirstLine(lower)) || field == lower.npos)
        return std::nullopt;

    // The length is what proves the body whole, so a length that can't be read can't be taken for 0.
    const std::string_view value = FirstLine(std::string_view(lower).substr(field + LENGTH_FIELD.size()));
    std::uint64_t length = 0;
    const auto [pEnd, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    // "12ab" stops the parse before the end, and a number above 64 bits sets the error; both are
    // refused.
    if (value.empty() || error != std::errc() || pEnd != value.data() + value.size())
        return std::nullopt;
    return length;
}
