#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Render/Texture.h"

namespace Quorvel::Engine {

// How a surface is drawn: a shader by name, the shader keywords switched on, and named
// colour, float, vector and texture properties. Copying gives an independent material.
// Property lookups by id (ShaderProperty::ToId) do not allocate once a property exists.
class Material {
public:
    static int ColorId();  // "_Color"

    Material(std::string name, std::string shaderName)
        : name_(std::move(name)), shader_(std::move(shaderName)) {}
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& ShaderName() const { return shader_; }
    void SetShaderName(std::string shaderName);

    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;
    const std::vector<std::string>& Keywords() const { return keywords_; }

    // The "_Color" property; opaque white until set.
    glm::vec4 Color() const;
    void SetColor(const glm::vec4& color) { SetVector(ColorId(), color); }

    void SetFloat(int id, float value);
    float GetFloat(int id, float fallback = 0.0f) const;
    bool HasFloat(int id) const;
    void SetVector(int id, const glm::vec4& value);
    glm::vec4 GetVector(int id, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    bool HasVector(int id) const;
    void SetTexture(int id, std::shared_ptr<const Texture> texture);
    std::shared_ptr<const Texture> GetTexture(int id) const;

    template <class T>
    struct Entry {
        int Id;
        T Value;
    };
    const std::vector<Entry<float>>& Floats() const { return floats_; }
    const std::vector<Entry<glm::vec4>>& Vectors() const { return vectors_; }
    const std::vector<Entry<std::shared_ptr<const Texture>>>& Textures() const { return textures_; }

    // Draw order: opaque geometry at 2000, blended surfaces from 3000 (drawn after it,
    // back to front by sorting order).
    static constexpr int GeometryQueue = 2000;
    static constexpr int TransparentQueue = 3000;
    int RenderQueue() const { return renderQueue_; }
    void SetRenderQueue(int queue) {
        renderQueue_ = queue;
        ++version_;
    }
    bool IsTransparent() const { return renderQueue_ >= TransparentQueue; }

    // Rises with every change.
    std::uint64_t Version() const { return version_; }

private:
    std::string name_;
    std::string shader_;
    std::vector<std::string> keywords_;
    std::vector<Entry<float>> floats_;
    std::vector<Entry<glm::vec4>> vectors_;
    std::vector<Entry<std::shared_ptr<const Texture>>> textures_;
    int renderQueue_ = GeometryQueue;
    std::uint64_t version_ = 1;
};

// Per-renderer float overrides of the material's properties (a property block).
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value);
    float GetFloat(int id, float fallback = 0.0f) const;
    bool HasFloat(int id) const;
    bool IsEmpty() const { return floats_.empty(); }
    void Clear() { floats_.clear(); }
    const std::vector<Material::Entry<float>>& Floats() const { return floats_; }

private:
    std::vector<Material::Entry<float>> floats_;
};

}  // namespace Quorvel::Engine
