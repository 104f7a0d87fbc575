#include "engine/render/quality.h"

#include <array>

namespace engine {

std::span<const QualityLevel> QualityTable() {
    // Measured on 8 software-GL cores at 1280x720: a 2048 map with four taps and 4x multisampling
    // costs about twice the 1024 map with one tap and edge smoothing, which is what High can afford.
    static const std::array<QualityLevel, 10> table{{
        {"Fastest", 0, 1, 60, AntiAliasing::None, 0.5f, 0.5f, 300},
        {"Fast", 0, 1, 60, AntiAliasing::None, 0.6f, 0.6f, 500},
        {"Simple", 512, 1, 60, AntiAliasing::None, 0.7f, 0.7f, 700},
        {"Good", 512, 1, 66, AntiAliasing::None, 0.8f, 0.8f, 900},
        {"Beautiful", 1024, 1, 70, AntiAliasing::Fxaa, 0.9f, 0.9f, 1200},
        {"Fantastic", 1024, 1, 76, AntiAliasing::Fxaa, 1.0f, 1.0f, 1500},
        {"Low", 0, 1, 60, AntiAliasing::None, 0.6f, 1.0f, 500},
        {"Mid", 1024, 1, 66, AntiAliasing::None, 0.8f, 1.0f, 1000},
        {"High", 1024, 1, 76, AntiAliasing::Fxaa, 1.0f, 1.0f, 2000},
        {"Ultra", 2048, 4, 76, AntiAliasing::Msaa4, 1.25f, 1.0f, 3000},
    }};
    return table;
}

}  // namespace engine
