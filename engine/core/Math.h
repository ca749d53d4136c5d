#pragma once
// Vectors, rotations, colours and the float helpers the game's maths relies on.
// Everything is single precision on purpose: gameplay sums reproduce float accumulation.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Float helpers with the game engine's names and rounding.
namespace Mathf {
inline constexpr float PI = 3.14159265358979f;  // pi in single precision
inline constexpr float Deg2Rad = PI / 180.0f;   // degrees to radians
inline constexpr float Rad2Deg = 180.0f / PI;   // radians to degrees
// The smallest positive float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();  // positive infinity

// `v` kept within [lo, hi].
inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
// The same for ints.
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
// `v` kept within [0, 1].
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
// From a to b by t, t kept within [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
// From a to b by any t.
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Where v lies from a to b, within [0, 1] (0 when a == b).
inline float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
// `cur` moved towards `target` by at most `maxDelta`.
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// 1 for v >= 0, else -1.
inline float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}
// |v|.
inline float Abs(float v) {
    return std::fabs(v);
}
// The smaller.
inline float Min(float a, float b) {
    return a < b ? a : b;
}
// The larger.
inline float Max(float a, float b) {
    return a > b ? a : b;
}
// The square root.
inline float Sqrt(float v) {
    return std::sqrt(v);
}
// a to the power b.
inline float Pow(float a, float b) {
    return std::pow(a, b);
}
// e to the power v.
inline float Exp(float v) {
    return std::exp(v);
}
// t wrapped into [0, length].
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// t bouncing between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// Equal within a relative 1e-6 (or a few smallest floats).
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
// Round half to even, as the game's rounding does (89.5 -> 90, 0.5 -> 0, 1.5 -> 2).
inline int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
// Round half to even, as a float.
inline float Round(float v) {
    return std::nearbyint(v);
}
// The largest int not above v.
inline int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
// The smallest int not below v.
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
// Shortest signed difference between two angles in degrees.
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
// From angle a to b the short way, t kept within [0, 1].
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}
// From `from` to `to` with an eased start and end.
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
// A float that holds a whole int32 value.
inline bool IsRoundedNumber(float v) {
    return v == static_cast<float>(static_cast<int32_t>(std::floor(v)));
}
}  // namespace Mathf

struct Vector3;

// A 2D vector or point.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    inline Vector2(const Vector3& v);  // x and y of a Vector3

    static constexpr Vector2 zero() { return {0, 0}; }   // (0, 0)
    static constexpr Vector2 one() { return {1, 1}; }    // (1, 1)
    static constexpr Vector2 up() { return {0, 1}; }     // (0, 1)
    static constexpr Vector2 down() { return {0, -1}; }  // (0, -1)
    static constexpr Vector2 left() { return {-1, 0}; }  // (-1, 0)
    static constexpr Vector2 right() { return {1, 0}; }  // (1, 0)

    float sqrMagnitude() const { return x * x + y * y; }           // the squared length
    float magnitude() const { return std::sqrt(sqrMagnitude()); }  // the length
    // Of length 1 the same way (zero when too short).
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }
    void Normalize() { *this = normalized(); }  // makes it normalized()

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }
    // Equal within the engine's usual 1e-5 distance.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }  // the dot product
    // The distance between two points.
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // From a to b by t, t kept within [0, 1].
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // From a to b by any t.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // `cur` moved towards `target` by at most `maxDelta`.
    static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
        Vector2 d = target - cur;
        float sq = d.sqrMagnitude();
        if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
        float m = std::sqrt(sq);
        return cur + d / m * maxDelta;
    }
    // Component-wise product.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Component-wise minimum.
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    // Component-wise maximum.
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    // `v` shortened to at most `maxLength`.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sq = v.sqrMagnitude();
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0;
        float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // The angle in degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to) {
        float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
        return Angle(from, to) * sign;
    }
    // Turned 90 degrees counter-clockwise.
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
};
inline Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// A 3D vector or point.
struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // (v.x, v.y, 0)

    static constexpr Vector3 zero() { return {0, 0, 0}; }     // (0, 0, 0)
    static constexpr Vector3 one() { return {1, 1, 1}; }      // (1, 1, 1)
    static constexpr Vector3 up() { return {0, 1, 0}; }       // (0, 1, 0)
    static constexpr Vector3 down() { return {0, -1, 0}; }    // (0, -1, 0)
    static constexpr Vector3 left() { return {-1, 0, 0}; }    // (-1, 0, 0)
    static constexpr Vector3 right() { return {1, 0, 0}; }    // (1, 0, 0)
    static constexpr Vector3 forward() { return {0, 0, 1}; }  // (0, 0, 1)
    static constexpr Vector3 back() { return {0, 0, -1}; }    // (0, 0, -1)

    float sqrMagnitude() const { return x * x + y * y + z * z; }   // the squared length
    float magnitude() const { return std::sqrt(sqrMagnitude()); }  // the length
    // Of length 1 the same way (zero when too short).
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }
    void Normalize() { *this = normalized(); }  // makes it normalized()

    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(const Vector3& o) const { return !(*this == o); }

    // The dot product.
    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The cross product.
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // The distance between two points.
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    // From a to b by t, t kept within [0, 1].
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // From a to b by any t.
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // `cur` moved towards `target` by at most `maxDelta`.
    static Vector3 MoveTowards(const Vector3& cur, const Vector3& target, float maxDelta) {
        Vector3 d = target - cur;
        float sq = d.sqrMagnitude();
        if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
        return cur + d / std::sqrt(sq) * maxDelta;
    }
    // Component-wise product.
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Component-wise minimum.
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    // Component-wise maximum.
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    // `v` shortened to at most `maxLength`.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float sq = v.sqrMagnitude();
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    // Unsigned angle in degrees: 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0;
        float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // The angle in degrees, signed by the turn about `axis`.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        float a = Angle(from, to);
        float s = Mathf::Sign(Dot(axis, Cross(from, to)));
        return a * s;
    }
    // The part of `v` along `onNormal`.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < Mathf::Epsilon) return zero();
        return onNormal * (Dot(v, onNormal) / sq);
    }
    // The part of `v` in the plane of `planeNormal`.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
        return v - Project(v, planeNormal);
    }
};
inline Vector3 operator*(float s, const Vector3& v) {
    return v * s;
}
inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

// A 2D integer vector.
struct Vector2Int {
    int x = 0, y = 0;
    bool operator==(const Vector2Int&) const = default;
};

// Four floats.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// A rotation.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }  // no rotation
    // Rotation by z, then x, then y (degrees), the usual game-engine convention.
    static Quaternion Euler(float ex, float ey, float ez);
    // The same from a vector.
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);  // a turn about an axis
    // The turn taking one direction onto another.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // Facing `forward` with `up` upwards.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // The opposite turn (of a unit quaternion).
    static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    // The dot product.
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle between two rotations, degrees.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Spherical blend, t kept within [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    // Spherical blend by any t.
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Blend then normalise, t kept within [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // `from` turned towards `to` by at most `maxDegrees`.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

    // Euler angles in degrees, each normalised to [0, 360).
    Vector3 eulerAngles() const;
    Quaternion normalized() const;  // of unit length

    Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(const Vector3& v) const;
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 0.999999f; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }
};

// Normalises an angle in degrees to [0, 360).
float NormalizeAngle(float degrees);

// A colour with float channels, usually 0-1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }  // (1, 1, 1, 1)
    static constexpr Color black() { return {0, 0, 0, 1}; }  // (0, 0, 0, 1)
    static constexpr Color clear() { return {0, 0, 0, 0}; }  // (0, 0, 0, 0)
    static constexpr Color red() { return {1, 0, 0, 1}; }    // (1, 0, 0, 1)
    static constexpr Color green() { return {0, 1, 0, 1}; }  // (0, 1, 0, 1)
    static constexpr Color blue() { return {0, 0, 1, 1}; }   // (0, 0, 1, 1)
    // The engine's yellow.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }  // (0.5, 0.5, 0.5, 1)
    static Color FromHex(uint32_t rgba);                             // 0xRRGGBBAA
    // From 0-255 channels.
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Equal when the summed squared difference is below 1e-10.
    bool operator==(const Color& o) const {
        float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
        return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
    }
    bool operator!=(const Color& o) const { return !(*this == o); }
    // From a to b by t, t kept within [0, 1].
    static Color Lerp(const Color& a, const Color& b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // The same colour with another alpha.
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// A colour with 0-255 channels, as textures store it.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c);                            // a Color clamped and rounded to bytes
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }  // back to 0-1 channels
};

// A 2D rectangle from its minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    float xMin() const { return x; }                                    // left edge
    float yMin() const { return y; }                                    // bottom edge
    float xMax() const { return x + width; }                            // right edge
    float yMax() const { return y + height; }                           // top edge
    Vector2 center() const { return {x + width / 2, y + height / 2}; }  // the middle
    Vector2 size() const { return {width, height}; }                    // width and height
    Vector2 min() const { return {x, y}; }                              // the minimum corner
    Vector2 max() const { return {x + width, y + height}; }             // the maximum corner
    // Max edges excluded.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Whether the two share any area.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box by centre and half extents.
struct Bounds {
    Vector3 center;   // the middle
    Vector3 extents;  // half the size
    Bounds() = default;
    // From a centre and a full size.
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.0f; }   // the full size
    Vector3 min() const { return center - extents; }  // the minimum corner
    Vector3 max() const { return center + extents; }  // the maximum corner
    // Sets the box from its corners.
    void SetMinMax(const Vector3& mn, const Vector3& mx) {
        extents = (mx - mn) * 0.5f;
        center = mn + extents;
    }
    // Grows to hold a point.
    void Encapsulate(const Vector3& p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    // Grows to hold another box.
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // Whether a point is inside (edges included).
    bool Contains(const Vector3& p) const {
        Vector3 mn = min(), mx = max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
    // Whether two boxes touch or overlap.
    bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    // The nearest point in the box.
    Vector3 ClosestPoint(const Vector3& p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }
    // 2D physics bounds are flat: these ignore z.
    bool Contains2D(const Vector3& p) const {
        Vector3 mn = min(), mx = max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y;
    }
    // The same as Intersects, ignoring z.
    bool Intersects2D(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y;
    }
};

// A 4x4 column-major matrix for composing transforms.
struct Matrix4x4 {
    // Column-major, identity by default.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Translation, rotation and scale composed.
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
    float& at(int row, int col) { return m[col * 4 + row]; }       // one element
    float at(int row, int col) const { return m[col * 4 + row]; }  // one element
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(const Vector3& p) const;   // a point through the full matrix
    Vector3 MultiplyVector(const Vector3& v) const;  // a direction: no translation
    Matrix4x4 inverse() const;                       // the inverse matrix
};

}  // namespace engine
