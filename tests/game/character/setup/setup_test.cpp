// The body's set-up components: the outfit lookups on the hero's real body, the cloth switches,
// the tunnelling guard against a thin roof, and the two arm solvers.

#include <cmath>

#include "content/people/skeleton.h"
#include "engine/animation/cloth.h"
#include "engine/math/rotation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "game/character/setup/cloth_components.h"
#include "game/character/setup/dont_go_through_things.h"
#include "game/character/setup/my_custom_ik.h"
#include "game/character/setup/player_setuper.h"
#include "game/character/setup/real_fixed_joint.h"
#include "game/character/setup/stuff_helper.h"
#include "game/controls/panels/controls_type.h"
#include "game/weapons/core/weapon_controller.h"
#include "tests/game/character/motor/hero_fixture.h"

namespace setup_test {
namespace {

namespace setup = game::character::setup;
using engine::SceneObject;
using engine::Vec3;
using hero_test::HeroWorld;
using setup::SkinSlot;

using SetupTest = HeroWorld;

// Two lookups share the SkinSlot enum: SlotRenderers answers slots drawn by a mesh, GetPlaceholder
// answers attachment points. The test walks both on the real body, then asks each for slots it
// does not hold, where the answer must be null.
TEST_F(SetupTest, OutfitSlotsAnswerTheirRendererOrAnchorAndNoneOtherwise) {
    auto* stuff = body->Get<setup::StuffHelper>();
    ASSERT_NE(stuff, nullptr);
    // The position in this array is the SkinSlot value the loop casts back, from 0 for Head to 10
    // for ExternalFoots. Inserting or reordering slots in the enum breaks the match unless the
    // names move too.
    const char* clothes[] = {"Head",   "Face",  "Body",  "Arms",         "Forearms",     "Hands",
                             "Thighs", "Shins", "Foots", "ExternalBody", "ExternalFoots"};
    for (int slot = 0; slot <= 10; ++slot) {
        auto* renderer = stuff->SlotRenderers.GetRenderer(static_cast<SkinSlot>(slot));
        ASSERT_NE(renderer, nullptr) << clothes[slot];
        EXPECT_EQ(renderer->Owner().Name(), clothes[slot]);
    }
    // ExternalForearms has no mesh on this body, and Hat is served by an anchor, so both give null
    // here although Hat is found by the other lookup below.
    EXPECT_EQ(stuff->SlotRenderers.GetRenderer(SkinSlot::ExternalForearms), nullptr);
    EXPECT_EQ(stuff->SlotRenderers.GetRenderer(SkinSlot::Hat), nullptr);
    const std::pair<SkinSlot, const char*> anchors[] = {{SkinSlot::Hat, "HatPlaceholder"},
                                                        {SkinSlot::Glass, "GlassPlaceholder"},
                                                        {SkinSlot::Mask, "MaskPlaceholder"},
                                                        {SkinSlot::LeftBracelet, "LeftBraceletPlaceholder"},
                                                        {SkinSlot::RightBracelet, "RightBraceletPlaceholder"},
                                                        {SkinSlot::LeftHuckle, "LeftHucklePlaceholder"},
                                                        {SkinSlot::RightHuckle, "RightHucklePlaceholder"},
                                                        {SkinSlot::LeftPalm, "LeftPalmPlaceholder"},
                                                        {SkinSlot::RightPalm, "RightPalmPlaceholder"},
                                                        {SkinSlot::LeftToe, "LeftToePlaceholder"},
                                                        {SkinSlot::RightToe, "RightToePlaceholder"},
                                                        {SkinSlot::Tie, "TiePlaceholder"},
                                                        {SkinSlot::Back, "BackPlaceholder"},
                                                        {SkinSlot::Chest, "ChestPlaceholder"}};
    for (auto [slot, name] : anchors) {
        auto* anchor = stuff->GetPlaceholder(slot);
        ASSERT_NE(anchor, nullptr) << name;
        EXPECT_EQ(anchor->Name(), name);
    }
    // The reverse of the Hat check: Body has a renderer but no anchor. The raw value 114 gives
    // null as well, so callers must test the result before using it.
    EXPECT_EQ(stuff->GetPlaceholder(SkinSlot::Body), nullptr);
    EXPECT_EQ(stuff->GetPlaceholder(static_cast<SkinSlot>(114)), nullptr);
}

TEST_F(SetupTest, TheScarfStreamsOnThePlayerAndComesBackAfterAReappearance) {
    auto* scarf = body->Find("metarig/hips/spine/chest/neck/Scarf");
    ASSERT_NE(scarf, nullptr);
    auto* cloth = scarf->Get<engine::Cloth>();
    auto* resetter = scarf->Get<setup::CloakResetter>();
    ASSERT_NE(cloth, nullptr);
    ASSERT_NE(resetter, nullptr);
    EXPECT_TRUE(cloth->Enabled());
    body->SetActive(false);
    body->SetActive(true);
    // Read before any frame runs, because the hold ends in the frames that follow. A Frames call
    // placed above this line could let it end unseen.
    EXPECT_FALSE(cloth->Enabled()) << "held while the body reappears";
    EXPECT_FALSE(resetter->Reseted());
    // Four frames is the longest the hold may last here; a slower release fails the two checks
    // below.
    Frames(4);
    EXPECT_TRUE(cloth->Enabled());
    EXPECT_TRUE(resetter->Reseted());

    // A tie off the player's body stays still.
    auto& loose = world.CreateObject("LooseTie");
    loose.AddChild("Column").AddChild("Tip").SetLocalPosition(Vec3(0, -0.3f, 0));
    auto& still = loose.Add<engine::Cloth>();
    // Switched off before TieInit is added, so a cloth found enabled two frames later would point
    // to that component having turned it on for an object outside the hero's body.
    still.SetEnabled(false);
    loose.Add<setup::TieInit>();
    Frames(2);
    EXPECT_FALSE(still.Enabled());
}

TEST_F(SetupTest, AFastFallIsStoppedBeforeAThinRoofAndTheGroundIsLeftAlone) {
    auto* guard = body->Get<setup::DontGoThroughThings>();
    ASSERT_NE(guard, nullptr);
    // Standing: the guard never moves the body.
    const Vec3 standing = At();
    Frames(10);
    // Leaves 5 cm for settling over the ten frames; a correction made against the ground would
    // show as a larger shift.
    EXPECT_LT(glm::length(At() - standing), 0.05f);

    // A roof the physics step would pass (it does not collide with bodies here), as a thin one
    // would be passed between two steps.
    auto& roof = world.CreateObject("Roof");
    roof.SetLayer(engine::Layers::NameToLayer("SimpleStaticObject"));
    // With this layer pair ignored, the physics step lets the body through, which leaves the guard
    // as the thing that holds it above the roof.
    physics.IgnoreLayerCollision(engine::Layers::NameToLayer("SimpleStaticObject"), body->Layer());
    roof.SetPosition(Vec3(30, 20, 0));
    roof.Add<engine::BoxCollider>(Vec3(8, 0.05f, 8));
    body->SetPosition(Vec3(30, 24, 0));
    // The guard measures travel from a stored previous position. Without this call after the
    // teleport, that position would still be the old one on the ground, and the next step would
    // look like one long jump.
    guard->SetPrevPostion();
    // The stored point lies one unit above the body's origin: the body is placed at y 24 and the
    // guard holds y 25.
    EXPECT_EQ(guard->PreviousPosition(), Vec3(30, 25, 0)) << "a teleport must be measured as the steps measure";
    Frames(1);
    auto* rigidbody = body->Get<engine::Rigidbody>();
    // At 40 m/s a step of 0.02 s would cover 0.8 m, many times the 0.05 given for the roof's
    // height, so a plain overlap test between steps could miss it.
    rigidbody->SetVelocity(Vec3(0, -40, 0));
    float fastest = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        // The body may sink to y 18.8, which is 1.2 below the roof's centre, before a step counts
        // as a fall through.
        EXPECT_GT(At().y, 20 - 1.2f) << "through the roof at step " << i;
        // The first ten steps are left out so that the starting 40 m/s does not become the
        // recorded maximum.
        if (i >= 10) fastest = std::max(fastest, glm::length(rigidbody->Velocity()));
    }
    // The bound is about 6.18 m/s: the 5 m/s left by a catch plus the 1.18 m/s gravity adds over
    // 0.12 s.
    EXPECT_LE(fastest, 5 + 9.81f * 0.12f) << "capped at 5 m/s on each catch";
}

// SwitchModel builds a model from a template under the body, moves the hand anchors of the old
// model onto the same bones of the new one, and points the motor's CharacterModel at the result.
TEST_F(SetupTest, ASwitchedModelTakesOverTheHandAnchorsAndBecomesTheMotorsModel) {
    auto& old = body->AddChild("OldModel");
    content::people::BuildSkeleton(old);
    auto* oldHand = old.Find(content::people::RightHandPath);
    ASSERT_NE(oldHand, nullptr);
    auto* hook = oldHand->FindChild("HookPlaceholder");
    ASSERT_NE(hook, nullptr);
    // Taken before the switch, since the same hook object is moved later and its old offset could
    // not be read afterwards.
    const Vec3 hookLocal = hook->LocalPosition();
    auto* weapons = oldHand->FindChild("WeaponsPlaceholder");
    auto* leftWeapons = old.Find(content::people::LeftHandPath)->FindChild("LeftWeaponsPlaceholder");
    ASSERT_TRUE(weapons && leftWeapons);
    // The template uses the same skeleton builder as the old model, so the hand paths resolve in
    // both. The new hands can therefore bring anchors of their own; the checks below follow the
    // old objects by pointer.
    const engine::Template model("NewModel", [](SceneObject& root) { content::people::BuildSkeleton(root); });
    auto* helper = body->Get<setup::PlayerSetuperHelper>();
    ASSERT_NE(helper, nullptr);
    SceneObject* made = setup::PlayerSetuper::SwitchModel(*helper, model, old);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), body);
    EXPECT_EQ(motor->CharacterModel.Get(), made);
    SceneObject* newHand = made->Find(content::people::RightHandPath);
    EXPECT_EQ(hook->Parent(), newHand);
    // The offset within the hand must survive the change of parent. Keeping the world position
    // instead would shift the hook whenever the two hands stand in different places.
    EXPECT_EQ(hook->LocalPosition(), hookLocal);
    EXPECT_EQ(weapons->Parent(), newHand);
    EXPECT_EQ(leftWeapons->Parent(), made->Find(content::people::LeftHandPath));
}

// SetUpUI copies the HUD references from the original body's weapon holder to the new body's
// holder, then picks which on-ground button shows from the new body's transformation panels.
TEST_F(SetupTest, ANewBodyTakesTheDefaultHoldersAmmoLabelAndPictureAndTheButtonsFollowItsTransformation) {
    auto* original = body->Get<setup::PlayerSetuperHelper>();
    ASSERT_NE(original, nullptr);
    auto* holder = dynamic_cast<game::weapons::WeaponController*>(original->PlayerScript->WeaponController());
    ASSERT_NE(holder, nullptr);
    auto& hud = world.CreateObject("Hud");
    auto& ammo = hud.AddChild("AmmoText").Add<engine::Text>();
    auto& picture = hud.AddChild("WeaponImage").Add<engine::Image>();
    // The original holder is wired by hand to this small HUD, so the pointers compared in the loop
    // can come from nowhere but that holder or the HUD itself.
    holder->AmmoText = engine::Ref<engine::Text>(ammo);
    holder->WeaponImage = engine::Ref<engine::Image>(picture);
    // Each pass descends one level, giving Hud/Canvas/Game/Controls/Character/OnGroundControls.
    // SetUpUI is handed just the HUD root, so the two buttons have to sit where it looks below
    // that root.
    SceneObject* onGround = &hud;
    for (const char* name : {"Canvas", "Game", "Controls", "Character", "OnGroundControls"})
        onGround = &onGround->AddChild(name);
    auto& transformation = onGround->AddChild("Transformation");
    auto& getIn = onGround->AddChild("GetInButton");

    auto& other = world.CreateObject("Substitute");
    auto& otherHolder = other.Add<game::weapons::WeaponController>();
    auto& helper = other.Add<setup::PlayerSetuperHelper>();
    helper.WeaponController = engine::Ref<engine::Component>(otherHolder);
    // A body without transformation panels: the get-in button shows, the transformation hides.
    for (bool transforms : {true, false}) {
        // The helper is reused in both passes, so the panel left by the first must go or the
        // second would still count as able to transform.
        helper.TransformationControlsPanels.clear();
        if (transforms) helper.TransformationControlsPanels.push_back(game::controls::ControlsType::Car);
        setup::PlayerSetuper::SetUpUI(helper, *original, &hud);
        EXPECT_EQ(otherHolder.AmmoText.Get(), &ammo);
        EXPECT_EQ(otherHolder.WeaponImage.Get(), &picture);
        EXPECT_EQ(transformation.ActiveSelf(), transforms);
        EXPECT_EQ(getIn.ActiveSelf(), !transforms);
    }
}

/// Three bones in a row down from `at`, 0.3 m apart, under `parent`.
struct Arm {
    // Plain pointers into the scene; the objects belong to their parents, not to this struct.
    SceneObject *Upper, *Fore, *Hand;
};
// Positions are set in world space from the parent down, because moving a parent afterwards would
// carry its children along. From y 1.5 with the default length, the fore lands at 1.2 and the hand
// at 0.9. A length of zero puts upper and fore on the same point.
Arm MakeArm(engine::World& world, SceneObject& parent, Vec3 at, float upperLength = 0.3f) {
    auto& upper = parent.AddChild("upper");
    upper.SetPosition(at);
    auto& fore = upper.AddChild("fore");
    fore.SetPosition(at + Vec3(0, -upperLength, 0));
    auto& hand = fore.AddChild("hand");
    hand.SetPosition(at + Vec3(0, -upperLength - 0.3f, 0));
    return {&upper, &fore, &hand};
}

// The solver bends a chain of two 0.3 m bones, so 0.6 m is its full reach. One target lies inside
// that reach and one outside, and bone lengths and parents are checked for both.
TEST_F(SetupTest, ALimbReachesItsTargetAndOutOfReachLiesStraightTowardIt) {
    auto& owner = world.CreateObject("Rig");
    owner.SetPosition(Vec3(50, 0, 0));
    const Vec3 shoulder(50, 1.5f, 0);
    const Arm arm = MakeArm(world, owner, shoulder);
    auto& target = world.CreateObject("Target");
    auto& pole = world.CreateObject("Pole");
    pole.SetPosition(shoulder + Vec3(0, -0.3f, -1));
    auto& ik = owner.Add<setup::MyCustomIK>();
    setup::MyCustomIK::Limb limb;
    limb.LimbName = "Arm";
    limb.upperArm = engine::Ref<SceneObject>(*arm.Upper);
    limb.forearm = engine::Ref<SceneObject>(*arm.Fore);
    limb.hand = engine::Ref<SceneObject>(*arm.Hand);
    limb.target = engine::Ref<SceneObject>(target);
    limb.elbowTarget = engine::Ref<SceneObject>(pole);
    // The vector stores a copy of limb, so later changes must go through ik.Limbs[0]; editing the
    // local variable would have no effect.
    ik.Limbs.push_back(limb);
    // The target starts exactly at the hand's rest position, 0.6 m below the shoulder, so the
    // first frame takes its measurements from an undisturbed arm.
    target.SetPosition(shoulder + Vec3(0, -0.6f, 0));
    Frames(1);
    EXPECT_NE(owner.FindChild("IK_Arm"), nullptr);

    for (const Vec3 offset : {Vec3(0.3f, -0.2f, 0.2f), Vec3(2, 0.5f, 0)}) {
        target.SetPosition(shoulder + offset);
        Frames(1);
        EXPECT_NEAR(glm::length(arm.Fore->Position() - arm.Upper->Position()), 0.3f, 1e-3f) << "bone lengths keep";
        EXPECT_NEAR(glm::length(arm.Hand->Position() - arm.Fore->Position()), 0.3f, 1e-3f);
        EXPECT_EQ(arm.Upper->Parent(), &owner) << "bones back under their parents";
        // The first offset is about 0.41 m long and can be reached; the second is about 2.06 m and
        // cannot, so there only the direction is compared.
        if (glm::length(offset) < 0.6f) {
            EXPECT_LT(glm::length(arm.Hand->Position() - target.Position()), 0.02f) << "the hand on the target";
        } else {
            const Vec3 reach = glm::normalize(arm.Hand->Position() - arm.Upper->Position());
            // A dot product of 0.999 allows about 2.6 degrees between the arm and the line to the
            // target.
            EXPECT_GT(glm::dot(reach, glm::normalize(offset)), 0.999f) << "straight toward the target";
        }
    }

    // Without a target the arm keeps its pose; a target given again is measured afresh.
    auto& solved = ik.Limbs[0];
    solved.target = nullptr;
    Frames(1);
    // Losing the target clears the stored start offset to zero, which lets the solver take a new
    // measurement when a target returns.
    EXPECT_EQ(solved.targetRelativeStartPosition, Vec3(0));
    target.SetPosition(shoulder + Vec3(0.2f, -0.3f, 0.1f));
    solved.target = engine::Ref<SceneObject>(target);
    Frames(1);
    EXPECT_GT(glm::length(solved.targetRelativeStartPosition), 0.1f) << "the new target was never taken";
}

// The joint may turn the root while solving but must hand it back as it was. The zero-length pass
// covers the path where no elbow angle can be computed.
TEST_F(SetupTest, TheArmJointGivesTheRootItsRotationBackAlsoWithoutASolution) {
    auto& root = world.CreateObject("ArmRoot");
    const engine::Quat turned = engine::Euler({0, 35, 0});
    root.SetRotation(turned);
    // A second arm with an upper arm of no length: the triangle has no angle.
    for (float upperLength : {0.3f, 0.0f}) {
        SCOPED_TRACE(upperLength);
        const Arm arm = MakeArm(world, root, Vec3(60, 1.5f, 0), upperLength);
        auto& target = world.CreateObject("JointTarget");
        target.SetPosition(Vec3(60.3f, 1.2f, 0.3f));
        auto& joint = arm.Upper->Add<setup::RealFixedJoint>();
        joint.Forearm = engine::Ref<SceneObject>(*arm.Fore);
        joint.Hand = engine::Ref<SceneObject>(*arm.Hand);
        joint.Target = engine::Ref<SceneObject>(target);
        joint.RooTransform = engine::Ref<SceneObject>(root);
        Frames(1);
        const engine::Quat after = root.Rotation();
        // The absolute value is needed because a quaternion and its negative are the same
        // rotation. The limit allows about 1.6 degrees, and a NaN from the flat triangle fails the
        // comparison too.
        EXPECT_GT(std::abs(glm::dot(after, turned)), 0.9999f);
        // Both passes hang their arm on the same root, so the first joint is switched off to keep
        // it from acting during the second.
        joint.SetEnabled(false);
    }
}

}  // namespace
}  // namespace setup_test
