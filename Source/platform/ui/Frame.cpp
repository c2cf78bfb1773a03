// Start-up, the look of Qt's controls, and the top-level window around the frame.
#include "platform/ui/Internal.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int MENU_BAR_HEIGHT = 22;
constexpr int POPUP_PASS_MS = 50;
constexpr int WINDOW_HEIGHT = FRAME_HEIGHT + MENU_BAR_HEIGHT;

/// The share of the screen's height that the window may take, leaving room for its title and the desktop's panels.
constexpr double SCREEN_SHARE = 0.88;
constexpr int SCALE_STEPS_PER_UNIT = 4;
/// A display that has not answered by then is taken for none.
constexpr int PROBE_PATIENCE_MS = 20000;

constexpr const char* STYLE_SHEET = R"(
QCheckBox::indicator, QRadioButton::indicator { width: 11px; height: 11px; border: 1px solid %1; background: %2; }
QCheckBox::indicator { border-radius: 2px; }
QRadioButton::indicator { border-radius: 6px; }
QCheckBox::indicator:checked, QRadioButton::indicator:checked { background: %3; border-color: white; }
QCheckBox::indicator:disabled, QRadioButton::indicator:disabled { border-color: %5; }
QCheckBox::indicator:checked:disabled, QRadioButton::indicator:checked:disabled { background: %4; }
QCheckBox:focus, QRadioButton:focus { color: %3; outline: none; }
QLineEdit { border: 1px solid %1; border-radius: 2px; background: %2; }
QLineEdit:focus { border-color: %3; }
QLineEdit:disabled { border-color: %5; }
QComboBox { combobox-popup: 0; }
QTextEdit { background: #fffff4; color: black; }
)";

/// Sets an environment variable, or clears it when the value is null, until it goes; then puts back what was there.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* pszName, const char* pszValue)
        : pszName(pszName), bWasSet(qEnvironmentVariableIsSet(pszName)), before(qgetenv(pszName))
    {
        if (pszValue)
            qputenv(pszName, pszValue);
        else
            qunsetenv(pszName);
    }

    ~EnvironmentOverride()
    {
        if (bWasSet)
            qputenv(pszName, before);
        else
            qunsetenv(pszName);
    }

    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    const char* pszName;
    bool bWasSet;
    QByteArray before;
};

/// Holds the menu bar and the frame, centred, or else the game's picture.
class TopLevel : public QWidget {
public:
    QMenuBar* pMenuBar = new QMenuBar(this);
    QImage picture;
    bool bMenuEnabled = true;

    QRect PictureRect() const
    {
        const QSize fitted = picture.size().scaled(size(), Qt::KeepAspectRatio);
        return {QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
    }

    /// The frame in the middle, under the menu bar when it shows. A window too short for both, as on a display no
    /// taller than the frame, keeps the frame whole and lays the bar over its top.
    void Arrange()
    {
        const int iMenuHeight = pMenuBar->isHidden() ? 0 : MENU_BAR_HEIGHT;
        const int x = (width() - FRAME_WIDTH) / 2;
        const int y = std::clamp((height() - FRAME_HEIGHT + iMenuHeight) / 2, 0, std::max(height() - FRAME_HEIGHT, 0));
        pMenuBar->setGeometry(x, std::max(y - MENU_BAR_HEIGHT, 0), FRAME_WIDTH, MENU_BAR_HEIGHT);
        pMenuBar->raise();
        if (QWidget* pFrame = WidgetOf(Ui_GetFrame()))
            pFrame->move(x, y);
    }

private:
    void resizeEvent(QResizeEvent*) override { Arrange(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect shown = picture.isNull() ? QRect() : PictureRect();
        for (const QRect& border : QRegion(rect()) - shown)
            painter.fillRect(border, Qt::black);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(shown, picture);
    }

    void closeEvent(QCloseEvent* pEvent) override
    {
        pEvent->ignore();
        Ui_GetFrame()->PostMessage(WM_CLOSE);
    }
};

CFrameWnd* pFrame = nullptr;
TopLevel* pTopLevel = nullptr;
bool bCursorHidden = false;

int iArgumentCount = 1;
char achProgramName[] = "vn2002";
char* apszArguments[] = {achProgramName, nullptr};

/// The height of the screen in Qt's units, or 0 without a display. Qt aborts where it cannot connect, and fixes its
/// scale when it does, so a child process looks first. A child forked beside other threads can hang on a lock that one
/// of them held, so it is given a while and no more.
int ProbeScreenHeight()
{
    int aiPipe[2];
    if (pipe(aiPipe) != 0)
        return 0;
    int iHeight = 0;
    const pid_t child = fork();
    if (child == 0) {
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type == QtFatalMsg)
                _exit(1);
        });
        const QGuiApplication probe(iArgumentCount, apszArguments);
        if (const QScreen* pScreen = QGuiApplication::primaryScreen())
            iHeight = std::min(pScreen->size().height(), pScreen->size().width() * WINDOW_HEIGHT / FRAME_WIDTH);
        _exit(write(aiPipe[1], &iHeight, sizeof iHeight) < 0);
    }
    close(aiPipe[1]);
    pollfd answer = {.fd = aiPipe[0], .events = POLLIN, .revents = 0};
    if (poll(&answer, 1, PROBE_PATIENCE_MS) != 1 || read(aiPipe[0], &iHeight, sizeof iHeight) != sizeof iHeight)
        iHeight = 0;
    close(aiPipe[0]);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return iHeight;
}

/// The display is looked at once: a program started again in the same process, as the tests do, keeps its answer.
int ScreenHeight()
{
    static int iHeight = 0;
    if (iHeight == 0)
        iHeight = ProbeScreenHeight();
    return iHeight;
}

QPalette ThemePalette()
{
    QPalette palette(ToQtColor(THEME_RAISED), ToQtColor(THEME_PANEL));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, ToQtColor(THEME_TEXT));
        palette.setColor(QPalette::Disabled, role, ToQtColor(THEME_DIM_TEXT));
    }
    palette.setColor(QPalette::Base, ToQtColor(THEME_FIELD));
    palette.setColor(QPalette::AlternateBase, ToQtColor(THEME_PANEL));
    palette.setColor(QPalette::Highlight, ToQtColor(THEME_SELECTION));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Button, ToQtColor(THEME_PANEL));
    return palette;
}

void CreateApplication()
{
    QApplication::setDesktopSettingsAware(false);
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): the application is qApp's until Ui_Stop deletes it
    new QApplication(iArgumentCount, apszArguments);
    std::setlocale(LC_ALL, "C");
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    QLocale::setDefault(QLocale::c());
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(ThemePalette());
    QApplication::setFont(ToQt(CFont{}));
    Events_Install();
}

QString ThemeStyleSheet()
{
    QString sheet = STYLE_SHEET;
    for (const COLORREF color : {THEME_EDGE, THEME_FIELD, THEME_GOLD, THEME_DIM_TEXT, THEME_RAISED})
        sheet = sheet.arg(ToQtColor(color).name());
    return sheet;
}

void Decorate(QAction& action, MenuEntry& entry)
{
    action.setData(entry.iId);
    action.setEnabled(entry.bEnabled);
    action.setCheckable(entry.bChecked);
    action.setChecked(entry.bChecked);
    if (entry.bRadio)
        action.setActionGroup(new QActionGroup(&action));
    if (entry.bDefault)
        action.setFont(ToQt(CFont{.bBold = true}));
    if (entry.picture)
        action.setIcon(QPixmap::fromImage(UiAccess::SurfaceOf(entry.picture)->image));
}

template <class Menu>
void FillMenu(Menu& menu, std::vector<MenuEntry> entries)
{
    if constexpr (std::is_same_v<Menu, QMenu>)
        pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&entries));
    for (MenuEntry& entry : entries) {
        QAction* pAction = nullptr;
        if (entry.text.empty()) {
            pAction = menu.addSeparator();
        } else if (entry.items.empty()) {
            pAction = menu.addAction(ToQt(entry.text));
        } else {
            QMenu* pSubmenu = menu.addMenu(ToQt(entry.text));
            FillMenu(*pSubmenu, entry.items);
            pAction = pSubmenu->menuAction();
        }
        Decorate(*pAction, entry);
    }
}

} // namespace

bool Ui_Start()
{
    Driver_DropSteps();
    if (qApp)
        return true;
    const int iScreenHeight = ScreenHeight();
    if (iScreenHeight == 0)
        return false;
    const int iSteps = static_cast<int>(iScreenHeight * SCREEN_SHARE / WINDOW_HEIGHT * SCALE_STEPS_PER_UNIT);
    if (iSteps > SCALE_STEPS_PER_UNIT && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(static_cast<double>(iSteps) / SCALE_STEPS_PER_UNIT));
    CreateApplication();
    return true;
}

void Ui_StartOffscreen()
{
    if (qApp)
        return;
    // Qt reads these as the application is made. They go back afterwards, so that a start on the display after this
    // one, or the look at the display before it, finds the user's own settings.
    const EnvironmentOverride platform("QT_QPA_PLATFORM", "offscreen");
    const EnvironmentOverride quiet("QT_LOGGING_RULES", "*.warning=false");
    const EnvironmentOverride unscaled("QT_SCALE_FACTOR", nullptr);
    CreateApplication();
}

bool Ui_IsStarted()
{
    return qApp != nullptr;
}

void Ui_Stop()
{
    if (pFrame)
        pFrame->DestroyWindow();
    Window_DeleteDoomed();
    delete std::exchange(pTopLevel, nullptr);
    pFrame = nullptr;
    delete qApp;
    bCursorHidden = false;
}

void Ui_ShowCursor(bool bShow)
{
    bCursorHidden = !bShow;
    Frame_UpdateMenuAndCursor();
}

CWaitCursor::CWaitCursor()
{
    if (qApp)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor()
{
    if (qApp)
        QApplication::restoreOverrideCursor();
}

bool Ui_IsWaitCursorShown()
{
    return qApp && QApplication::overrideCursor();
}

int Ui_TrackPopupMenu(const std::vector<MenuEntry>& items, CPoint point)
{
    if (!Ui_GetFrame())
        return 0;
    QMenu menu(pTopLevel);
    FillMenu(menu, items);
    int iChosen = 0;
    QObject::connect(&menu, &QMenu::triggered, [&](const QAction* pAction) { iChosen = pAction->data().toInt(); });
    menu.popup(WidgetOf(pFrame)->mapToGlobal(QPoint(point.x, point.y)));
    // Our own loop, so that the music and the windows behind the menu go on.
    while (menu.isVisible() && Ui_PumpMessages(POPUP_PASS_MS))
        Queue_RunModalIdle();
    return iChosen;
}

CFrameWnd::~CFrameWnd()
{
    DestroyWindow();
    if (pFrame == this) {
        pFrame = nullptr;
        delete std::exchange(pTopLevel, nullptr);
    }
}

void CFrameWnd::Create(std::string_view title)
{
    if (pFrame)
        pFrame->DestroyWindow();
    delete std::exchange(pTopLevel, nullptr);
    Queue_ClearQuit();

    pTopLevel = new TopLevel;
    pTopLevel->setWindowTitle(ToQt(title));
    pTopLevel->setMinimumSize(FRAME_WIDTH, FRAME_HEIGHT);
    pTopLevel->resize(FRAME_WIDTH, WINDOW_HEIGHT);
    pTopLevel->setMouseTracking(true);
    pTopLevel->setAttribute(Qt::WA_OpaquePaintEvent);
    pTopLevel->pMenuBar->setNativeMenuBar(false);
    QObject::connect(pTopLevel->pMenuBar, &QMenuBar::triggered,
                     [this](const QAction* pAction) { PostMessage(WM_COMMAND, pAction->data().toInt(), BN_CLICKED); });

    QWidget* pWidget = UiAccess::Attach(*this, nullptr, nullptr, {0, 0, FRAME_WIDTH, FRAME_HEIGHT}, 0).pWidget;
    pFrame = this;
    pWidget->setParent(pTopLevel);
    pWidget->setStyleSheet(ThemeStyleSheet());
    pWidget->show();
    pWidget->setFocus();
    pTopLevel->Arrange();
    Frame_UpdateMenuAndCursor();
}

void CFrameWnd::Show()
{
    if (!IsWindow())
        return;
    pTopLevel->show();
    pTopLevel->activateWindow();
}

void CFrameWnd::SetMenuBar(const std::vector<MenuEntry>& menus)
{
    if (!IsWindow())
        return;
    for (QMenu* pMenu : pTopLevel->pMenuBar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        pMenu->deleteLater();
    pTopLevel->pMenuBar->clear();
    FillMenu(*pTopLevel->pMenuBar, menus);
    Frame_UpdateMenuAndCursor();
}

void CFrameWnd::EnableMenuBar(bool bEnable)
{
    if (!IsWindow())
        return;
    pTopLevel->bMenuEnabled = bEnable;
    Frame_UpdateMenuAndCursor();
}

void CFrameWnd::SetFullScreen(bool bFullScreen)
{
    if (!IsWindow() || pTopLevel->isFullScreen() == bFullScreen)
        return;
    const bool bShown = pTopLevel->isVisible();
    pTopLevel->setWindowFlag(Qt::FramelessWindowHint, bFullScreen);
    if (!bFullScreen) {
        pTopLevel->setWindowState(pTopLevel->windowState() & ~Qt::WindowFullScreen);
        pTopLevel->resize(FRAME_WIDTH, WINDOW_HEIGHT);
    } else {
        pTopLevel->setWindowState(pTopLevel->windowState() | Qt::WindowFullScreen);
        // Without a window manager to honour the state, the window covers the screen by itself.
        if (const QScreen* pScreen = pTopLevel->screen())
            pTopLevel->setGeometry(pScreen->geometry());
    }
    if (bShown) {
        pTopLevel->show();
        pTopLevel->activateWindow();
    }
}

CFrameWnd* Ui_GetFrame()
{
    return pFrame && pFrame->IsWindow() ? pFrame : nullptr;
}

void Ui_PresentPicture(const void* pPixels, int iWidth, int iHeight, PictureFormat format)
{
    if (!Ui_GetFrame())
        return;
    const bool bFirst = !Frame_ShowsPicture();
    if (format == PICTURE_RGB565) {
        const QImage source(static_cast<const uchar*>(pPixels), iWidth, iHeight, iWidth * 2, QImage::Format_RGB16);
        pTopLevel->picture = source.convertToFormat(QImage::Format_RGB32);
    } else {
        if (pTopLevel->picture.size() != QSize(iWidth, iHeight))
            pTopLevel->picture = QImage(iWidth, iHeight, QImage::Format_RGB32);
        // The top byte is whatever blending left there.
        const auto* pFrom = static_cast<const QRgb*>(pPixels);
        std::transform(pFrom, pFrom + iWidth * iHeight, reinterpret_cast<QRgb*>(pTopLevel->picture.bits()),
                       [](QRgb pixel) { return pixel | 0xff000000; });
    }
    if (bFirst)
        Frame_UpdateMenuAndCursor();
    pTopLevel->repaint();
}

void Ui_EndPictures()
{
    if (!Frame_ShowsPicture())
        return;
    pTopLevel->picture = {};
    pTopLevel->update();
    Frame_UpdateMenuAndCursor();
}

QWidget* Frame_TopLevel()
{
    return pTopLevel;
}

QMenuBar* Frame_MenuBar()
{
    return pTopLevel->pMenuBar;
}

bool Frame_ShowsPicture()
{
    return pTopLevel && !pTopLevel->picture.isNull();
}

void Frame_UpdateMenuAndCursor()
{
    if (!pTopLevel)
        return;
    const bool bModal = !Queue_ModalStack().empty();
    pTopLevel->pMenuBar->setVisible(!Frame_ShowsPicture() && !pTopLevel->pMenuBar->actions().empty());
    pTopLevel->pMenuBar->setEnabled(pTopLevel->bMenuEnabled && !bModal);
    pTopLevel->Arrange();
    pTopLevel->setCursor(bCursorHidden && !bModal ? Qt::BlankCursor : Qt::ArrowCursor);
}

CPoint Frame_MapFromTopLevel(QPoint point)
{
    const QRect shown = Frame_ShowsPicture() ? pTopLevel->PictureRect() : WidgetOf(pFrame)->geometry();
    return {(point.x() - shown.x()) * FRAME_WIDTH / shown.width(),
            (point.y() - shown.y()) * FRAME_HEIGHT / shown.height()};
}
