/*
 * Draws a mark as a flat sprite under the map's WorldSpace object and moves it with its owner
 * every frame. At the end of a frame CheckArrow may swap the icon for an arrow, when the owner
 * lies beyond visibleRange of the small map's target. FindMap supplies the parent, height and
 * range that drawing needs. Hiding works through tint and the drawing flag, while the swap works
 * through active state. The metro variant adds a collider and a MarkButton, through which
 * MiniMap::MarkOnClick reaches MarckOnClick.
 */
#include "game/interface/map/mark_for_mini_map.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/sprite.h"
#include "game/core/objects/registered_instance.h"
#include "game/interface/map/mini_map.h"

namespace game::interface {
namespace {
/// One texture and material per picture, shared by every mark that shows it.
std::shared_ptr<engine::Material> MaterialOf(const std::shared_ptr<const engine::Sprite>& sprite, engine::Vec4 tint) {
    auto material = engine::Material::Create("Line");
    if (sprite && sprite->Width > 0) {
        // Weak entries keep the cache from holding a texture alive: once its last holder is gone,
        // lock() gives null and the next request builds it again.
        static std::map<const engine::Sprite*, std::weak_ptr<engine::Texture>> textures;
        auto texture = textures[sprite.get()].lock();
        if (!texture) {
            // Lying flat on the map, the sheet's first row must land on the north edge.
            std::vector<std::uint8_t> rows(sprite->Rgba.size());
            const auto stride = static_cast<std::size_t>(sprite->Width) * 4;
            // Rows are copied in reverse order, four bytes a pixel: for a sprite 3 wide and 2 high
            // the stride is 12, so bytes 0 to 11 land at 12 to 23.
            for (std::size_t row = 0; row < static_cast<std::size_t>(sprite->Height); ++row)
                std::copy_n(sprite->Rgba.begin() + static_cast<std::ptrdiff_t>(row * stride), stride,
                            rows.end() - static_cast<std::ptrdiff_t>((row + 1) * stride));
            texture = std::make_shared<engine::Texture>(sprite->Width, sprite->Height, std::move(rows));
            textures[sprite.get()] = texture;
        }
        material->SetMainTexture(texture);
    }
    material->SetColor(tint);
    return material;
}

engine::Vec2 AspectOf(const std::shared_ptr<const engine::Sprite>& sprite) {
    // Height is the unit, so a 64 by 32 picture gives {2, 1}; a missing picture or one without
    // height counts as square.
    if (!sprite || sprite->Height <= 0) return {1, 1};
    return {static_cast<float>(sprite->Width) / static_cast<float>(sprite->Height), 1};
}
}  // namespace

// While miniMap is set, later calls change nothing, so the map's WorldSpace and
// MiniMapOrthographicSize must be in place before a mark first finds it. The default range is 120
// - 13 = 107.
void MarkForMiniMap::FindMap() {
    if (miniMap) return;
    auto* map = MiniMap::Instance();
    if (!map) return;
    miniMap = engine::Ref<MiniMap>(*map);
    if (map->WorldSpace) {
        parent = engine::Ref<engine::SceneObject>(map->WorldSpace->Owner());
        iconY = SortLayer + parent->Position().y + 1;
    }
    visibleRange = map->MiniMapOrthographicSize - MarkVisibleOffset;
}

void MarkForMiniMap::OnCreate() {
    FindMap();
    DrawIcon();
}

// The icon is a child of the map's object, not of the owner, so OnFrame has to move it and
// OnDestroy has to remove it. A call that finds no map leaves drawedIcon empty, and a later call
// can still draw.
void MarkForMiniMap::DrawIcon() {
    FindMap();
    if (drawedIcon || !parent) return;
    auto& icon = parent->AddChild("MapIcon");
    const engine::Vec3 at = Owner().Position();
    icon.SetPosition({at.x, iconY, at.z});
    icon.SetEulerAngles({90, 0, 0});
    icon.SetLocalScale(engine::Vec3(IconScale));
    icon.SetLayer(MMLayer);
    auto& sprite = icon.Add<engine::SpriteRenderer>();
    sprite.Size = AspectOf(IconImage);
    sprite.FacingMaterial = MaterialOf(IconImage, Color);
    drawedIcon = engine::Ref<engine::SceneObject>(icon);
    drawedIconSprite = engine::Ref<engine::SpriteRenderer>(sprite);
    drawing = true;
}

void MarkForMiniMap::SetIconTint(engine::Vec4 tint) {
    if (drawedIconSprite && drawedIconSprite->FacingMaterial) drawedIconSprite->FacingMaterial->SetColor(tint);
    if (drawedArrowSprite && drawedArrowSprite->FacingMaterial) drawedArrowSprite->FacingMaterial->SetColor(tint);
}

void MarkForMiniMap::SetIconPicture(const std::shared_ptr<const engine::Sprite>& sprite) {
    if (!drawedIconSprite) return;
    // The tint is read back from the old material, so a hidden or selected mark keeps its colour
    // and alpha under a new picture.
    const engine::Vec4 tint =
        drawedIconSprite->FacingMaterial ? drawedIconSprite->FacingMaterial->GetVector("_Color") : Color;
    drawedIconSprite->FacingMaterial = MaterialOf(sprite, tint);
    drawedIconSprite->Size = AspectOf(sprite);
}

void MarkForMiniMap::OnFrame() {
    if (!drawedIcon) return;
    if (drawing) {
        const engine::Vec3 at = Owner().Position();
        drawedIcon->SetPosition({at.x, iconY, at.z});
    }
    float scale = IconScale;
    // At the default full-map size this gives 20 + 550 / 8 = 88.75, and more as the map is zoomed
    // out.
    if (miniMap && miniMap->IsFullScreen) scale += miniMap->HalfHeight() / ScaleCounterReduction;
    drawedIcon->SetLocalScale(engine::Vec3(scale));
}

void MarkForMiniMap::OnEnable() {
    ShowIcon();
    if (!ArrowImage || checking) return;
    checking = true;
    // self is a parameter and not a capture because the coroutine copies its parameters into its
    // frame, while captures would die with the temporary lambda at the first suspension.
    StartRoutine([](MarkForMiniMap* self) -> engine::Routine {
        while (true) {
            co_await engine::EndOfFrame{};
            self->CheckArrow();
        }
    }(this));
}

void MarkForMiniMap::OnDisable() {
    HideIcon();
    StopAllRoutines();
    checking = false;
}

void MarkForMiniMap::OnDestroy() {
    if (drawedIcon) drawedIcon->Destroy();
    if (drawedArrow) drawedArrow->Destroy();
}

void MarkForMiniMap::CheckArrow() {
    FindMap();
    if (!miniMap || !miniMap->Target) return;
    const engine::Vec3 from = miniMap->Target->Position(), to = Owner().Position();
    const engine::Vec2 flat(to.x - from.x, to.z - from.z);
    const float distance = glm::length(flat);
    // With FullMapArrow off, the arrow shows only between the two ranges: by default at a distance
    // of 150, but not at 50 or 250.
    if (distance > visibleRange && !miniMap->IsFullScreen && (FullMapArrow || distance < NotFullMapVisibleRange)) {
        const engine::Vec2 direction = flat / distance;
        // For a flat offset of (90, 120) the direction is (0.6, 0.8), so a range of 107 puts the
        // arrow (64.2, 85.6) from the target.
        DrawArrow(true, from + engine::Vec3(direction.x, 0, direction.y) * visibleRange);
    } else {
        DrawArrow(false, {});
    }
}

void MarkForMiniMap::DrawArrow(bool draw, engine::Vec3 at) {
    if (!drawing || !parent) return;
    if (!drawedArrow) {
        auto& arrow = parent->AddChild("ArrowIcon");
        arrow.SetEulerAngles({-90, 0, 0});
        arrow.SetLocalScale(engine::Vec3(ArrowScale));
        arrow.SetLayer(MMLayer);
        auto& sprite = arrow.Add<engine::SpriteRenderer>();
        sprite.Size = AspectOf(ArrowImage);
        sprite.FacingMaterial = MaterialOf(ArrowImage, Color);
        drawedArrow = engine::Ref<engine::SceneObject>(arrow);
        drawedArrowSprite = engine::Ref<engine::SpriteRenderer>(sprite);
    }
    if (draw) {
        drawedArrow->SetPosition({at.x, iconY, at.z});
        if (RotateArrow) {
            const engine::Vec3 mark = Owner().Position();
            // Yaw counts from +z toward +x, so a mark lying due +x of the arrow gives 90 degrees.
            const float yaw = glm::degrees(std::atan2(mark.x - at.x, mark.z - at.z));
            drawedArrow->SetEulerAngles({90, yaw, 0});
        } else {
            engine::Vec3 angles = drawedArrow->EulerAngles();
            angles.x = 90;
            drawedArrow->SetEulerAngles(angles);
        }
    }
    drawedArrow->SetActive(draw);
    if (drawedIcon) drawedIcon->SetActive(!draw);
}

// Forces alpha to 1 whatever Color holds, and replaces any tint left by Select or SetCurrent.
void MarkForMiniMap::ShowIcon() {
    drawing = true;
    SetIconTint({Color.x, Color.y, Color.z, 1});
}

// The objects stay active but transparent; OnFrame stops moving the icon and DrawArrow returns
// early until ShowIcon.
void MarkForMiniMap::HideIcon() {
    drawing = false;
    SetIconTint({Color.x, Color.y, Color.z, 0});
}

void MarkForMiniMap::RotateIcon(engine::Vec3 eulerRotation) {
    if (!drawedIcon) DrawIcon();
    // Lying flat on the map, turned about the vertical like the object it stands for.
    if (drawedIcon) drawedIcon->SetEulerAngles({90, eulerRotation.y, 0});
}

MetroMarkHooks& MetroHooks() { return core::ProcessInstance<MetroMarkHooks>(); }

void MetroMarkForMiniMap::DrawIcon() {
    // The base call may draw now, earlier or not at all; comparing before and after adds the
    // collider and button once per icon.
    const bool fresh = !drawedIcon;
    MarkForMiniMap::DrawIcon();
    if (!fresh || !drawedIcon) return;
    const engine::Vec2 size = drawedIconSprite ? drawedIconSprite->Size : engine::Vec2(1);
    // A picture of Size {2, 1} gets a box of 4 by 2 in the icon's own units.
    drawedIcon->Add<engine::BoxCollider>().SetSize({size.x * ColliderScaleRate, size.y * ColliderScaleRate, 0.01f});
    drawedIcon->Add<MarkButton>().mark = engine::Ref<MarkForMiniMap>(*this);
}

void MetroMarkForMiniMap::Select() { SetIconTint({0, 1, 0, 1}); }
// Yellow plus red, component by component, as the metro panel marks the current station.
void MetroMarkForMiniMap::SetCurrent() { SetIconTint({2, 0.92f, 0.016f, 2}); }
void MetroMarkForMiniMap::DisableSelected() { SetIconTint({1, 1, 1, 1}); }

// Goes back to IconImage whichever sprite is passed, undoing SetMetroSprite.
void MetroMarkForMiniMap::SetNormalSprite(const std::shared_ptr<const engine::Sprite>&) {
    SetIconPicture(IconImage);
    if (drawedIcon) drawedIcon->SetLocalScale(engine::Vec3(IconScale));
    SetIconTint({1, 1, 1, 1});
}

void MetroMarkForMiniMap::SetMetroSprite(const std::shared_ptr<const engine::Sprite>& sprite) {
    SetIconPicture(sprite);
}

// The first click on a station makes it the terminus, and a click on the present terminus starts
// the ride. Each hook may be empty, so each is tested before its call.
void MetroMarkForMiniMap::MarckOnClick() {
    auto& metro = MetroHooks();
    if (!metro.InMetro || !metro.InMetro() || !MainMetro) return;
    if (metro.IsTerminus && metro.IsTerminus(*MainMetro)) {
        if (metro.TakeTheSubway) metro.TakeTheSubway();
    } else if (metro.SetTerminus) {
        metro.SetTerminus(*MainMetro);
    }
    if (metro.CheckSelected) metro.CheckSelected();
}

}  // namespace game::interface
