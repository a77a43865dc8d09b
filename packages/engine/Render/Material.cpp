/*
 * Keeps shader properties in small unsorted vectors of id and value pairs, one vector per value
 * type, all read and written through the same two helpers, Find and Put. Material setters here
 * raise the version after a write, so a holder of an older number can tell that something changed.
 * A property write counts even when the value is the same, while a keyword call counts only when
 * the list changes. The property block shares the storage scheme but has no version.
 */
#include "engine/Render/Material.h"

#include <algorithm>

#include "engine/Render/ShaderProperty.h"

namespace Quorvel::Engine {

namespace {

template <class T>
auto Find(std::vector<Material::Entry<T>>& entries, int id) {
    return std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e.Id == id; });
}

template <class T>
auto Find(const std::vector<Material::Entry<T>>& entries, int id) {
    return std::find_if(entries.begin(), entries.end(), [id](const auto& e) { return e.Id == id; });
}

// Overwrites in place when the id exists, so an id occurs at most once and keeps its position;
// only a new id can grow the vector.
template <class T>
void Put(std::vector<Material::Entry<T>>& entries, int id, T value) {
    if (auto it = Find(entries, id); it != entries.end()) {
        it->Value = std::move(value);
    } else {
        entries.push_back({id, std::move(value)});
    }
}

}  // namespace

// The name is resolved on the first call only; later calls reuse the stored id.
int Material::ColorId() {
    static const int id = ShaderProperty::ToId("_Color");
    return id;
}

void Material::SetShaderName(std::string shaderName) {
    shader_ = std::move(shaderName);
    ++version_;
}

void Material::EnableKeyword(const std::string& keyword) {
    // Keeps the list free of duplicates, which is why DisableKeyword need erase only one match.
    if (!IsKeywordEnabled(keyword)) {
        keywords_.push_back(keyword);
        ++version_;
    }
}

void Material::DisableKeyword(const std::string& keyword) {
    auto it = std::find(keywords_.begin(), keywords_.end(), keyword);
    if (it != keywords_.end()) {
        keywords_.erase(it);
        ++version_;
    }
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

glm::vec4 Material::Color() const {
    return GetVector(ColorId(), glm::vec4(1.0f));
}

void Material::SetFloat(int id, float value) {
    Put(floats_, id, value);
    ++version_;
}

float Material::GetFloat(int id, float fallback) const {
    auto it = Find(floats_, id);
    return it != floats_.end() ? it->Value : fallback;
}

bool Material::HasFloat(int id) const {
    return Find(floats_, id) != floats_.end();
}

void Material::SetVector(int id, const glm::vec4& value) {
    Put(vectors_, id, value);
    ++version_;
}

glm::vec4 Material::GetVector(int id, const glm::vec4& fallback) const {
    auto it = Find(vectors_, id);
    return it != vectors_.end() ? it->Value : fallback;
}

bool Material::HasVector(int id) const {
    return Find(vectors_, id) != vectors_.end();
}

// A null texture is stored as an entry too; GetTexture then returns null, just as it does for an
// id never set.
void Material::SetTexture(int id, std::shared_ptr<const Texture> texture) {
    Put(textures_, id, std::move(texture));
    ++version_;
}

std::shared_ptr<const Texture> Material::GetTexture(int id) const {
    auto it = Find(textures_, id);
    return it != textures_.end() ? it->Value : nullptr;
}

void MaterialPropertyBlock::SetFloat(int id, float value) {
    Put(floats_, id, value);
}

float MaterialPropertyBlock::GetFloat(int id, float fallback) const {
    auto it = Find(floats_, id);
    return it != floats_.end() ? it->Value : fallback;
}

bool MaterialPropertyBlock::HasFloat(int id) const {
    return Find(floats_, id) != floats_.end();
}

}  // namespace Quorvel::Engine
