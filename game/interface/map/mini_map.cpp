/*
 * Keeps a down-looking orthographic camera over the target, renders the map layer into a texture
 * and hands that texture to the UI images. OnCreate registers the map, sets up the camera and
 * builds the textured plane; after that OnFrame drives everything. IsFullScreen, set by
 * ChangeMapSize, decides whether a frame follows the target or applies pan and zoom input, and
 * which of the two render targets is in use. Pointer actions go through RayDown, which hits the
 * plane or the icon colliders lying on the same layer.
 */
#include "game/interface/map/mini_map.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/ports.h"
#include "game/core/profile/base_profile.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/map/mark_for_mini_map.h"

namespace game::interface {
namespace {
// Heading in degrees from the forward vector: 0 along +z, 90 along +x.
float Yaw(const engine::SceneObject& object) {
    const engine::Vec3 forward = object.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}
}  // namespace

MiniMap* MiniMap::Instance() { return core::RegisteredInstance<MiniMap>().Get(); }

void MiniMap::OnCreate() {
    auto& registered = core::RegisteredInstance<MiniMap>();
    // The first map to register stays the instance; OnDestroy therefore clears the entry only if
    // it is its own.
    if (!registered) registered = engine::Ref<MiniMap>(*this);
    if (MiniMapCamera) {
        MiniMapCamera->Orthographic = true;
        MiniMapCamera->OrthographicSize = MiniMapOrthographicSize;
        // The camera sees just the map layer, so the plane, icons and arrows must all be put on
        // MMLayer.
        MiniMapCamera->CullingMask = engine::Layers::Bit(MMLayer);
    }
    if (PlayerMark) PlayerMark->SetActive(false);
    MakePlane();
}

void MiniMap::OnStart() {
    // Made while the scene was still being built, the map may not have found the player yet.
    if (!Target) ResetTarget();
}

void MiniMap::OnDestroy() {
    auto& registered = core::RegisteredInstance<MiniMap>();
    if (registered.Get() == this) registered.Reset();
}

void MiniMap::MakePlane() {
    if (!WorldSpace) return;
    auto& plane = WorldSpace->Owner().AddChild("MapPlane");
    plane.SetLocalPosition(engine::Vec3(0));
    plane.SetLocalEulerAngles({0, 180, 0});
    const engine::Vec2 size = WorldSpace->Size;
    // The plane mesh is 10 units a side, hence the division: a Size of 1000 gives a scale of 100.
    // The collider's 10 by 10 is scaled by the same factor and covers the same area.
    plane.SetLocalScale({size.x / 10, 1, size.y / 10});
    plane.SetLayer(MMLayer);
    auto material = engine::Material::Create(MapPlaneShader);
    if (MapTexture) material->SetMainTexture(MapTexture);
    // Turned about the vertical, the plane's rows run south to north; the picture's run north to south.
    material->SetTextureScale("_MainTex", {1, -1});
    // Together with the scale of -1 this maps v to 1 - v, so 0.25 reads the picture at 0.75.
    material->SetTextureOffset("_MainTex", {0, 1});
    material->SetColor(tintColor);
    material->SetVector("_SpecColor", specularColor);
    material->SetVector("_Emission", emessiveColor);
    plane.Add<engine::MeshRenderer>(engine::Mesh::Plane(), material);
    // The long press finds the map under the finger by a ray.
    plane.Add<engine::BoxCollider>().SetSize({10, 0.02f, 10});
}

// Does its work at the first frame with a camera and renderer, and again at each change of mode;
// otherwise it returns early. Both targets are kept once made. An image added to MapImages later
// gets its texture at the next change.
void MiniMap::ShowPicture() {
    if (pictureShown && pictureFull == IsFullScreen) return;
    if (!MiniMapCamera || !TheWorld().Service<engine::Renderer>()) return;
    auto& target = IsFullScreen ? picture : smallPicture;
    const int size = IsFullScreen ? PictureSize : SmallPictureSize;
    if (!target) target = std::make_shared<engine::RenderTarget>(size, size);
    MiniMapCamera->Target = target;
    for (auto& image : MapImages)
        if (image) image->ShowTexture(target->ColorTexture(), image->Owner().Name() == "RoundMap");
    pictureShown = true;
    pictureFull = IsFullScreen;
}

// Reads the camera's current size, so the marks' scale follows the zoom.
float MiniMap::HalfHeight() const { return MiniMapCamera ? MiniMapCamera->OrthographicSize : MiniMapOrthographicSize; }

void MiniMap::SetTarget(engine::SceneObject* newTarget) {
    Target = newTarget ? engine::Ref<engine::SceneObject>(*newTarget) : engine::Ref<engine::SceneObject>();
}

void MiniMap::ResetTarget() {
    const auto& body = core::GamePorts().Interface.PlayerBody;
    engine::SceneObject* player = body ? body() : nullptr;
    // Until a body answers the port, the object tagged as the player stands for it.
    if (!player) player = TheWorld().FindWithTag("Player");
    SetTarget(player);
}

// Sets the mode and the camera size; the switch of render target follows in the next OnFrame
// through ShowPicture.
void MiniMap::ChangeMapSize(bool fullScreen) {
    IsFullScreen = fullScreen;
    if (fullScreen) {
        if (MiniMapCamera) MiniMapCamera->OrthographicSize = FullMapOrthographicSize;
        if (PlayerMark && Target) {
            PlayerMark->SetPosition(Target->Position());
            // RotateIcon draws the icon if there is none yet, so this does not depend on
            // PlayerMark having been shown before.
            if (auto* mark = PlayerMark->Get<MarkForMiniMap>()) mark->RotateIcon(Target->EulerAngles());
        }
        if (core::BaseProfile::Store().GetInt("mFirstGameCheck") == 1)
            if (auto& openMap = Hooks().OpenMap) openMap();
    } else if (MiniMapCamera) {
        MiniMapCamera->OrthographicSize = MiniMapOrthographicSize;
    }
    if (PlayerMark) PlayerMark->SetActive(fullScreen);
}

// Keeps the view inside a circle round the mapped area: the distance from its centre plus the half
// height may not exceed maxSize. With the default area maxSize is 500 + 1000 = 1500, so at a size
// of 550 the view may stand 950 from the centre, and at 1500 nowhere else. The area's Size.x alone
// sets the limit.
void MiniMap::FullMapStep(float horizontal, float vertical, float zoom) {
    if (!MiniMapCamera || !WorldSpace) return;
    const float current = MiniMapCamera->OrthographicSize;
    // Pan grows with the current size, so a push covers the same share of the picture at every
    // zoom.
    const engine::Vec3 pan = engine::Vec3(-horizontal, 0, -vertical) * ScrollSpeed * current;
    const float change = zoom * ZoomSpeed;
    const float maxSize = WorldSpace->Size.x * 0.5f + AdditionalBorderSize;
    // std::clamp requires MinOrthographicSize not to exceed maxSize.
    const float size = std::clamp(change + current, MinOrthographicSize, maxSize);
    engine::Vec3 position = Owner().Position();
    engine::Vec3 candidate = position + pan;
    candidate.y = 0;
    const engine::Vec3 centre = WorldSpace->Owner().Position();
    const engine::Vec2 offCentre(candidate.x - centre.x, candidate.z - centre.z);
    // A pan that would leave the circle is dropped whole. Zooming out at the edge still has to
    // work, so the view slides toward the centre by the amount the limit shrinks: from 950 at size
    // 550, a change of 10 leads to 940 at 560.
    if (glm::length(offCentre) > maxSize - size) {
        candidate = position;
        const engine::Vec2 toCentre(centre.x - position.x, centre.z - position.z);
        // The length test keeps normalize away from a zero vector, and the min below stops the
        // step from passing the centre.
        if (change > 0 && size < maxSize && glm::length(toCentre) > 1e-4f) {
            const engine::Vec2 step = glm::normalize(toCentre) * std::min(change, glm::length(toCentre));
            candidate += engine::Vec3(step.x, 0, step.y);
        }
    }
    Owner().SetPosition(candidate);
    MiniMapCamera->OrthographicSize = size;
}

void MiniMap::OnFrame() {
    ShowPicture();
    if (!Target) return;
    if (!IsFullScreen) {
        const engine::Vec3 at = Target->Position();
        Owner().SetPosition({at.x, 0, at.z});
        if (PlayerIcon) PlayerIcon->SetZRotation(-Yaw(*Target));
        if (VisibleAreaImage && GameCamera) VisibleAreaImage->SetZRotation(-Yaw(*GameCamera));
        return;
    }
    auto* input = TheWorld().Service<engine::InputSystem>();
    if (!input) return;
    const auto& registry = input->Virtual();
    FullMapStep(registry.GetAxis(HorizontalScrollAxis), registry.GetAxis(VerticalScrollAxis),
                registry.GetAxis(ZoomAxis));
}

// Only the x and z of the offset choose the spot, since the ray goes straight down from the
// camera; y shifts its start. Gives nullopt without physics, a camera or a hit.
std::optional<engine::Vec3> MiniMap::RayDown(engine::Vec3 offset, engine::SceneObject** hitObject) const {
    auto* physics = TheWorld().Service<engine::PhysicsWorld>();
    if (!physics || !MiniMapCamera) return std::nullopt;
    // Icons are moved by their transforms every frame, so the colliders are brought up to date
    // before the query.
    physics->SyncTransforms();
    engine::RaycastHit hit;
    const engine::Vec3 from = MiniMapCamera->Owner().Position() + offset;
    if (!physics->Raycast(from, {0, -1, 0}, hit, MiniMapCamera->FarClip, MiniMapCamera->CullingMask,
                          engine::QueryTriggers::Hit))
        return std::nullopt;
    if (hitObject) *hitObject = hit.Object;
    return hit.Point;
}

void MiniMap::LocateUserMark(engine::Vec3 pointerPosition) {
    const auto point = RayDown(pointerPosition, nullptr);
    if (!point || !UserMark) return;
    UserMark->SetPosition(*point);
    UserMark->SetActive(true);
}

void MiniMap::MarkOnClick(engine::Vec3 pointerPosition) {
    engine::SceneObject* object = nullptr;
    // A ray that meets the bare plane also succeeds, but the plane has no MarkButton and the click
    // ends there.
    if (!RayDown(pointerPosition, &object) || !object) return;
    if (auto* button = object->Get<MarkButton>())
        if (button->mark) button->mark->MarckOnClick();
}

}  // namespace game::interface
