// A modal window with three lines of text, a progress bar and a Cancel button. It uses the program's Qt application,
// or brings its own for as long as it is open.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct ProgressDisplay {
    std::string status;
    std::string size;
    std::string time;
    int iPercent = 0;
};

class ProgressWindow {
public:
    /// Opens in the middle of the screen, above the window with the given native id (0 for none). Null when there is
    /// no display, or the program's Qt application has no widgets or belongs to another thread.
    static std::unique_ptr<ProgressWindow> Open(const std::string& caption, std::uintptr_t parentWindow);

    virtual ~ProgressWindow() = default;

    virtual void Show(const ProgressDisplay& display) = 0;

    /// Paints and takes input for a while.
    virtual void HandleEvents(int iMs) = 0;

    virtual bool IsCancelled() const = 0;

    /// A message box; returns when it is dismissed.
    virtual void ShowError(const std::string& caption, const std::string& text) = 0;
};
