// vn2002-bench COMMAND [--option value...] drives the game's real code and prints one JSON object.
// A command is one file, which registers itself with one object:
//     const BenchCommand games("games", "--count N --seed S", RunGames);
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

class BenchOptions {
public:
    explicit BenchOptions(std::span<char*> arguments) : words(arguments.begin(), arguments.end()) {}

    /// Names are given with their dashes.
    bool Has(std::string_view name) const;
    std::string Text(std::string_view name, std::string_view fallback = "") const;
    int Number(std::string_view name, int iFallback) const;

private:
    std::vector<std::string> words;
};

/// A JSON object or array, built member by member.
class Json {
public:
    static Json Array();

    /// In an array the name is ignored.
    Json& Number(std::string_view name, double value);
    Json& Flag(std::string_view name, bool bValue);
    Json& Text(std::string_view name, std::string_view value);
    Json& Nested(std::string_view name, const Json& value);

    std::string ToString() const;

private:
    Json& Add(std::string_view name, const std::string& value);

    bool bArray = false;
    std::string members;
};

struct BenchCommand {
    /// Fills in the result, which is printed either way, and returns whether all went well.
    using Run = bool (*)(const BenchOptions& options, Json& result);

    BenchCommand(std::string_view commandName, std::string_view commandUsage, Run runCommand);

    std::string_view name, usage;
    Run run;
};

/// Says on standard error why a command fails; returns false.
bool Bench_Fail(std::string_view message);

/// Seconds on a steady clock.
double Bench_Seconds();

/// The most memory that the process has held.
double Bench_PeakMegabytes();
