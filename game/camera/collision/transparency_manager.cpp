/*
 * Keeps a list of objects being faded and moves the alpha of their shared materials toward a
 * see-through value or back to the remembered one. UpdateObject adds an object or renews its mark;
 * Step, run from OnFrame, ages the marks and picks the direction of the fade. The present alpha is
 * kept only in the material, so entries that share one continue from each other's result. An entry
 * leaves the list when its fade back ends, when its object is destroyed, or when RestoreAll
 * empties the list.
 */
#include "game/camera/collision/transparency_manager.h"

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/camera/director/smooth_damp.h"
#include "game/controls/utils/camera_instance.h"

namespace game::camera {

namespace {
TransparencyManager*& Registered() {
    static TransparencyManager* instance = nullptr;
    return instance;
}

// Points into the renderer's own list, so the result must be used before that list changes. Only
// the first material counts; the others are never faded.
const std::shared_ptr<engine::Material>* SharedMaterialRef(const engine::SceneObject& obj) {
    const auto* renderer = obj.Get<engine::MeshRenderer>();
    if (!renderer || renderer->Materials.empty()) return nullptr;
    return &renderer->Materials.front();
}

engine::Material* SharedMaterial(const engine::SceneObject& obj) {
    const auto* material = SharedMaterialRef(obj);
    return material ? material->get() : nullptr;
}

void SetMaterialAlpha(engine::Material& material, float alpha) {
    engine::Vec4 colour = material.Color();
    colour.w = alpha;
    material.SetColor(colour);
}

/// Closer than this to its own alpha, a fading-back object counts as restored: the smoothing can
/// stall a hair short of the goal.
constexpr float RestoredWithin = 0.001f;
}  // namespace

TransparencyManager& TransparencyManager::Instance() {
    if (TransparencyManager* found = Registered()) return *found;
    auto& created = game::controls::CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
    Registered() = &created;
    return created;
}

void TransparencyManager::OnCreate() {
    Registered() = this;
    objects.clear();
}

// The check below keeps a newer fader registered when an older one is destroyed after being
// replaced.
void TransparencyManager::OnDestroy() {
    RestoreAll();
    if (Registered() == this) Registered() = nullptr;
}

void TransparencyManager::OnQuit() { RestoreAll(); }

// A live object is restored through its renderer, a destroyed one through the weak reference.
// Clearing the list makes a second run, at destruction after quit, do nothing.
void TransparencyManager::RestoreAll() {
    for (auto& [object, entry] : objects) {
        if (auto* obj = object.Get())
            SetAlpha(*obj, entry.originalAlpha);
        else if (auto material = entry.material.lock())
            SetMaterialAlpha(*material, entry.originalAlpha);
    }
    objects.clear();
}

// Must run before the entry is erased, since it reads it by index. A live entry on the same
// material is still moving its alpha, and a write here would make it jump.
void TransparencyManager::RestoreOrphan(std::size_t index) {
    const TransObject& entry = objects[index].second;
    const auto material = entry.material.lock();
    if (!material) return;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i == index) continue;
        const engine::SceneObject* other = objects[i].first.Get();
        if (other && SharedMaterial(*other) == material.get()) return;  // that entry brings it back
    }
    SetMaterialAlpha(*material, entry.originalAlpha);
}

float TransparencyManager::GetAlpha(const engine::SceneObject& obj) {
    const engine::Material* material = SharedMaterial(obj);
    return material ? material->Color().w : 1.0f;
}

void TransparencyManager::SetAlpha(engine::SceneObject& obj, float alpha) {
    if (engine::Material* material = SharedMaterial(obj)) SetMaterialAlpha(*material, alpha);
}

bool TransparencyManager::IsFading(const engine::SceneObject& obj) const {
    for (const auto& [object, entry] : objects)
        if (object.Get() == &obj) return true;
    return false;
}

void TransparencyManager::UpdateObject(engine::SceneObject& obj) {
    for (auto& [object, entry] : objects)
        if (object.Get() == &obj) {
            // A new mark also turns round a fade back that is already under way.
            entry.fadeIn = true;
            entry.fadeoutTimer = 0;
            return;
        }
    TransObject entry;
    entry.originalAlpha = GetAlpha(obj);
    if (const auto* material = SharedMaterialRef(obj)) entry.material = *material;
    // Another object may already have faded the material they share: its remembered alpha is the
    // material's own, the one read now is not.
    if (const engine::Material* material = SharedMaterial(obj))
        for (const auto& [object, other] : objects)
            if (object.Get() && SharedMaterial(*object.Get()) == material) {
                // With an own alpha of 1 faded to 0.5 by the first object, the second would
                // otherwise remember 0.5 and leave the material half clear for good.
                entry.originalAlpha = other.originalAlpha;
                break;
            }
    objects.emplace_back(engine::Ref<engine::SceneObject>(obj), entry);
}

void TransparencyManager::OnFrame() { Step(engine::Time::DeltaTime()); }

void TransparencyManager::Step(float deltaTime) {
    for (auto it = objects.begin(); it != objects.end();) {
        engine::SceneObject* obj = it->first.Get();
        if (!obj) {
            RestoreOrphan(static_cast<std::size_t>(it - objects.begin()));
            it = objects.erase(it);
            continue;
        }
        TransObject& entry = it->second;
        // Marks set the timer to 0, so it holds the time since the last one. At 0.016 s a frame,
        // six unmarked frames give 0.096 and the object stays faded; the seventh gives 0.112 and
        // starts the way back.
        entry.fadeoutTimer += deltaTime;
        if (entry.fadeoutTimer > fadeoutTimerMax) entry.fadeIn = false;
        float a = GetAlpha(*obj);
        if (entry.fadeIn) {
            a = SmoothDamp(a, TransparencyMax, fadeVelocity, TransparencyFadeIn, deltaTime);
            SetAlpha(*obj, a);
        } else {
            a = SmoothDamp(a, entry.originalAlpha, fadeVelocity, TransparencyFadeOut, deltaTime);
            if (std::abs(a - entry.originalAlpha) < RestoredWithin) {
                // Written before the erase, which ends the use of both the iterator and `entry`.
                SetAlpha(*obj, entry.originalAlpha);
                objects.erase(it);
                return;  // the entries after it wait for the next frame
            }
            SetAlpha(*obj, a);
        }
        ++it;
    }
}

}  // namespace game::camera
