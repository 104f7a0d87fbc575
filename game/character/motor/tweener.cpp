/*
 * Blends scene objects from a recorded start to a target over a set time. MoveTo() and RotateTo()
 * queue a tween with the pose of that moment; OnStep() advances the queue, runs the callbacks and
 * then drops what has finished. Instance() hands out the registered component, which OnCreate()
 * registers and OnDestroy() releases.
 */
#include "game/character/motor/tweener.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace game::character::motor {

namespace {
engine::Ref<Tweener>& Registered() {
    static engine::Ref<Tweener> instance;
    return instance;
}
}  // namespace

// Adds dt to Timeout, so it must run once per step. With Time 0.3 it returns 1/3 after 0.1 s; the
// clamp makes a late last step land on the target, not beyond it.
float Tweener::Tween::Fraction(float dt) {
    Timeout += dt;
    return Time <= 0 ? 1.0f : std::clamp(Timeout / Time, 0.0f, 1.0f);
}

bool Tweener::TweenPos::Update(float dt) {
    const float k = Fraction(dt);
    // The blend starts from StartPos, not from the current position, so other movement of the
    // object is overwritten each step. A tween whose object is gone still runs out its time and
    // calls back.
    if (Transform) Transform->SetPosition(glm::mix(StartPos, TargetPos, k));
    return Timeout >= Time;
}

bool Tweener::TweenRot::Update(float dt) {
    const float k = Fraction(dt);
    if (Transform) Transform->SetRotation(glm::slerp(StartRot, TargetRot, k));
    return Timeout >= Time;
}

Tweener& Tweener::Instance() {
    auto& instance = Registered();
    if (!instance) {
        auto& world = engine::World::Current();
        auto* cameraRoot = world.Find("GameCamera");
        auto& object = cameraRoot ? cameraRoot->AddChild("Tweener") : world.CreateObject("Tweener");
        // OnCreate() has to register the component during Add(), because instance is dereferenced
        // right after.
        object.Add<Tweener>();
    }
    return *instance;
}

void Tweener::OnCreate() { Registered() = engine::Ref<Tweener>(this); }

void Tweener::OnDestroy() {
    // Destroying a runner that is not the registered one leaves the registration in place.
    if (Registered().Get() == this) Registered() = {};
}

void Tweener::MoveTo(engine::SceneObject& trans, engine::Vec3 targetPos, float time, OnFinish onFinish) {
    auto tween = std::make_unique<TweenPos>();
    tween->Transform = engine::Ref<engine::SceneObject>(trans);
    tween->StartPos = trans.Position();
    tween->TargetPos = targetPos;
    tween->Time = time;
    tween->callback = std::move(onFinish);
    tweens.push_back(std::move(tween));
}

void Tweener::RotateTo(engine::SceneObject& trans, engine::Quat rot, float time, OnFinish onFinish) {
    auto tween = std::make_unique<TweenRot>();
    tween->Transform = engine::Ref<engine::SceneObject>(trans);
    tween->StartRot = trans.Rotation();
    tween->TargetRot = rot;
    tween->Time = time;
    tween->callback = std::move(onFinish);
    tweens.push_back(std::move(tween));
}

void Tweener::OnStep() {
    const float dt = engine::Time::FixedDeltaTime();
    // A callback may add tweens: walk by index over those present at the start of the pass.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // This pointer survives a callback that makes the vector grow, since the vector moves the
        // owners and not the tweens.
        auto* tween = tweens[i].get();
        if (!tween->Update(dt)) continue;
        if (tween->callback) tween->callback();
        finishedTweens.push_back(tween);
    }
    // Removal waits until the walk is over, so the indices above stay valid.
    std::erase_if(tweens, [this](const std::unique_ptr<Tween>& tween) {
        return std::find(finishedTweens.begin(), finishedTweens.end(), tween.get()) != finishedTweens.end();
    });
    // An address left here could match a later tween allocated at the same place and drop it
    // early.
    finishedTweens.clear();
}

}  // namespace game::character::motor
