#pragma once
// SceneObject: a node of a scene tree with a name, an id, one tag, a layer, ordered children, a pose
// and components. The world owns every object; hold a Ref to keep track of one.
//
// Poses: local position, rotation and scale relative to the parent; world forms are computed on
// demand. Inactive objects keep readable poses and follow their parent.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class World;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    // Identity
    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    int Id() const { return id; }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool CompareTag(std::string_view other) const { return tag == other; }
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }
    /// Sets the layer of this object and all below it.
    void SetLayerRecursively(int newLayer);
    World& TheWorld() const { return *world; }
    /// The name of the scene this object's root belongs to.
    const std::string& SceneName() const;

    // Hierarchy
    SceneObject* Parent() const { return parent; }
    std::span<SceneObject* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject* Child(int index) const;
    /// A new active child at the local origin. Throws engine::Error on a destroyed object.
    SceneObject& AddChild(std::string childName);
    /// Moves this object under `newParent` (none: to the top of its scene). By default it keeps its
    /// world pose; interface nodes keep their local values instead. Hooks fire when activity changes.
    /// Going under a descendant or a destroyed object is logged and refused.
    void SetParent(SceneObject* newParent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    SceneObject& Root();
    bool IsDescendantOf(const SceneObject& ancestor) const;
    /// A direct child by name, inactive ones included.
    SceneObject* FindChild(std::string_view childName) const;
    /// A descendant by slash path ("Canvas/Game/Controls"), inactive ones included.
    SceneObject* Find(std::string_view path) const;
    /// Interface nodes keep local values when re-parented.
    bool KeepsLocalOnReparent = false;

    // Activity
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Pose
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Forward() const { return Rotation() * VecForward; }
    Vec3 Right() const { return Rotation() * VecRight; }
    Vec3 Up() const { return Rotation() * VecUp; }
    /// Turns the object to face `direction` (world up as hint); a zero direction leaves it unturned.
    void SetForward(Vec3 direction);

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 worldValue) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 worldValue) const { return glm::inverse(Rotation()) * worldValue; }
    Vec3 TransformVector(Vec3 local) const;
    Vec3 InverseTransformVector(Vec3 worldValue) const;

    /// Moves on every change of this object's world pose (own or inherited); readers that cache a
    /// pose (bodies, renderers) compare it with the value they last saw.
    std::uint32_t PoseVersion() const;

    // Drawing. Game code reads and writes the simulated pose above; drawing (renderers, lights,
    // the camera following a target) reads the drawn one. A moving body is drawn between its last
    // two physics steps: the physics gives its object a drawing shift for the frame (drawn pose ×
    // simulated pose⁻¹), and everything at or below it is drawn moved by the nearest shift above.
    /// World matrix where the object is drawn this frame.
    Mat4 DrawnLocalToWorld() const;
    Vec3 DrawnPosition() const;
    Quat DrawnRotation() const;
    /// Sets this object's own drawing shift; it hides any shift above, so a body at rest (identity)
    /// is drawn where it is even under a moving parent.
    void SetDrawShift(const Mat4& shift);
    /// Drawn as the nearest shift above says again.
    void ClearDrawShift() { hasDrawShift = false; }
    bool HasDrawShift() const { return hasDrawShift; }

    // Components
    /// A new component; its hooks follow this object's activity. Throws engine::Error on a
    /// destroyed object.
    template <class T, class... Args>
    T& Add(Args&&... args);

    /// The first component of type T (class, base class or interface) on this object.
    template <class T>
    T* Get() const;
    template <class T>
    void GetAll(std::vector<T*>& out) const;
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        GetAll(out);
        return out;
    }
    /// Self first, then parents.
    template <class T>
    T* GetInParent() const;
    /// Depth first, self included. Inactive children are skipped unless asked, but a search from
    /// an inactive object still looks at it and its active-flagged children.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetAllInChildren(out, includeInactive);
        return out;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // Hooks sent by the physics and animation systems to every component here.
    void SendContactBegin(const Contact& contact);
    void SendContactStay(const Contact& contact);
    void SendContactEnd(const Contact& contact);
    void SendTriggerEnter(Collider& other);
    void SendTriggerStay(Collider& other);
    void SendTriggerExit(Collider& other);
    void SendRootMotion();
    void SendIk(int ikLayer);
    /// Calls every handler for `name` on the created components of this object, disabled ones
    /// included (see Component::ListenFor). True when at least one answered.
    bool SendMessage(std::string_view name, const MessageArgument& argument = {});

    /// Whether some component here answers the hook (so a sender can skip the work).
    bool Answers(ObjectHook hook) const;

    /// Destroys this object and all below it at the end of the frame.
    void Destroy();

private:
    friend class World;
    friend class Component;
    SceneObject(World& world, std::string name, int id);

    Component& Attach(std::unique_ptr<Component> component, ComponentClass& klass);
    void RefuseIfDestroyed(const char* what) const;
    std::vector<SceneObject*>* Siblings() const;
    void MarkPoseDirty();
    void MarkSubtreeDirty();
    void UpdateWorldMatrix() const;
    template <class F>
    void Send(ObjectHook hook, const char* hookName, F&& call);

    World* world;
    std::string name;
    std::string tag = "Untagged";
    int id;
    int layer = 0;
    int sceneIndex = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool built = false;  // has been through activation (not inside a build or a prototype)
    bool destroyQueued = false;
    bool dying = false;  // inside DestroyImmediate: counts as inactive
    bool inert = false;  // part of a prototype: never activated
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation = IdentityQuat();
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool poseDirty = true;
    bool hasDrawShift = false;
    bool drawShiftIsIdentity = true;
    std::uint64_t poseStamp = 0;  // when this object's own pose or parent last changed
    Mat4 drawShift{1};
};

}  // namespace engine

#include "engine/scene/scene_object_inl.h"
