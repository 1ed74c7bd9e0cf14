/*
 * Keeps a table of template builders by path and runs them to create objects in a scene, and reads
 * JSON files from the asset folder. Templates must be registered before Instantiate is called with
 * their path. An unknown path, a missing file and malformed JSON all surface as AssetError.
 */
#include "engine/Assets.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#ifndef GF_ASSET_DIR
#define GF_ASSET_DIR "assets"
#endif

namespace Engine {

AssetDatabase& AssetDatabase::Instance() {
    static AssetDatabase db;
    return db;
}

// Registering a path again replaces its builder.
void AssetDatabase::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    _templates[path] = std::move(builder);
}

SceneObject* AssetDatabase::Instantiate(const std::string& path, Scene& scene, SceneObject* parent) {
    auto it = _templates.find(path);
    if (it == _templates.end()) throw AssetError(UnknownMessage(path, true));
    scene.BeginBuild();
    SceneObject* root = nullptr;
    try {
        root = it->second(scene, parent);
    } catch (...) {
        // A throwing builder must still close the build, so that BeginBuild stays paired with
        // EndBuild.
        scene.EndBuild();
        throw;
    }
    scene.EndBuild();
    return root;
}

SceneObject* AssetDatabase::Instantiate(const std::string& path, Scene& scene, Vec3 position, SceneObject* parent) {
    auto it = _templates.find(path);
    if (it == _templates.end()) throw AssetError(UnknownMessage(path, true));
    scene.BeginBuild();
    SceneObject* root = nullptr;
    try {
        root = it->second(scene, parent);
        // Placed before EndBuild, so the build closes with the root already in position; a builder
        // may return null.
        if (root) root->transform.SetPosition(position);
    } catch (...) {
        scene.EndBuild();
        throw;
    }
    scene.EndBuild();
    return root;
}

std::string AssetDatabase::UnknownMessage(const std::string& path, bool templ) const {
    std::string known;
    int n = 0;
    auto add = [&](const std::string& k) {
        // Counts every key but lists only the first 12: 15 keys give 12 names and ", ...", exactly
        // 12 give no ellipsis.
        if (n++ < 12) known += (known.empty() ? "" : ", ") + k;
    };
    if (templ)
        for (auto& [k, v] : _templates) add(k);
    else
        for (auto& [k, v] : _assets) add(k);
    if (n > 12) known += ", ...";
    return std::string("unknown ") + (templ ? "template" : "asset") + " path \"" + path + "\" (registered: " +
           (known.empty() ? "none" : known) + ")";
}

std::string AssetDatabase::Directory() {
    const char* env = std::getenv("GRAPPLE_FIESTA_ASSETS");
    // A variable that is set but empty counts as unset, so the compiled-in folder is used.
    if (env && *env) return env;
    return GF_ASSET_DIR;
}

nlohmann::json AssetDatabase::LoadJson(const std::string& relativePath) {
    std::filesystem::path p = std::filesystem::path(Directory()) / relativePath;
    std::ifstream in(p);
    if (!in) throw AssetError("unknown asset file \"" + relativePath + "\" (looked for " + p.string() + ")");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw AssetError("asset file \"" + p.string() + "\" is not valid JSON: " + e.what());
    }
}

void AssetDatabase::Clear() {
    _assets.clear();
    _templates.clear();
}

}  // namespace Engine
