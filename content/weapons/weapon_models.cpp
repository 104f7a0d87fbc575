/*
 * Builds every weapon's mesh in code from boxes, tubes, lathes and a few flat faces.
 * WeaponModelMesh picks one drawing function by model and hands it a fresh builder; WeaponIconMesh
 * passes through to it except for the fists. All drawing functions share one frame: the muzzle or
 * blade points along +z, up is +y, and the hand is at the origin. They only append to the builder,
 * so larger weapons are composed from shared parts such as Grip, Stock and Barrel, and a shared
 * part's change shows on each weapon that uses it.
 */
#include "content/weapons/weapon_models.h"

#include <cmath>
#include <vector>

#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"

namespace content::weapons {
namespace {

using engine::Vec3;
using engine::Vec4;
using game::weapons::WeaponNameList;
using kit::MeshBuilder;
using kit::Rgb;

// The palette: steel and polymer, wood, the hero's brass and the energy weapons' lens colour.
Vec4 Steel() { return Rgb(0x3A4048); }
Vec4 Dark() { return Rgb(0x1F2328); }
Vec4 Polymer() { return Rgb(0x2B2F36); }
Vec4 Wood() { return Rgb(0x8A5A34); }
Vec4 Olive() { return Rgb(0x4F5B3A); }
Vec4 Brass() { return Rgb(0xDCAE56); }
Vec4 Lens() { return Rgb(0x5FD0D0); }
Vec4 Rust() { return Rgb(0xBC582C); }
Vec4 Cream() { return Rgb(0xF2E8D6); }
Vec4 Red() { return Rgb(0xC2473A); }

// A round bar along +z from z0 to z1 at (x, y).
void Barrel(MeshBuilder& b, float x, float y, float z0, float z1, float radius, Vec4 color, int sides = 8) {
    // Two points make a straight tube. Fatter bars pass more sides than the default 8 to look
    // round.
    kit::Tube(b, {Vec3(x, y, z0), Vec3(x, y, z1)}, radius, sides, color);
}

// A pistol grip below the origin, raked back.
void Grip(MeshBuilder& b, Vec4 color, float length = 0.1f, float rake = 12) {
    // The turn lasts as long as `at`, so the caller's transform is back when the function returns.
    // A positive angle swings the lower end towards -z, away from the muzzle.
    auto at = b.At(kit::RotateX(rake));
    // The top stays 0.01 above the origin whatever the length, which only extends downwards: 0.1
    // runs from 0.01 to -0.09 before the rake.
    kit::BevelledBox(b, {0, -length / 2 + 0.01f, -0.01f}, {0.032f, length, 0.045f}, 0.008f, color);
}

void TriggerGuard(MeshBuilder& b, float z) {
    // `z` places the guard along the gun: at 0 it starts at -0.01, dips to -0.035 below the frame
    // and comes up again at 0.06.
    kit::Tube(b,
              {Vec3(0, -0.005f, z - 0.01f), Vec3(0, -0.035f, z + 0.005f), Vec3(0, -0.035f, z + 0.045f),
               Vec3(0, 0.0f, z + 0.06f)},
              0.004f, 5, Dark());
}

// A long gun's stock behind the grip.
void Stock(MeshBuilder& b, Vec4 color, float length, float drop) {
    // The top edge stays at 0.05 for any drop, since the extra height goes downwards: a drop of
    // 0.03 puts the lower edge at -0.04.
    kit::BevelledBox(b, {0, 0.02f - drop / 2, -length / 2 - 0.03f}, {0.04f, 0.06f + drop, length}, 0.01f, color);
    // The butt plate is centred on the stock's rear end: for a length of 0.24 the stock runs from
    // -0.03 to -0.27 and the plate sits at -0.27.
    kit::BevelledBox(b, {0, -drop, -length - 0.03f}, {0.045f, 0.13f, 0.03f}, 0.01f, Dark());
}

void Sight(MeshBuilder& b, float y, float z) { kit::Box(b, {0, y, z}, {0.012f, 0.02f, 0.012f}, Dark()); }

// Pistols: slide, frame, grip.
void Pistol(MeshBuilder& b, float length, Vec4 slide, Vec4 frame, float height) {
    // The slide's underside is fixed at 0.055 and its rear at -0.04, so length and height grow
    // only forwards and upwards. The Glock's 0.2 puts the muzzle end at 0.16.
    kit::BevelledBox(b, {0, 0.055f + height / 2, length / 2 - 0.04f}, {0.03f, height, length}, 0.006f, slide);
    kit::BevelledBox(b, {0, 0.04f, length / 2 - 0.05f}, {0.028f, 0.025f, length - 0.03f}, 0.005f, frame);
    Grip(b, frame);
    TriggerGuard(b, 0.0f);
    // Measured from the slide: its centre is 0.005 above the top and 0.015 behind the front end.
    Sight(b, 0.06f + height, length - 0.055f);
}

void Glock(MeshBuilder& b) { Pistol(b, 0.2f, Polymer(), Dark(), 0.035f); }

void Magnum(MeshBuilder& b) {
    Barrel(b, 0, 0.085f, 0.05f, 0.27f, 0.012f, Steel());
    kit::BevelledBox(b, {0, 0.09f, 0.13f}, {0.014f, 0.02f, 0.2f}, 0.004f, Steel());  // rib
    {
        // A lathe profile rises along y, and the quarter turn lays it along z. The profile is 0.06
        // long and starts at -0.03, so the cylinder runs from z = 0 to 0.06; its 6 sides give a
        // hexagonal outline.
        auto at = b.At(kit::Translate({0, 0.07f, 0.03f}) * kit::RotateX(90));
        kit::Lathe(b, {0, -0.03f, 0}, {{0.0f, 0.0f}, {0.028f, 0.0f}, {0.03f, 0.03f}, {0.028f, 0.06f}, {0.0f, 0.06f}}, 6,
                   Steel(), 30);  // cylinder
    }
    kit::BevelledBox(b, {0, 0.06f, -0.015f}, {0.028f, 0.05f, 0.05f}, 0.006f, Steel());
    Grip(b, Wood(), 0.11f, 18);
    TriggerGuard(b, -0.005f);
}

void DesertEagle(MeshBuilder& b) {
    Pistol(b, 0.26f, Rgb(0x9AA0A6), Steel(), 0.045f);
    // Set by hand for this slide, whose top is at 0.055 + 0.045 = 0.1. Another height in the call
    // above needs another y here.
    kit::Box(b, {0, 0.105f, 0.12f}, {0.02f, 0.008f, 0.2f}, Dark());  // sight rail
}

// The parts join along z: receiver from -0.1 to 0.26, handguard from 0.24 to 0.44, then the barrel
// up to `length`, which therefore has to exceed 0.44. Only the barrel and flash hider follow
// `length`; the sight stays over the handguard.
void AssaultRifle(MeshBuilder& b, Vec4 body, Vec4 furniture, bool curvedMagazine, float length) {
    kit::BevelledBox(b, {0, 0.04f, 0.08f}, {0.045f, 0.07f, 0.36f}, 0.008f, body);      // receiver
    kit::BevelledBox(b, {0, 0.035f, 0.34f}, {0.05f, 0.06f, 0.2f}, 0.012f, furniture);  // handguard
    Barrel(b, 0, 0.05f, 0.44f, length, 0.009f, Dark());                                // barrel
    kit::Box(b, {0, 0.05f, length - 0.015f}, {0.024f, 0.024f, 0.04f}, Dark());         // flash hider
    // The curved one needs three points for its bend: it moves forward from 0.1 to 0.15 as it
    // drops to -0.16.
    if (curvedMagazine)
        kit::Tube(b, {Vec3(0, 0.0f, 0.1f), Vec3(0, -0.08f, 0.11f), Vec3(0, -0.16f, 0.15f)}, 0.018f, 6, Rust());
    else
        kit::BevelledBox(b, {0, -0.07f, 0.1f}, {0.025f, 0.14f, 0.05f}, 0.005f, Dark());
    Grip(b, furniture);
    TriggerGuard(b, 0.0f);
    Stock(b, furniture, 0.24f, 0.03f);
    Sight(b, 0.09f, 0.4f);
}

void Ak74(MeshBuilder& b) { AssaultRifle(b, Steel(), Wood(), true, 0.72f); }

void M4A1(MeshBuilder& b) {
    AssaultRifle(b, Polymer(), Dark(), false, 0.68f);
    kit::Box(b, {0, 0.09f, 0.08f}, {0.02f, 0.012f, 0.26f}, Dark());                   // top rail
    kit::BevelledBox(b, {0, 0.115f, 0.06f}, {0.03f, 0.035f, 0.08f}, 0.006f, Dark());  // scope
    // The scope's front face is at 0.06 + 0.04 = 0.1, so the lens sits just ahead of it; further
    // back it would vanish inside the box.
    kit::Box(b, {0, 0.115f, 0.103f}, {0.02f, 0.02f, 0.004f}, Lens());
}

void PKM(MeshBuilder& b) {
    AssaultRifle(b, Olive(), Dark(), false, 0.95f);
    // Hangs on the +x side only, beside the straight magazine that AssaultRifle has already drawn.
    kit::BevelledBox(b, {0.05f, -0.04f, 0.08f}, {0.08f, 0.1f, 0.12f}, 0.01f, Olive());    // ammunition box
    // Both legs start from one point and mirror each other in x. At z = 0.55 they are on the bare
    // barrel, between the handguard's end at 0.44 and the muzzle at 0.95.
    kit::Tube(b, {Vec3(0, 0.035f, 0.55f), Vec3(0.04f, -0.1f, 0.6f)}, 0.006f, 4, Dark());  // bipod legs
    kit::Tube(b, {Vec3(0, 0.035f, 0.55f), Vec3(-0.04f, -0.1f, 0.6f)}, 0.006f, 4, Dark());
    kit::Box(b, {0, 0.085f, 0.5f}, {0.012f, 0.03f, 0.04f}, Dark());  // carrying handle post
}

void ShotgunBody(MeshBuilder& b, float length, float stock, Vec4 wood, bool pump) {
    kit::BevelledBox(b, {0, 0.045f, 0.07f}, {0.045f, 0.06f, 0.2f}, 0.01f, Steel());  // receiver
    Barrel(b, 0, 0.06f, 0.15f, length, 0.013f, Dark());
    // Ends 0.08 short of the barrel: at 0.72 for the 0.8 shotgun.
    Barrel(b, 0, 0.03f, 0.15f, length - 0.08f, 0.011f, Steel());  // magazine tube
    if (pump) kit::BevelledBox(b, {0, 0.03f, length * 0.55f}, {0.045f, 0.04f, 0.14f}, 0.012f, wood);
    Grip(b, wood);
    TriggerGuard(b, 0.0f);
    // Zero has to skip the call, because Stock would draw its butt plate even at no length.
    if (stock > 0) Stock(b, wood, stock, 0.05f);
    // The barrel's top is at 0.06 + 0.013 = 0.073, so a bead 0.008 high centred at 0.077 rests on
    // it.
    kit::Box(b, {0, 0.077f, length - 0.02f}, {0.008f, 0.008f, 0.008f}, Brass());  // bead
}

void Shotgun(MeshBuilder& b) { ShotgunBody(b, 0.8f, 0.3f, Wood(), true); }
void ShortShotgun(MeshBuilder& b) {
    // Side by side barrels, sawn off, no stock.
    kit::BevelledBox(b, {0, 0.045f, 0.05f}, {0.05f, 0.05f, 0.12f}, 0.01f, Steel());
    // The centres are 0.026 apart, twice the radius, so the two barrels touch along x = 0.
    Barrel(b, -0.013f, 0.06f, 0.1f, 0.5f, 0.013f, Dark());
    Barrel(b, 0.013f, 0.06f, 0.1f, 0.5f, 0.013f, Dark());
    kit::BevelledBox(b, {0, 0.035f, 0.25f}, {0.05f, 0.03f, 0.16f}, 0.01f, Wood());
    Grip(b, Wood(), 0.12f, 20);
    TriggerGuard(b, 0.0f);
}
void Spas(MeshBuilder& b) {
    // The stock length of 0 leaves out the solid stock, making room for the wire one.
    ShotgunBody(b, 0.76f, 0, Polymer(), true);
    // Folding stock: a wire frame above the grip.
    kit::Tube(b, {Vec3(0, 0.07f, -0.05f), Vec3(0, 0.07f, -0.3f), Vec3(0, -0.03f, -0.32f), Vec3(0, -0.02f, -0.05f)},
              0.006f, 4, Dark());
    kit::BevelledBox(b, {0, 0.045f, 0.36f}, {0.05f, 0.025f, 0.06f}, 0.008f, Dark());  // heat shield ring
}

void Uzi(MeshBuilder& b) {
    kit::BevelledBox(b, {0, 0.07f, 0.09f}, {0.045f, 0.06f, 0.24f}, 0.01f, Polymer());
    Barrel(b, 0, 0.07f, 0.2f, 0.3f, 0.009f, Dark());
    // Upright and longer than the shared Grip, reaching from 0.02 down to -0.12, where the brass
    // plate closes it.
    kit::BevelledBox(b, {0, -0.05f, 0.0f}, {0.03f, 0.14f, 0.035f}, 0.006f, Dark());  // grip with magazine
    kit::Box(b, {0, -0.125f, 0.0f}, {0.032f, 0.02f, 0.04f}, Brass());
    TriggerGuard(b, 0.02f);
}

void Launcher(MeshBuilder& b) {
    // A revolving grenade drum on a short fat barrel.
    Barrel(b, 0, 0.08f, 0.1f, 0.55f, 0.03f, Olive(), 10);
    {
        // The drum's profile runs from -0.06 to 0.06 about z = 0.1, so it covers 0.04 to 0.16 and
        // hides the barrel's rear end.
        auto at = b.At(kit::Translate({0, 0.06f, 0.1f}) * kit::RotateX(90));
        kit::Lathe(b, {0, -0.06f, 0}, {{0.0f, 0.0f}, {0.06f, 0.0f}, {0.065f, 0.06f}, {0.06f, 0.12f}, {0.0f, 0.12f}}, 6,
                   Dark(), 30);
    }
    Grip(b, Dark());
    TriggerGuard(b, 0.0f);
    Stock(b, Olive(), 0.2f, 0.02f);
    kit::BevelledBox(b, {0, 0.0f, 0.3f}, {0.03f, 0.08f, 0.04f}, 0.008f, Dark());  // fore grip
}

void EnergyBody(MeshBuilder& b, float length, Vec4 shell, float fins) {
    // The shell takes the first 70% of the length, from z = 0, and the barrel the rest; both scale
    // with `length`.
    kit::BevelledBox(b, {0, 0.06f, length * 0.35f}, {0.05f, 0.07f, length * 0.7f}, 0.018f, shell, 2);
    Barrel(b, 0, 0.06f, length * 0.7f, length, 0.014f, Dark(), 10);
    // The count is cut to a whole number. Ring i starts at 0.72 + 0.06 * i of the length: on the
    // 0.7 lasergun the first spans 0.504 to 0.518. Five rings still fit on the barrel; a sixth
    // would start past its end.
    for (int i = 0; i < static_cast<int>(fins); ++i)  // cooling rings
        Barrel(b, 0, 0.06f, length * (0.72f + 0.06f * static_cast<float>(i)),
               length * (0.74f + 0.06f * static_cast<float>(i)), 0.024f, Lens(), 10);
    // On the +x side only, and centred just outside the shell's face at 0.025 so that it shows.
    kit::Box(b, {0.026f, 0.07f, length * 0.3f}, {0.004f, 0.02f, length * 0.3f}, Lens());  // glowing strip
    Grip(b, Dark());
    TriggerGuard(b, 0.0f);
}

void Blaster(MeshBuilder& b) { EnergyBody(b, 0.24f, Cream(), 1); }
void Lasergun(MeshBuilder& b) {
    EnergyBody(b, 0.7f, Cream(), 3);
    Stock(b, Cream(), 0.2f, 0.02f);
    kit::BevelledBox(b, {0, 0.12f, 0.2f}, {0.03f, 0.03f, 0.1f}, 0.008f, Dark());
}

void Railgun(MeshBuilder& b) {
    // Twin rails with a capacitor block between them.
    kit::BevelledBox(b, {0, 0.05f, 0.15f}, {0.09f, 0.08f, 0.3f}, 0.012f, Polymer());
    for (float x : {-0.05f, 0.05f}) {
        kit::Box(b, {x, 0.07f, 0.6f}, {0.018f, 0.03f, 0.6f}, Steel());
        // Slightly wider than the steel rail, 0.02 against 0.018, so the light shows as a thin
        // line on both of its sides.
        kit::Box(b, {x, 0.07f, 0.6f}, {0.02f, 0.006f, 0.58f}, Lens());
    }
    // Each bar is 0.12 wide and reaches past the outer faces of both rails, tying them together.
    for (float z : {0.35f, 0.6f, 0.85f}) kit::Box(b, {0, 0.07f, z}, {0.12f, 0.012f, 0.02f}, Dark());
    Grip(b, Dark());
    TriggerGuard(b, 0.0f);
    Stock(b, Polymer(), 0.22f, 0.03f);
}

void Tube(MeshBuilder& b, float length, float radius, Vec4 color, float back) {
    // The tube runs above the hand at y = 0.14 and extends `back` behind it: for the RPG from
    // -0.35 to 0.75. The next two bars are wider collars at its ends.
    Barrel(b, 0, 0.14f, -back, length, radius, color, 10);
    Barrel(b, 0, 0.14f, length - 0.04f, length, radius + 0.01f, Dark(), 10);
    Barrel(b, 0, 0.14f, -back, -back + 0.04f, radius + 0.008f, Dark(), 10);
    kit::BevelledBox(b, {0, 0.06f, 0.0f}, {0.03f, 0.1f, 0.07f}, 0.006f, Dark());  // grip mount
    Grip(b, Dark());
    TriggerGuard(b, 0.0f);
}

void Rpg(MeshBuilder& b) {
    Tube(b, 0.75f, 0.04f, Olive(), 0.35f);
    // The warhead showing at the front.
    {
        // The 0.75 repeats the length given to Tube above, so the warhead starts at the tube's
        // mouth; change both together. Its tip is at 0.97.
        auto at = b.At(kit::Translate({0, 0.14f, 0.75f}) * kit::RotateX(90));
        kit::Lathe(b, {0, 0, 0}, {{0.0f, 0.0f}, {0.05f, 0.0f}, {0.055f, 0.08f}, {0.02f, 0.2f}, {0.0f, 0.22f}}, 8,
                   Olive(), 40);
    }
    kit::BevelledBox(b, {-0.05f, 0.17f, 0.15f}, {0.02f, 0.05f, 0.08f}, 0.006f, Dark());  // sight
}

void Flash(MeshBuilder& b) {
    // A boxy homing launcher with a tracking eye.
    kit::BevelledBox(b, {0, 0.16f, 0.12f}, {0.12f, 0.12f, 0.96f}, 0.02f, Rgb(0x35546F), 2);
    // The body ends at 0.12 + 0.48 = 0.6, so half of this dark plate's thickness stands out as the
    // opening.
    kit::Box(b, {0, 0.16f, 0.6f}, {0.09f, 0.09f, 0.01f}, Dark());
    kit::BevelledBox(b, {0.08f, 0.2f, 0.35f}, {0.04f, 0.05f, 0.07f}, 0.01f, Dark());
    // The housing's front face is at 0.385; the red plate is centred 0.001 ahead of it to stay
    // visible.
    kit::Box(b, {0.08f, 0.2f, 0.386f}, {0.025f, 0.025f, 0.004f}, Red());
    kit::BevelledBox(b, {0, 0.055f, 0.0f}, {0.03f, 0.1f, 0.07f}, 0.006f, Dark());  // grip mount
    Grip(b, Dark());
    TriggerGuard(b, 0.0f);
}

void Minigun(MeshBuilder& b) {
    // Six barrels round a spindle, a motor housing, a carrying handle.
    for (int i = 0; i < 6; ++i) {
        // 1.0472 radians is 60 degrees, so six barrels close the circle of radius 0.03 round (0,
        // 0.02).
        const float a = static_cast<float>(i) * 1.0472f;
        Barrel(b, 0.03f * std::cos(a), 0.02f + 0.03f * std::sin(a), 0.15f, 0.85f, 0.009f, Dark(), 6);
    }
    // The barrels reach 0.03 + 0.009 = 0.039 from the spindle, so these clamps of radius 0.05
    // enclose them all.
    for (float z : {0.35f, 0.78f}) Barrel(b, 0, 0.02f, z, z + 0.03f, 0.05f, Steel(), 10);
    kit::BevelledBox(b, {0, 0.03f, 0.05f}, {0.12f, 0.13f, 0.22f}, 0.02f, Steel(), 2);
    kit::Tube(b, {Vec3(0, 0.1f, -0.02f), Vec3(0, 0.18f, 0.05f), Vec3(0, 0.18f, 0.25f), Vec3(0, 0.08f, 0.32f)}, 0.01f, 6,
              Dark());
    kit::BevelledBox(b, {0.09f, -0.04f, 0.02f}, {0.1f, 0.12f, 0.16f}, 0.015f, Olive());  // ammunition box
    Grip(b, Dark());
}

// Melee: a handle from the fist along +z.
void Handle(MeshBuilder& b, float length, float radius, Vec4 color) { Barrel(b, 0, 0, -0.05f, length, radius, color); }

void Fists(MeshBuilder& b) {
    // A taped wrap round the knuckles: the bare hands' only model.
    kit::BevelledBox(b, {0, 0, 0.0f}, {0.09f, 0.035f, 0.03f}, 0.01f, Cream());
}

void Baton(MeshBuilder& b) {
    // The radii step up from 0.016 to 0.02 to 0.022, so that each sleeve covers the bar under it.
    Handle(b, 0.5f, 0.016f, Dark());
    Barrel(b, 0, 0, -0.06f, 0.1f, 0.02f, Polymer());
    Barrel(b, 0, 0, 0.06f, 0.09f, 0.022f, Brass());
}

void Bat(MeshBuilder& b) {
    // The profile is 0.85 long and moved back by 0.12, so the knob is behind the fist and the tip
    // at z = 0.73. It is thinnest at 0.3 and thickest at 0.8 along the wood.
    auto at = b.At(kit::Translate({0, 0, -0.12f}) * kit::RotateX(90));
    kit::Lathe(b, {0, 0, 0},
               {{0.0f, 0.0f},
                {0.022f, 0.0f},
                {0.018f, 0.02f},
                {0.016f, 0.3f},
                {0.03f, 0.55f},
                {0.034f, 0.8f},
                {0.03f, 0.84f},
                {0.0f, 0.85f}},
               10, Wood(), 40);
}

void SmallKnife(MeshBuilder& b) {
    kit::BevelledBox(b, {0, 0, 0.02f}, {0.022f, 0.03f, 0.1f}, 0.006f, Red());
    b.Triangle(Vec3(0, 0.012f, 0.07f), Vec3(0, -0.012f, 0.07f), Vec3(0, 0.01f, 0.16f), Rgb(0xC8CCD0));
    // The same triangle with its first two corners swapped: the reversed winding faces the other
    // way, so the flat blade has both sides.
    b.Triangle(Vec3(0, -0.012f, 0.07f), Vec3(0, 0.012f, 0.07f), Vec3(0, 0.01f, 0.16f), Rgb(0xC8CCD0));
}

void Crowbar(MeshBuilder& b) {
    // The last point turns back from z = 0.62 to 0.6 while it rises, which makes the hook.
    kit::Tube(b, {Vec3(0, 0, -0.1f), Vec3(0, 0, 0.55f), Vec3(0, 0.04f, 0.62f), Vec3(0, 0.09f, 0.6f)}, 0.012f, 6,
              Rust());
    kit::Box(b, {0, -0.01f, -0.12f}, {0.01f, 0.03f, 0.03f}, Rust());
}

void GolfClub(MeshBuilder& b) {
    // The grip and the thin shaft meet at z = 0; the head then hangs below the shaft's end at
    // 0.82.
    Barrel(b, 0, 0, -0.12f, 0.0f, 0.015f, Dark());
    Barrel(b, 0, 0, 0.0f, 0.82f, 0.007f, Rgb(0xB8BEC4));
    kit::BevelledBox(b, {0, -0.03f, 0.84f}, {0.025f, 0.07f, 0.05f}, 0.008f, Rgb(0xB8BEC4));
}

void Knife(MeshBuilder& b) {
    kit::BevelledBox(b, {0, 0, 0.0f}, {0.026f, 0.034f, 0.12f}, 0.008f, Wood());
    kit::Box(b, {0, 0, 0.065f}, {0.03f, 0.06f, 0.01f}, Brass());  // guard
    const Vec4 blade = Rgb(0xC8CCD0);
    b.Quad(Vec3(0, 0.02f, 0.07f), Vec3(0, 0.02f, 0.24f), Vec3(0, -0.005f, 0.28f), Vec3(0, -0.02f, 0.07f), blade);
    // The first face's corners in reverse order, for the blade's other side.
    b.Quad(Vec3(0, -0.02f, 0.07f), Vec3(0, -0.005f, 0.28f), Vec3(0, 0.02f, 0.24f), Vec3(0, 0.02f, 0.07f), blade);
}

void Axe(MeshBuilder& b) {
    Handle(b, 0.62f, 0.017f, Wood());
    // The head spans z from 0.52 to 0.6, so the handle's end at 0.62 shows beyond it.
    kit::BevelledBox(b, {0, 0.06f, 0.56f}, {0.02f, 0.14f, 0.08f}, 0.006f, Steel());
    // Longer than the head, 0.11 against 0.08, which makes the edge flare at both ends.
    kit::Box(b, {0, 0.135f, 0.56f}, {0.012f, 0.015f, 0.11f}, Rgb(0xC8CCD0));  // edge
    kit::Box(b, {0, -0.03f, 0.56f}, {0.03f, 0.04f, 0.05f}, Steel());
}

void PlasmaBlades(MeshBuilder& b) {
    // A gauntlet with a blade of light along the forearm's line.
    kit::BevelledBox(b, {0, 0, -0.04f}, {0.06f, 0.05f, 0.12f}, 0.012f, Polymer(), 2);
    const Vec4 glow = Lens();
    // A flat blade in the plane x = 0, again drawn once for each side.
    b.Quad(Vec3(0, 0.03f, 0.0f), Vec3(0, 0.03f, 0.38f), Vec3(0, 0.0f, 0.42f), Vec3(0, -0.01f, 0.0f), glow);
    b.Quad(Vec3(0, -0.01f, 0.0f), Vec3(0, 0.0f, 0.42f), Vec3(0, 0.03f, 0.38f), Vec3(0, 0.03f, 0.0f), glow);
    kit::Box(b, {0, 0.03f, 0.0f}, {0.05f, 0.01f, 0.02f}, Brass());
}

// The bare hands' icon: a fist from the side, knuckles forward, a taped wrist.
void FistIcon(MeshBuilder& b) {
    const Vec4 skin = Rgb(0xECB993);
    kit::BevelledBox(b, {0, 0, 0}, {0.08f, 0.1f, 0.1f}, 0.02f, skin, 2);
    // The fingers are 0.022 high at steps of 0.024, from 0.036 down to -0.036, which leaves
    // grooves of 0.002. The alternating shade keeps them apart in a small picture.
    for (int i = 0; i < 4; ++i)
        kit::BevelledBox(b, {0, 0.036f - 0.024f * static_cast<float>(i), 0.058f}, {0.07f, 0.022f, 0.04f}, 0.009f,
                         kit::Shade(skin, i % 2 ? 0.92f : 1.0f), 2);
    kit::BevelledBox(b, {0, -0.048f, 0.03f}, {0.06f, 0.024f, 0.07f}, 0.01f, kit::Shade(skin, 0.85f), 2);  // thumb
    kit::BevelledBox(b, {0, -0.005f, -0.08f}, {0.07f, 0.08f, 0.07f}, 0.015f, Cream());                    // wrap
}

}  // namespace

engine::MeshData WeaponIconMesh(WeaponNameList model) {
    // The fists' held model is only the strip of tape, which says little as a picture, so the icon
    // shows a whole hand.
    if (model != WeaponNameList::Fists) return WeaponModelMesh(model);
    MeshBuilder b;
    FistIcon(b);
    return b.Take();
}

engine::MeshData WeaponModelMesh(WeaponNameList model) {
    MeshBuilder b;
    switch (model) {
        case WeaponNameList::Fists:
            Fists(b);
            break;
        case WeaponNameList::Baton:
            Baton(b);
            break;
        case WeaponNameList::Bat:
            Bat(b);
            break;
        case WeaponNameList::SmallKnife:
            SmallKnife(b);
            break;
        case WeaponNameList::Crowbar:
            Crowbar(b);
            break;
        case WeaponNameList::GolfClub:
            GolfClub(b);
            break;
        case WeaponNameList::Knife:
            Knife(b);
            break;
        case WeaponNameList::Axe:
            Axe(b);
            break;
        case WeaponNameList::Glock:
            Glock(b);
            break;
        case WeaponNameList::Magnum:
            Magnum(b);
            break;
        case WeaponNameList::DesertEagle:
            DesertEagle(b);
            break;
        case WeaponNameList::Ak74:
            Ak74(b);
            break;
        case WeaponNameList::M4A1:
            M4A1(b);
            break;
        case WeaponNameList::PKM:
            PKM(b);
            break;
        case WeaponNameList::Shotgun:
            Shotgun(b);
            break;
        case WeaponNameList::ShortShotgun:
            ShortShotgun(b);
            break;
        case WeaponNameList::SPAS:
            Spas(b);
            break;
        case WeaponNameList::Uzi:
            Uzi(b);
            break;
        case WeaponNameList::Launcher:
            Launcher(b);
            break;
        case WeaponNameList::Blaster:
            Blaster(b);
            break;
        case WeaponNameList::Lasergun:
            Lasergun(b);
            break;
        case WeaponNameList::Railgun:
            Railgun(b);
            break;
        case WeaponNameList::FLASH:
            Flash(b);
            break;
        case WeaponNameList::RPG:
            Rpg(b);
            break;
        case WeaponNameList::Minigun:
            Minigun(b);
            break;
        case WeaponNameList::PlasmaBlades:
            PlasmaBlades(b);
            break;
        // A model without a drawing function adds nothing to the builder, so its mesh comes out
        // empty.
        default:
            break;
    }
    return b.Take();
}

}  // namespace content::weapons
