// The asset database: data assets (channels, shared variables, storages),
// templates (builders of object trees) and JSON files, all by asset path.
// An unknown path is an AssetError that names it and lists what is known.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace Engine {

// An asset that knows the path it is registered under (a channel names itself
// in the raise trace with it). Empty for one made outside the database, which
// may carry a private name instead.
class NamedAsset {
public:
    const std::string& AssetPath() const { return _assetPath; }
    // A name for logs only, for an asset made outside the database (a channel
    // one widget or rig makes for itself): "Owner/field". It is kept apart
    // from the asset path, so no lookup ever finds the asset by it.
    void SetPrivateName(const std::string& name) { _privateName = "~" + name; }
    // What logs call the asset: its asset path, else "~" and its private
    // name, else empty.
    const std::string& LogName() const { return _assetPath.empty() ? _privateName : _assetPath; }

private:
    friend class AssetDatabase;
    std::string _assetPath;
    std::string _privateName;
};

class AssetDatabase {
public:
    // Builds the object tree of a template under `parent` and returns its root.
    using TemplateBuilder = std::function<SceneObject*(Scene& scene, SceneObject* parent)>;

    // The process-wide database.
    static AssetDatabase& Instance();

    template <class T>
    void Register(const std::string& path, std::shared_ptr<T> asset) {
        if constexpr (std::is_base_of_v<NamedAsset, T>)
            if (asset) static_cast<NamedAsset&>(*asset)._assetPath = path;
        _assets[path] = Entry{std::type_index(typeid(T)), std::static_pointer_cast<void>(std::move(asset))};
    }
    // The asset at `path`; AssetError when missing or of another type.
    template <class T>
    std::shared_ptr<T> Get(const std::string& path) const {
        auto it = _assets.find(path);
        if (it == _assets.end()) throw AssetError(UnknownMessage(path, false));
        if (it->second.type != std::type_index(typeid(T)))
            throw AssetError("asset \"" + path + "\" is a " + it->second.type.name() + ", not a " + typeid(T).name());
        return std::static_pointer_cast<T>(it->second.asset);
    }
    // The asset at `path`, created with T's default constructor the first time.
    template <class T>
    std::shared_ptr<T> GetOrCreate(const std::string& path) {
        if (!_assets.count(path)) Register<T>(path, std::make_shared<T>());
        return Get<T>(path);
    }
    bool Has(const std::string& path) const { return _assets.count(path) > 0; }

    void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    bool HasTemplate(const std::string& path) const { return _templates.count(path) > 0; }
    // Instantiates a template; its components wake up when the build ends.
    SceneObject* Instantiate(const std::string& path, Scene& scene, SceneObject* parent = nullptr);
    SceneObject* Instantiate(const std::string& path, Scene& scene, Vec3 position, SceneObject* parent = nullptr);

    // The data folder, the first of: GRAPPLE_FIESTA_ASSETS (which must then
    // name a folder), the installed data beside the executable (found from
    // the executable's own path, so a moved install still works), the source
    // tree's assets/ (a game run from its build tree). AssetError naming every
    // place looked when none is a folder.
    static std::string Directory();
    // The same choice from given places: `override` may be null, `executable`
    // empty (unknown). `fromExecutable` is the data folder relative to the
    // executable's folder.
    static std::string FindDirectory(const char* override, const std::string& executable,
                                     const std::string& fromExecutable, const std::string& builtIn);
    // Parses assets/<relativePath> (at most kMaxJsonFileBytes, nested at most
    // kMaxJsonDepth deep); AssetError naming the file and the reason on failure.
    static constexpr size_t kMaxJsonFileBytes = 4 * 1024 * 1024;
    static nlohmann::json LoadJson(const std::string& relativePath);

    // Forgets everything (tests).
    void Clear();

private:
    struct Entry {
        std::type_index type = std::type_index(typeid(void));
        std::shared_ptr<void> asset;
    };
    std::string UnknownMessage(const std::string& path, bool templ) const;
    std::map<std::string, Entry> _assets;
    std::map<std::string, TemplateBuilder> _templates;
};

}  // namespace Engine
