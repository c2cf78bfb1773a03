/*
 * Turns text and table rows into HTML or comma-separated contents and writes them to a file chosen
 * in a dialog. The formatters only build strings. For a page, Shell_OpenHtmlFile picks the path,
 * the caller fills in the contents and Shell_CloseHtmlFile writes them; Shell_SaveExport does it
 * all in one call for contents that are ready. A cancelled dialog ends quietly, while a failed
 * write shows a message box.
 */
#include "app/Exports.h"

#include "base/Bytes.h"
#include "base/File.h"
#include "league/SeasonSlot.h"
#include "platform/Files.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Dialog.h"

namespace {

constexpr const char* SAVE_ERROR = "Error trying to save this file.";

// Tables read like the screens' lists: a name to a line, figures lined up on the right.
constexpr const char* PAGE_STYLE = "<style>\n"
                                   "th, td { padding: 2px 6px; white-space: nowrap; }\n"
                                   "td { text-align: right; }\n"
                                   "td:first-child { text-align: left; }\n"
                                   "</style>\n";

std::optional<std::string> ChooseOutputFile(std::string_view defaultName, std::string_view kind,
                                            std::string_view extension, std::string_view title)
{
    return Desktop_ChooseFile({.bSave = true,
                               .title = std::string(title),
                               .folder = FILE_GetWritablePath("\\" + std::string(SAVES_FOLDER)),
                               .suggestedName = std::string(defaultName),
                               .kind = std::string(kind),
                               .extension = std::string(extension)});
}

// Tells the user about a failure itself, so callers only pass the result on.
bool WriteExport(const std::string& path, std::string_view contents)
{
    if (Files_Write(path, Bytes_FromText(contents)))
        return true;
    Ui_MessageBox(SAVE_ERROR);
    return false;
}

bool NeedsQuotes(std::string_view cell)
{
    // The empty test comes first because front() and back() are undefined on an empty view.
    return cell.find_first_of(",\"\r\n") != cell.npos || (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
}

} // namespace

std::string Html_Escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // A single pass over the source, so the ampersand that starts an entity is not escaped again.
    for (const char ch : text) {
        switch (ch) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += ch; break;
        }
    }
    return escaped;
}

// The title is escaped here but the body goes in as it stands, so the caller must have escaped any
// plain text in it. The page declares windows-1252 and nothing here converts the text, so its
// bytes must already be in that encoding.
std::string Html_FormatPage(std::string_view title, std::string_view body)
{
    const std::string heading = Html_Escape(title);
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"windows-1252\">\n<title>" + heading + "</title>\n" +
           PAGE_STYLE + "</head>\n<body>\n<h1>" + heading + "</h1>\n" + std::string(body) + "</body>\n</html>\n";
}

std::string Html_FormatText(std::string_view text)
{
    return "<pre>\n" + Html_Escape(text) + "</pre>\n";
}

// Rows are not padded to equal length, and an empty span gives a table without rows.
std::string Html_FormatTable(std::span<const std::vector<std::string>> rows)
{
    std::string table = "<table border=\"1\" cellpadding=\"2\" style=\"border-collapse: collapse\">\n";
    for (std::size_t iRow = 0; iRow < rows.size(); ++iRow) {
        const char* pszCell = iRow == 0 ? "th" : "td";
        table += "<tr>";
        for (const std::string& cell : rows[iRow])
            table += std::string("<") + pszCell + ">" + Html_Escape(cell) + "</" + pszCell + ">";
        table += "</tr>\n";
    }
    return table + "</table>\n";
}

// For example 1,5 becomes "1,5" and 5'11" becomes "5'11""", while an empty cell stays empty.
std::string Csv_QuoteCell(std::string_view cell)
{
    if (!NeedsQuotes(cell))
        return std::string(cell);
    std::string quoted = "\"";
    for (const char ch : cell)
        quoted += ch == '"' ? "\"\"" : std::string(1, ch);
    return quoted + '"';
}

std::string Csv_FormatRow(std::span<const std::string> cells)
{
    std::string line;
    for (std::size_t iCell = 0; iCell < cells.size(); ++iCell)
        line += (iCell ? "," : "") + Csv_QuoteCell(cells[iCell]);
    return line + "\r\n";
}

std::optional<HtmlFile> Shell_OpenHtmlFile(std::string_view defaultName, std::string_view title)
{
    std::optional<std::string> path = ChooseOutputFile(defaultName, "HTML Files", "htm", title);
    if (!path)
        return std::nullopt;
    return HtmlFile{.path = std::move(*path), .contents = {}};
}

bool Shell_CloseHtmlFile(const HtmlFile& file)
{
    return WriteExport(file.path, file.contents);
}

// The title goes on the page only; the dialog keeps its default one.
bool Shell_ExportHtml(std::string_view text, std::string_view defaultName, std::string_view title)
{
    std::optional<HtmlFile> file = Shell_OpenHtmlFile(defaultName);
    if (!file)
        return false;
    file->contents = Html_FormatPage(title, Html_FormatText(text));
    return Shell_CloseHtmlFile(*file);
}

bool Shell_SaveExport(std::string_view defaultName, std::string_view kind, std::string_view extension,
                      std::string_view contents, std::string_view title)
{
    const std::optional<std::string> path = ChooseOutputFile(defaultName, kind, extension, title);
    // A cancel skips the write, so false alone does not tell a cancel from a failed write.
    return path && WriteExport(*path, contents);
}
