/*
 * Runs one patch download behind a progress window. The calling thread loops over
 * Patch_DialogProc, which draws the progress, handles window events and looks at the state, while
 * Patch_DownloadThread does the transfer. A finished download is committed here, and the outcome
 * goes to the owner's callback and back to the caller.
 */
#include "patch/DownloadDialog.h"

#include "patch/Config.h"
#include "patch/Download.h"
#include "patch/Register.h"
#include "platform/download/ProgressWindow.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <thread>

namespace {

constexpr int REFRESH_MS = 30;
// Keeps the average rate in TimeLine from dividing by zero while the first block is still being
// written.
constexpr std::int64_t MIN_ELAPSED_MS = 10;
// 359999 seconds, shown as 99:59:59, the longest time that fits two digits of hours.
constexpr double MAX_SECONDS_LEFT = 100 * 3600 - 1;

std::string SizeLine(std::uint64_t received, std::uint64_t length, double fPercent)
{
    char szLine[96];
    std::snprintf(szLine, sizeof szLine, "%" PRIu64 "k of %" PRIu64 "k ( %.2f%% )", received / 1000, length / 1000,
                  fPercent);
    return szLine;
}

std::string TimeLine(std::uint64_t received, double fElapsedMs, double fPercent)
{
    // Takes the rate so far as constant: 25 percent after 10000 ms means 40000 ms in all, so 30
    // seconds are left. The limit is applied before the cast, so a huge estimate can't overflow
    // the int.
    const double fSecondsLeft = fPercent > 0 ? (fElapsedMs * 100 / fPercent - fElapsedMs) * 0.001 : 0;
    const int iSeconds = static_cast<int>(std::min(fSecondsLeft, MAX_SECONDS_LEFT));
    char szLine[96];
    // Bytes per millisecond equal thousands of bytes per second: 500000 bytes in 10000 ms show as
    // 50.00k.
    std::snprintf(szLine, sizeof szLine, "%02d:%02d:%02d remaining ( Average %.2fk / sec )", iSeconds / 3600,
                  iSeconds % 3600 / 60, iSeconds % 60, received / fElapsedMs);
    return szLine;
}

ProgressDisplay DescribeProgress(const PatchDownload& download)
{
    if (!download.bReceivingBody)
        return {.status = "Connecting..."};

    const std::uint64_t received = download.received, length = download.contentLength;
    // An unknown or zero length shows 0 percent, and a body longer than announced stays at 100.
    const double fPercent = length > 0 ? std::min(100.0 * received / length, 100.0) : 0.0;
    return {.status = "Downloading " + download.patchName + " patch",
            .size = SizeLine(received, length, fPercent),
            .time = TimeLine(received, std::max(download.elapsedMs.load(), MIN_ELAPSED_MS), fPercent),
            .iPercent = static_cast<int>(fPercent)};
}

/// One pass of the dialog; gives the outcome once there is one.
std::optional<PatchOutcome> Patch_DialogProc(ProgressWindow& window, PatchDownload& download)
{
    window.Show(DescribeProgress(download));
    window.HandleEvents(REFRESH_MS);
    // Cancelling is looked at before the state, so it wins even over a download that has just
    // completed, and nothing is committed.
    if (window.IsCancelled())
        return PATCH_CANCELLED;

    const DownloadState state = download.state;
    if (state == DOWNLOAD_RUNNING)
        return std::nullopt;
    // Drawn again because the last blocks may have arrived since the first drawing of this pass.
    window.Show(DescribeProgress(download));
    if (state == DOWNLOAD_FAILED)
        return PATCH_FAILED;
    // A commit that fails falls through to the same message as a failed write.
    if (state == DOWNLOAD_COMPLETE && download.output.Commit())
        return PATCH_SUCCEEDED;
    window.ShowError("Error!", "Error writing to  file: " + download.file + "!");
    return PATCH_FAILED;
}

PatchOutcome RunDownload(ProgressWindow& window, const PatchConfig& config, const std::string& path)
{
    PatchDownload download{.host = config.server,
                           .port = config.port,
                           .path = path,
                           .file = config.filename,
                           .patchName = config.patchName,
                           .stallLimit = config.stallLimit};
    // Declared after the download, so it is destroyed first: its destructor raises the stop token
    // and joins, and the thread never outlives the data it works on.
    const std::jthread thread(Patch_DownloadThread, std::ref(download));
    for (;;) {
        if (const auto outcome = Patch_DialogProc(window, download))
            return *outcome;
    }
}

} // namespace

bool Patch_RunDownloadDialog(const PatchConfig& config, const std::string& path, PatchOwner* pOwner)
{
    const auto pWindow = ProgressWindow::Open("Downloading...", pOwner ? pOwner->parentWindow : 0);
    if (!pWindow)
        return false;

    const PatchOutcome outcome = RunDownload(*pWindow, config, path);
    // The owner hears of every outcome, cancelling included, and only after the thread has ended.
    // When the window could not open, it isn't called.
    if (pOwner && pOwner->pfnWindowProc)
        pOwner->pfnWindowProc(pOwner, WM_PATCH_DONE, outcome, 0);
    return outcome == PATCH_SUCCEEDED;
}
