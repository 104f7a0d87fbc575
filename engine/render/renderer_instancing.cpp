// Instancing: copies of one mesh part with one material (a row of lamp posts, a crowd in the same
// clothes, parked cars of one make) go to the GPU as one draw with a pose per copy.
#include <GLES3/gl3.h>

#include <map>
#include <tuple>

#include "engine/render/mesh.h"
#include "engine/render/renderer_internals.h"

namespace engine {

void GroupInstances(Renderer::Internals& in, std::vector<DrawItem>& items) {
    using Key = std::tuple<const Mesh*, int, const Material*, bool>;
    std::map<Key, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.Movable && !item.Skin && item.InstanceCount == 0)
            groups[{item.MeshToDraw, item.Part, item.MaterialToUse, item.Receive}].push_back(i);
    }
    std::vector<bool> folded(items.size(), false);
    std::vector<DrawItem> merged;
    for (auto& [key, members] : groups) {
        if (members.size() < 2) continue;
        DrawItem group = items[members.front()];
        group.FirstInstance = static_cast<int>(in.Instances.size());
        group.InstanceCount = static_cast<int>(members.size());
        for (std::size_t i : members) {
            const DrawItem& copy = items[i];
            in.Instances.push_back({copy.Model, glm::transpose(glm::inverse(glm::mat3(copy.Model)))});
            if (i != members.front()) group.Box.Encapsulate(copy.Box);
            group.Distance = std::min(group.Distance, copy.Distance);
            folded[i] = true;
        }
        merged.push_back(group);
    }
    if (merged.empty()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!folded[i]) items[kept++] = items[i];
    items.resize(kept);
    items.insert(items.end(), merged.begin(), merged.end());
}

void BindInstances(Renderer::Internals& in, const DrawItem& item) {
    if (!in.InstanceBuffer) glGenBuffers(1, &in.InstanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, in.InstanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(InstancePose) * item.InstanceCount),
                 &in.Instances[static_cast<std::size_t>(item.FirstInstance)], GL_STREAM_DRAW);
    constexpr GLsizei stride = sizeof(InstancePose);
    auto at = [](std::size_t offset) {
        return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr): a buffer offset
    };
    // A mat4 takes four attribute slots and a mat3 three, one column each.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(6 + column);
        glVertexAttribPointer(6 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(InstancePose, Model) + column * sizeof(Vec4)));
        glVertexAttribDivisor(6 + column, 1);
    }
    for (GLuint column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(10 + column);
        glVertexAttribPointer(10 + column, 3, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(InstancePose, NormalMatrix) + column * sizeof(glm::vec3)));
        glVertexAttribDivisor(10 + column, 1);
    }
}

void UnbindInstances() {
    // The mesh's vertex array is also drawn one copy at a time, by programs without these inputs.
    for (GLuint slot = 6; slot < 13; ++slot) glDisableVertexAttribArray(slot);
}

}  // namespace engine
