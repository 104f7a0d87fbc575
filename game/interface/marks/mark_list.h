#pragma once
// The list of screen-mark kinds: for each kind its icon, colour, scale, the offset added to the
// target before projection and the distance below which the mark hides.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace engine {
class Sprite;
}

namespace game::interface {

struct MarkDetails {
    std::string markType;
    std::shared_ptr<const engine::Sprite> icon;
    std::string iconName;  ///< The icon's name: the crosshair kind also gets a world arrow.
    engine::Vec4 color{1};
    engine::Vec3 scale{1};
    engine::Vec2 offset{0};
    float hideDistance = 3;
};

class MarkListBase {
public:
    std::vector<MarkDetails> m_Details;

    /// The first kind of that name (exact comparison), -1 when none.
    int GetIndexByType(const std::string& type) const;
    /// Throws engine::Error for a kind the list does not hold.
    const MarkDetails& GetMarkByType(const std::string& type) const;
    int Count() const { return static_cast<int>(m_Details.size()); }
    const MarkDetails& operator[](int index) const { return m_Details.at(static_cast<std::size_t>(index)); }
};

}  // namespace game::interface
