/*
 * Fills the about pages with the company name, the legal texts and the service line. An about page
 * works out the firm's folder, and Load asks GetPhotos for both texts, whose download callbacks
 * write into the text boxes when the results come. The pages share the bridge's companyName and
 * companyNameSent: AboutUI reads them, and GaunYu overwrites them.
 */
#include "game/publisher/compliance/about_ui.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/download.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "game/publisher/ads_id.h"
#include "game/publisher/compliance/publisher_settings.h"
#include "game/publisher/quenda_call_sdk.h"

namespace game::publisher {
namespace {
// These are file names without their extension, and GetPhotos also compares against the first one
// to choose the boxes, so any other name lands in the privacy policy's boxes.
constexpr const char* UserAgreement = "yhxy";
constexpr const char* PrivacyPolicy = "yszc";

// Byte offsets of the characters of UTF-8 text; a stray byte counts as a character of its own.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte opens a character.
        // "é" followed by "a" is the bytes C3 A9 61 and gives the offsets 0 and 2. The empty test
        // keeps offset 0 in the list even when the text begins with a continuation byte.
        if ((byte & 0xC0) != 0x80 || starts.empty()) starts.push_back(i);
    }
    return starts;
}

void Show(const engine::Ref<engine::Text>& text, std::string value) {
    if (auto* words = text.Get()) words->SetText(std::move(value));
}

// Without the download service `done` is never called, so the boxes keep their present text.
void Download(engine::Component& owner, const std::string& address,
              std::function<void(const engine::DownloadResult&)> done) {
    auto* downloads = owner.TheWorld().Service<engine::Downloads>();
    if (!downloads) {
        engine::log::Warn("no downloads in this game; {} is not fetched", address);
        return;
    }
    downloads->Get(address, owner, std::move(done));
}
}  // namespace

// For "abcdefg", n is 7, half is 3 and lowerFrom is 2, giving "abc" and "cdefg". A single
// character leaves the upper part empty and goes whole into the lower one. Empty text has no
// offsets, so `at` falls back to the text's size and both parts are empty.
std::pair<std::string, std::string> SplitLegalText(std::string_view text) {
    const auto starts = CharacterStarts(text);
    const std::size_t n = starts.size();
    const auto at = [&](std::size_t character) { return character < n ? starts[character] : text.size(); };
    const std::size_t half = n / 2;
    const std::size_t lowerFrom = half > 0 ? half - 1 : 0;
    return {std::string(text.substr(0, at(half))), std::string(text.substr(at(lowerFrom)))};
}

void AboutUI::OnEnable() {
    auto* bridge = QuendaCallSDK::Instance();
    const std::string sent = bridge ? bridge->companyName : std::string();
    const bool named = bridge && bridge->companyNameSent;
    // Only the prefix while the plugin has named no company.
    if (!named || !sent.empty()) Show(companyName, "公司名称：" + sent);
    // A name that was sent but is empty leaves the label alone, yet the texts are still requested.
    if (named) LoadNamedCompany();
    // The whole first string of the answer is compared: "1" shows the phone object, whereas Kefu
    // writes its line for "2" or "3".
    if (auto* phone = m_Phone.Get()) phone->SetActive(QuendaCallSDK::QndCallSDKReturnString(ADsID::kefu)[0] == "1");
}

void AboutUI::OnStart() {
    auto* bridge = QuendaCallSDK::Instance();
    if (bridge && bridge->companyNameSent) LoadNamedCompany();
}

// Uses the bridge unchecked, so callers must first have seen that it exists and that
// companyNameSent is set.
void AboutUI::LoadNamedCompany() {
    const auto& settings = Settings();
    company = settings.FolderOf(QuendaCallSDK::Instance()->companyName);
    engine::log::Info("{}", company);
    Load(settings.AboutAddress, company);
}

void AboutUI::Load(const std::string& path, const std::string& folder) {
    // Joined as they stand, so a separator between the two has to come with one of them. GetPhotos
    // adds the slash before the file name: "P/" and "f" become "P/f/yhxy.txt".
    const std::string address = path + folder;
    GetPhotos(address, UserAgreement);
    GetPhotos(address, PrivacyPolicy);
}

void AboutUI::GetPhotos(const std::string& path, const std::string& fileName) {
    const std::string address = path + "/" + fileName + ".txt";
    engine::log::Info("info=={}", address);
    // Settled now and captured by value, because fileName is a reference that may be gone when the
    // download ends.
    const bool agreement = fileName == UserAgreement;
    Download(*this, address, [this, agreement, address](const engine::DownloadResult& result) {
        if (!result.Ok) {
            engine::log::Warn("the legal text {} did not come: {}", address, result.Error);
            return;
        }
        auto [upper, lower] = SplitLegalText(result.Text());
        Show(agreement ? xy : zc, std::move(upper));
        Show(agreement ? xyBottom : zcBottom, std::move(lower));
    });
}

void GaunYu::OnStart() {
    const auto& settings = Settings();
    if (auto* bridge = QuendaCallSDK::Instance()) {
        // From here on the bridge counts as having been sent a name, so an AboutUI enabled later
        // shows this firm and loads its texts.
        bridge->companyName = settings.BuiltInFirm;
        bridge->companyNameSent = true;
    }
    companyName = settings.FolderOf(settings.BuiltInFirm);
    engine::log::Info("{}", companyName);
    Load(settings.SecondAboutAddress, companyName);
}

void GaunYu::Load(const std::string& path, const std::string& folder) {
    GetPhotos(path + folder, UserAgreement);
    GetPhotos(path + folder, PrivacyPolicy);
}

void GaunYu::GetPhotos(const std::string& path, const std::string& fileName) {
    const std::string address = path + "/" + fileName + ".txt";
    const bool agreement = fileName == UserAgreement;
    Download(*this, address, [this, agreement, address](const engine::DownloadResult& result) {
        if (!result.Ok) {
            engine::log::Warn("the legal text {} did not come: {}", address, result.Error);
            return;
        }
        engine::log::Info("w=={}", result.Text());
        Show(agreement ? yh : ys, result.Text());
    });
}

void Kefu::OnStart() {
    const auto answer = QuendaCallSDK::QndCallSDKReturnString(ADsID::kefu);
    engine::log::Info("state:{}", answer[0]);
    const bool wanted = answer[0] == "2" || answer[0] == "3";
    // Any other answer writes a single space, which replaces whatever words the label held before.
    Show(_text, wanted ? Settings().ServiceLine : std::string(" "));
}

}  // namespace game::publisher
