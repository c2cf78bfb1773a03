// The download thread: connects, asks for the patch and writes it beside the local file.
#pragma once

#include "platform/download/Connection.h"
#include "platform/download/StagedFile.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <stop_token>
#include <string>

enum DownloadState {
    DOWNLOAD_RUNNING = 0,
    DOWNLOAD_COMPLETE = 1,
    DOWNLOAD_FAILED = 2,
    DOWNLOAD_WRITE_FAILED = 3,
};

/// One call's download. The connection and the output are the thread's until `state` leaves DOWNLOAD_RUNNING.
struct PatchDownload {
    const std::string host;
    const std::uint16_t port;
    const std::string path;
    const std::string file;
    const std::string patchName;
    const std::chrono::milliseconds stallLimit;

    Connection connection;
    StagedFile output;

    std::atomic<DownloadState> state = DOWNLOAD_RUNNING;
    std::atomic<bool> bReceivingBody = false;
    std::atomic<std::uint64_t> contentLength = 0; ///< Bytes.
    std::atomic<std::uint64_t> received = 0;      ///< Bytes of the body.
    std::atomic<std::int64_t> elapsedMs = 0;      ///< From the end of the header to the latest block.
};

/// Runs until the server closes the connection, something fails or `stop` is raised. It leaves committing the output
/// to the dialog, so that a cancelled download never replaces the file.
void Patch_DownloadThread(std::stop_token stop, PatchDownload& download);
