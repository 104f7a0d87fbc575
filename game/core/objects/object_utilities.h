#pragma once
// Small operations on scene objects shared by the game's code: ExtensionMethods and Singleton.

#include <cstdint>
#include <string>

#include "engine/base/process_state.h"
#include "engine/base/ref.h"
#include "engine/base/type_name.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace game::core {

struct ExtensionMethods {
    /// Detaches and destroys every child, so the object has none at once.
    static void DestroyChildrens(engine::SceneObject& parent);
    /// Whether bit (layer mod 32) of the mask is set.
    static bool LayerInMask(std::uint32_t mask, int layer);
    /// The object's component T, or nullptr for no object or no (live) component.
    template <class T>
    static T* MyGetComponent(const engine::SceneObject* object) {
        if (!object || object->IsDestroyed()) return nullptr;
        return object->Get<T>();
    }
};

/// A base for persistent single-instance components, made on demand: found in the loaded scenes,
/// or made from the template named after the class, or made empty; named "(singleton) " + name.
/// Once any instance is destroyed, Instance answers none for that class.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        auto& s = State();
        if (s.Quitting) return nullptr;
        if (T* existing = s.Registered.Get()) return existing;
        auto& world = engine::World::Current();
        if (T* found = world.FindComponent<T>(true)) {
            s.Registered = engine::Ref<T>(*found);
            return found;
        }
        const std::string shortName = ShortName();
        T* made = nullptr;
        if (const auto* from = engine::Template::Find(shortName)) {
            made = world.Instantiate(*from).template Get<T>();
            if (made) made->Owner().SetName("(singleton) " + shortName);
        }
        if (!made) made = &world.CreateObject("(singleton) " + shortName).template Add<T>();
        s.Registered = engine::Ref<T>(*made);
        return made;
    }
    static bool InstanceExists() { return Instance() != nullptr; }

protected:
    void OnCreate() override {
        auto& s = State();
        if (s.Registered && s.Registered.Get() != static_cast<T*>(this)) {
            Owner().Destroy();
            return;
        }
        s.Registered = engine::Ref<T>(*static_cast<T*>(this));
        TheWorld().KeepAcrossLoads(Owner());
    }
    void OnDestroy() override {
        StopAllRoutines();
        State().Quitting = true;
    }

private:
    struct SingletonState {
        engine::Ref<T> Registered;
        bool Quitting = false;
    };
    static SingletonState& State() {
        static SingletonState* state = [] {
            auto* s = new SingletonState();
            engine::RegisterProcessState([s] { *s = SingletonState{}; });
            return s;
        }();
        return *state;
    }
    static std::string ShortName() {
        const std::string& full = engine::TypeName<T>();
        const auto colon = full.rfind(':');
        return colon == std::string::npos ? full : full.substr(colon + 1);
    }
};

}  // namespace game::core
