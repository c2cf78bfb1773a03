/*
 * Runs one measurement, chosen by the first argument, and prints its result as JSON on standard
 * output, while complaints go to standard error. BenchCommand objects add themselves to a shared
 * list as they are constructed, and main searches that list by name. The home folder is settled
 * before the command runs; the command then reads its arguments through BenchOptions and fills the
 * Json that main prints, whether it passed or not.
 */
#include "bench/Bench.h"

#include "base/Text.h"
#include "presentation/PlayListeners.h"

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

std::vector<const BenchCommand*>& Commands()
{
    // Being local, the list is built on first use, so commands in other source files can register
    // in whatever order their globals are initialized.
    static std::vector<const BenchCommand*> commands;
    return commands;
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\')
            quoted += {'\\', ch};
        else if (ch < ' ')
            quoted += Text_Format("\\u%04x", static_cast<unsigned char>(ch));
        else
            quoted += ch;
    }
    return quoted + '"';
}

/// Keeps a measurement away from the user's saves and preferences, unless a folder was named on purpose.
class ScratchHome {
public:
    ScratchHome()
    {
        // The folder name stays empty here, so the destructor does not remove the folder the user
        // named.
        if (std::getenv("VN2002_HOME"))
            return;
        folder = (std::filesystem::temp_directory_path() / "vn2002-bench-XXXXXX").string();
        // mkdtemp replaces the X's in place, so afterwards the string holds the real path.
        if (!mkdtemp(folder.data()))
            std::exit(!Bench_Fail("cannot make a scratch folder"));
        setenv("VN2002_HOME", folder.c_str(), 1);
    }

    ~ScratchHome()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

private:
    std::string folder;
};

} // namespace

bool BenchOptions::Has(std::string_view name) const
{
    return std::ranges::find(words, name) != words.end();
}

std::string BenchOptions::Text(std::string_view name, std::string_view fallback) const
{
    // The name and a word after it must both be there; a name that comes last gets the fallback.
    const auto it = std::ranges::find(words, name);
    return words.end() - it >= 2 ? it[1] : std::string(fallback);
}

int BenchOptions::Number(std::string_view name, int iFallback) const
{
    // The fallback serves only an absent name. One given without a value, or with "12x", ends the
    // program with status 1.
    if (!Has(name))
        return iFallback;
    const std::string text = Text(name);
    int iValue = 0;
    const auto [pEnd, error] = std::from_chars(text.data(), text.data() + text.size(), iValue);
    if (error != std::errc() || *pEnd != '\0')
        std::exit(!Bench_Fail(std::string(name) + " takes a whole number"));
    return iValue;
}

Json Json::Array()
{
    Json array;
    array.bArray = true;
    return array;
}

Json& Json::Number(std::string_view name, double value)
{
    // JSON has no way to write NaN or infinity.
    return Add(name, std::isfinite(value) ? Text_Format("%.12g", value) : "null");
}

Json& Json::Flag(std::string_view name, bool bValue)
{
    return Add(name, bValue ? "true" : "false");
}

Json& Json::Text(std::string_view name, std::string_view value)
{
    return Add(name, Quoted(value));
}

Json& Json::Nested(std::string_view name, const Json& value)
{
    // The value is rendered now, so members added to it later do not show up here.
    return Add(name, value.ToString());
}

std::string Json::ToString() const
{
    return bArray ? '[' + members + ']' : '{' + members + '}';
}

Json& Json::Add(std::string_view name, const std::string& value)
{
    members += (members.empty() ? "" : ", ") + (bArray ? value : Quoted(name) + ": " + value);
    return *this;
}

BenchCommand::BenchCommand(std::string_view commandName, std::string_view commandUsage, Run runCommand)
    : name(commandName), usage(commandUsage), run(runCommand)
{
    // The list keeps the address, so a command must outlive every lookup, as a global does.
    Commands().push_back(this);
}

bool Bench_Fail(std::string_view message)
{
    std::fprintf(stderr, "vn2002-bench: %s\n", std::string(message).c_str());
    return false;
}

double Bench_Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Bench_PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

int main(int argc, char** argv)
{
    PlayListeners_Listen();
    const auto it = std::ranges::find(Commands(), std::string_view(argc > 1 ? argv[1] : ""), &BenchCommand::name);
    if (it == Commands().end()) {
        std::string usage = "the commands are";
        for (const BenchCommand* pCommand : Commands())
            usage += "\n  " + std::string(pCommand->name) + ' ' + std::string(pCommand->usage);
        return !Bench_Fail(usage);
    }

    // Must come before the command runs, and lasts until main returns.
    const ScratchHome home;
    Json result;
    const bool bPassed = (*it)->run(BenchOptions({argv + 2, argv + argc}), result);
    std::puts(result.ToString().c_str());
    return bPassed ? EXIT_SUCCESS : EXIT_FAILURE;
}
