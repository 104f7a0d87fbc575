// Every car of the table drives: it pulls away, keeps under its own top speed, turns at full lock
// at 40 km/h without rolling, brakes to a stop and stays there once left.

#include <algorithm>
#include <string>

#include "content/vehicles/vehicle_table.h"
#include "vehicle_fixture.h"

namespace vehicle_test {
namespace {

class EveryCar : public VehicleScene {};

TEST_F(EveryCar, DrivesTurnsStopsAndStands) {
    Ground();
    float x = -500;
    for (const auto& spec : content::vehicles::VehicleTable()) {
        SCOPED_TRACE(spec.Name);
        DrivableCar& car = Lend(spec.Name.c_str(), Vec3(x, 0.05f, -400));
        x += 40;
        scene.Run(1);
        car.Drive(*driver);
        auto& body = car.Owner();
        const Vec3 start = body.Position();
        Throttle(1);
        Steer(0);
        float top = 0;
        for (int i = 0; i < 600; ++i) {
            scene.Step();
            top = std::max(top, car.Speed());
        }
        RecordProperty(spec.Name + "_kmh_after_12s", std::to_string(top));
        EXPECT_GT(glm::distance(body.Position(), start), 100) << "it drives 100 m";
        EXPECT_GT(top, std::min(60.0f, spec.MaxSpeed * 0.6f));
        EXPECT_LT(top, spec.MaxSpeed + 3) << "and keeps under its top speed";
        // Down to 40, then full lock.
        Throttle(-1);
        while (car.Speed() > 40) scene.Step();
        Steer(1);
        float worstRoll = 0;
        for (int i = 0; i < 150; ++i) {
            Throttle(car.Speed() < 40 ? 1.0f : 0.0f);
            scene.Step();
            worstRoll = std::max(worstRoll, std::abs(RollDegrees(body)));
        }
        RecordProperty(spec.Name + "_roll_deg", std::to_string(worstRoll));
        EXPECT_LT(worstRoll, 5) << "it turns without rolling";
        EXPECT_GT(body.Up().y, 0.98f);
        Steer(0);
        Throttle(-1);
        int steps = 0;
        for (; steps < 400 && car.Speed() > 0.5f; ++steps) scene.Step();
        EXPECT_LT(steps, 400) << "it brakes to a stop";
        Throttle(0);
        car.GetOut();
        scene.Run(4);
        const Vec3 parked = body.Position();
        scene.Run(4);
        EXPECT_LT(glm::distance(body.Position(), parked), 0.03f) << "and stands once left";
    }
}

}  // namespace
}  // namespace vehicle_test
