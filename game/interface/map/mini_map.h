#pragma once
// MiniMap: a camera looking straight down at a plane that carries the city's map picture and at the
// icons of the map marks, all on the render layer "MiniMap" (21), drawn into a picture that the HUD
// shows in its round map and the pause screen in its full map. In the HUD it follows the target
// (the player or the vehicle) and turns the player arrow and the view cone; opened full it is
// panned and zoomed by the virtual axes "Horizontal_Map", "Vertical_Map" and "MapZoom".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class RenderTarget;
class SceneObject;
class Texture;
}  // namespace engine

namespace game::interface {

/// The mapped area: its position is the plane's, its size (metres in x and z) the plane's.
class WorldSpaceForMiniMap final : public engine::Component {
public:
    engine::Vec2 Size{1000, 1000};
    engine::Vec4 OutlineColor{1, 1, 1, 0.75f};  ///< For an editor's outline.
};

class MiniMap final : public engine::Component {
public:
    static constexpr int MMLayer = 21;
    static constexpr float AdditionalBorderSize = 1000;
    static constexpr const char* HorizontalScrollAxis = "Horizontal_Map";
    static constexpr const char* VerticalScrollAxis = "Vertical_Map";
    static constexpr const char* ZoomAxis = "MapZoom";

    /// The registered map, else nullptr.
    static MiniMap* Instance();

    engine::Ref<engine::SceneObject> Target;
    engine::Ref<engine::SceneObject> GameCamera;
    engine::Ref<engine::Camera> MiniMapCamera;
    engine::Ref<WorldSpaceForMiniMap> WorldSpace;
    engine::Ref<engine::RectTransform> PlayerIcon;
    engine::Ref<engine::RectTransform> VisibleAreaImage;
    std::string MapPlaneShader = "Unlit";
    std::shared_ptr<engine::Texture> MapTexture;
    /// The images that show the camera's picture (the round HUD map, the full map).
    std::vector<engine::Ref<engine::Image>> MapImages;
    float MiniMapOrthographicSize = 120;
    float FullMapOrthographicSize = 550;
    float ScrollSpeed = 2;
    float ZoomSpeed = 10;
    float MinOrthographicSize = 250;
    engine::Ref<engine::SceneObject> UserMark;
    engine::Ref<engine::SceneObject> PlayerMark;
    engine::Vec2 MapTextureResolution{1024, 1024};
    bool IsFullScreen = false;
    engine::Vec4 tintColor{1, 1, 1, 0.9f};
    engine::Vec4 specularColor{1, 1, 1, 0.9f};
    engine::Vec4 emessiveColor{0, 0, 0, 0.9f};
    /// Pixels a side of the camera's picture: of the full map, and of the small map (the round HUD
    /// map is at most 240 pixels across, and each pixel drawn costs on software GL).
    int PictureSize = 512;
    int SmallPictureSize = 256;

    void SetTarget(engine::SceneObject* newTarget);
    /// Back to the active player body.
    void ResetTarget();
    void ChangeMapSize(bool fullScreen);
    /// Puts the user's mark where the ray down from the camera + offset hits the map.
    void LocateUserMark(engine::Vec3 pointerPosition);
    /// Clicks the map mark under the camera + offset, if any.
    void MarkOnClick(engine::Vec3 pointerPosition);
    float HalfHeight() const;
    /// Panning and zooming of the full map by one frame of input (also used by tests).
    void FullMapStep(float horizontal, float vertical, float zoom);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void MakePlane();
    void ShowPicture();
    std::optional<engine::Vec3> RayDown(engine::Vec3 offset, engine::SceneObject** hitObject) const;

    std::shared_ptr<engine::RenderTarget> picture, smallPicture;
    bool pictureShown = false;
    bool pictureFull = false;
};

}  // namespace game::interface
