// The free agents screen over a season under way, printed as a person prints it.
#include "shell/players/FreeAgents.h"

#include "base/Bytes.h"
#include "platform/Files.h"
#include "platform/ui/Desktop.h"
#include "shell/rosters/ScreenOverSeason.h"

namespace {

using enum CFreeAgents_Dialog::ControlId;

class FreeAgentsScreen : public ScreenOverSeason<CFreeAgents_Dialog> {};

/// The pages of a printed document, counted from its page objects.
int CountPages(std::string_view pdf)
{
    int nPages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string_view::npos; at = pdf.find("/Type /Page", at + 1))
        nPages += pdf.substr(at, 12) != "/Type /Pages";
    return nPages;
}

} // namespace

TEST_F(FreeAgentsScreen, TheShownPitchersPrintAsAScoutingReport)
{
    Click(IDC_PITCHERS);
    ASSERT_GT(List(IDC_PITCHERS_LIST).GetItemCount(), 0);
    const std::string path = FILE_GetWritablePath("\\agents.pdf");
    Desktop_PrintToFile(path);
    Click(IDC_PRINT_SCOUTING_REPORT);
    Desktop_PrintToFile("");
    EXPECT_TRUE(messages.empty());
    const std::optional<Bytes> pdf = FILE_ReadAll("\\agents.pdf", SIZE_MAX);
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(Bytes_AsText(*pdf).starts_with("%PDF"));
    EXPECT_GE(CountPages(Bytes_AsText(*pdf)), 1);
}
