/*
 * Looks up a message kind's pattern and colour in one constant table, so both come from the same
 * row.
 */
#include "game/interface/log/message_type.h"

#include <array>

namespace game::interface {
namespace {
struct Preset {
    std::string_view Pattern;
    engine::Vec4 Color;
};

// The rows follow the numbers of MessageType: Gems is 13 and takes the fourteenth row, "+{0} 宝石".
// A new kind needs its row at the matching place and a higher MessageTypeCount.
constexpr std::array<Preset, MessageTypeCount> Presets{{
    {"{0} 金币", {0.8f, 1, 0.8f, 1}},
    {"+{0}生命", {1, 0.8f, 0.8f, 1}},
    {"{0}", {0.7f, 0.4f, 0.7f, 1}},
    {"{0} 弹药", {0.8f, 0.8f, 0.8f, 1}},
    {"{0}", {0.8f, 0.8f, 1, 1}},
    {"'{0}' 开始.", {1, 1, 0.8f, 1}},
    {"'{0}' 完成!", {1, 1, 0.8f, 1}},
    {"'{0}' 失败!", {1, 0, 0, 1}},
    {"{0}", {1, 0.8f, 0.1f, 1}},
    {"+{0} 秒", {1, 0.5f, 0.5f, 1}},
    {"{0}", {0, 0.5f, 1, 1}},
    {"+{0} 能力", {1, 0.5f, 1, 1}},
    {"+{0} 经验", {0, 0.8f, 0, 1}},
    {"+{0} 宝石", {1, 1, 1, 1}},
    {"+{0}", {1, 1, 1, 1}},
    {"任务暂时告一段落，休息一会吧！{0}", {1, 1, 0.8f, 1}},
    {"注意：请前往指定的绿色地点，否则无法刷新任务状态{0}", {1, 0, 0, 1}},
    {"领取成功{0}", {0, 1, 0, 1}},
}};

const Preset& Of(MessageType type) {
    // A negative value turns into a huge unsigned index, so it falls back to the Item row just
    // like one that is too large.
    const auto index = static_cast<std::size_t>(type);
    return Presets.at(index < Presets.size() ? index : static_cast<std::size_t>(MessageType::Item));
}
}  // namespace

std::string_view MessagePattern(MessageType type) { return Of(type).Pattern; }
engine::Vec4 MessageColor(MessageType type) { return Of(type).Color; }

}  // namespace game::interface
