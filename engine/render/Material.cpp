/*
 * Stores a material's properties in a small list searched linearly by name and kind. Setters go
 * through Slot, which finds or adds an entry, and getters through Find, which adds nothing. One
 * name can hold a colour, a float and an offset side by side.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string shader_, std::string name_)
    : name(std::move(name_)), shader(std::move(shader_)) {
    SetColor("_Color", Color::white());
}

// One shared instance, created on first use: changing it changes every holder, so Clone it before
// altering one object.
const std::shared_ptr<Material>& Material::Default() {
    static std::shared_ptr<Material> m = std::make_shared<Material>(kDefaultShader, "Sprites-Default");
    return m;
}

std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(shader, name.empty() ? std::string() : name + " (Instance)");
    m->mainTexture = mainTexture;
    // Replaces the white "_Color" the constructor set, so the clone has exactly the source's
    // properties.
    m->_props = _props;
    return m;
}

const Material::Prop* Material::Find(std::string_view prop, Kind kind) const {
    for (auto& p : _props)
        if (p.kind == kind && p.name == prop) return &p;
    return nullptr;
}

// The version rises even when the value written is the same. The returned reference is good only
// until the next Slot call, which may grow the list.
Material::Prop& Material::Slot(std::string_view prop, Kind kind) {
    ++_version;
    for (auto& p : _props)
        if (p.kind == kind && p.name == prop) return p;
    _props.push_back({std::string(prop), kind, {}, 0, {}});
    return _props.back();
}

bool Material::HasProperty(std::string_view prop) const {
    for (auto& p : _props)
        if (p.name == prop) return true;
    return false;
}

void Material::SetColor(std::string_view prop, const Color& c) {
    Slot(prop, Kind::Color).color = c;
}
Color Material::GetColor(std::string_view prop) const {
    auto* p = Find(prop, Kind::Color);
    return p ? p->color : Color::clear();
}
void Material::SetFloat(std::string_view prop, float v) {
    Slot(prop, Kind::Float).value = v;
}
float Material::GetFloat(std::string_view prop) const {
    auto* p = Find(prop, Kind::Float);
    return p ? p->value : 0.0f;
}
void Material::SetTextureOffset(std::string_view prop, Vector2 o) {
    Slot(prop, Kind::Offset).offset = o;
}
Vector2 Material::GetTextureOffset(std::string_view prop) const {
    auto* p = Find(prop, Kind::Offset);
    return p ? p->offset : Vector2();
}

}  // namespace engine
