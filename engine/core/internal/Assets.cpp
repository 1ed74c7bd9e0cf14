/*
 * Builds scene objects from template builders registered by path, and loads JSON from the game's
 * data folder. One shared instance holds the registrations; a template must be registered before
 * Instantiate is called with its path. LoadJson finds the folder again on each call, then reads
 * and parses the file, turning read and parse errors into AssetError.
 */
#include "engine/core/Assets.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/FileReader.h"

#ifndef GF_ASSET_DIR
#define GF_ASSET_DIR "assets"
#endif
#ifndef GF_ASSET_DIR_FROM_EXE
#define GF_ASSET_DIR_FROM_EXE "../share/grapple-fiesta/assets"
#endif

namespace Engine {

AssetDatabase& AssetDatabase::Instance() {
    static AssetDatabase db;
    return db;
}

// Registering a path again replaces its earlier builder.
void AssetDatabase::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    _templates[path] = std::move(builder);
}

namespace {
// Builds a template's tree inside one build bracket, so its components wake
// together once the tree is whole (and placed, when `position` is given).
SceneObject* BuildTemplate(const AssetDatabase::TemplateBuilder& builder, Scene& scene, SceneObject* parent,
                           const Vec3* position) {
    scene.BeginBuild();
    SceneObject* root = nullptr;
    try {
        root = builder(scene, parent);
        // A builder may return null; there is then nothing to place and the caller gets the null.
        if (root && position) root->transform.SetPosition(*position);
    } catch (...) {
        // The bracket has to close on the error path too, or BeginBuild would be left without its
        // EndBuild.
        scene.EndBuild();
        throw;
    }
    scene.EndBuild();
    return root;
}
}  // namespace

SceneObject* AssetDatabase::Instantiate(const std::string& path, Scene& scene, SceneObject* parent) {
    auto it = _templates.find(path);
    if (it == _templates.end()) throw AssetError(UnknownMessage(path, true));
    return BuildTemplate(it->second, scene, parent, nullptr);
}

SceneObject* AssetDatabase::Instantiate(const std::string& path, Scene& scene, Vec3 position, SceneObject* parent) {
    auto it = _templates.find(path);
    if (it == _templates.end()) throw AssetError(UnknownMessage(path, true));
    return BuildTemplate(it->second, scene, parent, &position);
}

std::string AssetDatabase::UnknownMessage(const std::string& path, bool templ) const {
    std::string known;
    int n = 0;
    auto add = [&](const std::string& k) {
        // n counts every key but only the first 12 are listed: with 13 registered, n ends at 13
        // and the text closes with ", ...".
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

namespace {
// The running executable's path with symlinks resolved (empty when the
// system does not say).
const std::string& ExecutablePath() {
    static const std::string path = [] {
        std::error_code ec;
        // The link is read once and kept. Where /proc does not exist this sets ec, and the empty
        // path makes FindDirectory skip the place relative to the executable.
        auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::string() : p.string();
    }();
    return path;
}

bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    // With an error code, a missing or unreadable path gives false instead of an exception, so the
    // search can go on.
    return std::filesystem::is_directory(p, ec);
}
}  // namespace

// Tries the override, then the folder relative to the executable, then the built-in one; the first
// that is a folder wins. The places tried are collected for the final error.
std::string AssetDatabase::FindDirectory(const char* override, const std::string& executable,
                                         const std::string& fromExecutable, const std::string& builtIn) {
    // An explicit choice that is wrong is an error, not a quiet fall back to
    // some other copy of the data.
    if (override && *override) {
        if (IsFolder(override)) return override;
        throw AssetError(std::string("GRAPPLE_FIESTA_ASSETS is \"") + override + "\", which is not a folder");
    }
    std::vector<std::string> looked;
    if (!executable.empty()) {
        // For /usr/bin/game and "../share/grapple-fiesta/assets" this gives
        // /usr/share/grapple-fiesta/assets; the ".." is folded in the text alone, without asking
        // the disk.
        auto installed = (std::filesystem::path(executable).parent_path() / fromExecutable).lexically_normal();
        if (IsFolder(installed)) return installed.string();
        looked.push_back(installed.string());
    }
    if (IsFolder(builtIn)) return builtIn;
    looked.push_back(builtIn);
    std::string places;
    for (auto& p : looked) places += (places.empty() ? "" : ", ") + p;
    throw AssetError("no game data folder found (looked in " + places +
                     "; set GRAPPLE_FIESTA_ASSETS to the game's assets folder)");
}

std::string AssetDatabase::Directory() {
    return FindDirectory(std::getenv("GRAPPLE_FIESTA_ASSETS"), ExecutablePath(), GF_ASSET_DIR_FROM_EXE, GF_ASSET_DIR);
}

nlohmann::json AssetDatabase::LoadJson(const std::string& relativePath) {
    const std::string p = (std::filesystem::path(Directory()) / relativePath).string();
    std::string text;
    try {
        text = ReadFile(p, kMaxJsonFileBytes, "asset file");
    } catch (const FileReadError& e) {
        // A missing file is reported by the name the caller asked for as well as the full path;
        // other read failures keep the reader's own message.
        if (e.Missing()) throw AssetError("unknown asset file \"" + relativePath + "\" (looked for " + p + ")");
        throw AssetError(e.what());
    }
    try {
        return ParseJson(text);
    } catch (const JsonError& e) {
        throw AssetError("asset file \"" + p + "\" is not valid JSON: " + e.what());
    }
}

// Instantiate throws for every path after this, until templates are registered again.
void AssetDatabase::Clear() {
    _assets.clear();
    _templates.clear();
}

}  // namespace Engine
