#pragma once
// A collider made of one or more outlines. Concave outlines are split into convex pieces of at most 8
// vertices. Added to an object, it fits itself to the object's current sprite.
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

struct Sprite;

class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(_paths.size()); }  // how many outlines it has
    void SetPathCount(int count);                          // adds empty outlines or drops the last ones
    const std::vector<Vector2>& GetPath(int index) const;  // one outline (empty when out of range)
    // Points in the object's local space.
    void SetPath(int index, const std::vector<Vector2>& points);
    const std::vector<Vector2>& points() const { return GetPath(0); }  // the first outline
    void SetPoints(const std::vector<Vector2>& points);                // sets the first outline

    // Refits in place to a sprite's physics outlines (its rect when it has none): null means the
    // object's current sprite. Keeps this component, so references to it stay valid.
    void SetPathFromSprite(const Sprite* sprite = nullptr);
    // A sprite's physics outlines, or its rect when it has none.
    static std::vector<std::vector<Vector2>> PhysicsShapesOf(const Sprite& sprite);

    void Awake() override;                                   // fits itself to the object's sprite
    void GetLocalShapes(LocalShapes2D& out) const override;  // the convex pieces of its outlines

private:
    std::vector<std::vector<Vector2>> _paths;
    mutable std::vector<std::vector<Vector2>> _pieces;  // convex decomposition of _paths
    mutable bool _piecesDirty = true;
};

// Splits a simple polygon (either winding) into convex counter-clockwise pieces of at most `maxVertices`.
std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices = 8);

}  // namespace engine
