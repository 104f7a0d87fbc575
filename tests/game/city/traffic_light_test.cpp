// The traffic lights: the colour and time left when a light is switched on part-way through the
// cycle, the walk red, yellow, green, yellow, red with the end colours across the turn, lights of
// opposite RedFirst half a period apart, and a light switched on late staying in step with one
// that has run since the start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/city/node.h"
#include "game/city/traffic/traffic_light.h"
#include "game/city/traffic/traffic_lights_generator.h"

namespace {

using game::city::traffic::TrafficLight;
using Colour = TrafficLight::TrafficLightColor;

class TrafficLightTest : public ::testing::Test {
protected:
    engine::SimulatedClock clock;
    engine::World world{clock};

    /// R 10, Y 2, G 10, with a lamp object per colour.
    TrafficLight& Light(bool redFirst) {
        auto& object = world.CreateObject("Light");
        object.SetActive(false);
        auto& light = object.Add<TrafficLight>();
        light.RedFirst = redFirst;
        for (const auto [colour, time] :
             {std::pair{Colour::Red, 10.0f}, {Colour::Yellow, 2.0f}, {Colour::Green, 10.0f}})
            light.LightAndObjects.push_back({colour, time, {world.CreateObject("Lamp")}});
        object.SetActive(true);  // creation halves the end times
        light.Synchronise(0);
        return light;
    }

    static char Letter(Colour c) {
        return c == Colour::Red ? 'R' : c == Colour::Yellow ? 'Y' : c == Colour::Green ? 'G' : '-';
    }

    /// The colour shown in each whole second from `from` to `to`, stepping 0.02 s.
    static std::string Timeline(TrafficLight& light, float from, float to) {
        std::string shown;
        for (int step = 0; from + step * 0.02f < to; ++step) {
            const float now = from + step * 0.02f;
            light.Advance(now);
            if (step % 50 == 25) shown += Letter(light.CurrentColor());
        }
        return shown;
    }
};

TEST_F(TrafficLightTest, ShowsTheColourAndTimeLeftForTheMomentItIsSwitchedOn) {
    TrafficLight& redFirst = Light(true);
    TrafficLight& greenFirst = Light(false);
    EXPECT_FLOAT_EQ(redFirst.CycleTime(), 12);
    struct Case {
        bool RedFirst;
        float Now;
        Colour Shown;
        float Left;
    } cases[] = {
        {true, 0, Colour::Red, 5},      {false, 0, Colour::Green, 5}, {true, 6, Colour::Yellow, 1},
        {true, 7, Colour::Green, 5},    {true, 13, Colour::Green, 4}, {true, 18, Colour::Yellow, 1},
        {true, 20, Colour::Red, 4},     {false, 7, Colour::Red, 5},   {false, 12, Colour::Red, 5},
        {true, 24 + 3, Colour::Red, 2},
    };
    for (const Case& c : cases) {
        TrafficLight& light = c.RedFirst ? redFirst : greenFirst;
        light.Synchronise(c.Now);
        EXPECT_EQ(light.CurrentColor(), c.Shown) << "RedFirst " << c.RedFirst << " at " << c.Now;
        EXPECT_NEAR(light.CurrentSignalLength(), c.Left, 1e-4f) << "RedFirst " << c.RedFirst << " at " << c.Now;
    }
    // Only the shown colour's objects are on.
    redFirst.Synchronise(7);
    EXPECT_FALSE(redFirst.LightAndObjects[0].Objects[0]->ActiveSelf());
    EXPECT_FALSE(redFirst.LightAndObjects[1].Objects[0]->ActiveSelf());
    EXPECT_TRUE(redFirst.LightAndObjects[2].Objects[0]->ActiveSelf());
}

TEST_F(TrafficLightTest, WalksTheCycleWithTheEndColoursAcrossTheTurnAndOppositeLightsHalfAPeriodApart) {
    TrafficLight& redFirst = Light(true);
    TrafficLight& greenFirst = Light(false);
    // Red 5, yellow 2, green 10, yellow 2, red 10, yellow 2 ...
    EXPECT_EQ(Timeline(redFirst, 0, 36), "RRRRRYYGGGGGGGGGGYYRRRRRRRRRRYYGGGGG");
    EXPECT_EQ(Timeline(greenFirst, 0, 36), "GGGGGYYRRRRRRRRRRYYGGGGGGGGGGYYRRRRR");
}

TEST_F(TrafficLightTest, ALightSwitchedOnLateStaysInStepWithTheClock) {
    // Switched on 2 s into the green, 3 s before the turn: after the turn the green lasts its whole
    // half, so both lights turn yellow at 17 s and on together.
    TrafficLight& early = Light(true);
    TrafficLight& late = Light(true);
    Timeline(early, 0, 9);
    late.Synchronise(9);
    EXPECT_EQ(late.CurrentColor(), Colour::Green);
    EXPECT_NEAR(late.CurrentSignalLength(), 3, 1e-4f);
    EXPECT_EQ(Timeline(late, 9, 60), Timeline(early, 9, 60));
}

TEST_F(TrafficLightTest, TheGeneratorPlacesASetAtEveryCrossingOfTheCarNodes) {
    const engine::Template triple{"Triple", [](engine::SceneObject& root) { root.Add<TrafficLight>(); }};
    const engine::Template fourth{"Fourth", [](engine::SceneObject& root) { root.Add<TrafficLight>(); }};
    auto& generator = world.CreateObject("Generator").Add<game::city::traffic::TrafficLightsGenerator>();
    EXPECT_THROW(generator.GenerateTrafficLightsPacks(), engine::Error) << "no nodes container";
    auto& nodes = world.CreateObject("VehicleNodes");
    std::vector<game::city::Node*> made;
    for (const auto& [name, x] : {std::pair{"A", 0.0f}, {"B", 20.0f}, {"C", 40.0f}, {"D", 60.0f}, {"E", 80.0f}}) {
        auto& object = nodes.AddChild(name);
        object.SetPosition({x, 0, 0});
        made.push_back(&object.Add<game::city::Node>());
    }
    // B links to three (a T), C to four (a crossing), the rest to fewer.
    auto link = [](game::city::Node* n, std::initializer_list<game::city::Node*> to) {
        for (auto* t : to) n->NodeLinks.push_back({*t, 0});
    };
    link(made[1], {made[0], made[2], made[3]});
    link(made[2], {made[0], made[1], made[3], made[4]});
    link(made[3], {made[2]});
    generator.VehicleNodesContainer = nodes;
    generator.TripleTrafficLights = &triple;
    generator.FourthTrafficLights = &fourth;
    generator.GenerateTrafficLightsPacks();
    engine::SceneObject* container = world.Find("Traffic Lights");
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->ChildCount(), 2);
    EXPECT_EQ(container->Children()[0]->Name(), "B_Triple(Clone)");
    EXPECT_EQ(container->Children()[1]->Name(), "C_Fourth(Clone)");
    EXPECT_FLOAT_EQ(container->Children()[1]->Position().x, 40);
}

}  // namespace
