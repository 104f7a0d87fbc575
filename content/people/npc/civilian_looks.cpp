#include "content/people/npc/civilian_looks.h"

#include <array>
#include <cstdint>

namespace content::people::npc {
namespace {

struct Civilian {
    std::string_view Name;
    FigureLook Look;
};

FigureLook Make(Hair hair, Top top, Legs legs, Shoes shoes, std::uint32_t accessories, int face, std::uint32_t skin,
                std::uint32_t hairColor, std::uint32_t topColor, std::uint32_t trim, std::uint32_t legColor,
                std::uint32_t shoeColor, std::uint32_t accent, float build) {
    FigureLook look;
    look.HairStyle = hair;
    look.TopStyle = top;
    look.LegStyle = legs;
    look.ShoeStyle = shoes;
    look.Accessories = accessories;
    look.Face = face;
    look.Skin = skin;
    look.HairColor = hairColor;
    look.TopColor = topColor;
    look.TrimColor = trim;
    look.LegColor = legColor;
    look.ShoeColor = shoeColor;
    look.AccentColor = accent;
    look.Build = build;
    return look;
}

const std::array<Civilian, CivilianLookCount>& Civilians() {
    static const std::array<Civilian, CivilianLookCount> all{{
        // A clerk in a charcoal suit with a red tie.
        {"OfficeWorker", Make(Hair::Swept, Top::Suit, Legs::Trousers, Shoes::Shoes, Tie, 1, 0xE8B48C, 0x1F1A1C,
                              0x3A3F4A, 0xF6EEDC, 0x3A3F4A, 0x2A2224, 0xC2473A, 0.6f)},
        // A student: teal hoodie, jeans, white sneakers, a cap back to front.
        {"Student", Make(Hair::Crop, Top::Hoodie, Legs::Jeans, Shoes::Sneakers, Cap | ShoulderBag, 4, 0xF0C8A4,
                         0x2E2426, 0x2A7F80, 0x2A7F80, 0x2C3E50, 0xF2EEE6, 0xE8AC3A, 0.35f)},
        // A grandmother: grey bun, lilac blouse, long dark skirt, flat shoes, glasses.
        {"Grandmother", Make(Hair::Bun, Top::Blouse, Legs::Skirt, Shoes::Flats, Glasses | ShoulderBag, 6, 0xE0A884,
                             0xB8B6B2, 0x9A86B8, 0xF6EEDC, 0x35404A, 0x2A2224, 0x6A4C7A, 0.3f)},
        // A shopkeeper in mustard overalls over a white shirt.
        {"Shopkeeper", Make(Hair::Short, Top::Overalls, Legs::Trousers, Shoes::Boots, NoAccessory, 2, 0xC68863,
                            0x2E2426, 0xD9A23A, 0xF6EEDC, 0xD9A23A, 0x5C3D2E, 0x8F3510, 0.85f)},
        // A jogger: red T-shirt, black shorts, bright sneakers.
        {"Jogger", Make(Hair::Crop, Top::TShirt, Legs::Shorts, Shoes::Sneakers, NoAccessory, 5, 0xD49A74, 0x1F1A1C,
                        0xC2473A, 0xC2473A, 0x2A2224, 0xE8AC3A, 0xF2EEE6, 0.55f)},
        // A young woman: long black hair, cream blouse, jade skirt, shoulder bag.
        {"Shopper", Make(Hair::Long, Top::Blouse, Legs::Skirt, Shoes::Flats, ShoulderBag, 3, 0xF0C8A4, 0x1F1A1C,
                         0xEED9B4, 0xF6EEDC, 0x4F8A5E, 0x8A5A3C, 0xC2473A, 0.25f)},
        // A builder: orange jacket, hard hat, dusty trousers, boots.
        {"Builder", Make(Hair::Short, Top::Jacket, Legs::Trousers, Shoes::Boots, Helmet, 7, 0xB87A56, 0x3A2A26,
                         0xE26A2C, 0xE8AC3A, 0x6D5A4A, 0x5C3D2E, 0xE8AC3A, 0.95f)},
        // A retired gentleman: bald, brown jacket, beige trousers, glasses.
        {"Retiree", Make(Hair::Bald, Top::Jacket, Legs::Trousers, Shoes::Shoes, Glasses, 0, 0xECB993, 0x8C8A88,
                         0x6B4A32, 0xC9B79C, 0xC9B79C, 0x5C3D2E, 0x35546F, 0.7f)},
        // A nurse off shift: white tunic, pale blue trousers, bob.
        {"Nurse", Make(Hair::Bob, Top::Shirt, Legs::Trousers, Shoes::Sneakers, NoAccessory, 4, 0xE8B48C, 0x4A3328,
                       0xF2EEE6, 0x9DBFB4, 0x9DBFB4, 0xF2EEE6, 0x2A7F80, 0.35f)},
        // A courier: navy T-shirt, cargo shorts, satchel, cap.
        {"Courier", Make(Hair::Short, Top::TShirt, Legs::Shorts, Shoes::Sneakers, Satchel | Cap, 2, 0xC68863, 0x2E2426,
                         0x35546F, 0xE8AC3A, 0x6D5A4A, 0x2A2224, 0xE8AC3A, 0.6f)},
        // A teacher: plum jacket, grey skirt, glasses, bun.
        {"Teacher", Make(Hair::Bun, Top::Jacket, Legs::Skirt, Shoes::Shoes, Glasses, 1, 0xF0C8A4, 0x3A2A26, 0x6A4C7A,
                         0xF6EEDC, 0x4A4F5A, 0x2A2224, 0xC2473A, 0.4f)},
        // A street cook: white shirt, black trousers, red apron-coloured tie.
        {"Cook", Make(Hair::Crop, Top::Shirt, Legs::Jeans, Shoes::Boots, Tie, 6, 0xD49A74, 0x1F1A1C, 0xF6EEDC, 0xF6EEDC,
                      0x2A2224, 0x2A2224, 0x8F3510, 0.9f)},
    }};
    return all;
}

int Wrap(int index) { return ((index % CivilianLookCount) + CivilianLookCount) % CivilianLookCount; }

}  // namespace

FigureLook CivilianLook(int index) { return Civilians()[static_cast<std::size_t>(Wrap(index))].Look; }

std::string_view CivilianLookName(int index) { return Civilians()[static_cast<std::size_t>(Wrap(index))].Name; }

}  // namespace content::people::npc
