/*
 * Runs the privacy panel and opens links, including those that arrive by download.
 * PrivacyViewController confirms by itself on start, then OnFrame waits out the accept sound
 * before it unmutes the music and switches the object off. Linkyoutube fetches its picture and its
 * link separately, so either may arrive without the other. Both classes open links through
 * OpenDownloadedLink.
 */
#include "game/publisher/compliance/compliance_screens.h"

#include <cctype>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/platform/browser.h"
#include "engine/platform/download.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/layout/canvas_group.h"
#include "game/core/profile/base_profile.h"
#include "game/core/sound/sound_manager.h"
#include "game/publisher/compliance/picture_decoder.h"

namespace game::publisher {
namespace {
// Returns a narrower view into the caller's text, which must outlive it. The casts are needed
// because isspace is undefined for negative values, and bytes above 127 are negative where char is
// signed.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}
}  // namespace

void PrivacyViewController::OnCreate() { ShowPanel(false); }

void PrivacyViewController::OnStart() { Confirm(); }

void PrivacyViewController::Confirm() {
    core::BaseProfile::StoreValue(true, ConfirmedKey);
    ShowPanel(false);
    core::SoundManager::PlaySoundAtPosition(m_AcceptSound, Owner().Position(), core::SoundManager::SoundType::Sound);
    // With a sound of 1.5 seconds confirmed at 10.0, the panel closes at 11.5. Without a sound the
    // length is 0, so the next OnFrame closes it.
    acceptEnds = engine::Time::RealtimeSinceStartup() + (m_AcceptSound ? m_AcceptSound->Length() : 0.0f);
}

void PrivacyViewController::OnFrame() {
    // A negative acceptEnds means that nothing is awaited; putting it back to -1 makes the closing
    // run once for each Confirm.
    if (acceptEnds < 0 || engine::Time::RealtimeSinceStartup() < acceptEnds) return;
    acceptEnds = -1;
    UnmuteMusic();
    Owner().SetActive(false);
}

void PrivacyViewController::OnDestroy() {
    acceptEnds = -1;
    // The mute belongs to SoundManager and outlives this panel, so a panel destroyed before
    // OnFrame has closed it would otherwise leave the music off.
    if (core::SoundManager::Instance().MusicMuted()) UnmuteMusic();
}

void PrivacyViewController::OpenLink() {
    if (!OpenDownloadedLink(m_Link)) engine::log::Warn("the privacy link \"{}\" is not opened", m_Link);
}

void PrivacyViewController::MuteMusic() { core::SoundManager::Instance().SetMusicMuted(true); }
void PrivacyViewController::UnmuteMusic() { core::SoundManager::Instance().SetMusicMuted(false); }

void PrivacyViewController::ShowPanel(bool shown) {
    if (auto* group = m_CanvasGroup.Get()) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
        // Alpha alone only makes the panel invisible, so input is switched along with it.
        group->SetInteractable(shown);
    }
}

bool OpenDownloadedLink(std::string_view text, const char* opener) {
    const std::string_view address = Trimmed(text);
    // Downloaded text is outside input: only a web address is opened, handed to the opener as its
    // one argument, never to a shell.
    if (!engine::IsBrowsableAddress(address)) return false;
    return engine::OpenInBrowser(address, opener);
}

void Linkyoutube::OnStart() {
    // Hidden until a decoded picture is set, so a failed download leaves no empty frame on the
    // screen.
    if (auto* picture = image.Get()) picture->Owner().SetActive(false);
    auto* downloads = TheWorld().Service<engine::Downloads>();
    if (!downloads) return;
    if (!imageURL.empty())
        downloads->Get(imageURL, *this, [this](const engine::DownloadResult& result) {
            if (!result.Ok) return;
            auto sprite = DecodePicture(result.Body, "channel");
            auto* picture = image.Get();
            if (!sprite || !picture) return;
            // These must be set before the move below, after which `sprite` no longer holds the
            // picture.
            sprite->Pivot = {0.5f, 0.5f};
            sprite->PixelsPerUnit = 100;
            picture->SetSprite(std::move(sprite));
            picture->Owner().SetActive(true);
        });
    if (!linkURL.empty())
        downloads->Get(linkURL, *this, [this](const engine::DownloadResult& result) {
            if (result.Ok) loadedLink = result.Text();
        });
}

void Linkyoutube::OnClick() {
    // Stays empty until the link has been downloaded, so an earlier click, or one after a failed
    // download, does nothing.
    if (loadedLink.empty()) return;
    if (!OpenDownloadedLink(loadedLink)) engine::log::Warn("the channel link is no web address; it is not opened");
}

}  // namespace game::publisher
