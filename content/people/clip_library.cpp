/*
 * Gathers the clips of five Add functions into one process-wide table of shared handles, which
 * callers search by name or walk whole. Both public functions go through Library(), so whichever
 * is called first builds every clip. A duplicate name throws during that build; the static then
 * stays uninitialised and the next call builds again.
 */
#include "content/people/clip_library.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/people/clip_sets.h"
#include "engine/base/error.h"

namespace content::people {

namespace {

// Built on first use and never changed (clips are immutable), so every game in the process
// shares the same set.
const std::vector<engine::ClipHandle>& Library() {
    static const std::vector<engine::ClipHandle> library = [] {
        std::vector<engine::AnimationClip> made;
        AddGroundClips(made);
        AddAirClips(made);
        AddBodyClips(made);
        AddCombatClips(made);
        AddVehicleClips(made);
        std::vector<engine::ClipHandle> shared;
        shared.reserve(made.size());
        for (auto& clip : made) {
            for (const auto& earlier : shared)
                if (earlier->Name == clip.Name) throw engine::Error("people clip \"" + clip.Name + "\" is made twice");
            shared.push_back(engine::Share(std::move(clip)));
        }
        return shared;
    }();
    return library;
}

}  // namespace

engine::ClipHandle PeopleClip(std::string_view name) {
    const auto& library = Library();
    // A linear, case-sensitive search for the exact name.
    auto found = std::find_if(library.begin(), library.end(), [&](const auto& clip) { return clip->Name == name; });
    if (found == library.end()) throw engine::Error("no people clip \"" + std::string(name) + "\"");
    return *found;
}

// The span stays valid because the static vector never changes once built.
std::span<const engine::ClipHandle> PeopleClips() { return Library(); }

}  // namespace content::people
