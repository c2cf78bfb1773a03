/*
 * Turns rows of a layout table into controls and carries out their classes' calls on the Qt
 * widgets behind them. Control_Create makes the object and, for kinds that Qt supplies, a widget,
 * gives the object to the parent, attaches the two and only then applies style, radio group and
 * caption, which need the attached widget. User actions on a Qt widget come back as signals that a
 * Notifier sends on as WM_COMMAND. Labels, panels and push buttons have no Qt control and are
 * painted here, and a push button works out its clicks from mouse and key messages.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Internal.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"

#include <QAbstractTextDocumentLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>

namespace {

constexpr int CORNER_RADIUS = 4;
constexpr int PANEL_TITLE_HEIGHT = 20;
constexpr int COMBO_ROWS = 20;

// What Make hands to Control_Create. The widget is created without a Qt parent and is a bare
// pointer until UiAccess::Attach receives it.
struct NewControl {
    std::unique_ptr<CWnd> pObject;
    QWidget* pWidget = nullptr; ///< Null for those that we draw.
};

/// Makes the slot that passes a signal on as a notification.
struct Notifier {
    HWND hParent;
    int iId;

    auto operator()(Notification notification) const
    {
        // Copies the whole Notifier, because the slot lives as long as the widget while the
        // Notifier is a temporary of Control_Create. The slot takes no arguments, so it fits
        // signals with any parameters.
        return [*this, notification] { Ui_PostMessage(hParent, WM_COMMAND, iId, notification); };
    }
};

// Listens to clicked and not toggled: clicked comes from the user alone, so SetCheck raises no
// notification.
NewControl MakeToggle(QAbstractButton* pButton, const Notifier& notify)
{
    QObject::connect(pButton, &QAbstractButton::clicked, notify(BN_CLICKED));
    return {std::make_unique<CButton>(), pButton};
}

NewControl MakeCombo(int iStyle, const Notifier& notify)
{
    auto* pCombo = new QComboBox;
    pCombo->setMaxVisibleItems(COMBO_ROWS);
    pCombo->setEditable(iStyle & STYLE_EDITABLE);
    pCombo->setInsertPolicy(QComboBox::NoInsert);
    // activated reports only choices made by the user, even when the same item is chosen again; a
    // change of index from code doesn't raise it.
    QObject::connect(pCombo, &QComboBox::activated, notify(CBN_SELCHANGE));
    // Only an editable combo has a line edit, so this has to follow setEditable.
    if (pCombo->lineEdit())
        QObject::connect(pCombo->lineEdit(), &QLineEdit::textEdited, notify(CBN_EDITCHANGE));
    return {std::make_unique<CComboBox>(), pCombo};
}

NewControl MakeEdit(int iStyle, const Notifier& notify)
{
    auto* pEdit = new QLineEdit;
    pEdit->setReadOnly(iStyle & STYLE_READ_ONLY);
    // Centring wins when both alignment bits are set.
    pEdit->setAlignment(iStyle & STYLE_CENTER  ? Qt::AlignHCenter
                        : iStyle & STYLE_RIGHT ? Qt::AlignRight
                                               : Qt::AlignLeft);
    QObject::connect(pEdit, &QLineEdit::textEdited, notify(EN_CHANGE));
    return {std::make_unique<CEdit>(), pEdit};
}

/// Qt drags a selected text away in a loop of its own, in which the game stands still until the button comes up; here
/// a press on the selection starts a new one instead.
class TextView : public QTextEdit {
    void mousePressEvent(QMouseEvent* pEvent) override
    {
        // A press with Shift extends the selection and goes straight to Qt.
        if (!pEvent->modifiers().testFlag(Qt::ShiftModifier) && textCursor().hasSelection()) {
            // Without the scrolling that a new cursor brings, so that the press lands where it was aimed.
            const int x = horizontalScrollBar()->value(), y = verticalScrollBar()->value();
            // textCursor gives a copy, so the cleared selection takes effect only through
            // setTextCursor. The base class then finds nothing selected under the mouse and has
            // nothing to drag.
            QTextCursor cursor = textCursor();
            cursor.clearSelection();
            setTextCursor(cursor);
            horizontalScrollBar()->setValue(x);
            verticalScrollBar()->setValue(y);
        }
        QTextEdit::mousePressEvent(pEvent);
    }
};

NewControl MakeTextView()
{
    auto* pView = new TextView;
    pView->setReadOnly(true);
    // Without this each AppendText would also be kept as an undo step.
    pView->setUndoRedoEnabled(false);
    return {std::make_unique<CRichEditCtrl>(), pView};
}

// Unlike the signals of the toggles and combos, itemSelectionChanged also fires for changes made
// by code, which is why the methods of CItemBox that can alter the selection block signals.
NewControl MakeListBox(const Notifier& notify)
{
    auto* pList = new QListWidget;
    QObject::connect(pList, &QListWidget::itemSelectionChanged, notify(LBN_SELCHANGE));
    QObject::connect(pList, &QListWidget::itemDoubleClicked, notify(LBN_DBLCLK));
    return {std::make_unique<CListBox>(), pList};
}

// A template because the slider, spin box and progress bar have no common base that declares
// valueChanged. They do share the property names "minimum", "maximum" and "value", through which
// CSliderCtrl handles all three.
template <class Widget>
NewControl MakeNumber(Widget* pWidget, const Notifier& notify)
{
    QObject::connect(pWidget, &Widget::valueChanged, notify(TBN_MOVED));
    return {std::make_unique<CSliderCtrl>(), pWidget};
}

// Picks the class and the widget for a kind. Where only an object is returned the widget stays
// null and the class paints itself; a canvas gets a plain CWnd.
NewControl Make(const ControlLayout& layout, const Notifier& notify)
{
    switch (layout.kind) {
    case CONTROL_LABEL:
    case CONTROL_HEADING:
    case CONTROL_PANEL: return {std::make_unique<CStatic>()};
    case CONTROL_BUTTON: return {std::make_unique<CButton>()};
    case CONTROL_CHECK: return MakeToggle(new QCheckBox, notify);
    case CONTROL_RADIO: return MakeToggle(new QRadioButton, notify);
    case CONTROL_COMBO: return MakeCombo(layout.iStyle, notify);
    case CONTROL_EDIT: return MakeEdit(layout.iStyle, notify);
    case CONTROL_TEXT_VIEW: return MakeTextView();
    case CONTROL_LIST_BOX: return MakeListBox(notify);
    case CONTROL_SLIDER: return MakeNumber(new QSlider(Qt::Horizontal), notify);
    case CONTROL_SPIN: return MakeNumber(new QSpinBox, notify);
    case CONTROL_PROGRESS: return MakeNumber(new QProgressBar, notify);
    case CONTROL_CANVAS: break;
    }
    return {std::make_unique<CWnd>()};
}

// Puts a radio button in the group of the control made just before it, if that is a radio button
// too and no new group is asked for. For rows radio A, radio B, label, radio C, B joins A's group
// and C starts its own. A group belongs to its first button and is deleted with it.
void JoinRadioGroup(QRadioButton* pRadio, const CWnd& parent, int iStyle)
{
    // The new button is already the last child here, so the one before it is at end()[-2], and a
    // single child has no predecessor.
    const std::vector<CWnd*> siblings = parent.GetChildren();
    auto* pPrevious = siblings.size() > 1 ? WidgetOf<QRadioButton>(siblings.end()[-2]) : nullptr;
    (pPrevious && !(iStyle & STYLE_NEW_GROUP) ? pPrevious->group() : new QButtonGroup(pRadio))->addButton(pRadio);
}

// Combo and list boxes share no item interface in Qt, but both keep their items in a model, which
// lets one piece of code count, read and remove them.
QAbstractItemModel* ModelOf(const CItemBox* pBox)
{
    if (auto* pCombo = WidgetOf<QComboBox>(pBox))
        return pCombo->model();
    auto* pList = WidgetOf<QListWidget>(pBox);
    return pList ? pList->model() : nullptr;
}

// A position outside the list yields an invalid index and so an empty value: GetText then returns
// an empty string and GetItemData 0.
QVariant ItemValue(const CItemBox* pBox, int iItem, int iRole)
{
    const QAbstractItemModel* pModel = ModelOf(pBox);
    return pModel ? pModel->index(iItem, 0).data(iRole) : QVariant();
}

// Sets a Qt property with the widget's signals blocked, so that the parent isn't told of a change
// that code made. The name must be a property the widget has; Qt would store an unknown one
// without any visible effect.
void SetQuietly(const CWnd* pControl, const char* pszProperty, int iValue)
{
    if (QWidget* pWidget = WidgetOf(pControl)) {
        const QSignalBlocker quiet(pWidget);
        pWidget->setProperty(pszProperty, iValue);
    }
}

} // namespace

CWnd& Control_Create(CWnd& parent, const ControlLayout& layout)
{
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the parent's owned children take it on the next line
    NewControl made = Make(layout, {parent.GetSafeHwnd(), layout.iId});
    // The parent owns the object from here on, and JoinRadioGroup relies on it being among the
    // children.
    CWnd& control = *UiAccess::PeerOf(&parent)->ownedChildren.emplace_back(std::move(made.pObject));
    Peer& peer = UiAccess::Attach(control, &parent, made.pWidget, layout.rect, layout.iId);
    peer.kind = layout.kind;
    peer.iStyle = layout.iStyle;
    peer.font.bBold = layout.kind == CONTROL_HEADING || layout.kind == CONTROL_PANEL || layout.kind == CONTROL_BUTTON;
    // Keeps Qt's own menus, such as the copy and paste menu of an edit, from opening on a right
    // click.
    peer.pWidget->setContextMenuPolicy(Qt::NoContextMenu);
    peer.pWidget->setEnabled(!(layout.iStyle & STYLE_DISABLED));
    peer.pWidget->setVisible(!(layout.iStyle & STYLE_HIDDEN));
    // These two have no Qt control that would bring a focus policy, so without this neither Tab
    // nor a click would give them the focus.
    if (layout.kind == CONTROL_BUTTON || layout.kind == CONTROL_CANVAS)
        peer.pWidget->setFocusPolicy(Qt::StrongFocus);
    // A label with an id of its own still receives the mouse.
    if (layout.kind == CONTROL_PANEL || (dynamic_cast<CStatic*>(&control) && layout.iId == IDC_STATIC))
        control.IgnoreMouse();
    if (auto* pRadio = WidgetOf<QRadioButton>(&control))
        JoinRadioGroup(pRadio, parent, layout.iStyle);

    // The caption must not be null. For a box it becomes items instead of window text: "Low|High"
    // adds Low at 0 and High at 1, and empty parts are skipped. AddString leaves nothing chosen.
    if (auto* pBox = dynamic_cast<CItemBox*>(&control)) {
        for (const QString& item : ToQt(layout.pszCaption).split('|', Qt::SkipEmptyParts))
            pBox->AddString(item.toStdString());
    } else if (*layout.pszCaption) {
        control.SetWindowText(layout.pszCaption);
    }
    return control;
}

void CStatic::SetTextColor(COLORREF color)
{
    textColor = color;
    // A flag is needed because 0, the initial value of textColor, is itself a colour, black.
    bOwnColor = true;
    Invalidate();
}

// A colour set by SetTextColor comes first, then gold for headings and panels, then the normal
// text colour. The peer is read only once the window exists; before that the control counts as a
// label.
COLORREF CStatic::GetTextColor() const
{
    const bool bHeading = IsWindow() && UiAccess::PeerOf(this)->kind != CONTROL_LABEL;
    return bOwnColor ? textColor : bHeading ? THEME_GOLD : THEME_TEXT;
}

// Paints a label or heading as bare text, dimmed when disabled. A panel is built up from back to
// front: translucent plate, frame, then the title band and its text if there is a caption.
void CStatic::OnPaint(CDC& dc)
{
    const COLORREF color = GetTextColor();
    dc.Clear();
    if (UiAccess::PeerOf(this)->kind != CONTROL_PANEL)
        return DrawCaption(dc, IsWindowEnabled() ? color : THEME_DIM_TEXT);

    const CRect rect = GetClientRect();
    dc.FillGradient(rect, Translucent(THEME_PANEL, 225), Translucent(THEME_NIGHT, 215));
    dc.FrameRect(rect, Translucent(THEME_EDGE, 130));
    if (GetWindowText().empty())
        return;
    // Starts one unit inside the frame, so the band runs from 1 to 20 and leaves the frame visible
    // around it.
    const CRect band{1, 1, rect.right - 1, PANEL_TITLE_HEIGHT};
    dc.FillGradient(band, THEME_RAISED, THEME_PANEL);
    dc.SetTextColor(color);
    dc.DrawText(GetWindowText(), band.Shrunk(8, 0), DT_VCENTER);
}

// Wrapped text is broken between words and starts at the top; other text is a single line, centred
// vertically and cut with an ellipsis when too long.
void CStatic::DrawCaption(CDC& dc, COLORREF color)
{
    const int iStyle = UiAccess::PeerOf(this)->iStyle;
    const int iAcross = iStyle & STYLE_CENTER ? DT_CENTER : iStyle & STYLE_RIGHT ? DT_RIGHT : DT_LEFT;
    dc.SetTextColor(color);
    dc.DrawText(GetWindowText(), GetClientRect(),
                iAcross | (iStyle & STYLE_WRAP ? DT_WORDBREAK : DT_VCENTER | DT_END_ELLIPSIS));
}

void CButton::SetCheck(bool bChecked)
{
    auto* pButton = WidgetOf<QAbstractButton>(this);
    if (!pButton)
        return;
    // An exclusive group would refuse to have none of its buttons checked.
    QButtonGroup* pGroup = pButton->group();
    // Exclusiveness is lifted only to clear a button. When checking one it stays on, so that the
    // group unchecks the others.
    if (pGroup)
        pGroup->setExclusive(bChecked);
    pButton->setChecked(bChecked);
    if (pGroup)
        pGroup->setExclusive(true);
}

bool CButton::GetCheck() const
{
    const auto* pButton = WidgetOf<QAbstractButton>(this);
    return pButton && pButton->isChecked();
}

// Follows the mouse and keyboard for push buttons. Check boxes and radio buttons leave early,
// since their clicks arrive through the signal connected in MakeToggle.
LRESULT CButton::WindowProc(const MSG& msg)
{
    const LRESULT result = CWnd::WindowProc(msg);
    // The base class has handled the message by now, and the window may be gone as a result.
    if (!IsWindow() || WidgetOf<QAbstractButton>(this))
        return result;

    const bool bWasHeld = bHeld, bWasHovered = bHovered;
    bool bClicked = false;
    switch (msg.message) {
    case WM_MOUSEMOVE: bHovered = GetClientRect().Contains(msg.point); break;
    case WM_MOUSELEAVE: bHovered = false; break;
    case WM_LBUTTONDOWN: bHeld = bHovered = true; break;
    // Releasing ends the hold wherever the pointer is, but clicks only if the press began on this
    // button and the pointer is still over it. Dragging off and back before the release therefore
    // still clicks.
    case WM_LBUTTONUP: bClicked = std::exchange(bHeld, false) && GetClientRect().Contains(msg.point); break;
    case WM_KEYDOWN: bClicked = msg.wParam == VK_SPACE && !msg.lParam; break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: Invalidate(); break;
    }
    if (bHeld != bWasHeld || bHovered != bWasHovered)
        Invalidate();
    // Kept last, after the state is settled and the repaint requested; nothing below reads a
    // member, in case the parent's handler destroys the button.
    if (bClicked && IsWindowEnabled())
        NotifyParent(BN_CLICKED);
    return result;
}

void CButton::OnPaint(CDC& dc)
{
    dc.Clear();
    // A held button looks pressed only while the pointer is over it, which shows whether letting
    // go would click.
    DrawItem(dc, {bHeld && bHovered, HasFocus(), bHovered, !IsWindowEnabled()});
}

void CButton::DrawItem(CDC& dc, const ButtonState& state)
{
    const CRect rect = GetClientRect();
    const bool bLit = !state.bDisabled && (state.bFocused || state.bHovered);
    const COLORREF edge = state.bDisabled ? THEME_RAISED : bLit ? THEME_GOLD : THEME_EDGE;
    const COLORREF face = state.bDisabled ? THEME_PANEL : bLit ? THEME_SELECTION : THEME_RAISED;
    // The border is the full shape in the edge colour with a smaller one laid over it, inset by 1
    // and with radius 3 instead of 4. Pressing swaps the ends of the face's gradient and moves the
    // text down by 1.
    dc.FillGradient(rect, edge, edge, CORNER_RADIUS);
    dc.FillGradient(rect.Shrunk(1, 1), state.bPressed ? THEME_PANEL : face, state.bPressed ? face : THEME_PANEL,
                    CORNER_RADIUS - 1);
    dc.SetTextColor(state.bDisabled ? THEME_DIM_TEXT : THEME_TEXT);
    dc.DrawText(GetWindowText(), rect.Moved(0, state.bPressed), DT_CENTER | DT_VCENTER);
}

// The size comes from the normal picture. With the centre at (100, 50) and a picture of 40 by 20,
// the button moves to (80, 40). An empty normal picture leaves size and place alone.
void CBitmapButton::SetBitmaps(CBitmap normal, CBitmap pressed, CBitmap focused, CBitmap disabled)
{
    normalPicture = std::move(normal);
    pressedPicture = std::move(pressed);
    focusedPicture = std::move(focused);
    disabledPicture = std::move(disabled);
    const CPoint center = GetWindowRect().Center();
    const int iWidth = normalPicture.Width(), iHeight = normalPicture.Height();
    if (normalPicture)
        MoveWindow(Box(center.x - iWidth / 2, center.y - iHeight / 2, iWidth, iHeight));
    Invalidate();
}

// Disabled goes before pressed and pressed before focused; hovering has no picture. A state whose
// picture is empty falls back to the drawn button with its caption.
void CBitmapButton::DrawItem(CDC& dc, const ButtonState& state)
{
    const CBitmap& picture = state.bDisabled  ? disabledPicture
                             : state.bPressed ? pressedPicture
                             : state.bFocused ? focusedPicture
                                              : normalPicture;
    if (picture)
        dc.DrawBitmap(picture, 0, 0);
    else
        CButton::DrawItem(dc, state);
}

// Returns the new item's position, or -1 when there is no box widget behind the object.
int CItemBox::AddString(std::string_view text, LPARAM data)
{
    InsertString(GetCount(), text, data);
    return GetCount() - 1;
}

void CItemBox::InsertString(int iItem, std::string_view text, LPARAM data)
{
    // Qt makes the first item put into an empty combo current. Remembering that nothing was chosen
    // lets the end of this method undo that; an existing choice is left to Qt, which keeps it on
    // the same item.
    const bool bNoneChosen = GetCurSel() < 0;
    if (auto* pCombo = WidgetOf<QComboBox>(this)) {
        pCombo->insertItem(iItem, ToQt(text), qlonglong{data});
    } else if (auto* pList = WidgetOf<QListWidget>(this)) {
        auto* pItem = new QListWidgetItem(ToQt(text));
        // The same role in which QComboBox::insertItem keeps its data, so GetItemData reads both
        // boxes alike.
        pItem->setData(Qt::UserRole, qlonglong{data});
        pList->insertItem(iItem, pItem);
    }
    if (bNoneChosen)
        SetCurSel(-1);
}

void CItemBox::DeleteString(int iItem)
{
    // Removing a chosen row changes the selection, which would otherwise notify the parent. Only
    // the widget is silenced; the model still tells it that rows went away.
    const QSignalBlocker quiet(WidgetOf(this));
    if (QAbstractItemModel* pModel = ModelOf(this))
        pModel->removeRow(iItem);
}

void CItemBox::ResetContent()
{
    const QSignalBlocker quiet(WidgetOf(this));
    if (QAbstractItemModel* pModel = ModelOf(this))
        pModel->removeRows(0, GetCount());
}

int CItemBox::GetCount() const
{
    const QAbstractItemModel* pModel = ModelOf(this);
    return pModel ? pModel->rowCount() : 0;
}

std::string CItemBox::GetText(int iItem) const
{
    return ItemValue(this, iItem, Qt::DisplayRole).toString().toStdString();
}

LPARAM CItemBox::GetItemData(int iItem) const
{
    return ItemValue(this, iItem, Qt::UserRole).toLongLong();
}

// Compares as Qt strings, so case is also ignored for letters beyond ASCII. Of several equal items
// the first is found.
int CItemBox::FindStringExact(std::string_view text) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (ToQt(GetText(i)).compare(ToQt(text), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void CItemBox::SetCurSel(int iItem)
{
    SetQuietly(this, WidgetOf<QComboBox>(this) ? "currentIndex" : "currentRow", iItem);
}

int CItemBox::GetCurSel() const
{
    if (const auto* pCombo = WidgetOf<QComboBox>(this))
        return pCombo->currentIndex();
    // A list can have a current row with nothing selected, so the row counts only if there is a
    // selection.
    const auto* pList = WidgetOf<QListWidget>(this);
    return pList && !pList->selectedItems().empty() ? pList->currentRow() : -1;
}

// Text already longer than the limit is cut to it, without a notification.
void CEdit::LimitText(int iCharacters)
{
    SetQuietly(this, "maxLength", iCharacters);
}

void CEdit::SelectAll()
{
    if (auto* pEdit = WidgetOf<QLineEdit>(this))
        pEdit->selectAll();
}

void CRichEditCtrl::AppendText(std::string_view text, const CFont& font, COLORREF color)
{
    auto* pView = WidgetOf<QTextEdit>(this);
    if (!pView)
        return;
    QTextCharFormat format;
    format.setFont(ToQt(font));
    format.setForeground(ToQtColor(color));
    // A cursor on the document can write although the view is read-only, which binds only the
    // user. Line feeds in the text start new blocks, the lines that ScrollToLine counts.
    QTextCursor end(pView->document());
    end.movePosition(QTextCursor::End);
    end.insertText(ToQt(text), format);
}

void CRichEditCtrl::SetWordWrap(bool bWrap)
{
    if (auto* pView = WidgetOf<QTextEdit>(this))
        pView->setLineWrapMode(bWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void CRichEditCtrl::ScrollToTop()
{
    if (auto* pView = WidgetOf<QTextEdit>(this))
        pView->moveCursor(QTextCursor::Start);
}

// A line is a block of the document, so a paragraph wrapped over three rows counts once. A number
// past the end gives an empty rectangle and scrolls to the top, and lines near the end can't go
// higher than the scroll bar's maximum allows.
void CRichEditCtrl::ScrollToLine(int iLine)
{
    if (auto* pView = WidgetOf<QTextEdit>(this)) {
        const QTextDocument* pText = pView->document();
        const QRectF line = pText->documentLayout()->blockBoundingRect(pText->findBlockByNumber(iLine));
        pView->verticalScrollBar()->setValue(static_cast<int>(line.top()));
    }
}

void CRichEditCtrl::ScrollToEnd()
{
    if (auto* pView = WidgetOf<QTextEdit>(this))
        pView->moveCursor(QTextCursor::End);
}

// The minimum goes first; if it exceeds the old maximum, Qt raises that along with it until the
// next line sets the real one. The page step is a tenth of the range but at least 1: 10 for 0 to
// 100, 1 for 0 to 5.
void CSliderCtrl::SetRange(int iLeast, int iMost)
{
    SetQuietly(this, "minimum", iLeast);
    SetQuietly(this, "maximum", iMost);
    if (auto* pSlider = WidgetOf<QSlider>(this))
        pSlider->setPageStep(std::max(1, (iMost - iLeast) / 10));
}

// Set the range first: a slider or spin box forces the value into its current range, and a
// progress bar ignores one outside it.
void CSliderCtrl::SetPos(int iPosition)
{
    SetQuietly(this, "value", iPosition);
}

int CSliderCtrl::GetPos() const
{
    const QWidget* pWidget = WidgetOf(this);
    return pWidget ? pWidget->property("value").toInt() : 0;
}
