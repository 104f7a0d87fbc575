// Animator: set-up, binding, parameters and queries.

#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/animation/clip_event_receiver.h"
#include "engine/animation/internal/animator_runtime.h"
#include "engine/animation/internal/paths.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

using internal::AnimatorRuntime;

namespace internal {
// Every array is refilled, not just resized, so no old sum survives. Rotations start at the zero
// quaternion rather than the identity, so an entry is no usable rotation until something has been
// written to it.
void PoseSum::Resize(std::size_t bones) {
    Position.assign(bones, Vec3(0));
    Rotation.assign(bones, Quat(0, 0, 0, 0));
    Scale.assign(bones, Vec3(0));
    PositionWeight.assign(bones, 0);
    RotationWeight.assign(bones, 0);
    ScaleWeight.assign(bones, 0);
}
// Zeroes the sums at their present size without allocating, so the arrays must already have been
// sized by Resize.
void PoseSum::Clear() {
    std::fill(Position.begin(), Position.end(), Vec3(0));
    std::fill(Rotation.begin(), Rotation.end(), Quat(0, 0, 0, 0));
    std::fill(Scale.begin(), Scale.end(), Vec3(0));
    std::fill(PositionWeight.begin(), PositionWeight.end(), 0.0f);
    std::fill(RotationWeight.begin(), RotationWeight.end(), 0.0f);
    std::fill(ScaleWeight.begin(), ScaleWeight.end(), 0.0f);
}
// Only the weights go back to zero. Positions, rotations and the body, head, eyes and clamp shares
// keep their last values.
void IkRequest::ClearWeights() {
    LookWeight = 0;
    GoalPositionWeight.fill(0);
    GoalRotationWeight.fill(0);
    HintWeight.fill(0);
}
// Replaces the whole list, so the damping velocity of each float starts afresh too. Afterwards the
// list runs parallel to the controller's parameters, which is what lets an index from Parameter()
// address both.
void AnimatorRuntime::ResetParameters(const AnimatorController& controller) {
    Parameters.assign(controller.Parameters.size(), {});
    for (std::size_t i = 0; i < controller.Parameters.size(); ++i) {
        const auto& definition = controller.Parameters[i];
        Parameters[i].Float = definition.DefaultFloat;
        Parameters[i].Int = definition.DefaultInt;
        Parameters[i].Bool = definition.DefaultBool;
    }
}
// Tests one condition without changing anything, so a trigger that passes here is still set
// afterwards. The index is not checked: it must come from a finished controller, and
// ResetParameters must have run for that controller. The word struct is needed because this
// method's name hides the type's.
bool AnimatorRuntime::Condition(const struct Condition& condition, const AnimatorController& controller) const {
    const auto& value = Parameters[condition.ParameterIndex];
    const auto type = controller.Parameters[condition.ParameterIndex].Type;
    const float number = type == ParameterType::Float ? value.Float : static_cast<float>(value.Int);
    switch (condition.Mode) {
        case ConditionMode::If:
            // Bools and triggers share the last branch, since both keep their value in Bool.
            return type == ParameterType::Float ? value.Float != 0
                   : type == ParameterType::Int ? value.Int != 0
                                                : value.Bool;
        case ConditionMode::IfNot:
            return type == ParameterType::Float ? value.Float == 0
                   : type == ParameterType::Int ? value.Int == 0
                                                : !value.Bool;
        case ConditionMode::Greater:
            return number > condition.Threshold;
        case ConditionMode::Less:
            return number < condition.Threshold;
        case ConditionMode::Equals:
            // Ints are compared as ints, because a float can't hold every large int exactly. The
            // threshold loses its fraction first: 2.7 becomes 2, so a value of 2 is equal, while
            // Greater and Less would still compare against 2.7.
            return type == ParameterType::Int ? value.Int == static_cast<int>(condition.Threshold)
                                              : number == condition.Threshold;
        case ConditionMode::NotEqual:
            return type == ParameterType::Int ? value.Int != static_cast<int>(condition.Threshold)
                                              : number != condition.Threshold;
    }
    return false;
}
}  // namespace internal

Animator::Animator() : runtime(std::make_unique<AnimatorRuntime>()) {}
// Defaulted here and not in the header, where AnimatorRuntime is only declared: unique_ptr needs
// the complete type to delete it.
Animator::~Animator() = default;

// Accepts null, which leaves the animator unbound and without parameters. The check comes before
// any change, so a throw keeps the old controller and its binding.
void Animator::SetController(ControllerHandle newController) {
    if (newController && !newController->Finished())
        throw Error("animator on '" + internal::PathOf(Owner()) + "': controller '" + newController->Name +
                    "' is not finished");
    Unbind();
    controller = std::move(newController);
    // Parameters are set up even when no binding follows, so they can be read and written while
    // the animator is disabled.
    if (controller)
        runtime->ResetParameters(*controller);
    else
        runtime->Parameters.clear();
    // If the animator is inactive, Bound stays false and OnEnable binds later. During an update
    // Bind returns at once and Advance does the work at its end.
    if (IsActiveAndEnabled()) Bind();
}

// A bound animator goes through Rebind, so changing the description also resets its states and
// parameters. An unbound one just uses the new description at its next Bind.
void Animator::SetSkeleton(SkeletonHandle description) {
    skeleton = std::move(description);
    if (runtime->Bound) Rebind();
}

void Animator::SetSkeletonRoot(SceneObject* root) {
    skeletonRoot = root;
    if (runtime->Bound) Rebind();
}

// Unlike SetController this asks only whether the object is active, not whether this component is
// enabled.
void Animator::Rebind() {
    Unbind();
    if (controller) runtime->ResetParameters(*controller);
    if (Owner().ActiveInHierarchy()) Bind();
}

// Also false between a handler's rebind and the end of that update, because Unbind drops Bound at
// once.
bool Animator::IsInitialized() const { return runtime->Bound && controller && Owner().ActiveInHierarchy(); }

void Animator::OnEnable() {
    // Disabling doesn't unbind, so an animator that is still bound resumes with its states,
    // weights and parameters as they were.
    if (!runtime->Bound) Bind();
    if (system.IsNone()) system = TheWorld().Service<AnimationSystem>();
    if (auto* found = system.Get())
        found->Add(*this);
    else if (!warnedNoSystem) {
        warnedNoSystem = true;
        log::Warn("animator on '{}': this world has no animation system, so it will not play",
                  internal::PathOf(Owner()));
    }
}

void Animator::OnDisable() {
    if (auto* found = system.Get()) found->Remove(*this);
}

namespace {
// Depth first, parent before children, starting with the object itself. When several objects share
// a name, the first in that order wins.
SceneObject* FindByName(SceneObject& from, std::string_view name) {
    if (from.Name() == name) return &from;
    for (auto* child : from.Children())
        if (auto* found = FindByName(*child, name)) return found;
    return nullptr;
}
}  // namespace

// Drops the binding, or only marks it as stale while an update is running. Parameters are left
// alone; callers that want them reset do so themselves.
void Animator::Unbind() {
    auto& rt = *runtime;
    // Cleared even when the rest is postponed: Update checks it after each step that can run
    // handlers, and stops there.
    rt.Bound = false;
    // Code further up the call stack may still be walking these lists, so they must outlive the
    // update. RebindPending makes Advance finish the job once the count is back to zero.
    if (rt.Updating > 0) {
        rt.RebindPending = true;
        return;
    }
    rt.Layers.clear();
    rt.Bones.clear();
    rt.Clips.clear();
    // Bind writes only the roles it has a name for, so without this a role could keep pointing
    // into the former skeleton.
    for (auto& bone : rt.Human) bone.Reset();
}

// Resolves every path the controller's clips use into objects and sizes the per-bone and per-layer
// data to match. It leaves parameters untouched. Bound is set last, so an exception on the way
// leaves the animator unbound.
void Animator::Bind() {
    auto& rt = *runtime;
    Unbind();
    // When called during an update, the Unbind above has already set RebindPending, so returning
    // here loses nothing.
    if (!controller || rt.Updating > 0) return;
    SceneObject& self = Owner();
    // Paths start at this object, or at the parent of an explicit skeleton root.
    SceneObject* base = &self;
    // Track paths include the skeleton root's own name, so the search has to start one level above
    // it. A root without a parent stands in for its own base.
    if (auto* root = skeletonRoot.Get()) base = root->Parent() ? root->Parent() : root;
    // Turns a track path into an object, or null. The empty path means this animator's object even
    // when a skeleton root is set.
    auto resolve = [&](const std::string& path) -> SceneObject* {
        if (path.empty()) return &self;
        if (auto* root = skeletonRoot.Get()) {
            // The root's own name may differ from the first path element only by being another
            // object of the same name: match the first element against it.
            auto slash = path.find('/');
            // With a root named "metarig", the path "metarig/hips/spine" has its slash at 7, so
            // "hips/spine" is looked up from the root. Plain "metarig" has no slash: substr then
            // takes the whole path, and the root itself is the answer.
            std::string_view first = std::string_view(path).substr(0, slash);
            if (first == root->Name()) return slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
        }
        return base->Find(path);
    };
    // Gives each distinct path one slot, so tracks of different clips that move the same bone
    // share an index. A path without an object yields -1 and no slot.
    auto slotOf = [&](const std::string& path) {
        for (std::size_t i = 0; i < rt.Bones.size(); ++i)
            if (rt.Bones[i].Path == path) return static_cast<int>(i);
        SceneObject* object = resolve(path);
        if (!object) return -1;
        internal::BoneSlot slot;
        slot.Object = object;
        slot.Path = path;
        // The rest pose is whatever the object's local transform is at this moment, so binding
        // again in the middle of an animation records the pose the bones have then.
        slot.RestPosition = object->LocalPosition();
        slot.RestRotation = object->LocalRotation();
        slot.RestScale = object->LocalScale();
        rt.Bones.push_back(std::move(slot));
        return static_cast<int>(rt.Bones.size()) - 1;
    };

    for (const auto& clip : controller->Clips()) {
        internal::ClipBinding binding;
        // Missing bones are stored as -1 rather than skipped, so that TrackBone[i] still belongs
        // to track i.
        for (const auto& track : clip->Tracks) binding.TrackBone.push_back(slotOf(track.Path));
        for (const auto& track : clip->Properties) {
            internal::PropertyBinding property;
            SceneObject* object = resolve(track.Path);
            property.Object = object;
            // "Active" concerns the object itself, so no component is looked up for it.
            property.IsActive = track.Property == "Active";
            if (object && !property.IsActive) {
                for (auto& component : object->Components()) {
                    // The interface is found by a run-time cast, as a component need not implement
                    // it. The first component that knows the property takes the track.
                    auto* target = dynamic_cast<AnimatedProperties*>(component.get());
                    if (!target) continue;
                    int channel = target->FindAnimatedProperty(track.Property);
                    if (channel < 0) continue;
                    property.Target = component.get();
                    property.Properties = target;
                    property.Channel = channel;
                    break;
                }
            }
            // Stored even when no object or component was found, which keeps the entries parallel
            // to the clip's property tracks.
            binding.Properties.push_back(std::move(property));
        }
        rt.Clips.push_back(std::move(binding));
    }

    SceneObject& searchRoot = skeletonRoot.Get() ? *skeletonRoot.Get() : self;
    for (int role = 0; role < static_cast<int>(HumanBone::Count); ++role) {
        // A role with an empty name is left unset, and Bone() then returns null for it.
        const auto& name = (skeleton ? *skeleton : *SkeletonDescription::Standard()).Bones[role];
        if (!name.empty()) rt.Human[role] = FindByName(searchRoot, name);
    }

    // Sizes depend on the number of slots, so this has to come after all clips have been resolved.
    rt.Final.Resize(rt.Bones.size());
    rt.Layer.Resize(rt.Bones.size());
    rt.ChildWeights.assign(static_cast<std::size_t>(controller->MaxChildren()), 0.0f);
    rt.Events.reserve(32);
    rt.Layers.resize(controller->Layers.size());
    for (std::size_t i = 0; i < controller->Layers.size(); ++i) {
        const auto& definition = controller->Layers[i];
        auto& layer = rt.Layers[i];
        // The base layer is always at full weight, whatever its definition says; SetLayerWeight
        // refuses layer 0 for the same reason. Weights set at run time are lost on every bind.
        layer.Weight = i == 0 ? 1.0f : definition.DefaultWeight;
        // An empty mask means all bones. Otherwise bones start excluded, and each mask entry adds
        // its own bone and everything below it.
        layer.InMask.assign(rt.Bones.size(), definition.Mask.empty() ? 1 : 0);
        for (const auto& masked : definition.Mask)
            for (std::size_t b = 0; b < rt.Bones.size(); ++b) {
                const auto& path = rt.Bones[b].Path;
                // The slash test keeps the match to whole path elements: "metarig/hips" is 12
                // characters long, so it takes in "metarig/hips/spine", whose character 12 is a
                // slash, but not "metarig/hipster".
                if (path == masked || (path.size() > masked.size() && path.compare(0, masked.size(), masked) == 0 &&
                                       path[masked.size()] == '/'))
                    layer.InMask[b] = 1;
            }
        layer.Behaviours.resize(definition.States.size());
        // The controller is shared and const, so it holds factories; every bind makes new
        // behaviour objects for this animator alone.
        for (std::size_t s = 0; s < definition.States.size(); ++s)
            for (const auto& make : definition.States[s].Behaviours) layer.Behaviours[s].push_back(make());
    }
    rt.Bound = true;
}

// Parameters

void Animator::UnknownParameter(std::string_view name, int hash) const {
    // Callers that pass a hash have no name to give, so the message falls back to the number.
    const std::string what = name.empty() ? "with hash " + std::to_string(hash) : "'" + std::string(name) + "'";
    throw Error("animator on '" + internal::PathOf(Owner()) + "' has no parameter " + what);
}

// The common gate for parameter access: it returns an index valid for both the controller's
// definitions and the runtime values, or throws. Because of that the getters and setters index
// without further checks.
int Animator::Parameter(int hash, std::string_view name, ParameterType type) const {
    int index = controller ? controller->ParameterIndex(hash) : -1;
    if (index < 0 || index >= static_cast<int>(runtime->Parameters.size())) UnknownParameter(name, hash);
    const auto& definition = controller->Parameters[index];
    // A trigger may be read and written as a bool, but not the reverse: SetTrigger on a plain bool
    // throws.
    const bool fits =
        definition.Type == type || (type == ParameterType::Bool && definition.Type == ParameterType::Trigger);
    if (!fits) {
        // Indexed by the enum's value, so the order must follow ParameterType.
        static constexpr const char* names[] = {"float", "int", "bool", "trigger"};
        throw Error("animator on '" + internal::PathOf(Owner()) + "': parameter '" + definition.Name + "' is a " +
                    names[static_cast<int>(definition.Type)] + ", not a " + names[static_cast<int>(type)]);
    }
    return index;
}

// The overloads taking a name hash it on every call; callers that run each frame can compute
// AnimatorHash once and pass that.
void Animator::SetFloat(std::string_view name, float value) {
    runtime->Parameters[Parameter(AnimatorHash(name), name, ParameterType::Float)].Float = value;
}
void Animator::SetFloat(int hash, float value) {
    runtime->Parameters[Parameter(hash, {}, ParameterType::Float)].Float = value;
}
void Animator::SetFloat(int hash, float value, float dampTime, float deltaTime) {
    auto& parameter = runtime->Parameters[Parameter(hash, {}, ParameterType::Float)];
    // Without a damp time the value is set at once. With one but no elapsed time nothing moves, so
    // a paused caller causes no jump.
    if (dampTime <= 0 || deltaTime <= 0) {
        if (dampTime <= 0) parameter.Float = value;
        return;
    }
    // A critically damped spring: no overshoot, settles in about dampTime.
    const float omega = 2.0f / dampTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). Going from 0 to 1 with dampTime 0.2 and deltaTime 0.02: omega is 10, x
    // is 0.2 and decay about 0.819. Temp is -0.2, so the value becomes 1 - 1.2 * 0.819, about
    // 0.017, and Velocity about 1.64. The start is slow because the speed has to build up first.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = parameter.Float - value;
    const float temp = (parameter.Velocity + omega * change) * deltaTime;
    parameter.Velocity = (parameter.Velocity - omega * temp) * decay;
    parameter.Float = value + (change + temp) * decay;
}
float Animator::GetFloat(std::string_view name) const {
    return runtime->Parameters[Parameter(AnimatorHash(name), name, ParameterType::Float)].Float;
}
float Animator::GetFloat(int hash) const {
    return runtime->Parameters[Parameter(hash, {}, ParameterType::Float)].Float;
}
void Animator::SetInteger(std::string_view name, int value) {
    runtime->Parameters[Parameter(AnimatorHash(name), name, ParameterType::Int)].Int = value;
}
void Animator::SetInteger(int hash, int value) {
    runtime->Parameters[Parameter(hash, {}, ParameterType::Int)].Int = value;
}
int Animator::GetInteger(std::string_view name) const {
    return runtime->Parameters[Parameter(AnimatorHash(name), name, ParameterType::Int)].Int;
}
int Animator::GetInteger(int hash) const { return runtime->Parameters[Parameter(hash, {}, ParameterType::Int)].Int; }
void Animator::SetBool(std::string_view name, bool value) {
    runtime->Parameters[Parameter(AnimatorHash(name), name, ParameterType::Bool)].Bool = value;
}
void Animator::SetBool(int hash, bool value) {
    runtime->Parameters[Parameter(hash, {}, ParameterType::Bool)].Bool = value;
}
bool Animator::GetBool(std::string_view name) const {
    return runtime->Parameters[Parameter(AnimatorHash(name), name, ParameterType::Bool)].Bool;
}
bool Animator::GetBool(int hash) const { return runtime->Parameters[Parameter(hash, {}, ParameterType::Bool)].Bool; }
void Animator::SetTrigger(std::string_view name) {
    runtime->Parameters[Parameter(AnimatorHash(name), name, ParameterType::Trigger)].Bool = true;
}
void Animator::SetTrigger(int hash) { runtime->Parameters[Parameter(hash, {}, ParameterType::Trigger)].Bool = true; }
void Animator::ResetTrigger(std::string_view name) {
    runtime->Parameters[Parameter(AnimatorHash(name), name, ParameterType::Trigger)].Bool = false;
}
void Animator::ResetTrigger(int hash) { runtime->Parameters[Parameter(hash, {}, ParameterType::Trigger)].Bool = false; }
// The way to ask without risking an exception. It is true for a parameter of any type.
bool Animator::HasParameter(int hash) const { return controller && controller->ParameterIndex(hash) >= 0; }

// Layers

int Animator::LayerCount() const { return controller ? static_cast<int>(controller->Layers.size()) : 0; }
int Animator::LayerIndex(std::string_view name) const {
    for (int i = 0; i < LayerCount(); ++i)
        if (controller->Layers[i].Name == name) return i;
    return -1;
}
float Animator::LayerWeight(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(runtime->Layers.size())) return 0;
    return runtime->Layers[layer].Weight;
}
// Layer 0 and unknown layers are ignored without an error. The same happens to every layer while
// nothing is bound, as the list is empty then.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= static_cast<int>(runtime->Layers.size())) return;
    runtime->Layers[layer].Weight = std::clamp(weight, 0.0f, 1.0f);
}

// Queries

AnimatorStateInfo Animator::CurrentStateInfo(int layer) const {
    // The range check alone isn't enough: after a rebind requested during an update the layer list
    // is still there, but may belong to the former controller.
    if (!runtime->Bound || layer < 0 || layer >= static_cast<int>(runtime->Layers.size())) return {};
    return AnimatorRuntime::Info(*this, layer, runtime->Layers[layer].Current);
}
AnimatorStateInfo Animator::NextStateInfo(int layer) const {
    if (!runtime->Bound || layer < 0 || layer >= static_cast<int>(runtime->Layers.size())) return {};
    const auto& next = runtime->Layers[layer].Next;
    // A negative state means that no transition is running.
    return next.State < 0 ? AnimatorStateInfo{} : AnimatorRuntime::Info(*this, layer, next);
}
bool Animator::IsInTransition(int layer) const {
    return runtime->Bound && layer >= 0 && layer < static_cast<int>(runtime->Layers.size()) &&
           runtime->Layers[layer].Next.State >= 0;
}
std::string_view Animator::CurrentStateName(int layer) const { return CurrentStateInfo(layer).ShortName; }

void Animator::CurrentClips(std::vector<AnimatorClipInfo>& out, int layer) const {
    out.clear();
    if (!runtime->Bound || layer < 0 || layer >= static_cast<int>(runtime->Layers.size())) return;
    const int state = runtime->Layers[layer].Current.State;
    if (state < 0) return;
    const auto& definition = controller->Layers[layer].States[state];
    // ChildWeights is one scratch array shared by all states, so it has to be worked out for this
    // state right before it is read.
    runtime->Weigh(*controller, definition);
    for (std::size_t i = 0; i < definition.Motion.Children.size(); ++i)
        if (runtime->ChildWeights[i] > 0)
            out.push_back({definition.Motion.Children[i].Clip.get(), runtime->ChildWeights[i]});
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller) throw Error("animator on '" + internal::PathOf(Owner()) + "' has no controller");
    // A layer out of range also gives -1 here, so it is reported as an unknown state.
    int index = controller->StateIndex(layer, AnimatorHash(state));
    if (index < 0)
        throw Error("animator on '" + internal::PathOf(Owner()) + "' has no state '" + std::string(state) + "'");
    // While unbound the state name is still checked, but the request itself is dropped and not
    // remembered for the next bind.
    if (runtime->Bound) AnimatorRuntime::Jump(*this, layer, index, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    if (!controller) throw Error("animator on '" + internal::PathOf(Owner()) + "' has no controller");
    int index = controller->StateIndex(layer, AnimatorHash(state));
    if (index < 0)
        throw Error("animator on '" + internal::PathOf(Owner()) + "' has no state '" + std::string(state) + "'");
    if (runtime->Bound) AnimatorRuntime::Jump(*this, layer, index, 0, seconds);
}

// Bones

SceneObject* Animator::Bone(HumanBone role) const { return runtime->Human[static_cast<int>(role)].Get(); }
// Knows only paths that some clip animates, spelled as in its tracks. Other objects of the
// skeleton give null even if they exist.
SceneObject* Animator::BoneAt(std::string_view path) const {
    for (const auto& bone : runtime->Bones)
        if (bone.Path == path) return bone.Object.Get();
    return nullptr;
}

// IK requests

namespace {
// NaN would pass through std::clamp unchanged and spread into the pose. Infinity gives 0 too, not
// 1.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

void Animator::SetLookAtPosition(Vec3 position) { runtime->Ik.LookAt = position; }
void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
    auto& ik = runtime->Ik;
    ik.LookWeight = Clamp01(weight);
    ik.LookBody = Clamp01(body);
    ik.LookHead = Clamp01(head);
    ik.LookEyes = Clamp01(eyes);
    ik.LookClamp = Clamp01(clamp);
}
void Animator::SetIkPosition(IkGoal goal, Vec3 position) {
    runtime->Ik.GoalPosition[static_cast<int>(goal)] = position;
}
void Animator::SetIkRotation(IkGoal goal, Quat rotation) {
    runtime->Ik.GoalRotation[static_cast<int>(goal)] = rotation;
}
void Animator::SetIkPositionWeight(IkGoal goal, float weight) {
    runtime->Ik.GoalPositionWeight[static_cast<int>(goal)] = Clamp01(weight);
}
void Animator::SetIkRotationWeight(IkGoal goal, float weight) {
    runtime->Ik.GoalRotationWeight[static_cast<int>(goal)] = Clamp01(weight);
}
void Animator::SetIkHintPosition(IkHint hint, Vec3 position) {
    runtime->Ik.HintPosition[static_cast<int>(hint)] = position;
}
void Animator::SetIkHintPositionWeight(IkHint hint, float weight) {
    runtime->Ik.HintWeight[static_cast<int>(hint)] = Clamp01(weight);
}
// Entries are not compared, so an object added twice is called twice per pass. Receivers that no
// longer exist are skipped in Update.
void Animator::AddIkReceiver(SceneObject& object) { ikReceivers.emplace_back(object); }

// The update

void Animator::Advance(float deltaTime) {
    auto& rt = *runtime;
    if (!rt.Bound || !controller || !Owner().ActiveInHierarchy()) return;
    const ControllerHandle playing = controller;  // kept alive even if a handler replaces it
    // While this count is above zero, Unbind and Bind postpone their work, so handlers may change
    // the controller or skeleton in the middle of an update.
    ++rt.Updating;
    Update(deltaTime);
    --rt.Updating;
    // Runs after the count has dropped, otherwise Bind would postpone itself again. An animator
    // that became inactive meanwhile is only cleared, and OnEnable binds it later.
    if (rt.RebindPending && !IsDestroyed()) {
        rt.RebindPending = false;
        if (Owner().ActiveInHierarchy() && IsActiveAndEnabled())
            Bind();
        else
            Unbind();
    }
}

// Order matters: layers advance before the pose is evaluated, events go out before root and bones
// move, and IK needs bones that are already written. Handlers can run in between, hence the
// repeated Bound checks, which also ensure that the controller still matches the layer list.
void Animator::Update(float deltaTime) {
    auto& rt = *runtime;
    // A delta of 0.02 at Speed 1.5 advances the layers by 0.03. A non-finite delta or speed counts
    // as 0, so the pose is still evaluated but time stands still.
    const float step = std::isfinite(deltaTime) ? deltaTime * (std::isfinite(Speed) ? Speed : 0.0f) : 0.0f;
    rt.Events.clear();
    for (int layer = 0; layer < static_cast<int>(rt.Layers.size()) && rt.Bound; ++layer)
        AnimatorRuntime::UpdateLayer(*this, layer, step);
    if (!rt.Bound) return;
    AnimatorRuntime::Evaluate(*this);
    for (const auto& pending : rt.Events) {
        DeliverClipEvent(Owner(), *pending.Event);
        if (!rt.Bound || IsDestroyed()) return;  // a handler rebound or destroyed us
    }
    // Receives the delta without Speed, unlike the layers above.
    AnimatorRuntime::MoveRoot(*this, std::isfinite(deltaTime) ? deltaTime : 0.0f);
    if (!rt.Bound) return;
    AnimatorRuntime::WriteBones(*this);
    for (int layer = 0; layer < static_cast<int>(rt.Layers.size()); ++layer) {
        if (!controller->Layers[layer].IkPass) continue;
        // Keeps one layer's requests from leaking into the next. It also discards weights set
        // outside a pass, so they have to be set from within OnIk.
        rt.Ik.ClearWeights();
        Owner().SendIk(layer);
        for (auto& receiver : ikReceivers)
            if (auto* object = receiver.Get()) object->SendIk(layer);
        if (!rt.Bound) return;
        // Solved once per layer, so a later pass starts from bones that earlier passes have
        // already moved.
        AnimatorRuntime::SolveIk(*this);
    }
    rt.Ik.ClearWeights();
}

}  // namespace engine
