#pragma once
// A fresh world on a simulated clock, and a component that records the hooks it receives.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace scene_test {

/// Collects hook names as "<tag>.<hook>" in one shared journal.
struct Journal {
    std::vector<std::string> Lines;
    void Add(const std::string& line) { Lines.push_back(line); }
    bool Has(const std::string& line) const { return std::find(Lines.begin(), Lines.end(), line) != Lines.end(); }
    int Count(const std::string& line) const { return static_cast<int>(std::count(Lines.begin(), Lines.end(), line)); }
    int IndexOf(const std::string& line) const {
        auto it = std::find(Lines.begin(), Lines.end(), line);
        return it == Lines.end() ? -1 : static_cast<int>(it - Lines.begin());
    }
};

/// Every hook is journalled; a test may hang an action on any of them.
class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string tag) : journal(&journal), tag(std::move(tag)) {}
    std::function<void()> OnCreateDo, OnEnableDo, OnStartDo, OnFrameDo, OnStepDo, OnAfterFrameDo, OnDisableDo,
        OnDestroyDo;

private:
    void Note(const char* hook, std::function<void()>& action) {
        journal->Add(tag + "." + hook);
        if (action) {
            auto run = action;
            run();
        }
    }
    void OnCreate() override { Note("create", OnCreateDo); }
    void OnEnable() override { Note("enable", OnEnableDo); }
    void OnStart() override { Note("start", OnStartDo); }
    void OnFrame() override { Note("frame", OnFrameDo); }
    void OnStep() override { Note("step", OnStepDo); }
    void OnAfterFrame() override { Note("after", OnAfterFrameDo); }
    void OnDisable() override { Note("disable", OnDisableDo); }
    void OnDestroy() override { Note("destroy", OnDestroyDo); }

    Journal* journal;
    std::string tag;
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        engine::log::SetConsole(false);
        listener = engine::log::AddListener([this](engine::log::Level level, std::string_view text) {
            if (level == engine::log::Level::Error) errors.emplace_back(text);
        });
    }
    ~SceneTest() override {
        engine::log::FlushFolded();
        engine::log::RemoveListener(listener);
        engine::log::SetConsole(true);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60);
            world.RunFrame(1.0f / 60);
        }
    }

    // The journal outlives the world: components write to it while the world tears down.
    Journal journal;
    std::vector<std::string> errors;
    int listener = 0;
    engine::SimulatedClock clock;
    engine::World world{clock};
};

}  // namespace scene_test
