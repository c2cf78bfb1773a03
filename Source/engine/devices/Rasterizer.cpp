#include "engine/devices/Rasterizer.h"

#include "engine/devices/SoftwareRect.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr std::uint32_t INITIAL_COLOR = 0xff0000;
constexpr float FARTHEST_COORDINATE = 1e7f;
constexpr double PERSPECTIVE_PROBE_PIXELS = 64.0;
/// Textures of up to 256 texels a side, the largest the devices make, are drawn by loops made for their size.
constexpr int LARGEST_SIZED_LOG2 = 8;

enum SpanMode { SPAN_FLAT_DEPTH = 0, SPAN_TEXTURE_DEPTH = 1, SPAN_FLAT = 2, SPAN_TEXTURE = 3, SPAN_KEYED = 4 };

/// How many of a row's pixels the pass named by the mark has taken.
struct RowTally {
    std::uint8_t mark = 0;
    int nTaken = 0;
};

struct RasterState {
    std::uint16_t* pPixels = nullptr;
    int iPitch = 0; ///< pixels
    int iWidth = 0, iHeight = 0;
    std::vector<std::int16_t> depths;
    PixelLayout layout = PIXELS_565;
    bool bDepthTest = false;
    bool bPerspective = true;
    bool bNormalWinding = true;
    RasterTexture texture;
    std::uint16_t flatColor = 0;
    /// While a pass of first writes runs, a pixel is taken when its mark equals the pass's.
    std::vector<std::uint8_t> marks;
    std::vector<RowTally> rowTallies;
    std::uint8_t passMark = 0;
    bool bFirstWrites = false;
    bool bPassResumable = false; ///< Nothing has been drawn since the last pass ended.
} raster;

/// The fractional part in 0.32 fixed point, so that sums wrap as texture coordinates do.
using Fraction = std::uint32_t;

Fraction ToFraction(double f)
{
    return std::fabs(f) < 0x1p30 ? static_cast<Fraction>(static_cast<std::int64_t>(f * 0x1p32)) : 0;
}

/// Finds texels by the top bits of two fractions, for a texture whose side is known when the code is compiled, so
/// that the inner loops shift by constants.
template <int LOG2_SIZE>
struct SizedTexelLookup {
    const std::uint16_t* pTexels = raster.texture.pTexels;

    std::uint16_t operator()(std::uint64_t u, std::uint64_t v) const
    {
        constexpr int SHIFT = 32 - LOG2_SIZE;
        return pTexels[(v >> SHIFT) << LOG2_SIZE | u >> SHIFT];
    }
};

/// The same for any side, reading it as it draws.
struct TexelLookup {
    const std::uint16_t* pTexels = raster.texture.pTexels;
    int iLog2Size = raster.texture.iLog2Size;
    int iShift = 32 - iLog2Size;

    std::uint16_t operator()(std::uint64_t u, std::uint64_t v) const
    {
        return pTexels[(v >> iShift) << iLog2Size | u >> iShift];
    }
};

/// Calls `draw` with the lookup that suits the bound texture: a sized one for every side the device makes.
template <class Draw, int... LOG2_SIZES>
void WithTexelLookup(Draw draw, std::integer_sequence<int, LOG2_SIZES...>)
{
    const int iLog2Size = raster.texture.iLog2Size;
    if (!((iLog2Size == LOG2_SIZES && (draw(SizedTexelLookup<LOG2_SIZES>{}), true)) || ...))
        draw(TexelLookup{});
}

template <class Draw>
void WithTexelLookup(Draw draw)
{
    WithTexelLookup(draw, std::make_integer_sequence<int, LARGEST_SIZED_LOG2 + 1>{});
}

double DoubledArea(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c)
{
    return (double{b.x} - a.x) * (double{c.y} - b.y) - (double{b.y} - a.y) * (double{c.x} - b.x);
}

/// A value that varies linearly over a triangle.
struct Plane {
    double fAtOrigin, fPerX, fPerY;

    Fraction AtPixel(int x, int y) const { return ToFraction(fAtOrigin + fPerX * (x + 0.5) + fPerY * (y + 0.5)); }
};

struct Triangle {
    const RasterVertex &a, &b, &c;
    double fArea = DoubledArea(a, b, c);

    Plane Fit(double fA, double fB, double fC) const
    {
        if (fArea == 0)
            return {fA, 0, 0};
        const double fPerX = ((fB - fA) * (double{c.y} - a.y) - (fC - fA) * (double{b.y} - a.y)) / fArea;
        const double fPerY = ((fC - fA) * (double{b.x} - a.x) - (fB - fA) * (double{c.x} - a.x)) / fArea;
        return {fA - fPerX * a.x - fPerY * a.y, fPerX, fPerY};
    }

    /// False too for coordinates that are no numbers.
    bool IsDrawable() const
    {
        const auto inReach = [](const RasterVertex& v) {
            return std::fabs(v.x) < FARTHEST_COORDINATE && std::fabs(v.y) < FARTHEST_COORDINATE;
        };
        return raster.pPixels && inReach(a) && inReach(b) && inReach(c);
    }
};

/// The first pixel, from 0 to the limit, whose centre lies at or after a coordinate.
int FirstPixelFrom(double f, int iLimit)
{
    const double fEdge = std::clamp(f - 0.5, 0.0, static_cast<double>(iLimit));
    const int iFloor = static_cast<int>(fEdge);
    return iFloor + (iFloor < fEdge);
}

/// Always taken downwards, so that two triangles find the same columns on the edge they share.
struct Edge {
    double x, y, fSlope;

    Edge(const RasterVertex& top, const RasterVertex& bottom)
        : x(top.x), y(top.y), fSlope(bottom.y > top.y ? (bottom.x - x) / (bottom.y - y) : 0)
    {
    }

    int Column(int iRow) const { return FirstPixelFrom(x + (iRow + 0.5 - y) * fSlope, raster.iWidth); }
};

/// Calls `drawSpan(row, left, right)` for the pixels whose centres the triangle covers.
template <class DrawSpan>
void WalkRows(const Triangle& triangle, DrawSpan drawSpan)
{
    const RasterVertex *pTop = &triangle.a, *pMiddle = &triangle.b, *pBottom = &triangle.c;
    if (pMiddle->y < pTop->y)
        std::swap(pTop, pMiddle);
    if (pBottom->y < pMiddle->y)
        std::swap(pMiddle, pBottom);
    if (pMiddle->y < pTop->y)
        std::swap(pTop, pMiddle);

    const Edge longEdge(*pTop, *pBottom);
    const bool bLongEdgeLeft = DoubledArea(*pTop, *pMiddle, *pBottom) > 0;
    for (const auto& [pFrom, pTo] : {std::pair{pTop, pMiddle}, std::pair{pMiddle, pBottom}}) {
        const Edge shortEdge(*pFrom, *pTo);
        const Edge& left = bLongEdgeLeft ? longEdge : shortEdge;
        const Edge& right = bLongEdgeLeft ? shortEdge : longEdge;
        const int iEndRow = FirstPixelFrom(pTo->y, raster.iHeight);
        for (int iRow = FirstPixelFrom(pFrom->y, raster.iHeight); iRow < iEndRow; ++iRow) {
            const int iLeft = left.Column(iRow), iRight = right.Column(iRow);
            if (iLeft < iRight)
                drawSpan(iRow, iLeft, iRight);
        }
    }
}

std::uint8_t* MarksOfRow(int iRow)
{
    return raster.marks.data() + static_cast<std::size_t>(iRow) * raster.iWidth;
}

/// Eight marks at once: a byte is 0 where the pass has taken the pixel.
std::uint64_t EightMarks(const std::uint8_t* pMarks, int x)
{
    constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101;
    std::uint64_t eight = 0;
    std::memcpy(&eight, pMarks + x, sizeof eight);
    return eight ^ EVERY_BYTE * raster.passMark;
}

/// The first pixel from `x` on whose mark is taken (`bTaken`) or free, or the end. Runs are long, so the marks are
/// read eight at a time; bytes are numbered from the lowest.
template <bool TAKEN>
int NextPixelThatIs(const std::uint8_t* pMarks, int x, int iEnd)
{
    constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101, TOP_BITS = EVERY_BYTE << 7;
    for (; x + 8 <= iEnd; x += 8) {
        const std::uint64_t eight = EightMarks(pMarks, x);
        // The lowest zero byte sets its top bit here, and no byte below it does.
        const std::uint64_t found = TAKEN ? (eight - EVERY_BYTE) & ~eight & TOP_BITS : eight;
        if (found)
            return x + std::countr_zero(found) / 8;
    }
    while (x < iEnd && (pMarks[x] == raster.passMark) != TAKEN)
        ++x;
    return x;
}

/// Calls `drawRun(from, to)`, which answers how many pixels it took, for each run of pixels in [left, end) that is
/// free to draw on: the whole span, unless a pass of first writes has taken some of it.
template <bool FIRST_WRITES, class DrawRun>
void ForEachFreeRun(int iRow, int iLeft, int iEnd, DrawRun drawRun)
{
    if constexpr (!FIRST_WRITES) {
        drawRun(iLeft, iEnd);
    } else {
        // The far pieces, the land above all, often lie under rows that the near ones have filled from side to side.
        RowTally& tally = raster.rowTallies[iRow];
        if (tally.mark != raster.passMark)
            tally = {raster.passMark, 0};
        if (tally.nTaken == raster.iWidth)
            return;
        const std::uint8_t* pMarks = MarksOfRow(iRow);
        for (int x = NextPixelThatIs<false>(pMarks, iLeft, iEnd); x < iEnd;) {
            const int iFrom = x;
            x = NextPixelThatIs<true>(pMarks, x, iEnd);
            tally.nTaken += drawRun(iFrom, x);
            x = NextPixelThatIs<false>(pMarks, x, iEnd);
        }
    }
}

template <SpanMode MODE, bool FIRST_WRITES, class Texel>
void FillAffine(const Triangle& t, Texel texel)
{
    constexpr bool DEPTH = MODE == SPAN_FLAT_DEPTH || MODE == SPAN_TEXTURE_DEPTH;
    constexpr bool TEXTURED = MODE != SPAN_FLAT_DEPTH && MODE != SPAN_FLAT;
    const Plane zPlane = DEPTH ? t.Fit(t.a.z, t.b.z, t.c.z) : Plane{};
    const Plane uPlane = TEXTURED ? t.Fit(t.a.u, t.b.u, t.c.u) : Plane{};
    const Plane vPlane = TEXTURED ? t.Fit(t.a.v, t.b.v, t.c.v) : Plane{};
    const Fraction dz = ToFraction(zPlane.fPerX), du = ToFraction(uPlane.fPerX), dv = ToFraction(vPlane.fPerX);

    WalkRows(t, [&](int iRow, int iLeft, int iRight) {
        const std::uint16_t key = raster.texture.key, flatColor = raster.flatColor;
        std::uint16_t* pRow = raster.pPixels + iRow * raster.iPitch;
        std::int16_t* pDepths = raster.depths.data() + iRow * raster.iWidth;
        std::uint8_t* pMarks = FIRST_WRITES ? MarksOfRow(iRow) : nullptr;
        const Fraction zLeft = zPlane.AtPixel(iLeft, iRow), uLeft = uPlane.AtPixel(iLeft, iRow);
        const Fraction vLeft = vPlane.AtPixel(iLeft, iRow);
        ForEachFreeRun<FIRST_WRITES>(iRow, iLeft, iRight, [&](int iFrom, int iTo) {
            // The fractions wrap, so stepping them on by a product is the same as stepping them pixel by pixel.
            const auto skipped = static_cast<Fraction>(iFrom - iLeft);
            Fraction z = zLeft + dz * skipped, u = uLeft + du * skipped, v = vLeft + dv * skipped;
            int nTaken = 0;
            for (int x = iFrom; x < iTo; ++x, z += dz, u += du, v += dv) {
                if constexpr (DEPTH) {
                    const auto depth = static_cast<std::int16_t>(z >> 16);
                    if (depth >= pDepths[x])
                        continue;
                    pDepths[x] = depth;
                }
                const std::uint16_t color = TEXTURED ? texel(u, v) : flatColor;
                if (MODE == SPAN_KEYED && color == key)
                    continue;
                pRow[x] = color;
                if constexpr (FIRST_WRITES) {
                    pMarks[x] = raster.passMark;
                    ++nTaken;
                }
            }
            return nTaken;
        });
    });
}

/// What is linear on the screen under perspective.
struct PerspectivePoint {
    double x, uOverW, vOverW, rhw;
};

/// One side of a triangle from its top vertex down, on whole rows.
class PerspectiveSide {
public:
    PerspectiveSide(const RasterVertex& top, const RasterVertex& next, const RasterVertex& last)
        : apCorners{&top, &next, &last}
    {
    }

    PerspectivePoint AtRow(int iRow) const
    {
        const int iEdge = iRow < static_cast<int>(apCorners[1]->y) ? 0 : 1;
        const RasterVertex &from = *apCorners[iEdge], &to = *apCorners[iEdge + 1];
        const int iFromRow = static_cast<int>(from.y);
        const double t = static_cast<double>(iRow - iFromRow) / (static_cast<int>(to.y) - iFromRow);
        const auto between = [t](double fFrom, double fTo) { return fFrom + (fTo - fFrom) * t; };
        return {between(from.x, to.x), between(from.u * from.rhw, to.u * to.rhw),
                between(from.v * from.rhw, to.v * to.rhw), between(from.rhw, to.rhw)};
    }

private:
    const RasterVertex* apCorners[3];
};

// One straight line through the texture serves a whole row. That is exact for level ground, whose depth does not
// change along a row.
template <bool FIRST_WRITES, class Texel>
void DrawPerspectiveSpan(int iRow, const PerspectivePoint& start, double fEndX, const PerspectivePoint& perPixel,
                         Texel texel)
{
    const int iStart = static_cast<int>(std::floor(start.x + 0.5));
    const int iLeft = std::max(iStart, 0);
    const int iLast = std::min(std::max(static_cast<int>(std::floor(fEndX + 0.5)), iStart), raster.iWidth - 1);

    const double fStartW = 1 / start.rhw;
    const double fProbeW = 1 / (start.rhw + perPixel.rhw * PERSPECTIVE_PROBE_PIXELS);
    const auto stepOf = [&](double fStart, double fPerPixel) {
        const double fProbe = (fStart + fPerPixel * PERSPECTIVE_PROBE_PIXELS) * fProbeW;
        return ToFraction((fProbe - fStart * fStartW) / PERSPECTIVE_PROBE_PIXELS);
    };
    const Fraction du = stepOf(start.uOverW, perPixel.uOverW), dv = stepOf(start.vOverW, perPixel.vOverW);
    const Fraction uStart = ToFraction(start.uOverW * fStartW), vStart = ToFraction(start.vOverW * fStartW);

    std::uint16_t* pRow = raster.pPixels + iRow * raster.iPitch;
    std::uint8_t* pMarks = FIRST_WRITES ? MarksOfRow(iRow) : nullptr;
    ForEachFreeRun<FIRST_WRITES>(iRow, iLeft, iLast + 1, [&](int iFrom, int iTo) {
        const auto skipped = static_cast<Fraction>(iFrom - iStart);
        Fraction u = uStart + du * skipped, v = vStart + dv * skipped;
        for (int x = iFrom; x < iTo; ++x, u += du, v += dv)
            pRow[x] = texel(u, v);
        if constexpr (FIRST_WRITES)
            std::fill(pMarks + iFrom, pMarks + iTo, raster.passMark);
        return iTo - iFrom;
    });
}

void DrawPerspective(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c)
{
    const Triangle triangle{a, b, c};
    if (!triangle.IsDrawable())
        return;
    const PerspectivePoint perPixel = {1, triangle.Fit(a.u * a.rhw, b.u * b.rhw, c.u * c.rhw).fPerX,
                                       triangle.Fit(a.v * a.rhw, b.v * b.rhw, c.v * c.rhw).fPerX,
                                       triangle.Fit(a.rhw, b.rhw, c.rhw).fPerX};

    const RasterVertex* apCorners[] = {&a, &b, &c};
    const int aiRows[] = {static_cast<int>(a.y), static_cast<int>(b.y), static_cast<int>(c.y)};
    const auto [piTop, piBottom] = std::minmax_element(aiRows, aiRows + 3);
    const int iTop = *piTop, iBottom = *piBottom;
    const std::ptrdiff_t iTopCorner = piTop - aiRows;
    const auto corner = [&](int iAfterTop) -> auto&
    {
        return *apCorners[(iTopCorner + iAfterTop) % 3];
    };
    const PerspectiveSide startSide(corner(0), corner(2), corner(1));
    const PerspectiveSide endSide(corner(0), corner(1), corner(2));

    const auto drawRows = [&]<bool FIRST_WRITES>(auto texel) {
        for (int iRow = std::max(iTop, 0); iRow < std::min(iBottom, raster.iHeight); ++iRow)
            DrawPerspectiveSpan<FIRST_WRITES>(iRow, startSide.AtRow(iRow), endSide.AtRow(iRow).x, perPixel, texel);
    };
    WithTexelLookup([&](auto texel) {
        if (raster.bFirstWrites)
            drawRows.template operator()<true>(texel);
        else
            drawRows.template operator()<false>(texel);
    });
}

void DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c)
{
    raster.bPassResumable &= raster.bFirstWrites;
    const auto draw = raster.bPerspective && raster.texture.pTexels ? DrawPerspective : Raster_DrawAffine;
    if (raster.bNormalWinding)
        draw(a, b, c);
    else
        draw(c, b, a);
}

bool IsOnTarget(const RasterVertex& vertex)
{
    return vertex.x >= 0 && vertex.x < static_cast<float>(raster.iWidth) && vertex.y >= 0 &&
           vertex.y < static_cast<float>(raster.iHeight);
}

} // namespace

int Raster_Init(int iWidth, int iHeight)
{
    if (iWidth <= 0 || iHeight <= 0)
        return 1;
    if (iWidth == raster.iWidth && iHeight == raster.iHeight)
        return 0;
    raster.iWidth = iWidth;
    raster.iHeight = iHeight;
    raster.depths.assign(static_cast<std::size_t>(iWidth) * iHeight, 0);
    raster.marks.assign(raster.depths.size(), 0);
    raster.rowTallies.assign(iHeight, {});
    raster.passMark = 0;
    Raster_BeginFrame(nullptr, 0);
    Raster_SetTexture(nullptr, INITIAL_COLOR);
    return 0;
}

void Raster_Exit()
{
    raster.iWidth = raster.iHeight = 0;
    raster.depths = std::vector<std::int16_t>();
    raster.marks = std::vector<std::uint8_t>();
    raster.rowTallies = std::vector<RowTally>();
    raster.bFirstWrites = false;
    Raster_BeginFrame(nullptr, 0);
}

void Raster_BeginFrame(std::uint16_t* pPixels, int iPitchBytes)
{
    raster.pPixels = pPixels;
    raster.iPitch = iPitchBytes / 2;
    raster.bFirstWrites = raster.bPassResumable = false;
    Raster_SetRectTarget(pPixels, raster.iWidth, raster.iHeight, raster.iPitch, raster.layout);
}

void Raster_ClearDepth()
{
    std::fill(raster.depths.begin(), raster.depths.end(), std::int16_t{0});
}

void Raster_SetTexture(const RasterTexture* pTexture, std::uint32_t color)
{
    raster.texture = pTexture ? *pTexture : RasterTexture{};
    raster.flatColor = Raster_PackColor(color, raster.layout);
    Raster_SetRectTexture(pTexture);
}

void Raster_SetDepthTest(bool bOn)
{
    raster.bDepthTest = bOn;
}

void Raster_SetPerspective(bool bOn)
{
    raster.bPerspective = bOn;
}

void Raster_SetWinding(bool bNormal)
{
    raster.bNormalWinding = bNormal;
}

void Raster_SetPixelLayout(PixelLayout layout)
{
    raster.layout = layout;
}

void Raster_DrawTriangles(std::span<const RasterVertex> vertices)
{
    const std::size_t nTriangles = vertices.size() / 3;
    for (std::size_t i = 0; i < nTriangles; ++i) {
        const std::size_t iFirst = 3 * (raster.bFirstWrites ? nTriangles - 1 - i : i);
        DrawTriangle(vertices[iFirst], vertices[iFirst + 1], vertices[iFirst + 2]);
    }
}

bool Raster_DrawFan(std::span<const RasterVertex> vertices, bool bCheck)
{
    if (bCheck && !std::all_of(vertices.begin(), vertices.end(), IsOnTarget))
        return false;
    const std::size_t nTriangles = vertices.size() < 3 ? 0 : vertices.size() - 2;
    for (std::size_t i = 0; i < nTriangles; ++i) {
        const std::size_t iSecond = 1 + (raster.bFirstWrites ? nTriangles - 1 - i : i);
        DrawTriangle(vertices[0], vertices[iSecond], vertices[iSecond + 1]);
    }
    return true;
}

bool Raster_BeginFirstWrites()
{
    if (raster.bDepthTest)
        return false;
    // A new mark leaves every pixel free without clearing; only when the marks run out are they cleared.
    if (++raster.passMark == 0) {
        std::fill(raster.marks.begin(), raster.marks.end(), std::uint8_t{0});
        std::fill(raster.rowTallies.begin(), raster.rowTallies.end(), RowTally{});
        raster.passMark = 1;
    }
    raster.bFirstWrites = true;
    return true;
}

void Raster_EndFirstWrites()
{
    if (!raster.bFirstWrites)
        return;
    raster.bFirstWrites = false;
    raster.bPassResumable = true;
}

bool Raster_ResumeFirstWrites()
{
    if (raster.bDepthTest)
        return false;
    if (!raster.bPassResumable)
        return Raster_BeginFirstWrites();
    raster.bFirstWrites = true;
    return true;
}

void Raster_DrawAffine(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c)
{
    raster.bPassResumable &= raster.bFirstWrites;
    const Triangle triangle{a, b, c};
    if (triangle.fArea <= 0 || !triangle.IsDrawable())
        return;
    const auto fill = [&]<SpanMode MODE>(auto texel) {
        if (MODE != SPAN_FLAT_DEPTH && MODE != SPAN_TEXTURE_DEPTH && raster.bFirstWrites)
            FillAffine<MODE, true>(triangle, texel);
        else
            FillAffine<MODE, false>(triangle, texel);
    };
    if (!raster.texture.pTexels) {
        const TexelLookup none;
        raster.bDepthTest ? fill.template operator()<SPAN_FLAT_DEPTH>(none) : fill.template operator()<SPAN_FLAT>(none);
        return;
    }
    WithTexelLookup([&](auto texel) {
        if (raster.bDepthTest)
            fill.template operator()<SPAN_TEXTURE_DEPTH>(texel);
        else if (raster.texture.key == NO_COLOR_KEY)
            fill.template operator()<SPAN_TEXTURE>(texel);
        else
            fill.template operator()<SPAN_KEYED>(texel);
    });
}
