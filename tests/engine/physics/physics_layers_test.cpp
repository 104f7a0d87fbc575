/*
 * Checks the fixed layer numbers, the table of which layers touch and the masks that queries use.
 * Names are first turned into numbers, and the matrix and masks are then asked about those
 * numbers.
 */
#include <gtest/gtest.h>

#include "engine/physics/layers.h"

using engine::CollisionMatrix;
using engine::Layers;

TEST(PhysicsLayers, FixedNumbersAndNames) {
    EXPECT_EQ(Layers::NameToLayer("Terrain"), 8);
    EXPECT_EQ(Layers::NameToLayer("SmallDynamic"), 12);
    EXPECT_EQ(Layers::NameToLayer("BigDynamic"), 13);
    EXPECT_EQ(Layers::NameToLayer("MiniMap"), 21);
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    // Unknown and empty names both give -1, so a failed lookup cannot be taken for layer 0, which
    // is a real one.
    EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(17), "AmbiantSound");
    EXPECT_EQ(Layers::LayerToName(40), "");
    // A name that is not a layer adds no bit: the two known ones give 256 + 8192 = 8448.
    EXPECT_EQ(Layers::Mask({"Terrain", "BigDynamic", "Nope"}), (1u << 8) | (1u << 13));
}

TEST(PhysicsLayers, MatrixFollowsTheTable) {
    struct Case {
        const char* a;
        const char* b;
        bool touch;
    };
    // Spell the names here exactly: an unknown one becomes -1, and a row that expects false could
    // then pass without testing its pair.
    const Case cases[] = {
        {"Character", "Terrain", true},
        {"SmallDynamic", "BigDynamic", true},
        {"Projectile", "ComplexStaticObject", true},
        {"Projectile", "Projectile", false},
        {"BigDynamicOnly", "BigDynamic", true},
        {"BigDynamicOnly", "Terrain", false},
        {"CollisionSensor", "Character", true},
        {"CollisionSensor", "Interaction", true},
        {"CollisionSensor", "Terrain", false},
        {"Interaction", "BigDynamic", true},
        {"Zone", "Character", true},
        {"Zone", "CollisionSensor", false},
        {"Water", "WaterSensor", true},
        {"Water", "Character", false},
        {"AmbiantSound", "PlayerProbe", true},
        {"AmbiantSound", "Character", false},
        {"WalkerSensor", "BigDynamicOnly", true},
        {"WalkerSensor", "Terrain", false},
        {"WalkerSensor", "WalkerSensor", false},
        {"TrafficSensor", "TrafficPseudoObstacles", true},
        {"ChaseSensor", "SimpleStaticObject", true},
        {"ChaseSensor", "Terrain", false},
        {"MiniMap", "Default", false},
        {"BodyPart", "Projectile", false},
        {"AutoAim", "Character", false},
        {"Terrain", "Default", false},
    };
    CollisionMatrix matrix;
    for (const auto& c : cases) {
        const int a = Layers::NameToLayer(c.a), b = Layers::NameToLayer(c.b);
        EXPECT_EQ(matrix.Collides(a, b), c.touch) << c.a << " x " << c.b;
        // The matrix must answer the same in either order, so each row is asked both ways.
        EXPECT_EQ(matrix.Collides(b, a), c.touch) << c.b << " x " << c.a;
    }
    matrix.Set(9, 8, false);
    // Set was given 9 and 8; reading 8 and 9 shows that one call changes both directions. Layer
    // -1, the result of a failed lookup, does not touch layer 8.
    EXPECT_FALSE(matrix.Collides(8, 9));
    EXPECT_FALSE(matrix.Collides(-1, 8));
}

TEST(PhysicsLayers, MasksHoldNoSensorLayer) {
    const int sensors[] = {16, 19, 20, 22, 23, 24, 25, 26};
    for (auto mask : {Layers::DefaultQuery(), Layers::Ground(), Layers::Surface(), Layers::Shooting(), Layers::Aiming(),
                      Layers::CollisionDetection()})
        for (int s : sensors) EXPECT_FALSE(Layers::Contains(mask, s)) << s;
    // The loop above would also pass on empty masks, so these two lines prove that layers are
    // really in them. Layer 29 is where aiming and shooting differ: it can be aimed at but is not
    // in the shooting mask.
    EXPECT_TRUE(Layers::Contains(Layers::DefaultQuery(), 4));
    EXPECT_TRUE(Layers::Contains(Layers::Aiming(), 29));
    EXPECT_FALSE(Layers::Contains(Layers::Shooting(), 29));
    EXPECT_FALSE(Layers::Contains(Layers::CollisionDetection(), 8));
}
