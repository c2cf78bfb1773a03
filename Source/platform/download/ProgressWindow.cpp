/*
 * Shows the download window with Qt, using the program's QApplication or making one when there is
 * none. ProgressWindow::Open chooses between them, gives up when nothing can be shown, and
 * otherwise returns a QtProgressWindow. The window has no thread of its own, so the caller has to
 * alternate Show with HandleEvents to keep it painted and its button alive. Cancelling only sets a
 * flag, which stays set and which the caller must ask for.
 */
#include "platform/download/ProgressWindow.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <clocale>

namespace {

constexpr int FONT_PIXELS = 11;

/// A dialog unit is a quarter of the font's 6-pixel width and an eighth of its 13-pixel height.
constexpr QRect FromDialogUnits(int x, int y, int iWidth, int iHeight)
{
    // Multiplies before dividing, as 6 / 4 alone would be 1. SIZE_LINE, (10, 30, 185, 10), becomes
    // x 15, y 48, width 277 and height 16, with fractions cut off.
    return {x * 6 / 4, y * 13 / 8, iWidth * 6 / 4, iHeight * 13 / 8};
}

constexpr QSize DIALOG_SIZE = FromDialogUnits(0, 0, 200, 103).size();
constexpr QRect STATUS_LINE = FromDialogUnits(10, 10, 185, 20);
constexpr QRect SIZE_LINE = FromDialogUnits(10, 30, 185, 10);
constexpr QRect TIME_LINE = FromDialogUnits(10, 50, 185, 10);
constexpr QRect PROGRESS_BAR = FromDialogUnits(10, 70, 185, 10);
constexpr QRect CANCEL_BUTTON = FromDialogUnits(80, 83, 40, 15);

/// The Qt application of a program that has none.
class OwnApplication {
public:
    OwnApplication()
    {
        // Creating the QApplication sets the locale from the environment, which could change how
        // the calling program formats numbers. The name is copied because a later setlocale may
        // overwrite the returned string.
        const std::string locale = std::setlocale(LC_ALL, nullptr);
        pApplication = std::make_unique<QApplication>(iArgumentCount, apszArguments);
        std::setlocale(LC_ALL, locale.c_str());
    }

    bool HasDisplay() const
    {
        // Ending up on "offscreen" means that no real display started, unless the setting itself
        // names it first.
        return QGuiApplication::platformName() != "offscreen" || platforms.startsWith("offscreen");
    }

private:
    // Qt aborts the program when no platform starts, so the list ends in one that always does.
    QByteArray platforms = (qEnvironmentVariable("QT_QPA_PLATFORM", "xcb;wayland") + ";offscreen").toLocal8Bit();
    char szProgram[9] = "register";
    char szOption[10] = "-platform";
    // Qt keeps using the argument count and array while the application lives. They are therefore
    // members, declared before pApplication so that they are destroyed after it.
    char* apszArguments[4] = {szProgram, szOption, platforms.data(), nullptr};
    int iArgumentCount = 3;
    std::unique_ptr<QApplication> pApplication;
};

/// Neither Escape nor the window manager closes it.
class StandingDialog : public QDialog {
    // QDialog sends both Escape and a close request through here, so doing nothing keeps the
    // window open.
    void reject() override {}
};

class QtProgressWindow : public ProgressWindow {
public:
    QtProgressWindow(std::unique_ptr<OwnApplication> pOwn, const std::string& caption, WId parentWindow)
        : pApplication(std::move(pOwn))
    {
        // Has to come before the centring below, which uses the dialog's fixed size.
        LayOut();
        dialog.setWindowTitle(QString::fromStdString(caption));
        dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // Without this, closing the dialog as the last window could make the calling program quit.
        dialog.setAttribute(Qt::WA_QuitOnClose, false);
        dialog.setModal(true);
        dialog.move(dialog.screen()->geometry().center() - dialog.rect().center());
        // Done before the dialog is shown, so the window manager knows the parent from the start.
        if (parentWindow)
            StayAbove(parentWindow);
        QObject::connect(&cancel, &QPushButton::clicked, [this] { bCancelled = true; });
        // show returns at once, unlike exec, and leaves the caller in control; the dialog still
        // blocks the application's other windows.
        dialog.show();
    }

    void Show(const ProgressDisplay& display) override
    {
        status.setText(QString::fromStdString(display.status));
        size.setText(QString::fromStdString(display.size));
        time.setText(QString::fromStdString(display.time));
        // QProgressBar ignores a value outside its range of 0 to 100, so the bar would stay where
        // it was.
        bar.setValue(display.iPercent);
    }

    void HandleEvents(int iMs) override
    {
        // The timer ends this local loop, so the call lasts about iMs even when no input arrives.
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(iMs);
        // A loop refuses to run once the program is quitting.
        if (loop.exec() < 0)
            bCancelled = true;
    }

    bool IsCancelled() const override { return bCancelled; }

    void ShowError(const std::string& caption, const std::string& text) override
    {
        QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption), QString::fromStdString(text));
        // Keeps Qt from taking text that looks like markup for rich text.
        box.setTextFormat(Qt::PlainText);
        box.setAttribute(Qt::WA_QuitOnClose, false);
        box.exec();
    }

private:
    void LayOut()
    {
        QFont font("MS Sans Serif");
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(FONT_PIXELS);
        dialog.setFont(font);
        dialog.setFixedSize(DIALOG_SIZE);
        for (const auto& [pLine, place] : {std::pair{&status, STATUS_LINE}, {&size, SIZE_LINE}, {&time, TIME_LINE}}) {
            pLine->setGeometry(place);
            pLine->setTextFormat(Qt::PlainText);
            pLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        status.setWordWrap(true);
        bar.setGeometry(PROGRESS_BAR);
        bar.setRange(0, 100);
        bar.setTextVisible(false);
        cancel.setGeometry(CANCEL_BUTTON);
        // Makes Enter press Cancel.
        cancel.setDefault(true);
    }

    void StayAbove(WId parentWindow)
    {
        pParent.reset(QWindow::fromWinId(parentWindow));
        // windowHandle() gives null until the native window exists, so this has to come first.
        dialog.winId(); // Creates the native window.
        dialog.windowHandle()->setTransientParent(pParent.get());
    }

    // Members are destroyed from the last to the first, and this order matters: widgets must be
    // gone before their QApplication, and the dialog before the parent window it refers to. The
    // pointer is null when the program has its own application.
    std::unique_ptr<OwnApplication> pApplication;
    std::unique_ptr<QWindow> pParent;
    StandingDialog dialog;
    // The labels, bar and button are children of the dialog but not allocated with new. Declared
    // after it, they are destroyed first and leave its list of children, so the dialog does not
    // try to delete them.
    QLabel status{&dialog};
    QLabel size{&dialog};
    QLabel time{&dialog};
    QProgressBar bar{&dialog};
    QPushButton cancel{"&Cancel", &dialog};
    bool bCancelled = false;
};

bool CanShowWidgets(QCoreApplication& application)
{
    // A program may run a QCoreApplication or QGuiApplication, under which widgets can't be made,
    // so the type is checked. Widgets also have to be used from the application's own thread.
    return qobject_cast<QApplication*>(&application) && application.thread() == QThread::currentThread();
}

} // namespace

std::unique_ptr<ProgressWindow> ProgressWindow::Open(const std::string& caption, std::uintptr_t parentWindow)
{
    auto pOwn = QCoreApplication::instance() ? nullptr : std::make_unique<OwnApplication>();
    // Returning here also ends an application that was made just above.
    if (pOwn ? !pOwn->HasDisplay() : !CanShowWidgets(*QCoreApplication::instance()))
        return nullptr;
    // The window takes over pOwn, so an application made here lasts exactly as long as the window.
    return std::make_unique<QtProgressWindow>(std::move(pOwn), caption, parentWindow);
}
