/*
 * Fetches one file over HTTP on a thread of its own. Fetch connects, sends the request, reads the
 * header and creates the output, then ReceiveBody writes block after block until the server closes
 * the connection. Progress goes out through the atomics of PatchDownload, and the final state is
 * set last.
 */
#include "patch/Download.h"

#include "patch/Http.h"

#include <array>
#include <chrono>

namespace {

constexpr int RECEIVE_BUFFER_BYTES = 32767;
constexpr std::size_t MAX_TEXT_LENGTH = 254;
constexpr std::string_view HEADER_END = "\r\n\r\n";

/// Both lie in the receive buffer.
struct ResponseStart {
    std::string_view header;
    // The body bytes that arrived together with the end of the header; may be empty.
    std::string_view firstBlock;
};

/// Cutting a text that is too long would name another server or file, so it is refused.
bool HasUsableTexts(const PatchDownload& download)
{
    const auto fits = [](const std::string& text) { return !text.empty() && text.size() <= MAX_TEXT_LENGTH; };
    return fits(download.host) && fits(download.path) && fits(download.file);
}

bool Patch_Connect(PatchDownload& download, std::stop_token stop)
{
    return download.connection.Open(download.host, download.port, RECEIVE_BUFFER_BYTES, download.stallLimit,
                                    std::move(stop));
}

void Patch_CloseConnection(PatchDownload& download)
{
    download.connection.Close();
}

std::optional<ResponseStart> ReceiveHeader(Connection& connection, std::span<char> buffer)
{
    // The header may come in pieces, even with its end mark split between two reads, so the whole
    // text so far is searched each time. A header that fills the buffer without an end counts as a
    // failure.
    for (std::size_t filled = 0; filled < buffer.size();) {
        const auto count = connection.Receive(buffer.subspan(filled));
        if (!count || *count == 0)
            break;
        filled += *count;
        const std::string_view text(buffer.data(), filled);
        if (const std::size_t end = text.find(HEADER_END); end != text.npos)
            return ResponseStart{text.substr(0, end), text.substr(end + HEADER_END.size())};
    }
    return std::nullopt;
}

DownloadState ReceiveBody(PatchDownload& download, std::span<char> buffer, std::string_view block)
{
    using namespace std::chrono;
    const auto start = steady_clock::now();
    // The first block lies in the same buffer that Receive fills, so each block is written before
    // the next is asked for.
    while (download.output.Write(block)) {
        download.received += block.size();
        download.elapsedMs = duration_cast<milliseconds>(steady_clock::now() - start).count();

        const auto count = download.connection.Receive(buffer);
        if (!count)
            return DOWNLOAD_FAILED;
        // A count of zero is the server closing the connection. With a content length of 1000,
        // closing after 999 bytes is a failure.
        if (*count == 0)
            return download.received >= download.contentLength ? DOWNLOAD_COMPLETE : DOWNLOAD_FAILED;
        block = {buffer.data(), *count};
    }
    return DOWNLOAD_WRITE_FAILED;
}

DownloadState Fetch(PatchDownload& download, std::stop_token stop)
{
    if (!HasUsableTexts(download) || !Patch_Connect(download, std::move(stop)) ||
        !download.connection.Send(Patch_MakeRequest(download.path)))
        return DOWNLOAD_FAILED;

    std::array<char, RECEIVE_BUFFER_BYTES> buffer{};
    const auto response = ReceiveHeader(download.connection, buffer);
    const auto length = response ? Patch_ParseHeader(response->header) : std::nullopt;
    if (!length)
        return DOWNLOAD_FAILED;

    // The length is stored before the flag, so a dialog that sees bReceivingBody set also sees the
    // right length.
    download.contentLength = *length;
    download.bReceivingBody = true;
    // The output is created only once the header has been accepted, so a refused request never
    // gets as far as the file.
    if (!download.output.Create(download.file))
        return DOWNLOAD_FAILED;
    return ReceiveBody(download, buffer, response->firstBlock);
}

} // namespace

void Patch_DownloadThread(std::stop_token stop, PatchDownload& download)
{
    const DownloadState end = Fetch(download, std::move(stop));
    Patch_CloseConnection(download);
    // Set after the connection is closed, because from here on the dialog may use the output.
    download.state = end;
}
