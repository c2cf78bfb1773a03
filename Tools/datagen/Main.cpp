// vn2002-datagen [--league-dice N] DIR [SET...]: writes the default data set, or only the named sets of it. The
// option draws the default league with other dice, for measuring how much of a figure is the luck of one draw.
#include "datagen/common/DataSet.h"
#include "datagen/league/DefaultLeague.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>

namespace {

constexpr std::string_view USAGE = "usage: vn2002-datagen [--league-dice N] DIR [SET...]";
constexpr std::string_view LEAGUE_DICE_OPTION = "--league-dice";

std::uint64_t ReadDice(std::string_view text)
{
    std::uint64_t uDice = 0;
    const auto [pEnd, error] = std::from_chars(text.data(), text.data() + text.size(), uDice);
    if (text.empty() || error != std::errc() || pEnd != text.data() + text.size())
        Data_Fail("the league's dice are a whole number, not " + std::string(text));
    return uDice;
}

/// The arguments after the options.
std::span<char*> ReadOptions(std::span<char*> args)
{
    if (args.size() >= 2 && args[0] == LEAGUE_DICE_OPTION) {
        DefaultLeague_DrawWith(ReadDice(args[1]));
        return args.subspan(2);
    }
    return args;
}

} // namespace

int main(int argc, char** argv)
{
    const std::span<char*> args = ReadOptions({argv + 1, static_cast<std::size_t>(argc - 1)});
    if (args.empty() || args[0] == LEAGUE_DICE_OPTION)
        Data_Fail(USAGE);
    Data_SetFolder(args[0]);

    const std::vector<const DataSet*> all = Data_AllSets();
    std::vector<const DataSet*> chosen = args.size() > 1 ? std::vector<const DataSet*>() : all;
    for (const char* pszName : args.subspan(1)) {
        const auto it = std::ranges::find(all, std::string_view(pszName), &DataSet::name);
        if (it == all.end())
            Data_Fail(std::string("there is no data set named ") + pszName);
        chosen.push_back(*it);
    }

    for (std::size_t i = 0; i < chosen.size(); ++i) {
        if (chosen.size() > 1)
            std::fprintf(stderr, "[%zu/%zu] %s\n", i + 1, chosen.size(), std::string(chosen[i]->name).c_str());
        chosen[i]->generate();
    }
}
