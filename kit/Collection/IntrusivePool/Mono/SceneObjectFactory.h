// Makes the copies a scene-component pool hands out. The factory only calls
// the spawner it is given; the two spawners here are the ways the engine can
// copy a template component:
//
//   CopyInScene   a new root object where the template stands (name +
//                 "(Clone)", tag, layer, world position and rotation, scale,
//                 active flag) with a copy of the template component; T must
//                 be copy-constructible (pooled items are, as long as their
//                 own fields are)
//   FromTemplate  instantiates a registered template by asset path at the
//                 root of the template's scene and takes its T component
//
// Copies go to the root so that a template kept under an inactive holder
// still yields copies that can become active.
#pragma once
#include <string>
#include <type_traits>

#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "kit/Collection/IntrusivePool/Mono/IntrusiveMonoItemPoolInterfaces.h"

namespace ORBA::Core::Collection::IntrusivePool::Mono {

template <class T>
class SceneObjectFactory : public IObjectFactory<T> {
public:
    using Spawner = typename IObjectFactory<T>::Spawner;

    T* Instantiate(T* original, const Spawner& spawner) override { return spawner(original); }

    static T* CopyInScene(T* original) {
        static_assert(std::is_copy_constructible_v<T>,
                      "CopyInScene copies the template component: give it a copy constructor or use FromTemplate");
        Engine::SceneObject& source = original->Object();
        Engine::Scene& scene = source.GetScene();
        BuildScope build(scene);
        Engine::SceneObject* object = scene.CreateObject(source.name + "(Clone)");
        object->tag = source.tag;
        object->layer = source.layer;
        object->transform.SetPosition(source.transform.Position());
        object->transform.SetRotation(source.transform.Rotation());
        object->transform.localScale = source.transform.localScale;
        T* copy = object->template AddComponent<T>(static_cast<const T&>(*original));
        if (!source.ActiveSelf()) object->SetActive(false);
        return copy;
    }

    static Spawner FromTemplate(std::string templatePath) {
        return [path = std::move(templatePath)](T* original) -> T* {
            Engine::SceneObject& source = original->Object();
            Engine::SceneObject* root = Engine::AssetDatabase::Instance().Instantiate(path, source.GetScene());
            T* copy = root ? root->template GetComponent<T>() : nullptr;
            if (!copy) {
                if (root) source.GetScene().Destroy(root);
                throw Engine::AssetError("template \"" + path + "\" has no " + typeid(T).name() +
                                         " on its root object; the pool cannot use it");
            }
            return copy;
        };
    }

private:
    // Awake and OnEnable of the copy wait until it is fully set up.
    struct BuildScope {
        explicit BuildScope(Engine::Scene& s) : scene(s) { scene.BeginBuild(); }
        ~BuildScope() { scene.EndBuild(); }
        Engine::Scene& scene;
    };
};

}  // namespace ORBA::Core::Collection::IntrusivePool::Mono
