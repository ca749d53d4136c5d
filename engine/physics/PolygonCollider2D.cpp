/*
 * Turns a collider's outlines, given by hand or taken from a sprite, into convex polygons for the
 * physics shapes. DecomposeConvex cleans an outline, passes a small convex one through, and
 * otherwise clips it into triangles and merges these back into larger pieces. The outlines live in
 * _paths and the split result in _pieces; methods that change _paths must set _piecesDirty and
 * then call ShapeChanged(). The split itself waits until GetLocalShapes asks for it.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/physics/Physics2D.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Twice the signed area of triangle o, a, b: positive when the path turns left at a. For (0,0),
// (1,0), (1,1) it is 1*1 - 0*1 = 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, with the modulo closing the ring. Positive means counter-clockwise.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 &u = p[i], &v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so a vertex lying on a
// corner's diagonal keeps that corner from being an ear.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool IsConvex(const std::vector<Vector2>& pts, const std::vector<int>& poly) {
    size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(pts[poly[i]], pts[poly[(i + 1) % n]], pts[poly[(i + 2) % n]]) < -1e-7f) return false;
    return true;
}

}  // namespace

std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices) {
    // Clean: no repeated or collinear points, counter-clockwise.
    std::vector<Vector2> pts;
    // Compares with the last point kept, not the last one read, so a run of tiny steps collapses
    // until a point is more than 1e-6 away.
    for (Vector2 p : outline)
        if (pts.empty() || (p - pts.back()).sqrMagnitude() > 1e-12f) pts.push_back(p);
    while (pts.size() > 1 && (pts.front() - pts.back()).sqrMagnitude() <= 1e-12f) pts.pop_back();
    // Repeats until a full pass removes nothing: a removal gives the neighbours new corners, and
    // the erase moves the next point into slot i, which ++i then steps over.
    for (bool removed = true; removed && pts.size() >= 3;) {
        removed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            size_t n = pts.size();
            Vector2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            // The limit grows with the squared distance between the neighbours, as a cross product
            // does, so rounding noise on long edges still counts as straight.
            if (std::fabs(Cross(a, b, c)) <= 1e-9f * std::max(1.0f, (c - a).sqrMagnitude())) {
                pts.erase(pts.begin() + static_cast<long>(i));
                removed = true;
            }
        }
    }
    if (pts.size() < 3) return {};
    // All the tests below read a positive cross product as convex, so clockwise input is turned
    // round first.
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());

    std::vector<int> all(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) all[i] = static_cast<int>(i);
    std::vector<std::vector<int>> polys;
    if (IsConvex(pts, all) && static_cast<int>(pts.size()) <= maxVertices) {
        polys.push_back(all);
    } else {
        // Ear clipping into triangles: always the first ear along the ring. Each corner keeps how many
        // ring points lie in its triangle, so a clip only re-counts its two neighbours and takes its tip
        // out of the others' counts: O(n²) in all.
        const size_t np = pts.size();
        std::vector<int> ring = all;
        // Both tables are indexed by point number, not by ring slot, so their entries stay valid
        // when the ring shrinks.
        std::vector<int> inside(np, 0);
        std::vector<char> convex(np, 0);
        auto corner = [&](size_t i) {
            size_t n = ring.size();
            return std::array<int, 3>{ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]};
        };
        // A reflex corner gets a count of 0 without looking, so the ear search has to check convex
        // as well as inside.
        auto recount = [&](size_t i) {
            auto [a, b, c] = corner(i);
            convex[static_cast<size_t>(b)] = Cross(pts[a], pts[b], pts[c]) > 0;
            int count = 0;
            if (convex[static_cast<size_t>(b)])
                for (int k : ring)
                    if (k != a && k != b && k != c && InTriangle(pts[k], pts[a], pts[b], pts[c])) ++count;
            inside[static_cast<size_t>(b)] = count;
        };
        for (size_t i = 0; i < ring.size(); ++i) recount(i);
        while (ring.size() > 3) {
            size_t n = ring.size(), ear = n;
            for (size_t i = 0; i < n && ear == n; ++i)
                if (convex[static_cast<size_t>(ring[i])] && inside[static_cast<size_t>(ring[i])] == 0) ear = i;
            if (ear == n) {
                // Not a simple outline: clip the most convex corner so we still end.
                float best = -1e30f;
                for (size_t i = 0; i < n; ++i) {
                    float cr = Cross(pts[ring[(i + n - 1) % n]], pts[ring[i]], pts[ring[(i + 1) % n]]);
                    if (cr > best) best = cr, ear = i;
                }
            }
            auto [a, b, c] = corner(ear);
            // A corner picked by the fallback can be flat or reflex; it then leaves the ring
            // without giving a piece.
            if (Cross(pts[a], pts[b], pts[c]) > 0) polys.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<long>(ear));
            n = ring.size();
            // The tip leaves every other corner's triangle; the two neighbours get new triangles.
            for (size_t i = 0; i < n; ++i) {
                auto [u, v, w] = corner(i);
                // These two had the tip as a corner of their triangle, not as a counted point, so
                // they are recounted below instead.
                if (v == a || v == c) continue;
                if (convex[static_cast<size_t>(v)] && InTriangle(pts[b], pts[u], pts[v], pts[w]))
                    --inside[static_cast<size_t>(v)];
            }
            // Slots after the erase: with 6 points and ear 0, the old slot 5 is now 4 and the old
            // slot 1 is now 0. Ear 5 also gives 4 and 0, through the modulo.
            const size_t left = ear == 0 ? n - 1 : ear - 1, right = ear % n;
            recount(left);
            recount(right);
        }
        if (Cross(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0) polys.push_back(ring);

        // Merge neighbours across shared diagonals while the result stays convex and small enough: the
        // first mergeable pair in order each time, found through an index of the pieces' edges. Merged-away
        // pieces stay as empty holes, so the order of the others never shifts.
        std::unordered_map<uint64_t, std::vector<size_t>> byEdge;
        auto edgeKey = [](int from, int to) {
            return (static_cast<uint64_t>(static_cast<uint32_t>(from)) << 32) | static_cast<uint32_t>(to);
        };
        // Removing looks up the edges the piece has now, so a piece must leave the index before
        // its vertices change. The sorted lists offer partners in ascending piece order.
        auto index = [&](size_t p, bool add) {
            const auto& P = polys[p];
            for (size_t i = 0; i < P.size(); ++i) {
                auto& list = byEdge[edgeKey(P[i], P[(i + 1) % P.size()])];
                if (add)
                    list.insert(std::lower_bound(list.begin(), list.end(), p), p);
                else
                    list.erase(std::find(list.begin(), list.end(), p));
            }
        };
        for (size_t p = 0; p < polys.size(); ++p) index(p, true);
        std::vector<int> m;
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t p = 0; p < polys.size() && !merged; ++p) {
                for (size_t i = 0; i < polys[p].size() && !merged; ++i) {
                    int a = polys[p][i], b = polys[p][(i + 1) % polys[p].size()];
                    // The pieces are all counter-clockwise, so a neighbour runs along the shared
                    // edge in the opposite direction.
                    auto found = byEdge.find(edgeKey(b, a));
                    if (found == byEdge.end()) continue;
                    size_t into = polys.size();
                    for (size_t q : found->second) {
                        if (q == p) continue;
                        const auto& Q = polys[q];
                        size_t j = 0;
                        while (Q[j] != b || Q[(j + 1) % Q.size()] != a) ++j;
                        const auto& P = polys[p];
                        // Both ends of the diagonal are in P and in Q: two triangles give 3 + 3 -
                        // 2 = 4 vertices.
                        if (static_cast<int>(P.size() + Q.size()) - 2 > maxVertices) continue;
                        m.clear();
                        for (size_t k = 0; k < P.size(); ++k) m.push_back(P[(i + 1 + k) % P.size()]);  // b .. a
                        // Skips b and a, which P already gave. P {0,1,2} and Q {0,2,3} share edge
                        // 2-0: P gives 0, 1, 2 and Q adds 3.
                        for (size_t k = 2; k < Q.size(); ++k) m.push_back(Q[(j + k) % Q.size()]);
                        if (IsConvex(pts, m)) {
                            into = q;
                            break;
                        }
                    }
                    if (into == polys.size()) continue;
                    index(p, false);
                    index(into, false);
                    polys[p].swap(m);
                    polys[into].clear();
                    index(p, true);
                    merged = true;
                }
            }
        }
        std::erase_if(polys, [](const std::vector<int>& poly) { return poly.empty(); });
    }
    std::vector<std::vector<Vector2>> out;
    for (auto& poly : polys) {
        std::vector<Vector2> piece;
        for (int k : poly) piece.push_back(pts[k]);
        out.push_back(std::move(piece));
    }
    return out;
}

// Outlines set before this call are kept; the sprite is used just when there are none.
void PolygonCollider2D::Awake() {
    Collider2D::Awake();
    if (_paths.empty()) SetPathFromSprite();
}

void PolygonCollider2D::SetPathCount(int count) {
    _paths.resize(static_cast<size_t>(std::max(0, count)));
    _piecesDirty = true;
    ShapeChanged();
}

// Out of range gives a shared empty outline, while SetPath throws on a negative index. The
// reference points into _paths, so don't hold it across a change of the outlines.
const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    static const std::vector<Vector2> none;
    return index >= 0 && index < pathCount() ? _paths[index] : none;
}

// An index past the end grows the list; the outlines in the gap are empty and decompose to
// nothing.
void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
    if (index < 0) throw std::out_of_range("PolygonCollider2D::SetPath: negative path index");
    if (index >= pathCount()) _paths.resize(static_cast<size_t>(index) + 1);
    _paths[index] = points;
    _piecesDirty = true;
    ShapeChanged();
}

// Replaces the whole list, so any further outlines are dropped and pathCount() becomes 1.
void PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) {
    _paths.assign(1, points);
    _piecesDirty = true;
    ShapeChanged();
}

std::vector<std::vector<Vector2>> PolygonCollider2D::PhysicsShapesOf(const Sprite& sprite) {
    if (!sprite.physicsShapes.empty()) return sprite.physicsShapes;
    // A drawn placeholder shape collides as it looks.
    if (sprite.outline.size() >= 3) return {sprite.outline};
    Rect r = sprite.localBounds();
    return {{{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}}};
}

void PolygonCollider2D::SetPathFromSprite(const Sprite* sprite) {
    if (!sprite) sprite = Physics2D::SpriteOf(gameObject());
    // With no sprite, outlines that are already there stay as they are.
    if (sprite)
        _paths = PhysicsShapesOf(*sprite);
    else if (_paths.empty())
        _paths = {{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};  // no sprite: a unit square
    _piecesDirty = true;
    ShapeChanged();
}

void PolygonCollider2D::GetLocalShapes(LocalShapes2D& out) const {
    if (_piecesDirty) {
        _pieces.clear();
        for (auto& path : _paths)
            for (auto& piece : DecomposeConvex(path)) _pieces.push_back(std::move(piece));
        _piecesDirty = false;
    }
    // The offset goes onto the copies in out, not into _pieces, so the cached split does not
    // depend on it.
    Vector2 o = offset();
    for (auto& piece : _pieces) {
        out.polygons.push_back(piece);
        for (Vector2& p : out.polygons.back()) p = p + o;
    }
}

}  // namespace engine
