/*
 * Does the geometry of headings, ground segments, matrices, vectors and quaternions. The functions
 * keep no state. Where an output could overwrite an input that is still being read, the result is
 * built aside or the input copied first.
 */
#include "base/Math.h"

namespace {

constexpr float SMALLEST_DETERMINANT = 0.0001f;

float Cofactor(const Matrix4& m, int iRow, int iColumn)
{
    // Skips the struck row and column: with iRow 1, r = 0, 1, 2 reads rows 0, 2 and 3.
    const auto at = [&](int r, int c) { return m.m[r + (r >= iRow)][c + (c >= iColumn)]; };
    const float fMinor = at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
                         at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
                         at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
    return (iRow + iColumn) % 2 ? -fMinor : fMinor;
}

Vector3 NormalizeOr(const Vector3& v, const Vector3& vFallback)
{
    const float fLength = MATH_Length(v);
    // A NaN length fails the comparison too and gives the fallback.
    return fLength > 0.0f ? v / fLength : vFallback;
}

float GroundCross(const Vector3& a, const Vector3& b)
{
    // Zero when the two are parallel on the ground or one has no length there.
    return a.x * b.z - a.z * b.x;
}

} // namespace

float MATH_WrapAngle360(float fDegrees)
{
    if (fDegrees >= 0.0f && fDegrees < 360.0f)
        return fDegrees;
    float fWrapped = std::fmod(fDegrees, 360.0f);
    // The remainder keeps the sign of its input: -450 leaves -90, which becomes 270.
    if (fWrapped < 0.0f)
        fWrapped += 360.0f;
    // A tiny negative angle rounds up to a full turn.
    return fWrapped < 360.0f ? fWrapped : 0.0f;
}

float MATH_WrapAngle180(float fDegrees)
{
    const float fWrapped = MATH_WrapAngle360(fDegrees);
    // 350 becomes -10, and exactly 180 becomes -180.
    return fWrapped < 180.0f ? fWrapped : fWrapped - 360.0f;
}

float MATH_Heading(const Vector3& vDirection)
{
    // x goes first, where atan2 expects y, so the angle is measured from +z toward +x.
    return MATH_WrapAngle360(std::atan2(vDirection.x, vDirection.z) * DEGREES_PER_RADIAN);
}

Vector3 MATH_HeadingVector(float fDegrees)
{
    return {std::sin(fDegrees * RADIANS_PER_DEGREE), 0.0f, std::cos(fDegrees * RADIANS_PER_DEGREE)};
}

SegmentCrossing MATH_IntersectSegments2D(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4,
                                         float& fX, float& fZ)
{
    const Vector3 vFirst = p2 - p1, vSecond = p4 - p3, vBetween = p3 - p1;
    const float fCross = GroundCross(vFirst, vSecond);
    // Parallel segments have no single meeting point. Collinear means only that they share a line;
    // they may still lie apart on it.
    if (fCross == 0.0f)
        return GroundCross(vBetween, vFirst) == 0.0f ? SEGMENTS_COLLINEAR : SEGMENTS_APART;

    // Both are fractions of a segment's length. For (0,0)-(4,0) and (1,-1)-(1,3) in x and z,
    // fCross is 16 and both fractions are 4 / 16 = 0.25, so they meet at (1,0).
    const float fAlongFirst = GroundCross(vBetween, vSecond) / fCross;
    const float fAlongSecond = GroundCross(vBetween, vFirst) / fCross;
    // Written as a negation so that a NaN fraction counts as apart.
    if (!(fAlongFirst >= 0.0f && fAlongFirst <= 1.0f && fAlongSecond >= 0.0f && fAlongSecond <= 1.0f))
        return SEGMENTS_APART;
    fX = p1.x + vFirst.x * fAlongFirst;
    fZ = p1.z + vFirst.z * fAlongFirst;
    return SEGMENTS_CROSS;
}

void MATH_MultiplyMatrix4(Matrix4& out, const Matrix4& a, const Matrix4& b)
{
    // Built aside because out may be a or b, whose elements are read again for later cells.
    Matrix4 product;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            product.m[r][c] =
                a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c] + a.m[r][3] * b.m[3][c];
    out = product;
}

void MATH_TransposeMatrix4(Matrix4& out, const Matrix4& m)
{
    const Matrix4 source = m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = source.m[c][r];
}

void MATH_ScaleMatrix4(Matrix4& out, float fX, float fY, float fZ)
{
    out = {{{fX, 0, 0, 0}, {0, fY, 0, 0}, {0, 0, fZ, 0}, {0, 0, 0, 1}}};
}

void MATH_RotationZMatrix4(Matrix4& out, float fRadians)
{
    const float s = std::sin(fRadians), c = std::cos(fRadians);
    out = {{{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
}

bool MATH_InvertMatrix4(Matrix4& out, const Matrix4& m)
{
    const Matrix4 source = m;
    // Storing with row and column swapped gives the adjugate, the transpose of the cofactors.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[c][r] = Cofactor(source, r, c);

    float fDeterminant = 0.0f;
    // Expands along the source's row 0, whose cofactors now lie in column 0 of out.
    for (int c = 0; c < 4; ++c)
        fDeterminant += source.m[0][c] * out.m[c][0];
    if (std::fabs(fDeterminant) < SMALLEST_DETERMINANT)
        return false;
    for (auto& row : out.m)
        for (float& f : row)
            f /= fDeterminant;
    return true;
}

void MATH_TransformVector3(Vector3& out, const Vector3& v, const Matrix4& m)
{
    // Row 3 is left out, so a translation does not shift directions.
    const auto column = [&](int c) { return v.x * m.m[0][c] + v.y * m.m[1][c] + v.z * m.m[2][c]; };
    // All three sums are finished before the assignment, so out may be v.
    out = {column(0), column(1), column(2)};
}

void MATH_TransformVector4(Vector4& out, const Vector4& v, const Matrix4& m)
{
    const auto column = [&](int c) { return v.x * m.m[0][c] + v.y * m.m[1][c] + v.z * m.m[2][c] + v.w * m.m[3][c]; };
    out = {column(0), column(1), column(2), column(3)};
}

void MATH_CrossProduct(Vector3& out, const Vector3& a, const Vector3& b)
{
    out = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

void MATH_NormalizeOrZAxis(Vector3& out, const Vector3& v)
{
    out = NormalizeOr(v, {0.0f, 0.0f, 1.0f});
}

void MATH_NormalizeOrYAxis(Vector3& out, const Vector3& v)
{
    out = NormalizeOr(v, {0.0f, 1.0f, 0.0f});
}

void MATH_MultiplyQuaternions(Quaternion& out, const Quaternion& a, const Quaternion& b)
{
    // The Hamilton product, in which order counts: x times y gives z, but y times x gives -z.
    out = {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
           a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
