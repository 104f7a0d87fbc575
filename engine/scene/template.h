#pragma once
// Template: a name and a build function that fills a fresh root object. Instantiating names the
// copy template name + "(Clone)" and runs OnCreate and OnEnable at once. Templates compare by
// identity. One inert prototype per template answers reads (fields, names, component lists)
// without ever running a hook.

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace engine {

class SceneObject;

class Template {
public:
    using BuildFunction = std::function<void(SceneObject& root)>;

    /// Templates register by name as they are made, so that a resource look-up by name finds them.
    Template(std::string name, BuildFunction build);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Name() const { return name; }
    void BuildInto(SceneObject& root) const { build(root); }
    /// The inert copy in the current world, built on first use.
    SceneObject& Prototype() const;
    /// The template of that name made last, or nullptr.
    static const Template* Find(std::string_view name);

    friend bool operator==(const Template& a, const Template& b) { return &a == &b; }

private:
    std::string name;
    BuildFunction build;
    mutable Ref<SceneObject> prototype;
};

}  // namespace engine
