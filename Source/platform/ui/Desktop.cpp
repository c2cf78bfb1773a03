/*
 * Asks the desktop for what lies outside the game's window: choosing files, opening links,
 * starting programs and printing. A print job runs from Begin through one StartPage per page to
 * End, and its state lives in a Printer that exists only in between. File questions and print jobs
 * can be answered by settings kept here instead of by dialogs.
 */
#include "platform/ui/Desktop.h"

#include "platform/ui/Internal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QUrl>

// The painter is declared after the device it paints on, so it is destroyed first. The page is
// shared with the CDCs that StartPage hands out, which may outlive the job.
struct CPrinter::Printer {
    QPrinter device;
    QPainter painter;
    std::shared_ptr<Surface> pPage = std::make_shared<Surface>();
    bool bStartedPage = false;
};

namespace {

constexpr int PAGE_UNITS_PER_INCH = 96;
constexpr double PAGE_MARGIN_MM = 10;

std::function<std::optional<std::string>(const FileQuestion&)> fileAnswerer;

// An empty path means that Begin asks with the print dialog.
struct {
    std::string path;
    int iFirstPage, iLastPage;
} printFile;

} // namespace

std::optional<std::string> Desktop_ChooseFile(const FileQuestion& question)
{
    if (fileAnswerer)
        return fileAnswerer(question);
    if (!Frame_TopLevel())
        return std::nullopt;
    const QString folder = question.folder.empty() ? QDir::homePath() : ToQt(question.folder);
    // Creates the folder if needed, so that the dialog can open there.
    QDir().mkpath(folder);
    QFileDialog dialog(Frame_TopLevel(), ToQt(question.title), folder,
                       ToQt(question.kind + " (*." + question.extension + ")"));
    dialog.setAcceptMode(question.bSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(question.bSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(ToQt(question.extension));
    dialog.selectFile(ToQt(question.suggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().empty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

void Desktop_SetFileAnswerer(std::function<std::optional<std::string>(const FileQuestion&)> answerer)
{
    fileAnswerer = std::move(answerer);
}

OpenResult Desktop_Open(std::string_view link)
{
    const QUrl url = QUrl::fromUserInput(ToQt(link));
    if (url.isLocalFile()) {
        const QFileInfo file(url.toLocalFile());
        // Tells a missing file in an existing folder from a missing folder. Links that aren't
        // local files skip these checks.
        if (!file.exists())
            return file.dir().exists() ? OPEN_FILE_NOT_FOUND : OPEN_PATH_NOT_FOUND;
        if (!file.isReadable())
            return OPEN_ACCESS_DENIED;
    }
    return QDesktopServices::openUrl(url) ? OPEN_DONE : OPEN_NO_ASSOCIATION;
}

bool Desktop_StartProgram(const std::string& program, std::string_view arguments)
{
    // Arguments are split at spaces, except within double quotes. The program keeps running after
    // the game exits.
    return QProcess::startDetached(ToQt(program), QProcess::splitCommand(ToQt(arguments)));
}

void Desktop_Beep()
{
    QApplication::beep();
}

CPrinter::CPrinter() = default;

CPrinter::~CPrinter()
{
    End();
}

// Ends a job still open, then fills a new Printer that becomes current only on success; after
// CANCELLED or FAILED there is no job.
CPrinter::Start CPrinter::Begin(std::string_view title, bool bLandscape)
{
    End();
    auto pNew = std::make_unique<Printer>();
    QPrinter& device = pNew->device;
    device.setDocName(ToQt(title));
    device.setPageOrientation(bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(1, 1, 1, 1) * PAGE_MARGIN_MM, QPageLayout::Millimeter);
    if (!printFile.path.empty()) {
        device.setOutputFileName(ToQt(printFile.path));
        device.setFromTo(printFile.iFirstPage, printFile.iLastPage);
    } else if (QPrintDialog(&device, Frame_TopLevel()).exec() != QDialog::Accepted) {
        return CANCELLED;
    }
    // Must precede painting. Page units are then 1/96 inch, so 8 inches are 768 units.
    device.setResolution(PAGE_UNITS_PER_INCH);
    if (!pNew->painter.begin(&device))
        return FAILED;
    pNew->pPage->pPagePainter = &pNew->painter;
    pPrinter = std::move(pNew);
    return STARTED;
}

CSize CPrinter::GetPageSize() const
{
    return pPrinter ? CSize{pPrinter->device.width(), pPrinter->device.height()} : CSize{};
}

int CPrinter::GetFirstPage() const
{
    return pPrinter ? std::max(1, pPrinter->device.fromPage()) : 1;
}

// 0 means that no last page was chosen, or that there is no job.
int CPrinter::GetLastPage() const
{
    return pPrinter ? pPrinter->device.toPage() : 0;
}

CDC CPrinter::StartPage()
{
    // Beginning to paint already opens the first page, so only the second and later calls ask for
    // a new one.
    if (pPrinter && std::exchange(pPrinter->bStartedPage, true))
        pPrinter->device.newPage();
    return CDC(pPrinter ? pPrinter->pPage : nullptr);
}

// Taking the job out first makes a repeated call, such as the destructor's, return false and do
// nothing.
bool CPrinter::End()
{
    const std::unique_ptr<Printer> pDone = std::move(pPrinter);
    if (!pDone)
        return false;
    // CDCs still held would otherwise keep a pointer to a painter about to be destroyed.
    pDone->pPage->pPagePainter = nullptr;
    return pDone->painter.end() && pDone->device.printerState() != QPrinter::Error;
}

void Desktop_PrintToFile(std::string_view path, int iFirstPage, int iLastPage)
{
    printFile = {std::string(path), iFirstPage, iLastPage};
}
