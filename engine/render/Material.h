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
    explicit Material(std::string shader = kDefaultShader, std::string name = {});
    static constexpr const char* kDefaultShader = "Sprites/Default";
    static constexpr const char* kLiquidShader = "Liquid";

    // The material every renderer shares until it asks for its own.
    static const std::shared_ptr<Material>& Default();
    std::shared_ptr<Material> Clone() const;

    std::string name;
    std::string shader;
    std::shared_ptr<Texture2D> mainTexture;

    bool HasProperty(std::string_view prop) const;
    void SetColor(std::string_view prop, const Color& c);
    Color GetColor(std::string_view prop) const;  // clear when absent
    void SetFloat(std::string_view prop, float v);
    float GetFloat(std::string_view prop) const;  // 0 when absent
    void SetTextureOffset(std::string_view prop, Vector2 offset);
    Vector2 GetTextureOffset(std::string_view prop) const;

    Color color() const { return HasProperty("_Color") ? GetColor("_Color") : Color::white(); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
    void SetMainTextureOffset(Vector2 o) { SetTextureOffset("_MainTex", o); }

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
