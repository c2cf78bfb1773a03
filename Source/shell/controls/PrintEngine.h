// Printing: a job that runs the print dialog and the page loop, and one that lays plain text out on its pages.
#pragma once

#include "platform/ui/Desktop.h"

class CPrintJob {
public:
    virtual ~CPrintJob() = default;

    /// Runs the whole job, and tells the user of a failure.
    void Print(const std::string* pText = nullptr);

    bool bLandscapeOnce = false; ///< For the next print dialog only.

protected:
    /// False ends the job silently.
    virtual bool OnPreparePrinting(const std::string* pText) = 0;

    /// Returns the number of pages.
    virtual int OnBeginPrinting(CSize pageSize) = 0;

    /// Pages count from 1.
    virtual void OnPrint(CDC& dc, int iPage) = 0;
};

class CTextPrintJob : public CPrintJob {
public:
    std::string title;
    std::string footer;
    bool bPageNumbers = true;
    const CWnd* pSourceWindow = nullptr; ///< Its text is printed when Print is given none.

protected:
    bool OnPreparePrinting(const std::string* pText) override;
    int OnBeginPrinting(CSize pageSize) override;
    void OnPrint(CDC& dc, int iPage) override;

    /// The lines of a page, each with its line feed.
    std::string_view GetPageText(int iPage) const;

private:
    std::string text;
    CRect page, body;
    int nLinesPerPage = 1;
    int nPages = 1;
};
