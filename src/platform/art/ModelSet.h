#pragma once
// The models a renderer is handed, found by the names scene objects carry (Model::mesh), with
// what the renderer needs to know about each beyond its triangles.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/art/Mesh.h"

namespace varno::art {

struct ModelArt {
    std::string name;
    Mesh mesh;
    bool vehicle = false;        // a soft shadow under it
    float effectSeconds = 0.0f;  // > 0: a one-shot effect, animated over this long from its start
    int far = -1;  // the model drawn instead when it is far away (its big faces only), if any
    int sky = -1;  // the sky look it votes for while in view (an index of the renderer's looks)
    bool warmUp = false;  // drawn once at start in every pass, so its first showing never stalls
};

// Distance from the eye beyond which a model with a far version is drawn as that.
inline constexpr float kFarDistance = 55.0f;

class ModelSet {
public:
    // Every model is found by its name; the stand-in drawn for unknown names comes last.
    ModelSet(std::vector<ModelArt> models, ModelArt missing);

    // Null for a name no model has.
    const ModelArt* find(std::string_view name) const;
    const ModelArt& missing() const { return models_.back(); }
    // Every model; the stand-in for unknown names is the last.
    const std::vector<ModelArt>& models() const { return models_; }
    int indexOf(std::string_view name) const;  // -1 when unknown

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::vector<ModelArt> models_;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> index_;
};

}  // namespace varno::art
