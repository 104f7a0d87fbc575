/*
 * Moves each message line through two queues. RegisterNewMessage fills in a line and puts it
 * hidden into messageStack; OnFrame lets ShowNext move the front one to showedMessage and note its
 * end time in removeWaits. RemoveLine takes a line out, either because too many are shown or
 * because its time is up, and hands it back to the pool. Callers reach the log through the
 * registered instance or through the port that OnCreate fills.
 */
#include "game/interface/log/in_game_log_manager.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/ports.h"

namespace game::interface {
namespace {
auto& Registered() { return core::RegisteredInstance<InGameLogManager>(); }

std::string Format(MessageType type, const std::string& text) {
    std::string pattern(MessagePattern(type));
    const auto at = pattern.find("{0}");
    // Only the first "{0}" is replaced, so a "{0}" inside the caller's own text stays as it is.
    if (at != std::string::npos) pattern.replace(at, 3, text);
    return pattern;
}
}  // namespace

InGameLogManager& InGameLogManager::Instance() {
    if (auto* log = InstanceOrNull()) return *log;
    throw engine::Error("InGameLogManager is not initialized");
}

InGameLogManager* InGameLogManager::InstanceOrNull() { return Registered().Get(); }

void InGameLogManager::OnCreate() {
    // The log created last takes over the registration.
    Registered() = engine::Ref<InGameLogManager>(*this);
    // The radio and the other services below the interface write through the port.
    core::GamePorts().Interface.RegisterNewMessage = [](int type, const std::string& text) {
        // The log is looked up at each call instead of being captured, so the port never holds a
        // pointer to a destroyed one. Numbers out of range are clamped: -1 becomes 0 and 25
        // becomes 17.
        if (auto* log = InGameLogManager::InstanceOrNull())
            log->RegisterNewMessage(static_cast<MessageType>(std::clamp(type, 0, MessageTypeCount - 1)), text);
    };
}

void InGameLogManager::OnDestroy() {
    // A log that has been replaced by a newer one must leave the newer one's registration and port
    // alone.
    if (Registered().Get() == this) {
        Registered().Reset();
        core::GamePorts().Interface.RegisterNewMessage = nullptr;
    }
}

std::string InGameLogManager::RegisterNewMessage(MessageType messageType, const std::string& specificString) {
    std::string formatted = Format(messageType, specificString);
    auto& line = TakeLine();
    if (InGameLogPanel) line.SetParent(InGameLogPanel.Get(), false);
    line.SetLocalScale(engine::Vec3(1));
    if (auto* text = line.GetInChildren<engine::Text>(true)) {
        text->SetText(formatted);
        text->SetColor(MessageColor(messageType));
    }
    // The line stays hidden until ShowNext reaches it.
    line.SetActive(false);
    messageStack.emplace_back(line);
    return formatted;
}

// The initial lastMessageShowedTime lies far in the past, so the first line does not have to wait.
bool InGameLogManager::LogFree() const { return engine::Time::GameTime() > lastMessageShowedTime + StartedShowTime; }

std::deque<std::string> InGameLogManager::ShownTexts() const {
    std::deque<std::string> texts;
    for (const auto& line : showedMessage)
        if (line)
            if (auto* text = line->GetInChildren<engine::Text>(true)) texts.push_back(text->Content());
    return texts;
}

engine::SceneObject& InGameLogManager::TakeLine() {
    if (!TextSample) {
        // Without a template the line is a bare text, so a caller never fails on a missing look.
        auto& line = TheWorld().CreateObject("LogLine");
        line.Add<engine::RectTransform>();
        line.Add<engine::Text>();
        return line;
    }
    if (auto* pool = core::PoolManager::InstanceOrNull()) return pool->GetFromPool(*TextSample);
    return TheWorld().Instantiate(*TextSample);
}

void InGameLogManager::RemoveLine(engine::SceneObject* line) {
    if (!line) return;
    // The wait must go with the line: a pooled object can come back as a new message, and ShowNext
    // would refuse to time it if its old entry were still here.
    removeWaits.erase(line);
    // References to lines destroyed elsewhere are swept out in the same pass.
    std::erase_if(showedMessage, [line](const auto& shown) { return shown.Get() == line || !shown; });
    auto* pool = core::PoolManager::InstanceOrNull();
    // A line that the pool does not take back, or that has no pool, is destroyed.
    if (!pool || !pool->ReturnToPool(line)) line->Destroy();
}

void InGameLogManager::ShowNext() {
    engine::Ref<engine::SceneObject> line = messageStack.front();
    messageStack.pop_front();
    // A line destroyed while waiting is dropped without touching lastMessageShowedTime, so the
    // next one can appear in the following frame.
    if (!line) return;
    if (StartTextPosition)
        if (auto* rect = line->Get<engine::RectTransform>())
            rect->SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    line->SetActive(true);
    showedMessage.push_back(line);
    const double now = engine::Time::GameTime();
    if (removeWaits.contains(line.Get())) {
        const auto* text = line->GetInChildren<engine::Text>(true);
        engine::log::Warn("InGameLogManager: Unexpected logic, skipping message: " +
                          (text ? text->Content() : std::string()));
        return;
    }
    // Shown at game time 10 with a MessageLifeTime of 4, the line is due for removal at 14.
    removeWaits[line.Get()] = now + MessageLifeTime;
    lastMessageShowedTime = now;
}

void InGameLogManager::OnFrame() {
    if (!messageStack.empty() && LogFree()) ShowNext();
    // One removal a frame is enough to hold the limit, since ShowNext adds at most one line a
    // frame.
    if (static_cast<int>(showedMessage.size()) >= MaxMessageCount && !showedMessage.empty())
        RemoveLine(showedMessage.front().Get());
    // Removal waits that have run out (game time: they stop while paused).
    const double now = engine::Time::GameTime();
    for (auto it = removeWaits.begin(); it != removeWaits.end();) {
        if (it->second > now) {
            ++it;
            continue;
        }
        auto* line = const_cast<engine::SceneObject*>(it->first);
        // The entry is erased before RemoveLine runs, because RemoveLine erases by key from this
        // same map; were the entry still there, that would invalidate the iterator.
        it = removeWaits.erase(it);
        // The map holds bare pointers, and a line may have been destroyed meanwhile. The pointer
        // is therefore only compared here, and passed on only if a shown line still matches it.
        const bool shown =
            std::any_of(showedMessage.begin(), showedMessage.end(), [line](const auto& s) { return s.Get() == line; });
        if (shown) RemoveLine(line);
    }
}

}  // namespace game::interface
