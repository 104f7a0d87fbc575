// Changing the tree from the OnCreate or OnEnable of the first component of an activation batch.

#include "scene_fixture.h"

using namespace scene_test;
using engine::SceneObject;

TEST_F(SceneTest, TheTreeMayChangeInsideAnActivation) {
    // Root (inactive) holds `first`; its child Later holds `later` and the disabled `off`. Whatever
    // `first` does while Root activates, every component that was created is destroyed once and
    // every OnEnable is matched by one OnDisable.
    struct Parts {
        SceneObject& root;
        SceneObject& later;
        SceneObject& shelf;  // an inactive object elsewhere
        Recorder& off;
    };
    const std::vector<std::pair<const char*, std::function<void(Parts&)>>> changes = {
        {"re-parent the child under an inactive object", [](Parts& p) { p.later.SetParent(&p.shelf); }},
        {"destroy the child now", [this](Parts& p) { world.DestroyImmediate(p.later); }},
        {"destroy the root now", [this](Parts& p) { world.DestroyImmediate(p.root); }},
        {"destroy a component not yet created", [this](Parts& p) { world.DestroyImmediate(p.off); }},
        {"enable the disabled component", [](Parts& p) { p.off.SetEnabled(true); }},
        {"deactivate the root", [](Parts& p) { p.root.SetActive(false); }},
        {"deactivate and activate the root",
         [](Parts& p) {
             p.root.SetActive(false);
             p.root.SetActive(true);
         }},
    };
    // Seven changes under two hooks make fourteen rounds. In a create round `first` is not enabled
    // yet when the tree changes; in an enable round it already is.
    for (const std::string hook : {"create", "enable"}) {
        for (const auto& [name, change] : changes) {
            journal.Lines.clear();
            SceneObject& shelf = world.CreateObject("Shelf");
            shelf.SetActive(false);
            SceneObject& root = world.CreateObject("Root");
            // Inactive before anything is added, so no component is created until SetActive(true)
            // below and the hook can still be armed.
            root.SetActive(false);
            auto& first = root.Add<Recorder>(journal, "first");
            SceneObject& later = root.AddChild("Later");
            later.Add<Recorder>(journal, "later");
            auto& off = later.Add<Recorder>(journal, "off");
            off.SetEnabled(false);
            Parts parts{root, later, shelf, off};
            // Disarms itself before the change, because deactivating and activating the root
            // inside OnEnable brings another OnEnable, which would start the change again.
            auto once = [&parts, &first, &hook, run = change] {
                (hook == "create" ? first.OnCreateDo : first.OnEnableDo) = nullptr;
                run(parts);
            };
            (hook == "create" ? first.OnCreateDo : first.OnEnableDo) = once;
            // The change may already have destroyed the root, and a plain reference cannot tell;
            // the Refs can.
            engine::Ref<SceneObject> rootRef(root), shelfRef(shelf);
            root.SetActive(true);
            Frames(3);
            if (rootRef) world.DestroyImmediate(*rootRef);
            // After the re-parenting `later` and `off` hang under the shelf, so destroying the
            // root alone would leave them without their OnDestroy.
            if (shelfRef) world.DestroyImmediate(*shelfRef);
            const std::string at = hook + " / " + name;
            EXPECT_EQ(journal.Count("first.create"), 1) << at;
            for (const std::string tag : {"first", "later", "off"}) {
                // Pairs are compared instead of fixed numbers, since the change decides how far a
                // component gets: one destroyed before its creation has 0 and 0.
                EXPECT_EQ(journal.Count(tag + ".create"), journal.Count(tag + ".destroy")) << at << " " << tag;
                EXPECT_EQ(journal.Count(tag + ".enable"), journal.Count(tag + ".disable")) << at << " " << tag;
                EXPECT_LE(journal.Count(tag + ".start"), 1) << at << " " << tag;
            }
        }
    }
    // No round may leave an object behind.
    EXPECT_EQ(world.ObjectCount(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}
