#pragma once
// Template: a name and a build function that fills a fresh root object. Instantiating names the
// copy template name + "(Clone)" and runs OnCreate and OnEnable at once. Templates compare by
// identity. One inert prototype per template answers reads (fields, names, component lists)
// without ever running a hook.

#include <functional>
#include <string>

#include "engine/base/ref.h"

namespace engine {

class SceneObject;

class Template {
public:
    using BuildFunction = std::function<void(SceneObject& root)>;

    Template(std::string name, BuildFunction build) : name(std::move(name)), build(std::move(build)) {}
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Name() const { return name; }
    void BuildInto(SceneObject& root) const { build(root); }
    /// The inert copy in the current world, built on first use.
    SceneObject& Prototype() const;

    friend bool operator==(const Template& a, const Template& b) { return &a == &b; }

private:
    std::string name;
    BuildFunction build;
    mutable Ref<SceneObject> prototype;
};

}  // namespace engine
