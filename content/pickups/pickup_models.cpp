/*
 * Builds the pickups' models in code from boxes, lathed profiles, tubes, blobs and flat panels.
 * Each model is drawn into two meshes side by side, a body and a glow, which are handed over
 * together at the end. Shapes are placed around the model's origin in metres, and many are sunk a
 * little into their neighbour or raised a few millimetres off it, so that no gaps show and no
 * faces coincide. Changing one size therefore often means changing the numbers of the parts that
 * rest on it.
 */
#include "content/pickups/pickup_models.h"

#include <cmath>
#include <vector>

#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/shapes.h"

namespace content::pickups {
namespace {
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using game::progression::pickups::CollectionTypes;
using game::progression::pickups::HealthPackType;
using game::weapons::AmmoTypes;
using kit::Rgb;

// One pair per model. The result is filled by position, body first and glow second, so swapping
// the two would make the solid parts glow.
struct Builders {
    kit::MeshBuilder Body, Glow;
    PickupModel Take() { return {Body.Take(), Glow.Take()}; }
};

/// A cartridge standing on its base: brass case and a dark or copper tip.
void Cartridge(kit::MeshBuilder& b, Vec3 base, float length, Vec4 tip) {
    // All measures follow from the length. At 0.1 the radius is 0.016, the case ends at 0.07 and
    // the tip adds 0.03, which makes 0.1 in all. Case and tip meet at the same 0.8 of the radius,
    // so the joint has no step.
    const float r = length * 0.16f;
    kit::Lathe(b, base, {{0, 0}, {r, 0}, {r, length * 0.62f}, {r * 0.8f, length * 0.7f}}, 10, Rgb(0xD9A441));
    kit::Lathe(b, base + Vec3(0, length * 0.7f, 0), {{r * 0.8f, 0}, {r * 0.55f, length * 0.2f}, {0, length * 0.3f}}, 10,
               tip);
}

/// A small rocket lying across the crate's lid.
void Rocket(kit::MeshBuilder& b, Vec3 at, Vec4 head) {
    // The rocket is modelled upright along y and laid over along x by this transform, which holds
    // for as long as the variable lives. From tail to nose it runs from -0.2 to 0.21, which fits
    // the 0.46 m lid.
    auto turn = b.At(kit::Translate(at) * kit::RotateZ(-90));
    kit::Lathe(b, Vec3(0, -0.2f, 0), {{0, 0}, {0.04f, 0}, {0.04f, 0.3f}}, 10, Rgb(0x56604A));
    kit::Lathe(b, Vec3(0, 0.1f, 0), {{0.04f, 0}, {0.025f, 0.07f}, {0, 0.11f}}, 10, head);
    for (int fin = 0; fin < 4; ++fin) {
        // Lives for one pass of the loop, so each fin gets its own quarter turn about the rocket's
        // axis. The fin starts at 0.025 from the axis, inside the tube of radius 0.04, and so
        // leaves no gap.
        auto f = b.At(kit::RotateY(90.0f * static_cast<float>(fin)));
        kit::Box(b, Vec3(0.05f, -0.17f, 0), Vec3(0.05f, 0.07f, 0.008f), Rgb(0x3C4334));
    }
}

// The one colour code of the ammunition, used for the crate's stripe, the rockets' heads and the
// batteries' rings, so these always match.
Vec4 AmmoStripe(AmmoTypes type) {
    switch (type) {
        case AmmoTypes::mm9:
            return Rgb(0xF2C230);
        case AmmoTypes::Magnum357:
            return Rgb(0xE8772E);
        case AmmoTypes::NATO556mm:
            return Rgb(0x6FCF4A);
        case AmmoTypes::mm762:
            return Rgb(0xD94A3A);
        case AmmoTypes::cal12:
            return Rgb(0xC93FA8);
        case AmmoTypes::Rocket:
            return Rgb(0xFF5A1F);
        case AmmoTypes::HomingRocket:
            return Rgb(0xFF2F6A);
        case AmmoTypes::Grenade:
            return Rgb(0x9BD13A);
        case AmmoTypes::Battery:
            return Rgb(0x38C8F2);
        case AmmoTypes::HVBattery:
            return Rgb(0x7A6CFF);
        // Shares the white below with values outside the enum. There is no default label, so a
        // compiler that warns about unhandled enumerators can point out a new type.
        case AmmoTypes::None:
            break;
    }
    return Rgb(0xFFFFFF);
}
}  // namespace

PickupModel MoneyModel() {
    Builders m;
    const Vec4 note = Rgb(0x5FAE6A);
    const Vec4 band = Rgb(0xF1E4C2);
    // Three bundles, each a little turned on the one below.
    for (int i = 0; i < 3; ++i) {
        // The bundles are 0.06 thick and 0.065 apart, so their middles lie at -0.09, -0.025 and
        // 0.04 with 5 mm between them. The turns are -12, 2 and 16 degrees.
        const float y = -0.09f + 0.065f * static_cast<float>(i);
        auto at = m.Body.At(kit::Translate({0, y, 0}) * kit::RotateY(-12.0f + 14.0f * static_cast<float>(i)));
        kit::BevelledBox(m.Body, Vec3(0), Vec3(0.42f, 0.06f, 0.2f), 0.012f, kit::Shade(note, 0.95f + 0.05f * i));
        // Slightly larger than the notes in height and depth, so the band stands out by 2 to 3 mm
        // instead of sharing their faces. The oval below is raised too: the bundle's top is at
        // 0.03 and the oval at 0.0305.
        kit::Box(m.Body, Vec3(0, 0, 0), Vec3(0.07f, 0.064f, 0.206f), band);
        // The top note's printed oval.
        kit::Flat(m.Body, -0.16f, -0.06f, 0.08f, 0.12f, 0.0305f, Rgb(0x3E8A4C));
    }
    // Gold coins on top, and their shine glowing.
    for (int i = 0; i < 2; ++i) {
        // The coins are 0.16 apart and 0.14 across, so they lie side by side without touching.
        const Vec3 at(0.09f - 0.16f * static_cast<float>(i), 0.12f + 0.025f * static_cast<float>(i), 0.02f);
        kit::Lathe(m.Glow, at, {{0, 0}, {0.07f, 0}, {0.07f, 0.022f}, {0, 0.022f}}, 16, Rgb(0xFFC93C));
    }
    return m.Take();
}

PickupModel AmmoModel(AmmoTypes type) {
    Builders m;
    const Vec4 metal = Rgb(0x5B6B45);
    // The crate reaches from -0.17 to 0.03 and the lid from 0.025 to 0.055, overlapping by 5 mm.
    // The lid's top at 0.055 is the height on which the contents below stand. The stripe is 8 mm
    // wider and deeper than the crate, so it shows on all four sides.
    kit::BevelledBox(m.Body, Vec3(0, -0.07f, 0), Vec3(0.44f, 0.2f, 0.26f), 0.02f, metal);
    kit::Box(m.Body, Vec3(0, 0.04f, 0), Vec3(0.46f, 0.03f, 0.28f), kit::Shade(metal, 1.2f));
    // The handle and the latch.
    kit::Tube(m.Body, {{-0.1f, 0.055f, 0}, {-0.08f, 0.1f, 0}, {0.08f, 0.1f, 0}, {0.1f, 0.055f, 0}}, 0.012f, 6,
              Rgb(0x2E3326));
    kit::Box(m.Body, Vec3(0, -0.02f, 0.135f), Vec3(0.06f, 0.05f, 0.02f), Rgb(0x2E3326));
    // The kind's stripe all round, glowing so it reads from afar.
    kit::Box(m.Glow, Vec3(0, -0.09f, 0), Vec3(0.448f, 0.045f, 0.268f), AmmoStripe(type));
    if (type == AmmoTypes::Rocket || type == AmmoTypes::HomingRocket) {
        Rocket(m.Body, Vec3(0, 0.1f, 0.05f), AmmoStripe(type));
        Rocket(m.Body, Vec3(0, 0.1f, -0.05f), AmmoStripe(type));
    } else if (type == AmmoTypes::Grenade) {
        // The blobs' middles are at 0.11 and their half height is 0.055, so they just rest on the
        // lid.
        for (int i = 0; i < 3; ++i)
            kit::Blob(m.Body, Vec3(-0.12f + 0.12f * static_cast<float>(i), 0.11f, 0), Vec3(0.045f, 0.055f, 0.045f),
                      0.05f, 7u + static_cast<unsigned>(i), [](float) { return Rgb(0x4E5A32); });
    } else if (type == AmmoTypes::Battery || type == AmmoTypes::HVBattery) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 base(-0.12f + 0.12f * static_cast<float>(i), 0.055f, 0);
            kit::Lathe(m.Body, base, {{0, 0}, {0.035f, 0}, {0.035f, 0.12f}, {0, 0.12f}}, 10, Rgb(0x2B2F38));
            // The ring's radius is 2 mm more than the battery's, which keeps it visible around the
            // dark case.
            kit::Lathe(m.Glow, base + Vec3(0, 0.04f, 0), {{0.037f, 0}, {0.037f, 0.03f}}, 10, AmmoStripe(type));
        }
    } else {
        // This branch takes every type not named above, including None, which gets copper-tipped
        // cartridges of 0.1 and a white stripe.
        const float length = type == AmmoTypes::cal12 ? 0.11f : type == AmmoTypes::mm9 ? 0.07f : 0.1f;
        const Vec4 tip = type == AmmoTypes::cal12 ? Rgb(0xB0302A) : Rgb(0xB87333);
        // The four stand 0.09 apart, from -0.135 to 0.135, alternately 2 cm behind and in front of
        // the middle line.
        for (int i = 0; i < 4; ++i)
            Cartridge(m.Body, Vec3(-0.135f + 0.09f * static_cast<float>(i), 0.055f, 0.02f * (i % 2 ? 1.0f : -1.0f)),
                      length, tip);
    }
    return m.Take();
}

PickupModel HealthModel(HealthPackType size) {
    Builders m;
    // A size that is neither large nor medium is drawn as the small pack. The 0.42 m case comes
    // out about 0.48 wide when large and 0.33 when small.
    const float k = size == HealthPackType::Large ? 1.15f : size == HealthPackType::Medium ? 0.95f : 0.78f;
    // Each mesh has its own transform, so both need the scale. Without the second, the large
    // case's face would lie at 0.092 and swallow the cross, whose front would stay at 0.085.
    auto scale = m.Body.At(kit::Scale(Vec3(k)));
    auto glowScale = m.Glow.At(kit::Scale(Vec3(k)));
    kit::BevelledBox(m.Body, Vec3(0), Vec3(0.42f, 0.3f, 0.16f), 0.035f, Rgb(0xF4F1EA), 2);
    kit::Box(m.Body, Vec3(0, 0, 0), Vec3(0.43f, 0.03f, 0.165f), Rgb(0xCFC9BC));
    kit::Tube(m.Body, {{-0.08f, 0.15f, 0}, {-0.06f, 0.21f, 0}, {0.06f, 0.21f, 0}, {0.08f, 0.15f, 0}}, 0.014f, 6,
              Rgb(0x3A3A3A));
    // The red cross on both faces glows.
    for (const float z : {0.082f, -0.082f}) {
        // The case's face is at 0.08, so the bars reach 1 mm into it and stand 5 mm proud. That
        // also clears the band around the case, which ends at 0.0825.
        kit::Box(m.Glow, Vec3(0, 0, z), Vec3(0.16f, 0.05f, 0.006f), Rgb(0xE3262B));
        kit::Box(m.Glow, Vec3(0, 0, z), Vec3(0.05f, 0.16f, 0.006f), Rgb(0xE3262B));
    }
    return m.Take();
}

PickupModel EnergyModel() {
    Builders m;
    kit::Lathe(
        m.Body, Vec3(0, -0.18f, 0),
        {{0, 0}, {0.11f, 0}, {0.12f, 0.02f}, {0.12f, 0.32f}, {0.1f, 0.34f}, {0.05f, 0.34f}, {0.05f, 0.37f}, {0, 0.37f}},
        16, Rgb(0x30343D));
    // The rings lie 3 mm outside the can's radius of 0.12 and have the same 16 sides, which keeps
    // the gap even all round. The bolt at 0.126 is in front of them in turn.
    kit::Lathe(m.Glow, Vec3(0, -0.1f, 0), {{0.123f, 0}, {0.123f, 0.04f}}, 16, Rgb(0x41E0FF));
    kit::Lathe(m.Glow, Vec3(0, 0.06f, 0), {{0.123f, 0}, {0.123f, 0.04f}}, 16, Rgb(0x41E0FF));
    // A lightning bolt on the front.
    m.Glow.Triangle(Vec3(0.02f, 0.05f, 0.126f), Vec3(-0.04f, -0.01f, 0.126f), Vec3(0.0f, -0.01f, 0.126f),
                    Rgb(0xFFF06A));
    // Overlaps the upper triangle by 1 cm in height, so the two read as one bolt. Both list their
    // corners in the same turning sense and so face the same way; reversing one would turn it away
    // from the other.
    m.Glow.Triangle(Vec3(0.0f, 0.0f, 0.126f), Vec3(-0.02f, -0.06f, 0.126f), Vec3(0.04f, 0.0f, 0.126f), Rgb(0xFFF06A));
    return m.Take();
}

// A value outside the enum matches no case and gives a model with two empty meshes.
PickupModel CollectibleModel(CollectionTypes type) {
    Builders m;
    switch (type) {
        case CollectionTypes::Pictures: {
            // A landscape in a gilt frame, on a small easel foot.
            const Vec4 gold = Rgb(0xE0B040);
            // The bars across run the full 0.64 m and the uprights are 0.46 tall, which just fills
            // the space between them from -0.23 to 0.23 without overlap.
            kit::Box(m.Glow, Vec3(0, 0.26f, 0), Vec3(0.64f, 0.06f, 0.05f), gold);
            kit::Box(m.Glow, Vec3(0, -0.26f, 0), Vec3(0.64f, 0.06f, 0.05f), gold);
            kit::Box(m.Glow, Vec3(0.29f, 0, 0), Vec3(0.06f, 0.46f, 0.05f), gold);
            kit::Box(m.Glow, Vec3(-0.29f, 0, 0), Vec3(0.06f, 0.46f, 0.05f), gold);
            // The same painting on both faces, so it shows whichever way it has turned.
            for (const float turn : {0.0f, 180.0f}) {
                // The shift applies before the turn, so the second pass lands at -0.012 on the
                // back. The board between the two sides has its faces at 0.01, which leaves 2 mm
                // of clearance.
                auto side = m.Body.At(kit::RotateY(turn) * kit::Translate({0, 0, 0.012f}));
                auto glowSide = m.Glow.At(kit::RotateY(turn) * kit::Translate({0, 0, 0.012f}));
                // The third number lifts a panel off the side: 0 for the background, 0.002 and
                // 0.003 for what lies over it. Equal depths would make the overlapping panels
                // flicker.
                m.Body.Panel(Vec2(-0.26f, -0.02f), Vec2(0.26f, 0.23f), 0, Rgb(0xF6C48A), Rgb(0x6FA8DC));
                m.Body.Panel(Vec2(-0.26f, -0.23f), Vec2(0.26f, -0.02f), 0, Rgb(0x3F6E3A), Rgb(0x79A85A));
                m.Body.Panel(Vec2(-0.2f, -0.02f), Vec2(0.02f, 0.06f), 0.002f, Rgb(0x5C6B8A), Rgb(0x8A97B3));
                m.Glow.Panel(Vec2(0.11f, 0.12f), Vec2(0.17f, 0.18f), 0.003f, Rgb(0xFFE27A), Rgb(0xFFE27A));
            }
            // As large as the opening of the frame, so nothing can be seen through the picture
            // around its panels.
            kit::Box(m.Body, Vec3(0, 0.0f, 0), Vec3(0.58f, 0.46f, 0.02f), Rgb(0x4A3A2A));
            break;
        }
        case CollectionTypes::Mask: {
            // An opera mask: a red face with white brows and black eyes, a gold crest.
            kit::Blob(m.Body, Vec3(0, 0, 0), Vec3(0.2f, 0.26f, 0.09f), 0.0f, 3u,
                      [](float h) { return h > 0.35f ? Rgb(0xF5F0E6) : Rgb(0xC8202A); });
            // Mirrors one eye and brow to both sides. They are sunk into the curved face with only
            // their fronts standing out, so moving them sideways also needs a new depth.
            for (const float x : {-0.08f, 0.08f}) {
                kit::Blob(m.Body, Vec3(x, 0.04f, 0.075f), Vec3(0.05f, 0.028f, 0.02f), 0.0f, 5u,
                          [](float) { return Rgb(0x14110F); });
                kit::Box(m.Body, Vec3(x, 0.1f, 0.07f), Vec3(0.09f, 0.02f, 0.02f), Rgb(0x14110F));
            }
            kit::Blob(m.Body, Vec3(0, -0.13f, 0.07f), Vec3(0.05f, 0.02f, 0.02f), 0.0f, 9u,
                      [](float) { return Rgb(0x6E0F16); });
            // Starts at 0.24, a little below the mask's top at 0.26, so its foot is hidden in the
            // face. The two tubes after it begin at 0.2 to either side, the mask's half width, and
            // so hang from its edges.
            kit::Lathe(m.Glow, Vec3(0, 0.24f, -0.01f), {{0.06f, 0}, {0.03f, 0.07f}, {0, 0.1f}}, 8, Rgb(0xF2C443));
            kit::Tube(m.Glow, {{-0.2f, 0.02f, 0}, {-0.23f, -0.12f, 0}}, 0.012f, 6, Rgb(0xF2C443));
            kit::Tube(m.Glow, {{0.2f, 0.02f, 0}, {0.23f, -0.12f, 0}}, 0.012f, 6, Rgb(0xF2C443));
            break;
        }
        case CollectionTypes::Balloon: {
            // A shiny balloon with its knot and a curling string.
            kit::Lathe(
                m.Glow, Vec3(0, -0.05f, 0),
                {{0, 0}, {0.05f, 0.02f}, {0.17f, 0.12f}, {0.22f, 0.27f}, {0.2f, 0.42f}, {0.12f, 0.53f}, {0, 0.56f}}, 18,
                Rgb(0xFF4F7B));
            // The knot spans -0.09 to -0.04 and the balloon begins at -0.05, so they overlap by 1
            // cm.
            kit::Lathe(m.Body, Vec3(0, -0.09f, 0), {{0, 0}, {0.03f, 0.01f}, {0.02f, 0.045f}, {0, 0.05f}}, 8,
                       Rgb(0xD23A60));
            std::vector<Vec3> string;
            for (int i = 0; i <= 12; ++i) {
                // Thirteen points for twelve pieces, so t runs from 0 to exactly 1 and the string
                // from the knot's foot at -0.09 down to -0.54. An angle of 9 radians makes nearly
                // one and a half turns on a circle of 3 cm.
                const float t = static_cast<float>(i) / 12.0f;
                string.emplace_back(0.03f * std::sin(t * 9.0f), -0.09f - 0.45f * t, 0.03f * std::cos(t * 9.0f));
            }
            kit::Tube(m.Body, string, 0.005f, 4, Rgb(0xF2F2F2));
            break;
        }
    }
    return m.Take();
}

}  // namespace content::pickups
