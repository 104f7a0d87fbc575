// Clips from the resources, cached by path. Kept apart from the decoder, so that programs which
// make clips only from files or samples do not pull in the resource folder.

#include <cstring>
#include <map>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/base/process_state.h"
#include "engine/store/resources.h"

namespace engine {

struct ClipCacheAccess {
    static bool Reload(AudioClip& clip, std::vector<unsigned char> bytes) {
        return clip.Decode(std::move(bytes), ClipStorage::Automatic);
    }
};

namespace {

std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& Cache() {
    static auto* cache = [] {
        auto* made = new std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>;
        RegisterProcessState([made] { made->clear(); });
        return made;
    }();
    return *cache;
}

std::optional<std::vector<unsigned char>> ReadResource(std::string_view path) {
    auto bytes = resources::Bytes(path, {".ogg"});
    if (!bytes) return std::nullopt;
    std::vector<unsigned char> out(bytes->size());
    std::memcpy(out.data(), bytes->data(), bytes->size());
    return out;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    auto it = cache.find(resourcePath);
    if (it != cache.end() && it->second->IsLoaded()) return it->second;
    auto bytes = ReadResource(resourcePath);
    if (!bytes) return nullptr;
    if (it != cache.end()) {
        // The same object comes back, so holders of an unloaded clip hear it again.
        if (!ClipCacheAccess::Reload(*it->second, std::move(*bytes))) return nullptr;
        return it->second;
    }
    std::string path(resourcePath);
    auto slash = path.find_last_of('/');
    auto clip = FromVorbis(slash == std::string::npos ? path : path.substr(slash + 1), std::move(*bytes));
    if (clip) cache.emplace(std::move(path), clip);
    return clip;
}

}  // namespace engine
