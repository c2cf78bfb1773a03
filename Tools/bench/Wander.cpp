// Works the real program with seeded random clicks, drags and keys: through the menus, the screens, a game and its
// pause menu, a season. Nothing may crash or hang; on a failure it tells the seed and the last events, so that the
// same road can be walked again.
#include "app/App.h"
#include "app/menus/Menus.h"
#include "base/Text.h"
#include "bench/Bench.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Driver.h"
#include "platform/ui/Ui.h"
#include "presentation/menus/Menu.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <utility>

namespace {

constexpr int DEFAULT_EVENTS = 2000;
constexpr int DEFAULT_PATIENCE_SECONDS = 120;
constexpr int REMEMBERED_EVENTS = 24;
constexpr int PROGRESS_EVERY = 5000;
constexpr int LONGEST_TYPED_TEXT = 6;

/// Of a hundred events, how many are of each kind; the rest are key presses.
constexpr int CLICKS_ON_CONTROLS = 45, CLICKS_ANYWHERE = 12, RIGHT_CLICKS = 3, DRAGS = 6, MENU_COMMANDS = 3, TYPING = 3;

constexpr int KEYS[] = {
    VK_SPACE, VK_SPACE, VK_SPACE, VK_RETURN, VK_RETURN, VK_ESCAPE, VK_ESCAPE, VK_TAB,    VK_LEFT,
    VK_RIGHT, VK_UP,    VK_DOWN,  VK_PRIOR,  VK_NEXT,   VK_HOME,   VK_END,    VK_DELETE, VK_BACK,
    'W',      'A',      'S',      'D',       'Q',       'E',       'Z',       'C',       'X',
    'N',      '1',      VK_F1,    VK_F1 + 1, VK_F1 + 2, VK_F4,     VK_F1 + 4, VK_F1 + 5, VK_F12,
};

/// Menu commands are chosen from these ranges; those that the bar lacks or disables are skipped. Quitting is left to
/// the clicks, and the road starts again when one gets there.
constexpr std::pair<int, int> MENU_RANGES[] = {{ID_NEW_GAME, ID_QUIT - 1}, {ID_CALENDAR, ID_ALL_STAR_TEAMS}};

/// The last events, kept ready to be written out by a crash handler.
struct Journal {
    std::array<std::array<char, 160>, REMEMBERED_EVENTS> lines{};
    std::atomic<int> iNext = 0;
    std::uint64_t seed = 0;

    void Note(const std::string& line)
    {
        const int i = iNext.load() % REMEMBERED_EVENTS;
        std::snprintf(lines[i].data(), lines[i].size(), "%s\n", line.c_str());
        iNext.store(iNext.load() + 1);
    }

    /// Only plain writes, so that it may run from a signal handler.
    void Tell(const char* pszWhy) const
    {
        char head[96];
        const int n = std::snprintf(head, sizeof head, "wander: %s; seed %llu, after these events:\n", pszWhy,
                                    static_cast<unsigned long long>(seed));
        [[maybe_unused]] auto ignored = write(STDERR_FILENO, head, n);
        const int iCount = std::min(iNext.load(), REMEMBERED_EVENTS);
        for (int i = iNext.load() - iCount; i < iNext.load(); ++i) {
            const auto& line = lines[i % REMEMBERED_EVENTS];
            ignored = write(STDERR_FILENO, line.data(), strnlen(line.data(), line.size()));
        }
    }
};

Journal journal;

void TellOnCrash(int iSignal)
{
    journal.Tell(strsignal(iSignal));
    std::signal(iSignal, SIG_DFL);
    std::raise(iSignal);
}

[[maybe_unused]] void TellOnSanitizerReport()
{
    journal.Tell("the sanitizer stopped it");
}

/// Where a debugger is at hand, the main thread's stack shows what the program waits for.
void TellWhereItStands()
{
    const std::string command =
        Text_Format("command -v gdb >/dev/null && gdb -p %d -batch -nx -ex 'thread apply 1 bt 40' 1>&2", getpid());
    std::ignore = std::system(command.c_str());
}

/// A thread of its own that ends the process when one event has not come back in time.
class Watchdog {
public:
    explicit Watchdog(int iSeconds) : iPatienceMs(iSeconds * 1000), thread([this] { Watch(); }) {}

    ~Watchdog()
    {
        {
            const std::lock_guard guard(lock);
            bDone = true;
        }
        wake.notify_all();
        thread.join();
    }

    void Pet() { lastPetMs.store(Bench_Seconds() * 1000); }

private:
    void Watch()
    {
        std::unique_lock guard(lock);
        while (!wake.wait_for(guard, std::chrono::seconds(1), [this] { return bDone; })) {
            if (Bench_Seconds() * 1000 - lastPetMs.load() > iPatienceMs) {
                journal.Tell(Text_Format("no event came back for %d s", iPatienceMs / 1000).c_str());
                TellWhereItStands();
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    const int iPatienceMs;
    std::atomic<double> lastPetMs = Bench_Seconds() * 1000;
    std::mutex lock;
    std::condition_variable wake;
    bool bDone = false;
    std::thread thread;
};

struct Wander {
    std::mt19937_64 random;
    int iEvents = 0, iWanted = 0, iRestarts = 0, iMenuCommands = 0;
    int nInGame = 0, nInPauseMenu = 0; ///< Events made there.
    std::set<std::string> screens;
    int iHeldKey = VK_NONE;
    std::string home;

    int Below(int iLimit) { return static_cast<int>(random() % static_cast<std::uint64_t>(std::max(1, iLimit))); }

    CPoint AnyPoint()
    {
        const CRect frame = Ui_GetFrame()->GetClientRect();
        const int x = frame.left + Below(frame.Width());
        const int y = frame.top + Below(frame.Height());
        return {x, y};
    }

    /// A shown, enabled control of the screen on top, or null.
    CWnd* AnyControl()
    {
        CDialog* pScreen = Driver_TopDialog();
        if (!pScreen)
            return nullptr;
        std::vector<CWnd*> controls = pScreen->GetChildren();
        std::erase_if(controls, [](CWnd* p) { return !p->IsWindowVisible() || !p->IsWindowEnabled(); });
        return controls.empty() ? nullptr : controls[Below(std::ssize(controls))];
    }

    std::string Where()
    {
        const CDialog* pScreen = Driver_TopDialog();
        return pScreen ? Driver_ClassName(*pScreen) : g_app.iState == APPSTATE_GAME ? "the game" : "no screen";
    }

    void Note(const std::string& what) { journal.Note(Text_Format("  %d on %s: ", iEvents, Where().c_str()) + what); }

    void ReleaseHeldKey()
    {
        if (iHeldKey != VK_NONE)
            Driver_SetKey(std::exchange(iHeldKey, VK_NONE), false);
    }

    void Click()
    {
        if (CWnd* pControl = AnyControl()) {
            Note(Text_Format("click control %d", pControl->GetDlgCtrlID()));
            Driver_Click(*pControl);
        } else {
            ClickAnywhere(false);
        }
    }

    void ClickAnywhere(bool bRight)
    {
        const CPoint at = AnyPoint();
        Note(Text_Format("%sclick at %d,%d", bRight ? "right " : "", at.x, at.y));
        Driver_Click(at, bRight);
    }

    void Drag()
    {
        const CPoint from = AnyPoint(), to = AnyPoint();
        Note(Text_Format("drag from %d,%d to %d,%d", from.x, from.y, to.x, to.y));
        Driver_Drag(from, to);
    }

    void ChooseMenu()
    {
        const auto [iFirst, iLast] = MENU_RANGES[Below(std::ssize(MENU_RANGES))];
        const int iId = iFirst + Below(iLast - iFirst + 1);
        Note(Text_Format("menu command %d", iId));
        iMenuCommands += Driver_ChooseMenu(iId);
    }

    void Type()
    {
        std::string text;
        const int nLength = 1 + Below(LONGEST_TYPED_TEXT);
        for (int i = 0; i < nLength; ++i)
            text += static_cast<char>(' ' + Below('~' - ' ' + 1));
        Note("type \"" + text + '"');
        Driver_Type(text);
    }

    /// Most keys are tapped; some are held until the next event, as a batter holds a bunt.
    void Key()
    {
        const int iKey = KEYS[Below(std::ssize(KEYS))];
        const bool bHold = Below(100) < 15;
        Note(Text_Format("%s key %d", bHold ? "hold" : "press", iKey));
        if (bHold) {
            Driver_SetKey(iKey, true);
            iHeldKey = iKey;
        } else {
            Driver_PressKey(iKey);
        }
    }

    void MakeOne()
    {
        ReleaseHeldKey();
        screens.insert(Where());
        if (g_app.iState == APPSTATE_GAME) {
            ++nInGame;
            nInPauseMenu += Menu_IsOpen();
        }
        const int iRoll = Below(100);
        int iBound = CLICKS_ON_CONTROLS;
        if (iRoll < iBound)
            Click();
        else if (iRoll < (iBound += CLICKS_ANYWHERE))
            ClickAnywhere(false);
        else if (iRoll < (iBound += RIGHT_CLICKS))
            ClickAnywhere(true);
        else if (iRoll < (iBound += DRAGS))
            Drag();
        else if (iRoll < (iBound += MENU_COMMANDS))
            ChooseMenu();
        else if (iRoll < (iBound += TYPING))
            Type();
        else
            Key();
        ++iEvents;
    }
};

/// An X server that loses its last client resets, and drops whoever connects meanwhile: the program starting again
/// in this process would then lose its display and abort. A child holds a connection open for the whole road (so
/// `-noreset` is no longer needed, though it does no harm). Made while this process has no other thread, since the
/// child starts threads of its own.
class DisplayKeeper {
public:
    DisplayKeeper()
    {
        int aiPipe[2];
        if (pipe2(aiPipe, O_CLOEXEC) != 0)
            return;
        child = fork();
        if (child == 0) {
            close(aiPipe[1]);
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            char ch = 0;
            // Until this process closes its end, or ends.
            if (Ui_Start()) [[maybe_unused]]
                const auto nRead = read(aiPipe[0], &ch, 1);
            _exit(EXIT_SUCCESS);
        }
        close(aiPipe[0]);
        iHold = aiPipe[1];
    }

    ~DisplayKeeper()
    {
        if (iHold >= 0)
            close(iHold);
        if (child > 0)
            waitpid(child, nullptr, 0);
    }

    DisplayKeeper(const DisplayKeeper&) = delete;
    DisplayKeeper& operator=(const DisplayKeeper&) = delete;

private:
    pid_t child = -1;
    int iHold = -1;
};

/// Files that the screens ask for are sometimes refused and sometimes given in the user's folder; printing goes to a
/// file there.
void AnswerTheDesktop(Wander& wander)
{
    Desktop_SetFileAnswerer([&wander](const FileQuestion& question) -> std::optional<std::string> {
        if (wander.Below(2) == 0)
            return std::nullopt;
        return wander.home + "/wander-file." + question.extension;
    });
    Desktop_PrintToFile(wander.home + "/wander-print.pdf", 1, 3);
}

/// One event a pass until the count is reached or the program quits. The next event is queued before this one is
/// made, since this one may open a modal screen in whose loop the road goes on.
void QueueEvents(Wander& wander, Watchdog& watchdog, double fStart)
{
    Driver_Then([&, fStart] {
        watchdog.Pet();
        if (Ui_IsQuitting())
            return;
        if (wander.iEvents >= wander.iWanted) {
            wander.ReleaseHeldKey();
            Ui_PostQuit();
            return;
        }
        QueueEvents(wander, watchdog, fStart);
        if (!Ui_GetFrame())
            return;
        wander.MakeOne();
        if (wander.iEvents % PROGRESS_EVERY == 0)
            std::fprintf(stderr, "wander: %d events, %.0f s, on %s\n", wander.iEvents, Bench_Seconds() - fStart,
                         wander.Where().c_str());
    });
}

bool RunWander(const BenchOptions& options, Json& result)
{
    Wander wander;
    journal.seed = options.Has("--seed") ? static_cast<std::uint64_t>(options.Number("--seed", 0)) : 1;
    wander.random.seed(journal.seed);
    wander.iWanted = options.Number("--events", DEFAULT_EVENTS);
    wander.home = std::getenv("VN2002_HOME");
    prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    for (const int iSignal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(iSignal, TellOnCrash);
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(TellOnSanitizerReport);
#endif
    AnswerTheDesktop(wander);

    const DisplayKeeper keeper;
    // The program looks for the display in a child process. Forked beside the watchdog's thread, that child could
    // hang on a lock the thread held, and the race checker ends it as soon as it starts threads of its own; so the
    // display is opened before the watchdog starts.
    if (!Ui_Start())
        return Bench_Fail("no display could be opened");

    const double fStart = Bench_Seconds();
    bool bSound = true;
    {
        Watchdog watchdog(options.Number("--patience", DEFAULT_PATIENCE_SECONDS));
        // Quitting is one of the things a user does; the road then goes on in a new start of the program.
        while (bSound && wander.iEvents < wander.iWanted) {
            CGameApp app;
            if (!app.InitInstance({})) {
                bSound = Bench_Fail("the program did not start");
                break;
            }
            QueueEvents(wander, watchdog, fStart);
            app.Run();
            bSound = app.ExitInstance() == EXIT_SUCCESS || Bench_Fail("the program failed on quitting");
            wander.iRestarts += wander.iEvents < wander.iWanted;
        }
    }
    if (!bSound)
        journal.Tell("it failed");

    Json seen = Json::Array();
    for (const std::string& screen : wander.screens)
        seen.Text("", screen);
    result.Number("seed", static_cast<double>(journal.seed))
        .Number("events", wander.iEvents)
        .Number("seconds", Bench_Seconds() - fStart)
        .Number("restarts", wander.iRestarts)
        .Number("menuCommands", wander.iMenuCommands)
        .Number("inGame", wander.nInGame)
        .Number("inPauseMenu", wander.nInPauseMenu)
        .Nested("screens", seen);
    return bSound;
}

const BenchCommand wander("wander", "--events N --seed S --patience SECONDS", RunWander);

} // namespace
