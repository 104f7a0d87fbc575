#pragma once
// The privacy acceptance panel and the external video-channel button.
//
// PrivacyViewController: the privacy policy is taken as accepted at start ("PPConfirmed"); the
// panel fades out, plays its accept sound, brings the music back and goes away.
//
// Linkyoutube: a picture and an address downloaded at start; the picture shows only when it came
// and is a picture, and a click opens the address only when it is an http or https address.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class CanvasGroup;
class Image;
}  // namespace engine

namespace game::publisher {

class PrivacyViewController final : public engine::Component {
public:
    static constexpr std::string_view ConfirmedKey = "PPConfirmed";
    std::string m_Link;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    std::shared_ptr<engine::AudioClip> m_AcceptSound;

    void Confirm();
    void OpenLink();
    void MuteMusic();
    void UnmuteMusic();
    void ShowPanel(bool shown);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
    double acceptEnds = -1;  ///< Real time at which the accept sound has played; -1: not accepting.
};

/// Opens a downloaded address, trimmed, when it is an http or https address; false otherwise.
bool OpenDownloadedLink(std::string_view text, const char* opener = "xdg-open");

class Linkyoutube final : public engine::Component {
public:
    std::string imageURL, linkURL;
    std::string loadedLink;
    engine::Ref<engine::Image> image;
    void OnClick();

private:
    void OnStart() override;
};

}  // namespace game::publisher
