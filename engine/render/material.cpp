/*
 * Stores shader values by name in three maps, for floats, vectors and textures with their offset
 * and scale. Setters add or replace an entry, while getters leave the maps alone and answer absent
 * names with a default.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"

namespace engine {

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {}

std::shared_ptr<Material> Material::Create(std::string shaderName) {
    return std::make_shared<Material>(std::move(shaderName));
}

// The maps are duplicated but the textures in them stay shared, as the slots hold shared pointers.
std::shared_ptr<Material> Material::Copy() const { return std::make_shared<Material>(*this); }

void Material::SetFloat(std::string_view name, float value) { floats.insert_or_assign(std::string(name), value); }

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
}

void Material::SetVector(std::string_view name, Vec4 value) { vectors.insert_or_assign(std::string(name), value); }

Vec4 Material::GetVector(std::string_view name, Vec4 fallback) const {
    auto it = vectors.find(name);
    return it == vectors.end() ? fallback : it->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<engine::Texture> texture) {
    // Changes only the texture, so an offset or scale set earlier survives; a new slot starts at
    // offset 0 and scale 1.
    textures[std::string(name)].Texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second.Texture;
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) { textures[std::string(name)].Offset = offset; }
void Material::SetTextureScale(std::string_view name, Vec2 scale) { textures[std::string(name)].Scale = scale; }

Vec2 Material::GetTextureOffset(std::string_view name) const {
    auto it = textures.find(name);
    // Matches the default of a new slot, as does the scale of 1 below.
    return it == textures.end() ? Vec2(0) : it->second.Offset;
}

Vec2 Material::GetTextureScale(std::string_view name) const {
    auto it = textures.find(name);
    return it == textures.end() ? Vec2(1) : it->second.Scale;
}

bool Material::Transparent() const {
    // The margin keeps nearly full alpha opaque: 0.9995 does not blend, 0.99 does.
    return Color().w < 0.999f || shader == "Transparent" || shader == "Sprite" || shader == "Line" || shader == "Water";
}

}  // namespace engine
