#pragma once
// Materials: a shader name and named colour, float and texture-offset properties. Renderers honour
// "_Color" (tint), "_MainTex" offset (scrolling) and the liquid shader's "_FillAmount" (-0.5 empty to
// 0.5 full, the share of the sprite's area under a surface that stays level however the sprite is turned)
// and "_ScaleRotate" (a factor on that share, 1 when absent). Its "_ScaleFactor" does not change the
// drawing: the sprite's own size already shows the vessel's.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Material {
public:
    // A material for `shader` with no properties set.
    explicit Material(std::string shader = kDefaultShader, std::string name = {});
    static constexpr const char* kDefaultShader = "Sprites/Default";  // the plain sprite shader
    static constexpr const char* kLiquidShader = "Liquid";            // the fill-level shader

    // The material every renderer shares until it asks for its own.
    static const std::shared_ptr<Material>& Default();
    std::shared_ptr<Material> Clone() const;  // a copy with the same properties

    std::string name;                        // for logs
    std::string shader;                      // which drawing it gets
    std::shared_ptr<Texture2D> mainTexture;  // kept with the material; drawing uses the sprite's

    bool HasProperty(std::string_view prop) const;                 // whether that property was ever set
    void SetColor(std::string_view prop, const Color& c);          // sets a colour property
    Color GetColor(std::string_view prop) const;                   // clear when absent
    void SetFloat(std::string_view prop, float v);                 // sets a float property
    float GetFloat(std::string_view prop) const;                   // 0 when absent
    void SetTextureOffset(std::string_view prop, Vector2 offset);  // sets a texture offset
    Vector2 GetTextureOffset(std::string_view prop) const;         // zero when absent

    // "_Color", white when absent.
    Color color() const { return HasProperty("_Color") ? GetColor("_Color") : Color::white(); }
    void SetColor(const Color& c) { SetColor("_Color", c); }                    // sets "_Color"
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }  // "_MainTex" offset
    void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }   // sets it

    // Bumped on every change.
    unsigned version() const { return _version; }

private:
    enum class Kind { Color, Float, Offset };
    struct Prop {
        std::string name;
        Kind kind;
        Color color;
        float value = 0;
        Vector2 offset;
    };
    const Prop* Find(std::string_view prop, Kind kind) const;
    Prop& Slot(std::string_view prop, Kind kind);
    std::vector<Prop> _props;
    unsigned _version = 0;
};

}  // namespace engine
