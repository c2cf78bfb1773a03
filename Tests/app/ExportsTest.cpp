/*
 * Checks that text exported as HTML or CSV is escaped, and that an exported page reaches the
 * chosen file whole. The first two tests call the formatters directly and compare their strings.
 * The last goes through Shell_ExportHtml, where ChosenFile answers the file question and any
 * message box in place of a person. It compares the file's contents after a successful export, a
 * failed one and a cancelled one.
 */
#include "app/Exports.h"

#include "base/File.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Dialog.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

// The answerers are installed for the life of this object and cleared by its destructor, so two of
// them must not overlap: the inner one would take the outer one's answers away. The message
// answerer holds this object's address, so the object must stay where it was built.
struct ChosenFile {
    explicit ChosenFile(std::optional<std::string> answer)
    {
        Desktop_SetFileAnswerer([answer](const FileQuestion& question) {
            EXPECT_TRUE(question.bSave);
            return answer;
        });
        Ui_SetMessageAnswerer([this](std::string_view text, MessageButtons) {
            messages.emplace_back(text);
            return IDOK;
        });
    }
    ~ChosenFile()
    {
        Desktop_SetFileAnswerer(nullptr);
        Ui_SetMessageAnswerer(nullptr);
    }
    std::vector<std::string> messages;
};

} // namespace

TEST(Exports, PagesShowNamesAndTitlesAsTheyStand)
{
    // The title goes in raw and the body already formatted. Each must be escaped exactly once, so
    // the title's & becomes &amp; and the body's quotes become &quot;.
    const std::string page = Html_FormatPage("O'Neil & <Sons>", Html_FormatText("a \"b\"\n"));
    EXPECT_THAT(page, HasSubstr("<title>O&#39;Neil &amp; &lt;Sons&gt;</title>"));
    EXPECT_THAT(page, HasSubstr("<h1>O&#39;Neil &amp; &lt;Sons&gt;</h1>"));
    EXPECT_THAT(page, HasSubstr("<pre>\na &quot;b&quot;\n</pre>"));
    EXPECT_THAT(page, Not(HasSubstr("<Sons>")));

    const std::vector<std::vector<std::string>> rows = {{"Player", "AVG"}, {"Smith, <Bo>", " .300"}};
    // The first row becomes header cells and later rows plain ones. The blank before .300 has to
    // survive.
    EXPECT_EQ(Html_FormatTable(rows), "<table border=\"1\" cellpadding=\"2\" style=\"border-collapse: collapse\">\n"
                                      "<tr><th>Player</th><th>AVG</th></tr>\n"
                                      "<tr><td>Smith, &lt;Bo&gt;</td><td> .300</td></tr>\n</table>\n");
}

TEST(Exports, CsvCellsAreQuotedOnlyWhereASpreadsheetNeedsIt)
{
    // A comma, a quote, a line break or a leading blank calls for quotes, and a quote inside is
    // doubled. Empty text and a percent sign pass unchanged.
    const struct {
        const char* pszCell;
        const char* pszWritten;
    } cases[] = {
        {"Smith", "Smith"},
        {"", ""},
        {"Smith, Bo", "\"Smith, Bo\""},
        {"Bo \"The Arm\"", "\"Bo \"\"The Arm\"\"\""},
        {" .300", "\" .300\""},
        {"two\nlines", "\"two\nlines\""},
        {"100%", "100%"},
    };
    for (const auto& [pszCell, pszWritten] : cases)
        EXPECT_EQ(Csv_QuoteCell(pszCell), pszWritten) << pszCell;
    const std::vector<std::string> row = {"Bo Smith", "Anaheim, CA", "3"};
    EXPECT_EQ(Csv_FormatRow(row), "Bo Smith,\"Anaheim, CA\",3\r\n");
}

TEST(Exports, PageIsWrittenWholeOrTheOldFileStays)
{
    const std::string path = FILE_GetWritablePath("\\Stats\\Saves\\Export Test.htm");
    ASSERT_TRUE(FILE_WriteAll("\\Stats\\Saves\\Export Test.htm", Bytes_FromText("old")));
    {
        ChosenFile chosen(path);
        EXPECT_TRUE(Shell_ExportHtml("1 < 2", "Rosters", "Box & Score"));
        EXPECT_TRUE(chosen.messages.empty());
    }
    // Copied into a string because the bytes read are a temporary that ends with this statement.
    const std::string written(Bytes_AsText(*FILE_ReadAll("\\Stats\\Saves\\Export Test.htm", SIZE_MAX)));
    EXPECT_THAT(written, AllOf(HasSubstr("<h1>Box &amp; Score</h1>"), HasSubstr("1 &lt; 2")));

    {
        // The path treats the page just written as a folder, so the file cannot be created and the
        // error message must appear.
        ChosenFile chosen(path + "/not a folder/x.htm");
        EXPECT_FALSE(Shell_ExportHtml("text", "Rosters", "Title"));
        EXPECT_EQ(chosen.messages, std::vector<std::string>{"Error trying to save this file."});
    }
    {
        // No answer means the person cancelled: the export returns false as after a failed write,
        // but without a message.
        ChosenFile cancelled(std::nullopt);
        EXPECT_FALSE(Shell_ExportHtml("text", "Rosters", "Title"));
        EXPECT_TRUE(cancelled.messages.empty());
    }
    EXPECT_EQ(Bytes_AsText(*FILE_ReadAll("\\Stats\\Saves\\Export Test.htm", SIZE_MAX)), written);
}
