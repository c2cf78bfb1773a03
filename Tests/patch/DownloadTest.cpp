/*
 * Runs the patch download of a shared library against a scripted HTTP server on this machine and
 * checks what it returns, reports, shows and leaves on disk. Each test describes the server's
 * answer; the fixture writes the server's port into the library's settings file, calls the
 * exported function and collects the outcomes sent to the owner's window procedure. Tests that
 * need the dialog run a Qt timer beside the call, which reads its labels or presses its button.
 * All paths are relative to the current folder, which the fixture sets before a test and leaves
 * afterwards.
 */
#include "patch/LoopbackServer.h"
#include "patch/Register.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gmock/gmock.h>

#include <csignal>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <semaphore>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;

// What patch.rtp holds before each test. A download that fails must leave exactly this.
const std::string EARLIER = "the earlier patch";

// The length is only announced. Tests send more or fewer bytes than that on purpose.
std::string OkHeader(std::size_t length)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

// The response is copied into the function, so it may be a temporary at the caller.
LoopbackServer::Answer Says(std::string response)
{
    return [response](Client client) { client.Send(response); };
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The hidden files of the downloads under way here, or left behind, by their sizes.
std::multiset<std::uintmax_t> StagedFileSizes()
{
    std::multiset<std::uintmax_t> sizes;
    // Looks only in the current folder. A multiset keeps files of equal size apart, so the number
    // of entries is the number of files.
    for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
        if (entry.path().filename().string().starts_with(".download-"))
            sizes.insert(entry.file_size());
    }
    return sizes;
}

// The size shows how far a download has come: a staged file of 4 bytes means that the four bytes
// the server sent are written. Gives up with false after ten seconds.
bool WaitForStagedFileOf(std::uintmax_t size)
{
    for (const auto giveUp = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < giveUp;) {
        if (StagedFileSizes().contains(size))
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

/// A caller with a Qt application, which keeps looking at the topmost dialog.
class QtCaller {
public:
    // The timer fires only while an event loop runs, which here is during the library's modal
    // dialogs. The function is called every 5 ms for as long as a dialog is up, so it must bear
    // being called again for the same one.
    explicit QtCaller(std::function<void(QWidget&)> look)
    {
        QObject::connect(&timer, &QTimer::timeout, [look] {
            if (QWidget* pDialog = QApplication::activeModalWidget())
                look(*pDialog);
        });
        timer.start(5);
    }

private:
    char szProgram[7] = "caller";
    char* apszArguments[2] = {szProgram, nullptr};
    int iArgumentCount = 1;
    // QApplication keeps references to the argument count and array, so both are declared before
    // it and outlive it. The timer comes after it and is gone first.
    QApplication application{iArgumentCount, apszArguments};
    QTimer timer;
};

// Labels count in the order in which Qt finds them: 0 is the status, 1 the amount, 2 the time and
// rate. The dialog must have more than iLine labels.
std::string Line(QWidget& dialog, int iLine)
{
    return dialog.findChildren<QLabel*>()[iLine]->text().toStdString();
}

/// Loads a copy of the library from "lib", and works in a folder beside it that holds an earlier patch.
class PatchLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // The variable must name an existing folder that holds no copy of the library yet, since
        // fs::copy does not overwrite a file.
        fs::current_path(std::getenv("VN2002_HOME"));
        fs::create_directory("lib");
        fs::create_directory("work");
        fs::copy(REGISTER_LIBRARY, "lib/libregister.so");
        // A loaded library is recognised by its path, so each test's copy needs a path of its own.
        pLibrary = dlopen(fs::absolute("lib/libregister.so").c_str(), RTLD_NOW);
        ASSERT_TRUE(pLibrary) << dlerror();
        fs::current_path("work");
        std::ofstream("patch.rtp") << EARLIER;
    }

    void TearDown() override
    {
        // This runs even if SetUp stopped at a failed load, when there is nothing to close.
        if (pLibrary)
            dlclose(pLibrary);
        fs::current_path(fs::temp_directory_path());
    }

    // Writes the settings, calls the library and returns its result, which is 1 for a saved patch.
    // It can be called several times in a test, with a new server each time.
    int Download(const LoopbackServer& server, const std::string& options = "", const char* pszName = "123456789")
    {
        // The Port=1 in another section must be ignored. The mixed line ends, the lower-case key
        // and the blanks around the equals sign must all be accepted. The stream is a temporary,
        // so the file is closed before the library reads it.
        std::ofstream("../lib/register.ini") << "[Other]\nPort=1\n[Options]\r\n"
                                             << options << "\nServer=127.0.0.1\nport = " << server.Port() << "\r\n";
        outcomes.clear();
        PatchOwner owner{.pfnWindowProc = OwnerProc, .pUserData = &outcomes};
        // Looked up in this test's own copy of the library. The type comes from the header's
        // declaration, so a changed signature shows when the test is compiled.
        return reinterpret_cast<decltype(&DownloadPatchFile)>(dlsym(pLibrary, "DownloadPatchFile"))(pszName, &owner);
    }

    /// The child's exit status is 0 when the patch was saved.
    pid_t DownloadInChild(const LoopbackServer& server)
    {
        const pid_t child = fork();
        // _Exit skips destructors and exit handlers, so the child does not go on to run the rest
        // of the test program.
        if (child == 0)
            std::_Exit(Download(server) == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
        return child;
    }

    // Checks all that a failure must keep to: a result of 0 within ten seconds, a single report to
    // the owner, the earlier file unchanged, and no other file in the folder.
    void ExpectFailure(const LoopbackServer& server, PatchOutcome outcome, const std::string& options = "")
    {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Download(server, options), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
        EXPECT_THAT(outcomes, ElementsAre(outcome));
        EXPECT_EQ(Contents("patch.rtp"), EARLIER);
        EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1) << "a partial file was left";
    }

    std::vector<intptr_t> outcomes;

private:
    // Called by the library in place of a window. The user data points to the outcomes of the
    // running test.
    static void OwnerProc(PatchOwner* pOwner, uint32_t message, intptr_t wParam, intptr_t lParam)
    {
        EXPECT_EQ(message, 2025u);
        EXPECT_EQ(lParam, 0);
        static_cast<std::vector<intptr_t>*>(pOwner->pUserData)->push_back(wParam);
    }

    void* pLibrary = nullptr;
};

TEST_F(PatchLibrary, LargeFileArrivesEqualWhileTheDialogShowsProgress)
{
    std::string body(6'000'000, '\0');
    // The multiplication spreads the values over the whole file, so a block that is missing,
    // repeated or misplaced shows up in the comparison.
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 2654435761u >> 13);

    // The server sends a quarter and waits until the dialog has shown it, so the 25 percent cannot
    // pass unseen between two looks. The wait ends after 20 seconds if the line never appears.
    std::binary_semaphore quarterShown(0);
    LoopbackServer server([&](Client client) {
        client.Send(OkHeader(body.size()) + body.substr(0, 1'500'000));
        EXPECT_TRUE(quarterShown.try_acquire_for(20s));
        client.Send(body.substr(1'500'000));
    });
    bool bSeen = false;
    const QtCaller caller([&](QWidget& dialog) {
        // The line may still be there on the next look. Without bSeen the semaphore could be
        // released beyond its limit of one.
        if (bSeen || Line(dialog, 1) != "1500k of 6000k ( 25.00% )")
            return;
        bSeen = true;
        EXPECT_EQ(Line(dialog, 0), "Downloading roster patch");
        // Either decimal separator is allowed, since it depends on the locale.
        EXPECT_THAT(Line(dialog, 2), testing::MatchesRegex(R"(00:0.:.. remaining \( Average [0-9]+[.,]..k / sec \))"));
        EXPECT_EQ(dialog.findChild<QProgressBar*>()->value(), 25);
        quarterShown.release();
    });

    EXPECT_EQ(Download(server, "PatchName=roster"), 1);
    EXPECT_THAT(outcomes, ElementsAre(1));
    // Compared outside the macro, so a mismatch does not print six million bytes.
    EXPECT_TRUE(Contents("patch.rtp") == body);
}

TEST_F(PatchLibrary, RequestFollowsTheNameAndTheSettings)
{
    // The name in the path is the CRC-32 of the given name in hex: "123456789" gives cbf43926 and
    // an empty name 00000000. The commented-out Directory leaves the default folder, and updates
    // with or without a slash at the end gives the same path.
    const struct {
        const char *pszOptions, *pszName, *pszPath, *pszFile;
    } cases[] = {
        {";Directory=x", "123456789", "/kavo/update//kavo/update/cbf43926.rtp", "patch.rtp"},
        {"Directory=updates\nFilename=\"a b.rtp\"", "", "/kavo/update/updates/00000000.rtp", "a b.rtp"},
        {"DIRECTORY=updates/\nServer=localhost\nFilename=../c", "a", "/kavo/update/updates/e8b7be43.rtp", "../c"},
    };
    for (const auto& [pszOptions, pszName, pszPath, pszFile] : cases) {
        LoopbackServer server(Says(OkHeader(3) + "new"));
        EXPECT_EQ(Download(server, pszOptions, pszName), 1) << pszOptions;
        EXPECT_EQ(server.Finish(), std::string("GET ") + pszPath + " HTTP/1.0\nAccept: */*\n\n");
        EXPECT_EQ(Contents(pszFile), "new");
    }
    // No QtCaller exists here, so the library has to make its own application and remove it again.
    EXPECT_FALSE(QCoreApplication::instance()) << "the library's own application outlived the call";
}

TEST_F(PatchLibrary, HeaderMayComeInPiecesAndAnnounceNothing)
{
    LoopbackServer server([](Client client) {
        // The pieces break inside the status code and inside the blank line that ends the header.
        // The pauses make it likely that they are read separately. A length of 0 does not end the
        // body, so "new" is still saved.
        for (const char* pszPiece : {"HTTP/1.0 2", "00 OK\r\nCONTENT-LENGTH:0\r\n\r", "\nnew"}) {
            client.Send(pszPiece);
            std::this_thread::sleep_for(50ms);
        }
    });
    EXPECT_EQ(Download(server), 1);
    EXPECT_EQ(Contents("patch.rtp"), "new");
}

TEST_F(PatchLibrary, FailuresLeaveTheEarlierFile)
{
    // Never sends the blank line that ends a header. The loop stops when a send fails, that is
    // once the library has closed the connection.
    const auto endlessHeader = [](Client client) {
        client.Send("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n");
        while (client.Send("X-More: more\r\n")) {
        }
    };
    // Several answers come close to a good one: a 500 with 200 in its text, a length under another
    // header's name, and a body one byte short of 100,000.
    const struct {
        const char* pszCase;
        LoopbackServer::Answer answer;
        std::string options;
    } cases[] = {
        {"404", Says("HTTP/1.0 404 Not Found\r\nContent-Length: 2\r\n\r\nno")},
        {"500", Says("HTTP/1.1 500 Error 200 \r\nContent-Length: 2\r\n\r\nno")},
        {"no length", Says("HTTP/1.1 200 OK\r\nX-Content-Length: 2\r\n\r\nno")},
        {"cut body", Says(OkHeader(100'000) + std::string(99'999, 'x'))},
        {"cut body, length without a blank", Says("HTTP/1.1 200 OK\r\ncontent-length:123\r\n\r\nshort")},
        {"negative length", Says("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nshort")},
        {"length of letters", Says("HTTP/1.1 200 OK\r\nContent-Length: abc\r\n\r\nshort")},
        {"length with letters behind", Says("HTTP/1.1 200 OK\r\nContent-Length: 12abc\r\n\r\nshort")},
        {"empty length", Says("HTTP/1.1 200 OK\r\nContent-Length:\r\n\r\nshort")},
        {"hung up", Says("")},
        {"endless header", endlessHeader},
        {"refused", nullptr},
        {"no such folder", Says(OkHeader(3) + "new"), "Filename=missing/patch.rtp"},
        {"path too long", Says(OkHeader(3) + "new"), "Directory=" + std::string(5000, 'd')},
    };
    // The server is a temporary that lives until ExpectFailure returns, so it covers the whole
    // download.
    for (const auto& [pszCase, answer, options] : cases) {
        SCOPED_TRACE(pszCase);
        ExpectFailure(LoopbackServer(answer), PATCH_FAILED, options);
    }
}

TEST_F(PatchLibrary, CancelEndsAStalledDownload)
{
    // The stalls come before the header, after it and after the whole body. In the last case all
    // bytes have arrived, but the connection is still open and the download can still be
    // cancelled.
    const struct {
        std::string sent, status;
    } cases[] = {
        {"", "Connecting..."},
        {OkHeader(1000), "Downloading program patch"},
        {OkHeader(3) + "new", "Downloading program patch"},
    };
    for (const auto& stall : cases) {
        const QtCaller caller([&](QWidget& dialog) {
            // The button is pressed only once the expected status shows, which proves that the
            // download had come that far.
            if (Line(dialog, 0) == stall.status)
                dialog.findChild<QPushButton*>()->click();
        });
        const LoopbackServer server([&](Client client) {
            client.Send(stall.sent);
            client.Stall();
        });
        ExpectFailure(server, PATCH_CANCELLED);
    }
}

TEST_F(PatchLibrary, AServerThatFallsSilentFailsOnceTheTimeOutHasPassed)
{
    const struct {
        const char* pszCase;
        std::string sent;
    } cases[] = {
        {"before the header", ""},
        {"in the header", "HTTP/1.1 200 OK\r\nContent-"},
        {"in the body", OkHeader(1000) + "abc"},
        {"holding the connection after the body", OkHeader(3) + "new"},
    };
    // Cancel ends the download should the time-out never come.
    auto start = std::chrono::steady_clock::now();
    // Pressing the button would report PATCH_CANCELLED where PATCH_FAILED is expected, so a
    // missing time-out fails the test. The start is held by reference and set anew for each case.
    const QtCaller caller([&](QWidget& dialog) {
        if (std::chrono::steady_clock::now() - start > 7s)
            dialog.findChild<QPushButton*>()->click();
    });
    for (const auto& stall : cases) {
        SCOPED_TRACE(stall.pszCase);
        const LoopbackServer server([&](Client client) {
            client.Send(stall.sent);
            client.Stall();
        });
        start = std::chrono::steady_clock::now();
        ExpectFailure(server, PATCH_FAILED, "Timeout=1");
        // An earlier end would mean that something other than the time-out of one second stopped
        // the download.
        EXPECT_GE(std::chrono::steady_clock::now() - start, 1s);
    }
}

TEST_F(PatchLibrary, ATimeOutThatCannotBeReadLeavesTheDefault)
{
    for (const char* pszValue : {"0", "1.5", "3601", "soon"}) {
        SCOPED_TRACE(pszValue);
        const auto start = std::chrono::steady_clock::now();
        const QtCaller caller([&](QWidget& dialog) {
            // A value taken as 0, or 1.5 cut down to 1, would end the download with PATCH_FAILED
            // before these 1500 ms are over. Only a longer time-out lets the button come first.
            if (std::chrono::steady_clock::now() - start > 1500ms)
                dialog.findChild<QPushButton*>()->click();
        });
        const LoopbackServer server([&](Client client) {
            client.Send(OkHeader(1000));
            client.Stall();
        });
        ExpectFailure(server, PATCH_CANCELLED, std::string("Timeout=") + pszValue);
    }
}

TEST_F(PatchLibrary, WhatAKilledDownloadLeftIsClearedByTheNextButALiveOneIsKept)
{
    LoopbackServer killedServer([](Client client) {
        client.Send(OkHeader(1000) + "part");
        client.Stall();
    });
    const pid_t killed = DownloadInChild(killedServer);
    ASSERT_TRUE(WaitForStagedFileOf(4));
    // SIGKILL cannot be caught, so the child has no chance to remove its file. Waiting for it
    // afterwards makes sure that the process is gone.
    kill(killed, SIGKILL);
    waitpid(killed, nullptr, 0);
    ASSERT_EQ(StagedFileSizes().size(), 1u);

    std::binary_semaphore goOn(0);
    LoopbackServer liveServer([&](Client client) {
        client.Send(OkHeader(6) + "lat");
        // The server answers from this process, so the release below reaches it although the
        // download runs in the child.
        EXPECT_TRUE(goOn.try_acquire_for(20s));
        client.Send("est");
    });
    const pid_t live = DownloadInChild(liveServer);
    ASSERT_TRUE(WaitForStagedFileOf(3));

    // A third download beside the other two. It must remove the killed one's 4 bytes and leave the
    // live one's 3 bytes alone.
    EXPECT_EQ(Download(LoopbackServer(Says(OkHeader(3) + "new"))), 1);
    EXPECT_EQ(Contents("patch.rtp"), "new");
    EXPECT_THAT(StagedFileSizes(), ElementsAre(3u)) << "only the live download's file stays";

    goOn.release();
    int iStatus = 0;
    waitpid(live, &iStatus, 0);
    // The exit status has a meaning only if the child ended normally, so that is checked first.
    EXPECT_TRUE(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == EXIT_SUCCESS) << iStatus;
    // The live download finishes last and replaces the "new" saved in the meantime.
    EXPECT_EQ(Contents("patch.rtp"), "latest");
    EXPECT_THAT(StagedFileSizes(), testing::IsEmpty());
}

TEST_F(PatchLibrary, FullDiskIsReported)
{
    std::string message;
    const QtCaller caller([&](QWidget& dialog) {
        // The progress dialog is seen here too; only the message box is read and closed, which
        // lets the library's call return.
        if (auto* pBox = qobject_cast<QMessageBox*>(&dialog)) {
            message = pBox->text().toStdString();
            pBox->accept();
        }
    });
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // A file size limit plays the full disk: the body of 1,010,000 bytes crosses it near the end.
    // Only the soft limit is lowered, so it can be raised again.
    const rlimit tight{1'000'000, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the library can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    ExpectFailure(LoopbackServer(Says(OkHeader(1'010'000) + std::string(1'010'000, 'x'))), PATCH_FAILED);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(message, "Error writing to  file: patch.rtp!");
}

TEST_F(PatchLibrary, WithoutADisplayNothingIsFetched)
{
    // Without a display this platform cannot start, and creating a QApplication would end the
    // process. The library must therefore notice beforehand and return 0 without an outcome or a
    // request. SetUp overwrites the platform again for a following test.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("DISPLAY");
    LoopbackServer server(Says(OkHeader(3) + "new"));
    EXPECT_EQ(Download(server), 0);
    EXPECT_THAT(outcomes, testing::IsEmpty());
    EXPECT_EQ(server.Finish(), "");
}

} // namespace
