/*
 * Keeps the models in the order given and maps names to their positions, which find and indexOf
 * look up.
 */
#include "platform/art/ModelSet.h"

namespace varno::art {

ModelSet::ModelSet(std::vector<ModelArt> models, ModelArt missing) : models_(std::move(models)) {
    // When names repeat, emplace keeps the first.
    for (std::size_t i = 0; i < models_.size(); ++i)
        index_.emplace(models_[i].name, static_cast<int>(i));
    // Added after indexing, so its name isn't searchable and the earlier positions hold.
    models_.push_back(std::move(missing));
}

const ModelArt* ModelSet::find(std::string_view name) const {
    const int i = indexOf(name);
    return i < 0 ? nullptr : &models_[static_cast<std::size_t>(i)];
}

int ModelSet::indexOf(std::string_view name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
}

}  // namespace varno::art
