// The replay's panel of controls and the pitch review's, which share their buttons.
#include "base/Text.h"
#include "datagen/common/DataSet.h"
#include "datagen/frontend/Painting.h"
#include "presentation/overlays/VcrLayout.h"

namespace {

// Paints the button panels of the replay and the pitch review and writes them out as bitmap files.
// WriteReplayControls drives it: each panel is cut into pieces that carry the background and the
// unpressed keys, and each replay button also gets a pressed picture of its own. Both go through
// PaintKey, which lays down the key's face and has PaintGlyph draw the symbol on it, so a button
// looks alike on either panel. Sizes and positions come from the shared layout tables, which the
// button codes index.
constexpr COLORREF KEY_TOP = RGB(56, 98, 178), KEY_BOTTOM = RGB(26, 50, 106);
constexpr COLORREF BODY_TOP = RGB(20, 36, 72), BODY_BOTTOM = RGB(8, 16, 38);

// Draws in one colour around `center`, from which its methods measure their offsets. It keeps a
// reference to the device context and must not outlive it.
struct Glyph {
    CDC& dc;
    CPoint center;
    COLORREF color;

    /// Points along (dx, dy), its middle so many pixels along that way.
    void Triangle(int dx, int dy, int iShift = 0, int iSize = 5) const
    {
        const CPoint at = {center.x + dx * iShift, center.y + dy * iShift};
        // At size 5 pointing right, the tip is 4 ahead of the middle and the base corners are 4
        // behind it, 5 above and below. Swapping dx and dy gives the sideways direction only while
        // one of them is zero, so diagonals do not work.
        const int iHalf = iSize - 1;
        const std::vector<CPoint> corners = {{at.x + dx * iHalf, at.y + dy * iHalf},
                                             {at.x - dx * iHalf - dy * iSize, at.y - dy * iHalf - dx * iSize},
                                             {at.x - dx * iHalf + dy * iSize, at.y - dy * iHalf + dx * iSize}};
        dc.FillPolygon(corners, color);
    }

    void Bar(int x, int y, int iWidth, int iHeight) const
    {
        dc.FillRect(Box(center.x + x, center.y + y, iWidth, iHeight), color);
    }

    void Label(std::string_view text) const
    {
        DrawShadowedText(dc, text, Box(center.x - 16, center.y - 10, 32, 20), {11, true}, color,
                         DT_CENTER | DT_VCENTER);
    }
};

void PaintGlyph(const Glyph& glyph, int iButton)
{
    // Down, left, right and up, for turning and then for sliding.
    constexpr CPoint WAYS[] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};
    const int dx = iButton == VCR_STEP_BACK || iButton == VCR_SKIP_BACK ? -1 : 1;
    switch (iButton) {
    case VCR_CLOSE: return glyph.Label("X");
    case VCR_PAUSE: glyph.Bar(-4, -5, 3, 10); return glyph.Bar(1, -5, 3, 10);
    case VCR_PLAY: return glyph.Triangle(1, 0, 0, 6);
    case VCR_SLIDER: return glyph.Bar(-1, -5, 2, 10);
    case VCR_MOVE_IN: return glyph.Label("IN");
    case VCR_MOVE_OUT: return glyph.Label("OUT");
    // The upright bar joins the level bar of zooming out to make a plus.
    case VCR_ZOOM_IN: glyph.Bar(-1, -5, 2, 10); [[fallthrough]];
    case VCR_ZOOM_OUT: return glyph.Bar(-5, -1, 10, 2);
    case VCR_STEP_BACK:
    case VCR_STEP_FORWARD: glyph.Triangle(dx, 0, -2); return glyph.Bar(4 * dx - 1, -5, 2, 10);
    case VCR_SKIP_BACK:
    case VCR_SKIP_FORWARD: glyph.Triangle(dx, 0, -4); return glyph.Triangle(dx, 0, 4);
    default: {
        // The codes from VCR_ROTATE_DOWN on must keep the order of WAYS, once for turning and once
        // for sliding: the fifth has offset 4, which wraps to 0 and points down again.
        const CPoint way = WAYS[(iButton - VCR_ROTATE_DOWN) % std::size(WAYS)];
        return glyph.Triangle(way.x, way.y);
    }
    }
}

// Only the size is read from the button table; the caller gives the corner, because the review
// places the same buttons elsewhere.
void PaintKey(CDC& dc, int iButton, CPoint corner, bool bPressed)
{
    const CRect rect = Box(corner.x, corner.y, VCR_BUTTONS[iButton].rect.Width(), VCR_BUTTONS[iButton].rect.Height());
    dc.FillGradient(rect, bPressed ? THEME_GOLD : KEY_TOP, bPressed ? THEME_GOLD : KEY_BOTTOM, 3);
    PaintGlyph({dc, rect.Center(), bPressed ? BODY_BOTTOM : COLOR_WHITE}, iButton);
}

CBitmap Key(int iButton, bool bPressed)
{
    CBitmap key(VCR_BUTTONS[iButton].rect.Width(), VCR_BUTTONS[iButton].rect.Height());
    CDC dc(key);
    dc.FillRect(Box(0, 0, VCR_WIDTH, VCR_HEIGHT), BODY_BOTTOM);
    PaintKey(dc, iButton, {0, 0}, bPressed);
    return key;
}

CBitmap VcrPiece(int iPiece)
{
    constexpr struct {
        const char* pszText;
        int x, iWidth;
    } HEADINGS[] = {{"REPLAY", 4, 168}, {"SLIDE", 174, 66}, {"TURN", 242, 66}, {"ZOOM", 310, 48}};
    // What follows is laid out for the whole panel and shifted by dx, so neighbouring pieces join
    // without a seam. A piece from 100 to 250 would have dx -100 and width 150, and its SLIDE
    // heading would start at 74.
    const int dx = -VCR_PIECE_EDGES[iPiece];
    CBitmap piece(VCR_PIECE_EDGES[iPiece + 1] + dx, VCR_HEIGHT);
    CDC dc(piece);
    dc.FillGradient(Box(dx, 0, VCR_WIDTH, VCR_HEIGHT), BODY_TOP, BODY_BOTTOM);
    dc.FillRect(Box(dx, 22, VCR_WIDTH, 1), THEME_GOLD);
    for (const auto& [pszText, x, iWidth] : HEADINGS)
        DrawShadowedText(dc, pszText, Box(dx + x, 2, iWidth, 20), {11, true}, COLOR_WHITE, DT_CENTER | DT_VCENTER);
    dc.FillRect(Box(dx + VCR_BUTTONS[VCR_SLIDER].rect.Center().x, 57, VCR_SLIDER_TRAVEL, 4), KEY_TOP);
    for (int iButton = 0; iButton < VCR_TOP_BAR; ++iButton) {
        // The slider's track is painted without its knob, and the pause key has an unpressed
        // picture of its own.
        if (iButton != VCR_PAUSE && iButton != VCR_SLIDER)
            PaintKey(dc, iButton, {dx + VCR_BUTTONS[iButton].rect.left, VCR_BUTTONS[iButton].rect.top}, false);
    }
    return piece;
}

CBitmap ReviewPiece(int iPiece)
{
    const int iWidth = REVIEW_FIRST_PIECE.Width(), iHeight = REVIEW_FIRST_PIECE.Height();
    // The button places are measured in the same coordinates as the first piece, so taking off
    // this piece's corner makes them local; keys of other pieces fall outside the bitmap.
    const CRect place = REVIEW_FIRST_PIECE.Moved(iPiece * iWidth, 0);
    CBitmap piece(iWidth, iHeight);
    CDC dc(piece);
    dc.FillGradient(Box(0, 0, iWidth, iHeight), BODY_TOP, BODY_BOTTOM);
    dc.FillRect(Box(0, 0, iWidth, 2), THEME_GOLD);
    for (const auto& [iLook, rect] : REVIEW_BUTTONS) {
        if (iLook != VCR_PAUSE)
            PaintKey(dc, iLook, {rect.left - place.left, rect.top - place.top}, false);
    }
    return piece;
}

void Save(const std::string& name, const CBitmap& picture)
{
    Data_Write("Zov2u2\\Overlays\\" + name + ".bmp", Image_WriteBmp(ToImage(picture)));
}

} // namespace

void WriteReplayControls()
{
    // Pieces count from 0 here but from 1 in the file names: piece 0 becomes vcr_control_01.
    for (int iPiece = 0; iPiece < VCR_PIECE_COUNT; ++iPiece)
        Save(Text_Format("VCRControls\\vcr_control_%02d", iPiece + 1), VcrPiece(iPiece));
    for (int iButton = 0; iButton < VCR_TOP_BAR; ++iButton)
        Save(Text_Format("VCRControls\\%s", VCR_BUTTONS[iButton].pszPressed), Key(iButton, true));
    Save("VCRControls\\button_pause_reg", Key(VCR_PAUSE, false));
    for (int iPiece = 0; iPiece < REVIEW_PIECE_COUNT; ++iPiece)
        Save(Text_Format("PitchReview%d", iPiece + 1), ReviewPiece(iPiece));
}
