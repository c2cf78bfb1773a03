// The web pages and comma-separated files that the front end's screens save: one writer for every export.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text shown as it stands in a page: "&", "<", ">", '"' and "'" become entities.
std::string Html_Escape(std::string_view text);

/// A whole page with the title in its head and as its heading; `body` is HTML already.
std::string Html_FormatPage(std::string_view title, std::string_view body);

/// Plain text kept in its columns and line breaks.
std::string Html_FormatText(std::string_view text);

/// A bordered table whose first row is the heading; every cell is plain text.
std::string Html_FormatTable(std::span<const std::vector<std::string>> rows);

/// A cell that a spreadsheet reads back unchanged: quoted when it holds a comma, a quote, a line break or blanks at
/// either end, with its quotes doubled.
std::string Csv_QuoteCell(std::string_view cell);

/// One line of quoted cells, ended by "\r\n".
std::string Csv_FormatRow(std::span<const std::string> cells);

/// A page on its way to the file that the user chose. Nothing reaches the disk before `Shell_CloseHtmlFile`.
struct HtmlFile {
    std::string path;
    std::string contents;
};

/// The file dialog's title unless a screen names its own.
constexpr std::string_view EXPORT_DIALOG_TITLE = "Choose Output File";

/// Asks for an ".htm" file in "Stats\Saves"; none when the user cancels.
std::optional<HtmlFile> Shell_OpenHtmlFile(std::string_view defaultName, std::string_view title = EXPORT_DIALOG_TITLE);

/// Writes the page aside and puts it in place; after "Error trying to save this file." false, the old file intact.
bool Shell_CloseHtmlFile(const HtmlFile& file);

/// Asks for a file and saves the text as a page with this title; false when the user cancels or saving fails.
bool Shell_ExportHtml(std::string_view text, std::string_view defaultName, std::string_view title);

/// Asks for any export's file and writes it in the same way.
bool Shell_SaveExport(std::string_view defaultName, std::string_view kind, std::string_view extension,
                      std::string_view contents, std::string_view title = EXPORT_DIALOG_TITLE);
