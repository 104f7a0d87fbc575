/*
 * Plays timed animations of an object's scale or z rotation and hands out ids to watch or stop
 * them. Scale and RotateZ pack an eased Tweeny curve into a closure; Start applies its first value
 * at once and puts it in `entries`. Advance then moves the listed tweens on frame by frame,
 * passing the closure a progress from 0 to 1. A tween leaves the list when it lands, is stopped or
 * loses its target, and only landing runs the completion action.
 */
#include "engine/ui/tween.h"

#include <tweeny/tweeny.h>

#include <algorithm>
#include <exception>

#include "engine/base/log.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {
namespace {

// Tweeny gives the curve to the point added last, so the from-to tween must be complete before
// this call.
template <class T>
void Via(T& tween, Ease ease) {
    using namespace tweeny;
    switch (ease) {
        case Ease::Linear:
            tween.via(easing::linear);
            break;
        case Ease::QuadIn:
            tween.via(easing::quadraticIn);
            break;
        case Ease::QuadOut:
            tween.via(easing::quadraticOut);
            break;
        case Ease::QuadInOut:
            tween.via(easing::quadraticInOut);
            break;
        case Ease::CubicOut:
            tween.via(easing::cubicOut);
            break;
        case Ease::BackOut:
            tween.via(easing::backOut);
            break;
        case Ease::ElasticOut:
            tween.via(easing::elasticOut);
            break;
        case Ease::BounceOut:
            tween.via(easing::bounceOut);
            break;
        case Ease::SineInOut:
            tween.via(easing::sinusoidalInOut);
            break;
    }
}

}  // namespace

TweenId Tweens::Start(SceneObject& target, float seconds, bool unscaled,
                      std::function<void(SceneObject&, float)> apply) {
    auto entry = std::make_unique<Entry>();
    entry->Id = nextId++;
    entry->Target = target;
    // A negative length counts as 0, and such a tween lands on its first Advance.
    entry->Length = std::max(0.0f, seconds);
    entry->Unscaled = unscaled;
    entry->Apply = std::move(apply);
    entry->Apply(target, 0);
    entries.push_back(std::move(entry));
    return entries.back()->Id;
}

TweenId Tweens::Scale(SceneObject& target, Vec3 from, Vec3 to, float seconds, Ease ease, bool unscaled) {
    // Tweeny rounds a sought point to whole duration units: a million of them over the tween.
    auto tween = std::make_shared<tweeny::tween<float, float, float>>(
        tweeny::from(from.x, from.y, from.z).to(to.x, to.y, to.z).during(1000000));
    Via(*tween, ease);
    // The tween is held by shared pointer because std::function needs a copyable closure and
    // seeking changes the tween's own state.
    return Start(target, seconds, unscaled, [tween, to](SceneObject& object, float progress) {
        // Landing sets `to` itself, so no rounding is left in the final scale.
        if (progress >= 1) return object.SetLocalScale(to);
        auto v = tween->seek(progress);
        object.SetLocalScale({v[0], v[1], v[2]});
    });
}

TweenId Tweens::RotateZ(SceneObject& target, float fromDegrees, float toDegrees, float seconds, Ease ease,
                        bool unscaled) {
    auto tween = std::make_shared<tweeny::tween<float>>(tweeny::from(fromDegrees).to(toDegrees).during(1000000));
    Via(*tween, ease);
    return Start(target, seconds, unscaled, [tween, toDegrees](SceneObject& object, float progress) {
        float angle = progress >= 1 ? toDegrees : tween->seek(progress);
        // A plain object keeps only an orientation: 450 degrees ends up as 90, and any tilt about
        // x or y is replaced.
        if (auto* rect = object.Get<RectTransform>())
            rect->SetZRotation(angle);
        else
            object.SetLocalRotation(glm::angleAxis(glm::radians(angle), VecForward));
    });
}

// A later action replaces an earlier one. An id no longer in the list is ignored and its action
// never runs.
void Tweens::OnComplete(TweenId id, std::function<void()> action) {
    for (auto& entry : entries)
        if (entry->Id == id) {
            entry->Done = std::move(action);
            return;
        }
}

// The object stays as the last step left it.
void Tweens::Stop(TweenId id) {
    std::erase_if(entries, [&](const auto& entry) { return entry->Id == id; });
}

void Tweens::StopAll(const SceneObject& target) {
    std::erase_if(entries, [&](const auto& entry) { return entry->Target.Get() == &target; });
}

bool Tweens::Running(TweenId id) const {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry->Id == id; });
}

void Tweens::Advance(float deltaTime, float unscaledDeltaTime) {
    std::vector<std::function<void()>> finished;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Entry& entry = *entries[i];
        SceneObject* target = entry.Target.Get();
        if (!target) continue;
        entry.Elapsed += entry.Unscaled ? unscaledDeltaTime : deltaTime;
        // With a length of 0.5 s, 0.2 s elapsed gives 0.4; a length of 0 skips the division.
        float progress = entry.Length <= 0 ? 1.0f : std::min(1.0f, entry.Elapsed / entry.Length);
        entry.Apply(*target, progress);
        if (progress >= 1) {
            if (entry.Done) finished.push_back(std::move(entry.Done));
            // An empty target marks the entry as landed, so the sweep below drops it along with
            // those whose object has gone.
            entry.Target.Reset();
        }
    }
    std::erase_if(entries, [](const auto& entry) { return !entry->Target; });
    // Completions wait until the list is settled, so they can start or stop tweens. Running is
    // already false for the landed id, and a tween begun here takes its first step in the next
    // Advance.
    for (auto& done : finished) {
        try {
            done();
        } catch (const std::exception& error) {
            log::Error("a tween's completion failed: {}", error.what());
        }
    }
}

}  // namespace engine
