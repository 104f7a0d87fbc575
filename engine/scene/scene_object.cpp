/*
 * Holds the object tree together, works out poses, and delivers hooks and messages to components.
 * Pose setters write local values and mark the subtree dirty; LocalToWorld rebuilds matrices on
 * demand, parents first. Children hang on their parent and roots on a scene record of the world,
 * so moving an object between them goes through the world. Physics and animation hooks pass
 * through Send and named messages through SendMessage, and both run the handlers inside
 * World::Guard.
 */
#include "engine/scene/scene_object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/math/rotation.h"
#include "engine/scene/world_private.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name, int id) : world(&world), name(std::move(name)), id(id) {}

SceneObject::~SceneObject() {
    // A parent owns its children through raw pointers, so deleting an object frees its whole
    // subtree.
    for (auto* child : children) delete child;
}

const std::string& SceneObject::SceneName() const {
    // An object does not store its scene: the scene is the one whose root list holds this object's
    // root. A destroyed root is in no list and gives the empty name.
    for (auto& record : world->scenes)
        for (auto* root : record->Roots)
            if (root == &const_cast<SceneObject*>(this)->Root()) return record->Name;
    // Static, because the caller receives a reference that must outlive this call.
    static const std::string none;
    return none;
}

void SceneObject::SetLayerRecursively(int newLayer) {
    layer = newLayer;
    for (auto* child : children) child->SetLayerRecursively(newLayer);
}

SceneObject* SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[static_cast<std::size_t>(index)] : nullptr;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    RefuseIfDestroyed("AddChild");
    return world->NewObject(std::move(childName), this, nullptr);
}

void SceneObject::RefuseIfDestroyed(const char* what) const {
    if (IsDestroyed()) throw Error(fmt::format("{} on the destroyed object '{}'", what, name));
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    if (newParent == parent || IsDestroyed()) return;
    if (newParent && newParent->IsDestroyed()) {
        // It would be freed with the destroyed parent without ever being destroyed itself.
        log::Error("SetParent: '{}' cannot go under the destroyed '{}'", name, newParent->name);
        return;
    }
    // Such a move would close a loop in the tree, and walks up the parents, like the one in Root,
    // would never end.
    if (newParent && (newParent == this || newParent->IsDescendantOf(*this))) {
        log::Error("SetParent: '{}' cannot go under its own descendant '{}'", name, newParent->name);
        return;
    }
    // The object's own setting wins over the caller's argument.
    if (KeepsLocalOnReparent) keepWorldPose = false;
    // Read before detaching, since all three getters climb the old parent chain.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();

    World::SceneRecord* scene = nullptr;
    if (!newParent) {
        // Becomes a root of the scene it was in.
        const std::string& sceneName = SceneName();
        // This too must come before detaching: SceneName finds the scene through the old root,
        // which is out of reach afterwards.
        scene = world->FindRecord(sceneName);
    }
    world->DetachFromParent(*this);
    if (newParent) {
        parent = newParent;
        newParent->children.push_back(this);
    } else {
        world->AttachRoot(*this, scene ? *scene : world->ActiveRecord());
    }
    if (keepWorldPose) {
        SetPose(position, rotation);
        // LossyScale is a product per axis, so dividing undoes it: a world scale of 6 under a
        // parent scale of 2 gives a local 3. A parent axis of 0 cannot be divided out, and the
        // world value is stored as it is.
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
        localScale = Vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                          parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                          parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
    }
    // Even with an unchanged local pose the world matrix now depends on other parents. The fresh
    // stamp is higher than all earlier ones, so PoseVersion moves even if the new parents were
    // last written long ago.
    MarkPoseDirty();
    // Whether the object is active in the hierarchy depends on its parents, which have just
    // changed.
    world->RefreshActivity(*this);
}

std::vector<SceneObject*>* SceneObject::Siblings() const {
    if (parent) return &parent->children;
    auto* record = world->FindRecord(SceneName());
    return record ? &record->Roots : nullptr;  // none for a destroyed root, which is in no scene
}

// Gives 0 also for an object that is in no list, so 0 alone does not prove a first place.
int SceneObject::SiblingIndex() const {
    auto* list = Siblings();
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    auto& list = *siblings;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts the list without this object: moving A to 1 in A, B, C leaves B, C and then
    // gives B, A, C. Values out of range land at the nearest end.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

// Relies on the clamp in SetSiblingIndex: the number only has to exceed any real child count.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

SceneObject& SceneObject::Root() {
    SceneObject* at = this;
    while (at->parent) at = at->parent;
    return *at;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    // The walk starts at the object itself, so an object counts as its own descendant.
    for (const SceneObject* at = this; at; at = at->parent)
        if (at == &ancestor) return true;
    return false;
}

// Looks at direct children only; among equal names the first in sibling order wins.
SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (auto* child : children)
        if (!child->IsDestroyed() && child->name == childName) return child;
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    // Takes one name per turn and stops at the first that is not found. Empty parts are skipped,
    // so "/Arm//Hand" finds the same object as "Arm/Hand", and an empty path gives this object.
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const auto part = path.substr(0, slash);
        if (!part.empty()) at = at->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active || IsDestroyed()) return;
    activeSelf = active;
    world->RefreshActivity(*this);
}

// Pose

namespace {
// One clock for every object's pose writes: a version is the latest write at or above an object,
// so it moves when anything above moves, without visiting the subtree on every write.
std::uint64_t poseClock = 0;
}  // namespace

void SceneObject::MarkPoseDirty() {
    // Stamped even when the subtree is already dirty, because PoseVersion has to move on every
    // write, not just on the first since the last matrix was computed.
    poseStamp = ++poseClock;
    MarkSubtreeDirty();
}

void SceneObject::MarkSubtreeDirty() {
    // Below a dirty object everything is dirty already: a matrix is only ever computed together
    // with its parents'.
    if (poseDirty) return;
    poseDirty = true;
    for (auto* child : children) child->MarkSubtreeDirty();
}

// With an own stamp of 5 and a parent's of 9 the version is 9; a write to the grandparent, stamped
// 10, makes it 10. Only the low 32 bits are returned, so compare versions for equality, not order.
std::uint32_t SceneObject::PoseVersion() const {
    std::uint64_t latest = poseStamp;
    for (const SceneObject* at = parent; at; at = at->parent) latest = std::max(latest, at->poseStamp);
    return static_cast<std::uint32_t>(latest);
}

void SceneObject::UpdateWorldMatrix() const {
    if (!poseDirty) return;
    // Read from right to left: a point is scaled, then rotated, then moved.
    Mat4 local =
        glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation) * glm::scale(Mat4(1), localScale);
    // LocalToWorld brings the parents up to date first. This keeps the rule MarkSubtreeDirty
    // relies on, that nothing clean lies below a dirty object.
    worldMatrix = parent ? parent->LocalToWorld() * local : local;
    poseDirty = false;
}

const Mat4& SceneObject::LocalToWorld() const {
    UpdateWorldMatrix();
    return worldMatrix;
}

Mat4 SceneObject::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkPoseDirty();
}
void SceneObject::SetLocalRotation(Quat rotation) {
    // mat4_cast expects a unit quaternion; any other length would distort the matrix.
    localRotation = glm::normalize(rotation);
    MarkPoseDirty();
}
void SceneObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkPoseDirty();
}
void SceneObject::SetLocalPose(Vec3 position, Quat rotation) {
    localPosition = position;
    localRotation = glm::normalize(rotation);
    MarkPoseDirty();
}

Vec3 SceneObject::Position() const { return Vec3(LocalToWorld()[3]); }

// Multiplies the local rotations up the chain instead of reading the matrix, where scale is mixed
// in.
Quat SceneObject::Rotation() const {
    Quat rotation = localRotation;
    for (const SceneObject* at = parent; at; at = at->parent) rotation = at->localRotation * rotation;
    return rotation;
}

// Ignores rotations between the levels, so it is only approximate where a turned child sits under
// an uneven scale.
Vec3 SceneObject::LossyScale() const {
    Vec3 scale = localScale;
    for (const SceneObject* at = parent; at; at = at->parent) scale *= at->localScale;
    return scale;
}

void SceneObject::SetPosition(Vec3 position) {
    localPosition = parent ? Vec3(parent->WorldToLocal() * Vec4(position, 1)) : position;
    MarkPoseDirty();
}

void SceneObject::SetRotation(Quat rotation) {
    rotation = glm::normalize(rotation);
    // World rotation is parent times local, so the parent's inverse goes on the left: under a
    // parent turned 90 degrees about an axis, a wanted 120 about the same axis becomes a local 30.
    localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : rotation;
    MarkPoseDirty();
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// The negated test also turns away a direction whose length is NaN.
void SceneObject::SetForward(Vec3 direction) {
    // A zero direction leaves the object unturned, rather than snapping it to the identity.
    if (!(glm::length(direction) > 0)) return;
    SetRotation(LookRotation(direction));
}

// Drawing

Mat4 SceneObject::DrawnLocalToWorld() const {
    // The nearest shift at or above the object decides alone; shifts higher up are not combined
    // with it. An identity shift therefore shields its subtree from a shift further up.
    for (const SceneObject* at = this; at; at = at->parent)
        if (at->hasDrawShift) return at->drawShiftIsIdentity ? LocalToWorld() : at->drawShift * LocalToWorld();
    return LocalToWorld();
}

Vec3 SceneObject::DrawnPosition() const { return Vec3(DrawnLocalToWorld()[3]); }

Quat SceneObject::DrawnRotation() const {
    // Follows the same nearest-shift rule as DrawnLocalToWorld. The shift's upper 3x3 part is read
    // as a pure rotation.
    for (const SceneObject* at = this; at; at = at->parent)
        if (at->hasDrawShift && !at->drawShiftIsIdentity)
            return glm::normalize(glm::quat_cast(glm::mat3(at->drawShift)) * Rotation());
        else if (at->hasDrawShift)
            break;
    return Rotation();
}

void SceneObject::SetDrawShift(const Mat4& shift) {
    hasDrawShift = true;
    drawShift = shift;
    drawShiftIsIdentity = shift == Mat4(1);
}

Vec3 SceneObject::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
Vec3 SceneObject::InverseTransformPoint(Vec3 point) const { return Vec3(WorldToLocal() * Vec4(point, 1)); }
// A w of 0 leaves out the translation, where the 1 in TransformPoint applies it; rotation and
// scale act on both.
Vec3 SceneObject::TransformVector(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 0)); }
Vec3 SceneObject::InverseTransformVector(Vec3 vector) const { return Vec3(WorldToLocal() * Vec4(vector, 0)); }

// Components

Component& SceneObject::Attach(std::unique_ptr<Component> component, ComponentClass& klass) {
    RefuseIfDestroyed("Add");
    // Moving the pointer into the vector does not move the component, so this reference stays
    // valid.
    Component& added = *component;
    // Owner, class and serial are set before ComponentAdded, because the component's own methods
    // reach the world and the class record through them.
    added.owner = this;
    added.klass = &klass;
    added.serial = world->nextSerial++;
    components.push_back(std::move(component));
    world->ComponentAdded(added);
    return added;
}

// Does not test activeInHierarchy, so an inactive object can answer true although Send would
// deliver nothing. A class also counts as answering until its empty base hook has run once and
// marked it.
bool SceneObject::Answers(ObjectHook hook) const {
    // The same components that Send would reach: a disabled one never hears root motion or IK.
    const bool enabledOnly = hook == ObjectHook::RootMotion || hook == ObjectHook::Ik;
    for (auto& component : components)
        if (!component->IsDestroyed() && component->created && !component->Lacks(hook) &&
            (!enabledOnly || component->liveEnabled))
            return true;
    return false;
}

template <class F>
void SceneObject::Send(ObjectHook hook, const char* hookName, F&& call) {
    if (!activeInHierarchy) return;
    const bool enabledOnly = hook == ObjectHook::RootMotion || hook == ObjectHook::Ik;
    // By index up to the count at the start: a handler may add components.
    const std::size_t end = components.size();
    for (std::size_t i = 0; i < end; ++i) {
        // Fetched anew each turn, since an added component may reallocate the vector; the
        // component itself stays where it is.
        Component* component = components[i].get();
        if (component->IsDestroyed() || !component->created || component->Lacks(hook)) continue;
        if (enabledOnly && !component->liveEnabled) continue;
        // Cleared first, so that it is set after the call only if this component reached an empty
        // base hook.
        component->noteMissingHere = false;
        world->Guard(component, hookName, [&] { call(*component); });
    }
}

void SceneObject::SendContactBegin(const Contact& c) {
    Send(ObjectHook::ContactBegin, "OnContactBegin", [&](Component& x) { x.OnContactBegin(c); });
}
void SceneObject::SendContactStay(const Contact& c) {
    Send(ObjectHook::ContactStay, "OnContactStay", [&](Component& x) { x.OnContactStay(c); });
}
void SceneObject::SendContactEnd(const Contact& c) {
    Send(ObjectHook::ContactEnd, "OnContactEnd", [&](Component& x) { x.OnContactEnd(c); });
}
void SceneObject::SendTriggerEnter(Collider& other) {
    Send(ObjectHook::TriggerEnter, "OnTriggerEnter", [&](Component& x) { x.OnTriggerEnter(other); });
}
void SceneObject::SendTriggerStay(Collider& other) {
    Send(ObjectHook::TriggerStay, "OnTriggerStay", [&](Component& x) { x.OnTriggerStay(other); });
}
void SceneObject::SendTriggerExit(Collider& other) {
    Send(ObjectHook::TriggerExit, "OnTriggerExit", [&](Component& x) { x.OnTriggerExit(other); });
}
void SceneObject::SendRootMotion() {
    Send(ObjectHook::RootMotion, "OnRootMotion", [&](Component& x) { x.OnRootMotion(); });
}
void SceneObject::SendIk(int ikLayer) {
    Send(ObjectHook::Ik, "OnIk", [&](Component& x) { x.OnIk(ikLayer); });
}

// Unlike Send, this checks neither activity nor the enabled state, so inactive objects and
// disabled components answer too. The result tells whether some handler had the name.
bool SceneObject::SendMessage(std::string_view message, const MessageArgument& argument) {
    bool answered = false;
    const std::size_t end = components.size();
    for (std::size_t i = 0; i < end; ++i) {
        Component* component = components[i].get();
        if (component->IsDestroyed() || !component->created) continue;
        // The size is read again each turn, so a handler added to this component during the
        // message is heard as well, while components added meanwhile are not.
        for (std::size_t m = 0; m < component->messages.size(); ++m) {
            if (component->messages[m].first != message) continue;
            answered = true;
            // A copy: the handler may add handlers, which would move the one running.
            auto handler = component->messages[m].second;
            world->Guard(component, "message", [&] { handler(argument); });
            // A handler may destroy its own component, whose remaining handlers are then skipped.
            if (component->IsDestroyed()) break;
        }
    }
    return answered;
}

void SceneObject::Destroy() { world->Destroy(*this); }

std::string PathOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* at = &object; at; at = at->Parent()) chain.push_back(at);
    std::string path;
    // The chain was gathered from the object upwards, so it is read backwards to put the root
    // first, as in "Gate/Door/Handle". The root's name is included, whereas Find starts below the
    // object it is called on.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->Name();
    }
    return path;
}

}  // namespace engine
