/*
 * Prints a long text to a file and checks how it is divided into pages. RecordingJob notes the
 * text of each page as it is printed, so joining the pages must give back the input exactly. A
 * print of one page must then match that page of the whole.
 */
#include "shell/controls/PrintEngine.h"
#include "base/File.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

struct RecordingJob : CTextPrintJob {
    std::map<int, std::string> pages;

    void OnPrint(CDC& dc, int iPage) override
    {
        pages[iPage] = GetPageText(iPage);
        CTextPrintJob::OnPrint(dc, iPage);
    }
};

} // namespace

TEST(PrintEngine, EveryLineIsPrintedOnceAndARangeStartsAtItsOwnPage)
{
    Ui_StartOffscreen();
    std::string text;
    // Enough lines for the four pages or more that the range below needs.
    for (int iLine = 1; iLine <= 300; ++iLine)
        text += "Line\t" + std::to_string(iLine) + "\n";
    const std::string path = FILE_GetWritablePath("\\printed.pdf");

    RecordingJob whole;
    whole.title = "Standings";
    Desktop_PrintToFile(path);
    whole.Print(&text);
    std::string printed;
    for (const auto& [iPage, lines] : whole.pages)
        printed += lines;
    EXPECT_EQ(printed, text);
    ASSERT_GE(whole.pages.size(), 4u);
    EXPECT_GT(std::filesystem::file_size(path), 5000u);

    RecordingJob part;
    part.title = whole.title;
    Desktop_PrintToFile(path, 3, 3);
    part.Print(&text);
    // Page 3 keeps its own number and text, and the pages before it are not printed at all.
    EXPECT_EQ(part.pages, (std::map<int, std::string>{{3, whole.pages[3]}}));
    Desktop_PrintToFile("");
}
