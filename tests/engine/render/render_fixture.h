#pragma once
// A world with a renderer on an off-screen GL context, a camera at the origin looking along +z and
// no sun; tests add what they draw and read the picture back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

class RenderFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context = std::make_unique<engine::OffscreenContext>(); }
    static void TearDownTestSuite() { context.reset(); }

    RenderFixture() {
        renderer.Present = false;
        renderer.SetScreenSize(160, 90);
        renderer.SetQualityLevel(7);
        renderer.Scene.Fog.Enabled = false;
        renderer.Scene.Vignette = 0;
        auto& eye = world.CreateObject("Camera");
        eye.SetTag("MainCamera");
        camera = &eye.Add<engine::Camera>();
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level != engine::log::Level::Info) lines.emplace_back(text);
        });
    }
    ~RenderFixture() override { engine::log::RemoveListener(listener); }

    /// A unit cube of one colour in front of the camera, drawn flat (unlit) unless a shader is given.
    engine::MeshRenderer& AddCube(engine::Vec3 at, engine::Vec4 color, const std::string& shader = "Unlit") {
        auto& object = world.CreateObject("Cube");
        object.SetPosition(at);
        auto material = engine::Material::Create(shader);
        material->SetColor(color);
        return object.Add<engine::MeshRenderer>(Cube(), material);
    }

    static std::shared_ptr<engine::Mesh> Cube();

    /// RGBA of the pixel at (x, y) from the top left of the last picture.
    std::array<int, 4> Pixel(int x, int y) {
        if (pixels.empty()) pixels = renderer.ReadPixels();
        std::size_t i = (static_cast<std::size_t>(y) * renderer.ScreenWidth() + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    void Draw() {
        pixels.clear();
        renderer.RenderFrame();
    }

    int CountLines(const std::string& part) const {
        int n = 0;
        for (const auto& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }

    static std::unique_ptr<engine::OffscreenContext> context;
    engine::SimulatedClock clock;
    engine::World world{clock};
    engine::Renderer renderer{world};
    engine::Camera* camera = nullptr;
    std::vector<std::uint8_t> pixels;
    std::vector<std::string> lines;
    int listener = 0;
};
