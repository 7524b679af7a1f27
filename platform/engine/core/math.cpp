/*
 * Implements the longer operations on quaternions, matrices and planes. Rotations pass through a
 * 3x3 matrix where that is easier: LookRotation builds a basis and converts it with FromMatrix,
 * while eulerAngles and TRS go the other way through ToMatrix. Degenerate input mostly gives a
 * defined fallback, such as the identity for a zero axis or a zero matrix for a singular inverse.
 * Vectors are columns, so in a product the right-hand factor acts first.
 */
#include "engine/core/math.h"

namespace engine {

namespace {

// Rotation matrix of a unit quaternion, r[row][col].
void ToMatrix(Quaternion q, float r[3][3]) {
    // The formulas hold for unit length, so callers normalise first. A quarter turn about y has y
    // = w = 0.7071, which makes r[0][2] = 1: forward is carried to right.
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r[0][0] = 1 - 2 * (yy + zz);
    r[0][1] = 2 * (xy - wz);
    r[0][2] = 2 * (xz + wy);
    r[1][0] = 2 * (xy + wz);
    r[1][1] = 1 - 2 * (xx + zz);
    r[1][2] = 2 * (yz - wx);
    r[2][0] = 2 * (xz - wy);
    r[2][1] = 2 * (yz + wx);
    r[2][2] = 1 - 2 * (xx + yy);
}

// Inverse of ToMatrix. Each branch takes one component from the diagonal, where s is four times
// its size, and divides the others by s. Choosing a large component keeps s away from zero: a half
// turn about y has diagonal (-1, 1, -1) and trace -1, so the third branch runs with s = 4 and y =
// 1.
Quaternion FromMatrix(const float r[3][3]) {
    Quaternion q;
    float trace = r[0][0] + r[1][1] + r[2][2];
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q.w = 0.25f * s;
        q.x = (r[2][1] - r[1][2]) / s;
        q.y = (r[0][2] - r[2][0]) / s;
        q.z = (r[1][0] - r[0][1]) / s;
    } else if (r[0][0] > r[1][1] && r[0][0] > r[2][2]) {
        float s = std::sqrt(1.0f + r[0][0] - r[1][1] - r[2][2]) * 2;
        q.w = (r[2][1] - r[1][2]) / s;
        q.x = 0.25f * s;
        q.y = (r[0][1] + r[1][0]) / s;
        q.z = (r[0][2] + r[2][0]) / s;
    } else if (r[1][1] > r[2][2]) {
        float s = std::sqrt(1.0f + r[1][1] - r[0][0] - r[2][2]) * 2;
        q.w = (r[0][2] - r[2][0]) / s;
        q.x = (r[0][1] + r[1][0]) / s;
        q.y = 0.25f * s;
        q.z = (r[1][2] + r[2][1]) / s;
    } else {
        float s = std::sqrt(1.0f + r[2][2] - r[0][0] - r[1][1]) * 2;
        q.w = (r[1][0] - r[0][1]) / s;
        q.x = (r[0][2] + r[2][0]) / s;
        q.y = (r[1][2] + r[2][1]) / s;
        q.z = 0.25f * s;
    }
    return q.normalized();
}

float WrapDegrees360(float d) {
    d = std::fmod(d, 360.0f);
    // fmod keeps the sign, so -90 becomes 270 here. A tiny negative value plus 360 can round to
    // 360 itself, which the next line turns into 0.
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

}  // namespace

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) *
           AngleAxis(ez, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // normalized() gives zero for a very short axis, and with no axis there is no turn to build.
    if (n.sqrMagnitude() == 0) return identity();
    // A quaternion stores half the angle: 90 degrees about up gives (0, 0.7071, 0, 0.7071).
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0) return identity();
    Vector3 x = Vector3::Cross(up, z);
    if (x.sqrMagnitude() < 1e-12f) {
        // Up is parallel to forward: any perpendicular right vector will do.
        x = Vector3::Cross(std::fabs(z.y) < 0.9f ? Vector3::up() : Vector3::forward(), z);
    }
    x = x.normalized();
    // Up only settles the roll. Rebuilding y from z and x lets the caller pass an up that is not
    // perpendicular to forward.
    Vector3 y = Vector3::Cross(z, x);
    float r[3][3] = {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}};
    return FromMatrix(r);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity();
    // For opposite vectors both the cross product and 1 + d vanish, so the axis is taken
    // perpendicular to a instead: from right, or from up when a lies along right.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and 1 + d is 1 + cos, which stand in the ratio of the half
    // angle's sine and cosine. Right to up gives (0, 0, 1, 1), normalised to 90 degrees about z. A
    // zero input vector ends here as the identity.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping b makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close to 1 the sine below nears zero and the division loses precision, so nearly equal
    // rotations, under about 3.6 degrees apart, are blended linearly.
    if (d > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                      a.w * wa + b.w * wb)
        .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t)
        .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, and the limit of 1 keeps rounding from giving
    // acos an invalid argument.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Rotations less than about 0.16 degrees apart count as equal and give exactly 0, which
    // RotateTowards tests for.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // Turns the step into a fraction of the whole way: 30 of 90 degrees is t = 1/3. A negative
    // step is clamped by Slerp and stays at from.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
    float r[3][3];
    ToMatrix(normalized(), r);
    // For the order used by Euler, r[1][2] is minus the sine of the x angle; rounding may push it
    // just past 1, which asin would reject.
    float sx = Mathf::Clamp(-r[1][2], -1.0f, 1.0f);
    float ex = std::asin(sx), ey, ez;
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(r[0][2], r[2][2]);
        ez = std::atan2(r[1][0], r[1][1]);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same line and cannot be told
        // apart. All of the turn goes to y, so Euler(90, 30, 10) reads back as about (90, 20, 0).
        ey = std::atan2(-r[2][0], r[0][0]);
        ez = 0;
    }
    return {WrapDegrees360(ex * Mathf::Rad2Deg), WrapDegrees360(ey * Mathf::Rad2Deg),
            WrapDegrees360(ez * Mathf::Rad2Deg)};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u(q.x, q.y, q.z);
    // Equals q * v * Inverse(q) for a unit q with fewer multiplications; q is not normalised here.
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        r.m[i][i] = 1;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    float r[3][3];
    ToMatrix(q.normalized(), r);
    Matrix4x4 out;
    for (int row = 0; row < 3; ++row) {
        // Scale multiplies the columns, so a point is scaled first, then rotated, then moved by
        // the last column.
        out.m[row][0] = r[row][0] * s.x;
        out.m[row][1] = r[row][1] * s.y;
        out.m[row][2] = r[row][2] * s.z;
    }
    out.m[0][3] = t.x;
    out.m[1][3] = t.y;
    out.m[2][3] = t.z;
    out.m[3][3] = 1;
    return out;
}

// Fov is the vertical angle. The view looks along negative z: w becomes -z, and after the divide z
// = -zNear maps to -1 and z = -zFar to 1. The two planes must differ and aspect must not be zero.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 out;
    out.m[0][0] = f / aspect;
    out.m[1][1] = f;
    out.m[2][2] = (zFar + zNear) / (zNear - zFar);
    out.m[2][3] = 2 * zFar * zNear / (zNear - zFar);
    out.m[3][2] = -1;
    return out;
}

// Maps the box onto -1 to 1 on each axis: with l = 0 and r = 800, x = 0 gives -1 and x = 800 gives
// 1. Opposite sides must differ, and depth runs along negative z.
Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
    Matrix4x4 out;
    out.m[0][0] = 2 / (r - l);
    out.m[1][1] = 2 / (t - b);
    out.m[2][2] = -2 / (f - n);
    out.m[0][3] = -(r + l) / (r - l);
    out.m[1][3] = -(t + b) / (t - b);
    out.m[2][3] = -(f + n) / (f - n);
    out.m[3][3] = 1;
    return out;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = m[c][r];
    return out;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan elimination with partial pivoting.
    float a[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = m[r][c];
            a[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // No usable pivot means the matrix is singular; the result is then all zeros, which
        // callers can test for.
        if (std::fabs(a[pivot][col]) < 1e-12f) return Matrix4x4();
        if (pivot != col)
            for (int c = 0; c < 8; ++c)
                std::swap(a[col][c], a[pivot][c]);
        float inv = 1.0f / a[col][col];
        for (int c = 0; c < 8; ++c)
            a[col][c] *= inv;
        // Clears the column above and below the pivot, so the left half ends as the identity and
        // the right half as the inverse, without back substitution.
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            float f = a[r][col];
            if (f == 0) continue;
            for (int c = 0; c < 8; ++c)
                a[r][c] -= f * a[col][c];
        }
    }
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = a[r][c + 4];
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 v = *this * Vector4(p, 1.0f);
    // A w of zero has no finite point; dividing by 1 returns the undivided coordinates.
    float w = v.w != 0 ? v.w : 1.0f;
    return {v.x / w, v.y / w, v.z / w};
}

// Skips the bottom row, so it agrees with MultiplyPoint for matrices whose last row is 0, 0, 0, 1,
// such as those from TRS.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation column, as suits directions; scale still changes the length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w,
            m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3] * v.w};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += a.m[r][k] * b.m[k][c];
            out.m[r][c] = s;
        }
    return out;
}

// Solves for the distance at which the ray meets the plane. From (0, 5, 0) straight down onto the
// ground plane, vdot is -1 and ndot is -5, so enter is 5. A plane behind the origin returns false
// but still leaves the negative distance in enter, and a ray starting on the plane returns false
// with 0.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction, normal);
    float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(vdot) < 1e-12f) {
        enter = 0;
        return false;
    }
    enter = ndot / vdot;
    return enter > 0;
}

}  // namespace engine
