/*
 * Runs a print job from the dialog to the last page, and lays plain text out under a title and
 * above a footer. Print drives three virtual steps in a fixed order: preparing, which may end the
 * job, then the layout once the page size is known, then drawing each wanted page. The text job
 * fills its text in the first step and its boxes and line counts in the second, and drawing relies
 * on both.
 */
#include "shell/controls/PrintEngine.h"

#include "base/Text.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* DOCUMENT_NAME = "VN2002";

// 12, 8 and 6 points.
constexpr CFont TITLE_FONT = {.iHeight = 16, .face = FONT_FIXED};
constexpr CFont BODY_FONT = {.iHeight = 11, .face = FONT_FIXED};
constexpr CFont FOOTER_FONT = {.iHeight = 8, .face = FONT_FIXED};

CSize Measure(std::string_view text, const CFont& font, int iWrapWidth = 0)
{
    // The layout needs sizes before any page has a CDC, so the text is measured on a one-pixel
    // bitmap.
    CBitmap scrap(1, 1);
    CDC dc(scrap);
    dc.SetFont(font);
    return text.empty() ? CSize{} : dc.GetTextExtent(text, iWrapWidth);
}

/// The body's line spacing, at least a pixel: pages are counted in lines.
int BodyLineHeight()
{
    return std::max(1, Measure("X", BODY_FONT).cy);
}

/// Where the text goes on after so many lines.
std::size_t SkipLines(std::string_view text, std::size_t uFrom, int nLines)
{
    // Without another line feed, find gives npos and the min turns that into the text's size,
    // where skipping stops.
    for (; nLines > 0 && uFrom < text.size(); --nLines)
        uFrom = std::min(text.find('\n', uFrom), text.size() - 1) + 1;
    return uFrom;
}

/// Keeps the program alive between pages, but lets no click start something else; false when it is quitting.
bool Print_AbortProc()
{
    Ui_FlushInput();
    return Ui_PumpMessages();
}

} // namespace

void CPrintJob::Print(const std::string* pText)
{
    if (!OnPreparePrinting(pText))
        return;
    CPrinter printer;
    // The exchange uses the landscape wish up even when the user cancels.
    const CPrinter::Start start = printer.Begin(DOCUMENT_NAME, std::exchange(bLandscapeOnce, false));
    if (start == CPrinter::CANCELLED)
        return;

    if (start == CPrinter::STARTED) {
        const int nPages = OnBeginPrinting(printer.GetPageSize());
        const int iLast = printer.GetLastPage() > 0 ? std::min(printer.GetLastPage(), nPages) : nPages;
        // A first page beyond the end is pulled back: asking for page 9 of 3 prints page 3.
        for (int iPage = std::min(printer.GetFirstPage(), nPages); iPage <= iLast && Print_AbortProc(); ++iPage) {
            CDC dc = printer.StartPage();
            OnPrint(dc, iPage);
        }
    }
    if (!printer.End())
        Ui_MessageBox("The document could not be printed.");
}

bool CTextPrintJob::OnPreparePrinting(const std::string* pText)
{
    if (!pText && !pSourceWindow)
        return false;
    text = pText ? *pText : pSourceWindow->GetWindowText();
    std::erase(text, '\r');
    return true;
}

int CTextPrintJob::OnBeginPrinting(CSize pageSize)
{
    body = page = Box(0, 0, pageSize.cx, pageSize.cy);
    body.top += 2 * Measure(title, TITLE_FONT, pageSize.cx).cy;
    // An empty footer still reserves the height of an "X", as the page number goes there.
    body.bottom -= 2 * Measure(footer.empty() ? "X" : footer, FOOTER_FONT, pageSize.cx).cy;
    nLinesPerPage = std::max(1, body.Height() / BodyLineHeight());
    // 125 line feeds at 60 lines a page give 125 / 60 + 1 = 3 pages.
    nPages = static_cast<int>(std::ranges::count(text, '\n')) / nLinesPerPage + 1;
    return nPages;
}

std::string_view CTextPrintJob::GetPageText(int iPage) const
{
    const std::size_t uStart = SkipLines(text, 0, (iPage - 1) * nLinesPerPage);
    return std::string_view(text).substr(uStart, SkipLines(text, uStart, nLinesPerPage) - uStart);
}

void CTextPrintJob::OnPrint(CDC& dc, int iPage)
{
    dc.SetFont(TITLE_FONT);
    dc.DrawText(title, page, DT_CENTER | DT_WORDBREAK);

    dc.SetFont(BODY_FONT);
    const std::string_view lines = GetPageText(iPage);
    const int iLineHeight = BodyLineHeight();
    int y = body.top;
    for (std::size_t uStart = 0; uStart < lines.size(); y += iLineHeight) {
        const std::size_t uEnd = std::min(lines.find('\n', uStart), lines.size());
        dc.DrawText(lines.substr(uStart, uEnd - uStart), Box(body.left, y, body.Width(), iLineHeight));
        uStart = uEnd + 1;
    }

    const std::string number = bPageNumbers ? Text_Format("Page %d of %d", iPage, nPages) : "";
    // The footer starts halfway down the reserved band: a body ending at 960 on a page of 1000
    // puts it at 980.
    CRect foot = {page.left, (body.bottom + page.bottom) / 2, page.right, page.bottom};
    dc.SetFont(FOOTER_FONT);
    dc.DrawText(number, foot, DT_RIGHT);
    foot.right -= Measure(number, FOOTER_FONT).cx;
    dc.DrawText(footer, foot, DT_WORDBREAK);
}
