// Native picture adverts: the plugin draws them over the game at a rectangle the game measures.

#include <cmath>

#include "engine/base/log.h"
#include "engine/platform/download.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::publisher {
namespace {
// Used to turn heights measured from the bottom into heights from the top. Without a UI system it
// is 0.
float ScreenHeight(engine::World& world) {
    auto* ui = world.Service<engine::UiSystem>();
    return ui ? ui->ScreenSize().y : 0.0f;
}

// Cuts blanks and line ends from both sides only: "  a b \n" has its first character at 2 and its
// last at 4, giving the three characters "a b". A text of nothing but blanks becomes empty.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}
}  // namespace

// Hands out the ids in turn. With three ids and the index at 2, the third id is returned and the
// index goes back to 0. An empty list returns before the modulo, which would otherwise divide by
// zero.
std::string QuendaCallSDK::GetAdsID() {
    if (m_adsIds.empty()) return {};
    // Covers an index that no longer fits the list, for instance after the list became shorter.
    if (m_adsIndex < 0 || m_adsIndex >= static_cast<int>(m_adsIds.size())) m_adsIndex = 0;
    std::string id = m_adsIds[static_cast<std::size_t>(m_adsIndex)];
    m_adsIndex = (m_adsIndex + 1) % static_cast<int>(m_adsIds.size());
    return id;
}

// Each call moves on to the next id, and m_adsId keeps it even when the plugin answers that it is
// not ready.
void QuendaCallSDK::PreLoadAd() {
    m_adsId = GetAdsID();
    if (QndCallSDKReturnString(m_adsId)[0] == "1") QndCallSDK(m_adsId);
}

// Both name the last preloaded advert, which need not be the one on screen.
void QuendaCallSDK::LookInfo() { OnlyMsgCallSDK(m_adsId); }
void QuendaCallSDK::CloseAd() { QndCallCloseAd(m_adsId, "", ""); }

// Measures first, asks the plugin second and sends last, so corners and screenPoints change even
// when no advert is shown. The rectangle goes out as JSON in the first argument and the button, if
// wanted, in the second.
void QuendaCallSDK::ShowAds(std::string_view adsId, engine::Image& icon, engine::Image* btnIcon,
                            std::string_view sceneName, float adAlpha, bool bShowInfoButton) {
    const float screenHeight = ScreenHeight(TheWorld());
    // Screen points of an image: overlay canvases already lay out in screen pixels from the bottom
    // left, and our camera canvases are drawn like overlays. A world canvas keeps the last points.
    auto measure = [this](engine::Image& image) {
        auto* rect = image.Owner().Get<engine::RectTransform>();
        auto* canvas = image.Owner().GetInParent<engine::Canvas>();
        if (!rect || (canvas && canvas->Kind == engine::CanvasKind::World)) return;
        const auto world = rect->WorldCorners();
        for (int i = 0; i < 4; ++i) corners[i] = world[static_cast<std::size_t>(i)];
        // Corners 1 and 3 lie on a diagonal and are used as top left and bottom right, which is
        // enough for position and size.
        screenPoints[0] = {corners[1].x, corners[1].y};
        screenPoints[1] = {corners[3].x, corners[3].y};
    };
    measure(icon);
    PosJson position;
    // Fractions are cut off, not rounded: x values of 100.5 and 400.9 give a width of 300.
    position.width = std::trunc(std::abs(screenPoints[1].x - screenPoints[0].x));
    position.height = std::trunc(std::abs(screenPoints[1].y - screenPoints[0].y));
    position.x = std::trunc(screenPoints[0].x);
    // Flips the axis so that y counts from the top: on a screen 1080 high, a top edge at 900.2
    // gives 179.
    position.y = std::trunc(screenHeight - screenPoints[0].y);
    position.alpha = adAlpha;
    position.scene_name = std::string(sceneName);
    const std::string rectangle = position.ToJson();

    std::string button;
    if (bShowInfoButton && btnIcon) {
        // Overwrites the points measured for the icon, so the icon's rectangle must already be
        // written out by now.
        measure(*btnIcon);
        ButtonPosJson info;
        info.btn_width = std::trunc(std::abs(screenPoints[1].x - screenPoints[0].x));
        info.btn_height = std::trunc(std::abs(screenPoints[1].y - screenPoints[0].y));
        info.btn_x = std::trunc(screenPoints[0].x);
        info.btn_y = std::trunc(screenHeight - screenPoints[0].y);
        info.btn_alpha = 1;
        if (const auto& sprite = btnIcon->GetSprite()) info.btn_name = sprite->Name;
        button = info.ToJson();
    }
    // A "3", which Available would accept, is not enough here.
    if (QndCallSDKReturnString(adsId)[0] != "1") return;
    // The JSON of an object is never empty, so an empty text means no button; the plugin then gets
    // "strNull" in its place.
    if (button.empty())
        QndCallSDK(adsId, {rectangle});
    else
        QndCallSDK(adsId, {rectangle, button});
}

// Fetches the announced picture and puts it in loadSprite when the download completes. Until then,
// and after an unreadable message, the previous sprite stays.
void QuendaCallSDK::GetImageBytes(std::string_view s) {
    try {
        imageJosn = ImageMessage::Parse(s);
    } catch (const std::exception& error) {
        engine::log::Warn("unreadable picture message {}: {}", s, error.what());
        return;
    }
    if (imageJosn.image.empty()) return PictureFailed();
    // Only a message with an address starts the count afresh; messages without one go on adding to
    // it in PictureFailed.
    callAdsCount = 0;
    auto* downloads = TheWorld().Service<engine::Downloads>();
    if (!downloads) return PictureFailed();
    downloads->Get(Trimmed(imageJosn.image), *this, [this](const engine::DownloadResult& result) {
        std::shared_ptr<const engine::Sprite> sprite;
        // A failed download, an unset decode hook and a decoder that returns nothing all leave
        // sprite empty and end in PictureFailed.
        if (result.Ok && Hooks().DecodePicture) sprite = Hooks().DecodePicture(result.Body);
        if (!sprite) return PictureFailed();
        // The whole picture, pivot at its bottom left.
        auto whole = std::make_shared<engine::Sprite>(*sprite);
        // The decoded sprite is const, so the pivot is changed on a copy.
        whole->Pivot = {0, 0};
        loadSprite = std::move(whole);
    });
}

void QuendaCallSDK::PictureFailed() {
    // With three ids the limit is 2: two failures are counted and keep the sprite, the next one
    // clears it. With one id or none the first failure clears it; the cast to int keeps 0 - 1 from
    // wrapping round.
    if (callAdsCount < static_cast<int>(m_adsIds.size()) - 1)
        ++callAdsCount;
    else
        loadSprite.reset();
}

}  // namespace game::publisher
