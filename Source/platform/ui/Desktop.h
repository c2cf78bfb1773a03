// What the desktop does for us: choosing files, opening links and printing. Paths here are real ones.
#pragma once

#include "platform/ui/Drawing.h"

#include <functional>
#include <optional>

struct FileQuestion {
    bool bSave = false;
    std::string title;
    std::string folder;
    std::string suggestedName;
    std::string kind;      ///< "Season files"
    std::string extension; ///< "sea"
};

/// The chosen path, or none when the user cancels.
std::optional<std::string> Desktop_ChooseFile(const FileQuestion& question);

/// Lets a test answer in the user's place; null asks the user again.
void Desktop_SetFileAnswerer(std::function<std::optional<std::string>(const FileQuestion&)> answerer);

enum OpenResult {
    OPEN_FILE_NOT_FOUND = 2,
    OPEN_PATH_NOT_FOUND = 3,
    OPEN_ACCESS_DENIED = 5,
    OPEN_NO_ASSOCIATION = 31,
    OPEN_DONE = 33,
};

/// Hands a link or a file's path to the desktop's opener, as one argument.
OpenResult Desktop_Open(std::string_view link);

/// Starts a program on its own, with its arguments divided at blanks; false when it could not be started.
bool Desktop_StartProgram(const std::string& program, std::string_view arguments);

void Desktop_Beep();

/// One printed document. Page units are 1/96 inch, within the margins.
class CPrinter {
public:
    CPrinter();
    ~CPrinter();

    enum Start { STARTED, CANCELLED, FAILED };

    /// Shows the print dialog, where PDF counts as a printer.
    Start Begin(std::string_view title, bool bLandscape = false);

    CSize GetPageSize() const;

    /// The pages asked for, counting from 1; the last is 0 for all.
    int GetFirstPage() const;
    int GetLastPage() const;

    CDC StartPage();

    /// False when the document was not printed.
    bool End();

private:
    struct Printer;
    std::unique_ptr<Printer> pPrinter;
};

/// Sends all printing to a PDF file without asking; an empty path asks the user again.
void Desktop_PrintToFile(std::string_view path, int iFirstPage = 0, int iLastPage = 0);
