// Screen marks: distance labels, hiding, targets behind the camera, the dialog window, unknown kinds.

#include <memory>

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/interface/interface_hooks.h"
#include "game/interface/marks/mark_list.h"
#include "game/interface/marks/target_arrow.h"
#include "game/interface/marks/ui_mark_manager.h"
#include "game/interface/marks/ui_mark_view.h"
#include "interface_fixture.h"

namespace {
namespace gi = game::interface;
using engine::Vec3;

// Builds the parts a mark view needs: an icon, a canvas group for the whole and a distance label.
// The static mark and the template for added marks share it, so both are checked on the same
// structure.
void View(engine::SceneObject& root) {
    root.Add<engine::RectTransform>();
    auto& icon = root.AddChild("Icon");
    icon.Add<engine::RectTransform>();
    auto& view = root.Add<gi::UIMarkView>();
    view.m_Image = engine::Ref<engine::Image>(icon.Add<engine::Image>());
    view.m_CanvasGroup = engine::Ref<engine::CanvasGroup>(root.Add<engine::CanvasGroup>());
    auto& label = root.AddChild("Distance");
    label.Add<engine::RectTransform>();
    view.m_DistanceLabel = engine::Ref<engine::Text>(label.Add<engine::Text>());
}

// Sets up a manager with a camera and a player at the origin, one static mark and one known kind,
// "Kill". Targets with positive z are in front of the camera.
class Marks : public interface_test::InterfaceFixture {
protected:
    Marks() {
        auto& eye = Make("Eye");
        eye.SetPosition({0, 0, 0});
        camera = &eye.Add<engine::Camera>();
        player = &Make("Player");
        // Distances are measured from the player through this hook. Each fixture installs its own,
        // and the position is read anew at every call.
        gi::Hooks().PlayerPosition = [this] { return std::optional<Vec3>(player->Position()); };
        auto& layer = Make("Marks");
        layer.Add<engine::RectTransform>();
        auto& staticView = layer.AddChild("Static");
        View(staticView);
        manager = &layer.Add<gi::UIMarkManager>();
        manager->m_Camera = engine::Ref<engine::Camera>(*camera);
        manager->m_StaticMark.mark = engine::Ref<gi::UIMarkViewBase>(*staticView.Get<gi::UIMarkViewBase>());
        manager->m_StaticMark.MinDistanceView = 3;
        manager->m_MarkParent = engine::Ref<engine::SceneObject>(layer);
        manager->m_UIMarkSimplePrefab = &simple;
        auto list = std::make_shared<gi::MarkListBase>();
        gi::MarkDetails kill;
        kill.markType = "Kill";
        // This icon is what makes a mark stand an arrow at its target; the kind needs no other
        // setting for it.
        kill.iconName = gi::UIMarkManager::CrosshairIcon;
        kill.hideDistance = 5;
        kill.color = {1, 0, 0, 1};
        list->m_Details.push_back(kill);
        manager->m_MarksData = list;
        auto& spawner = Make("Spawner").Add<gi::ArrowSpawner>();
        // Both templates are members, so they already exist when the constructor body takes their
        // addresses.
        spawner.m_Prefab = &arrow;
    }
    gi::UIMarkViewBase& StaticView() { return *manager->m_StaticMark.mark; }

    engine::Template simple{"MarkView", [](engine::SceneObject& root) { View(root); }};
    engine::Template arrow{"Arrow", [](engine::SceneObject& root) {
                               auto& visible = root.AddChild("Visible");
                               // The component sits on the root and switches the child, so it
                               // stays active itself while its arrow is hidden.
                               root.Add<gi::TargetArrow>().m_Arrow = engine::Ref<engine::SceneObject>(visible);
                           }};
    engine::Camera* camera = nullptr;
    engine::SceneObject* player = nullptr;
    gi::UIMarkManager* manager = nullptr;
};

// The metres are cut and not rounded: 10.9 reads as 10. At 2 the target is nearer than the 3 set
// as the smallest distance, and the mark hides.
TEST_F(Marks, TheStaticMarkReadsWholeMetresAndHidesWhenClose) {
    auto& target = Make("Target");
    target.SetPosition({0, 0, 10.9f});
    manager->SetTargetStaticMark(&target);
    Frames(1);
    EXPECT_FALSE(StaticView().Hidden());
    EXPECT_EQ(StaticView().Owner().FindChild("Distance")->Get<engine::Text>()->Content(), "10 米");
    target.SetPosition({0, 0, 2});
    Frames(1);
    EXPECT_TRUE(StaticView().Hidden());
}

TEST_F(Marks, ATargetBehindTheCameraGoesFarOutOnItsOwnSide) {
    auto& target = Make("Target");
    target.SetPosition({8, 0, -20});  // behind, to the right
    manager->SetTargetStaticMark(&target);
    Frames(1);
    const Vec3 at = StaticView().Owner().Position();
    // The middle of the screen is the reference for both checks: which side the mark is on, and
    // how far out.
    const Vec3 centre = camera->ViewportToScreenPoint({0.5f, 0.5f, 0});
    // A plain projection flips a point behind the camera to the opposite side, which would send
    // the player the wrong way.
    EXPECT_GT(at.x, centre.x) << "not mirrored to the left";
    EXPECT_GT(glm::length(Vec3(at.x - centre.x, at.y - centre.y, 0)), camera->PixelSize().x * 2)
        << "far off the screen";
}

TEST_F(Marks, AnOpenDialogHidesEveryMarkAndClosingShowsThemAgain) {
    auto& dialog = Make("Dialog");
    manager->m_DialogWindow = engine::Ref<engine::SceneObject>(dialog);
    auto& target = Make("Target");
    // At 20 the target is beyond both hiding distances, 3 and 5, so only the dialog can hide these
    // marks.
    target.SetPosition({0, 0, 20});
    manager->SetTargetStaticMark(&target);
    auto* dynamic = manager->AddDinamicMark(&target, "Kill");
    Frames(1);
    // The dialog is active from its creation, so the marks are hidden from the first frame on.
    EXPECT_TRUE(StaticView().Hidden());
    EXPECT_TRUE(dynamic->mark->Hidden());
    dialog.SetActive(false);
    Frames(1);
    EXPECT_FALSE(StaticView().Hidden());
    EXPECT_FALSE(dynamic->mark->Hidden());
}

TEST_F(Marks, ACrosshairMarkStandsAnArrowThatFollowsItsTarget) {
    auto& target = Make("Target");
    target.SetPosition({0, 0, 20});
    auto* mark = manager->AddDinamicMark(&target, "Kill");
    ASSERT_TRUE(mark->m_TargetArrow);
    // The kind's hideDistance of 5 is carried over to the mark.
    EXPECT_EQ(mark->MinDistanceView, 5);
    auto* visible = mark->m_TargetArrow->m_Arrow.Get();
    // The arrow stands as soon as the mark is added, without a frame.
    EXPECT_TRUE(visible->ActiveSelf());
    // Taking the target away hides the arrow and keeps the object; the next target shows the same
    // one again.
    mark->SetTarget(nullptr);
    EXPECT_FALSE(visible->ActiveSelf());
    mark->SetTarget(&target);
    EXPECT_TRUE(visible->ActiveSelf());
    manager->RemoveDinamicMarks(mark);
    // The count is read after two frames, which leaves time for the removal to finish.
    Frames(2);
    EXPECT_EQ(manager->DinamicMarkCount(), 0);
}

// An unknown kind costs one logged error but no exception, and the caller still gets a mark it can
// use.
TEST_F(Marks, AKindMissingFromTheListIsLoggedAndStillMarksWithTheTemplatesLook) {
    auto& target = Make("Target");
    target.SetPosition({0, 0, 20});
    gi::MarkContainer* mark = nullptr;
    ASSERT_NO_THROW(mark = manager->AddDinamicMark(&target, "Treasure"));
    ASSERT_NE(mark, nullptr);
    ASSERT_EQ(errors.size(), 1u);
    // Only the name of the kind is looked for, so the wording of the message stays free.
    EXPECT_NE(errors[0].find("Treasure"), std::string::npos);
    // The 5 of "Kill" must not leak into an unknown kind, nor its crosshair, so no arrow is made.
    EXPECT_EQ(mark->MinDistanceView, 3);
    EXPECT_FALSE(mark->m_TargetArrow);
    Frames(1);
    EXPECT_FALSE(mark->mark->Hidden());
    errors.clear();
}

}  // namespace
