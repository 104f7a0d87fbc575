/*
 * Lays out the publisher's part of the about card and connects it to three components: AboutUI
 * gets the company line, the four legal texts and the phone object, Kefu the service label, and
 * PublicationNotice the notice, the age words and the badge. Several texts start blank and are
 * reached through the references stored here. Heights are measured from the card's centre, so the
 * layout follows the size passed in.
 */
#include "content/publisher/about_page.h"

#include "content/screens/screen_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "game/publisher/compliance/about_ui.h"
#include "game/publisher/compliance/channel_manager.h"
#include "game/publisher/compliance/publisher_settings.h"

namespace content::publisher {
namespace {
using namespace content::screens;
using engine::Vec2;
namespace gp = game::publisher;

constexpr float LegalSize = 20;

// Returns the text, not the box around it, since the text is what AboutUI needs. It is 32 narrower
// and 20 shorter than the box, leaving margins of 16 at the sides and 10 above and below.
engine::Text& LegalBox(engine::SceneObject& parent, const char* name, Vec2 position, Vec2 size) {
    auto& box = Centred(parent, name, position, size);
    CardBox(box, engine::Vec4(0.06f, 0.09f, 0.13f, 0.6f), 12).RaycastTarget = false;
    auto& text = Words(box, "Text", "", "body", LegalSize, colour::Cream(), {0, 0}, size - Vec2(32, 20), true);
    text.SetWrap(true);
    return text;
}
}  // namespace

void BuildAboutContent(engine::SceneObject& card, float width, float height) {
    const float top = height / 2;
    auto& about = card.Add<gp::AboutUI>();
    auto& company =
        Words(card, "Company", "公司名称：", "body", 26, colour::Muted(), {0, top - 220}, {width - 160, 40});
    about.companyName = engine::Ref<engine::Text>(company);

    // Two columns, the user agreement and the privacy policy, each in its two boxes.
    const float column = (width - 160) / 2;
    // The columns stand 20 to each side of the centre. For a width of 1600, column is 720 and the
    // centres are at -380 and 380, so the outer edges lie 60 inside the card.
    const float left = -column / 2 - 20, right = column / 2 + 20;
    const Vec2 box{column, 230};
    // The upper and lower boxes are 245 apart and 230 high, which leaves 15 between them.
    const float titles = top - 265, upper = top - 400, lower = top - 645;
    Words(card, "AgreementTitle", "用户协议", "title", 32, colour::AccentText(), {left, titles}, {column, 44});
    Words(card, "PolicyTitle", "隐私政策", "title", 32, colour::AccentText(), {right, titles}, {column, 44});
    about.xy = engine::Ref<engine::Text>(LegalBox(card, "Agreement", {left, upper}, box));
    about.xyBottom = engine::Ref<engine::Text>(LegalBox(card, "AgreementRest", {left, lower}, box));
    about.zc = engine::Ref<engine::Text>(LegalBox(card, "Policy", {right, upper}, box));
    about.zcBottom = engine::Ref<engine::Text>(LegalBox(card, "PolicyRest", {right, lower}, box));

    // Below: the age rating's words; at the bottom the service line (the phone object, or the
    // label), the publication notice and the age badge.
    auto& ageInfo = Words(card, "AgeInfo", "", "body", 20, colour::Muted(), {0, lower - 150}, {width - 160, 40});
    ageInfo.SetWrap(true);
    // The card's lower edge is at -top, so this line is 90 above it: -410 for a height of 1000.
    const float bottom = -top + 90;
    // The phone line and the service label below are each 44 high with centres 44 apart, so they
    // touch but do not overlap if both are shown.
    auto& phone = Centred(card, "Phone", {left, bottom + 20}, {column, 44});
    Words(phone, "Text", gp::Settings().ServiceLine, "body", 24, colour::Cream(), {0, 0}, {column, 44}, true);
    phone.SetActive(false);
    about.m_Phone = engine::Ref<engine::SceneObject>(phone);
    auto& service = Words(card, "Service", " ", "body", 24, colour::Cream(), {left, bottom - 24}, {column, 44}, true);
    service.Owner().Add<gp::Kefu>()._text = engine::Ref<engine::Text>(service);

    // Sits on an object of its own and not on the badge, which is switched off below.
    auto& notice = card.AddChild("Notice").Add<gp::PublicationNotice>();
    auto& noticeText =
        Words(card, "NoticeText", "", "body", 18, colour::Muted(), {right - 60, bottom}, {column - 120, 110}, true);
    noticeText.SetWrap(true);
    // For a width of 1600 the badge spans 650 to 730, clear of the notice text, which ends at 620.
    auto& badge = Centred(card, "AgeBadge", {right + column / 2 - 50, bottom}, {80, 100});
    auto& badgeImage = badge.Add<engine::Image>();
    badgeImage.RaycastTarget = false;
    badge.SetActive(false);
    notice.notice = engine::Ref<engine::Text>(noticeText);
    notice.ageInfo = engine::Ref<engine::Text>(ageInfo);
    notice.ageBadge = engine::Ref<engine::Image>(badgeImage);
}

}  // namespace content::publisher
