// Vectors, matrices and quaternions. Vectors are rows: a point v maps to v x M. Outputs may be inputs too.
#pragma once

#include <cmath>
#include <cstdint>

constexpr float MATH_PI = 3.14159265358979f;
constexpr float RADIANS_PER_DEGREE = MATH_PI / 180.0f;
constexpr float DEGREES_PER_RADIAN = 180.0f / MATH_PI;

struct Vector3 {
    float x, y, z;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct Vector4 {
    float x, y, z, w;
};

struct Quaternion {
    float x, y, z, w;
};

/// Rows 0 to 2 hold rotation and scale, row 3 the translation.
struct Matrix4 {
    float m[4][4];
};

constexpr Matrix4 IDENTITY_MATRIX = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

// clang-format off
constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator-(const Vector3& v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(const Vector3& v, float f) { return {v.x * f, v.y * f, v.z * f}; }
constexpr Vector3 operator*(float f, const Vector3& v) { return v * f; }
constexpr Vector3 operator/(const Vector3& v, float f) { return {v.x / f, v.y / f, v.z / f}; }
constexpr Vector3& operator+=(Vector3& a, const Vector3& b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, const Vector3& b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& v, float f) { return v = v * f; }

constexpr float MATH_Square(float f) { return f * f; }

/// Spreads a key over a table of 2^nBits slots by Fibonacci hashing: keys that differ little land far apart.
constexpr std::uint32_t MATH_HashSlot(std::uint32_t uKey, int nBits)
{
    constexpr std::uint32_t GOLDEN_RATIO_32 = 0x9E3779B1u;
    return (uKey * GOLDEN_RATIO_32) >> (32 - nBits);
}
constexpr float MATH_Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr float MATH_Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vector3 MATH_Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline float MATH_Length(const Vector3& v) { return std::sqrt(MATH_Dot(v, v)); }
inline float MATH_Distance(const Vector3& a, const Vector3& b) { return MATH_Length(a - b); }

/// Length and distance in the ground plane (x and z).
inline float MATH_GroundLength(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }
inline float MATH_GroundDistance(const Vector3& a, const Vector3& b) { return MATH_GroundLength(a - b); }

inline float MATH_Abs(float f) { return std::fabs(f); }
inline float MATH_Atan(float f) { return std::atan(f); }
inline float MATH_Sin(float fRadians) { return std::sin(fRadians); }
inline float MATH_Cos(float fRadians) { return std::cos(fRadians); }
// clang-format on

/// Degrees wrapped into [0, 360).
float MATH_WrapAngle360(float fDegrees);

/// Degrees wrapped into [-180, 180): the shorter way round, for a difference of headings.
float MATH_WrapAngle180(float fDegrees);

/// The heading of a direction in [0, 360): 0 along +z, 90 along +x.
float MATH_Heading(const Vector3& vDirection);

/// The unit ground vector of a heading in degrees.
Vector3 MATH_HeadingVector(float fDegrees);

enum SegmentCrossing { SEGMENTS_APART = 0, SEGMENTS_CROSS = 1, SEGMENTS_COLLINEAR = 2 };

/// Meets the ground segments p1-p2 and p3-p4; the point is written only when they cross.
SegmentCrossing MATH_IntersectSegments2D(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4,
                                         float& fX, float& fZ);

void MATH_MultiplyMatrix4(Matrix4& out, const Matrix4& a, const Matrix4& b);
void MATH_TransposeMatrix4(Matrix4& out, const Matrix4& m);
void MATH_ScaleMatrix4(Matrix4& out, float fX, float fY, float fZ);

/// Turns +x toward +y.
void MATH_RotationZMatrix4(Matrix4& out, float fRadians);

/// False, leaving the adjugate in `out`, when the determinant's magnitude is below 0.0001.
bool MATH_InvertMatrix4(Matrix4& out, const Matrix4& m);

/// By the 3 x 3 part only.
void MATH_TransformVector3(Vector3& out, const Vector3& v, const Matrix4& m);
void MATH_TransformVector4(Vector4& out, const Vector4& v, const Matrix4& m);

/// A point by the 3 x 3 part and the translation.
constexpr Vector3 MATH_TransformPoint(const Vector3& v, const Matrix4& m)
{
    return {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0],
            v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1],
            v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2]};
}

void MATH_CrossProduct(Vector3& out, const Vector3& a, const Vector3& b);

/// The unit vector, or the named axis for a zero vector.
void MATH_NormalizeOrZAxis(Vector3& out, const Vector3& v);
void MATH_NormalizeOrYAxis(Vector3& out, const Vector3& v);

void MATH_MultiplyQuaternions(Quaternion& out, const Quaternion& a, const Quaternion& b);
