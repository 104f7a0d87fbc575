/*
 * Builds the buff buttons, their countdowns and the ticket count at the top right of the game
 * screen, and three dialogs and a ticket page on the canvas. One CPackageUICtl on the Rewards
 * object gets references to the buttons, countdowns and dialogs, and the dialogs' buttons call
 * back into it. The ticket page works apart from it, with its own components for buying tickets
 * and for free gems and money. Countdowns, dialogs and page start hidden.
 */
#include "content/publisher/reward_panel.h"

#include "content/screens/screen_kit.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/draw/ui_color.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/publisher/rewards/package_ui_ctl.h"
#include "game/publisher/rewards/reward_buttons.h"

namespace content::publisher {
namespace {
using namespace content::screens;
using engine::Vec2;
namespace gp = game::publisher;

// Comes to -208, the row's centre below the top edge. The last 48 is half the button height, so a
// change to ButtonSize must be carried over here.
constexpr float Top = -32 - 112 - 16 - 48;  // the row of the upgrade button
constexpr Vec2 ButtonSize{200, 96};

engine::Button& TopRightButton(engine::SceneObject& parent, const char* name, const char* label, const char* icon,
                               float x) {
    auto& button = MakeButton(parent, name, label, ButtonStyle::Reward, {0, 0}, ButtonSize, icon);
    // MakeButton's position is only provisional; this anchors the button to the parent's top right
    // corner by its centre, so x is negative and counts leftward from the right edge.
    button.Owner().Get<engine::RectTransform>()->Place({1, 1}, {1, 1}, {0.5f, 0.5f}, {x, Top}, ButtonSize);
    return button;
}

// The two parts of a countdown that the controller needs: the object to show or hide and the text
// to rewrite. Both are borrowed from the scene.
struct Countdown {
    engine::SceneObject* Holder = nullptr;
    engine::Text* Text = nullptr;
};

// Takes the same x and row as its buff's button, so the pill, 72 high against 96, lies within the
// button's place. It starts hidden.
Countdown CountdownPill(engine::SceneObject& parent, const char* name, const char* icon, engine::Vec4 tint, float x) {
    auto& pill = Node(parent, name, {1, 1}, {1, 1}, {x, Top}, {200, 72});
    CardBox(pill, colour::Panel(0.9f), 36).RaycastTarget = false;
    IconImage(pill, "Icon", icon, {-62, 0}, 40, tint);
    // Starts at the full buff time, written by the controller's own formatter, so the first
    // reading has the same form as that function gives elsewhere.
    auto& text = Words(pill, "Time", gp::CPackageUICtl::Countdown(gp::CPackageUICtl::BuffSeconds), "title", 34, tint,
                       {24, 0}, {130, 60});
    pill.SetActive(false);
    return {&pill, &text};
}

// Makes a hidden full-size dialog with a card but no buttons, as the controller they call does not
// exist yet. With a non-null `message` the card gets an empty, wrapping text, handed back through
// the pointer; with null it gets the fixed question about opening the chest.
engine::SceneObject& Dialog(engine::SceneObject& canvas, const char* name, engine::Text** message) {
    auto& root = Fill(canvas, name);
    root.Add<engine::Image>().SetColor(engine::HexColor("#0E151E", 0.55f));
    auto& card = Centred(root, "Card", {0, 0}, {760, 400});
    PanelBox(card, 0.94f);
    if (message) {
        *message = &Words(card, "Message", "", "body", 32, colour::Cream(), {0, 60}, {660, 180});
        (*message)->SetWrap(true);
    } else {
        Words(card, "Message", "打开宝箱？", "title", 44, colour::Cream(), {0, 60}, {660, 120});
    }
    root.SetActive(false);
    return root;
}

// The page needs no controller to open and close: `opener`, the plus button beside the ticket
// count, shows it, and its own round button hides it.
void BuildTicketPage(engine::SceneObject& canvas, engine::Button& opener) {
    auto& page = Fill(canvas, "TicketPage");
    page.Add<engine::Image>().SetColor(engine::HexColor("#0E151E", 0.55f));
    auto& card = Centred(page, "Card", {0, 0}, {900, 640});
    PanelBox(card, 0.95f);
    Words(card, "Title", "视频券", "title", 52, colour::Cream(), {0, 250}, {700, 80});
    auto& explain = Words(card, "Explain", "有视频券时，奖励视频直接发放奖励，不用观看。", "body", 30, colour::Muted(),
                          {0, 170}, {780, 80});
    explain.SetWrap(true);
    IconImage(card, "TicketIcon", "film", {-60, 80}, 64, colour::AccentText());
    auto& count = Words(card, "Count", "0", "title", 56, colour::Cream(), {90, 80}, {160, 80}, true);
    // The component sits on the text's own object. The ticket pill on the game screen uses the
    // same one, so both counts are filled in the same way.
    count.Owner().Add<gp::VideoTicketsTxt>().text = engine::Ref<engine::Text>(count);

    // The price of 500 gems for one ticket is fixed text here and is not passed to
    // BuyVideoTickets, so a change of price must be made in both places.
    auto& buy = MakeButton(card, "Buy", "500 钻石换 1 张", ButtonStyle::Primary, {0, -30}, {520, 104}, "gem");
    auto& seller = card.Add<gp::VideoTicketPage>();
    buy.OnClick.Add(seller, [&seller] { seller.BuyVideoTickets(); });

    auto& gems = MakeButton(card, "FreeGems", "免费钻石", ButtonStyle::Reward, {-140, -170}, {260, 100}, "film");
    auto& gemVideo = gems.Owner().Add<gp::FreeCrashAndGem>();
    // Both free buttons use the same component and handler; InfoType alone tells gems from money,
    // so each must have it set.
    gemVideo.InfoType = game::core::PlayerInfoType::Gems;
    gems.OnClick.Add(gemVideo, [&gemVideo] { gemVideo.OnThisButtoncClick(); });
    auto& money = MakeButton(card, "FreeMoney", "免费金币", ButtonStyle::Reward, {140, -170}, {260, 100}, "film");
    auto& moneyVideo = money.Owner().Add<gp::FreeCrashAndGem>();
    moneyVideo.InfoType = game::core::PlayerInfoType::Money;
    money.OnClick.Add(moneyVideo, [&moneyVideo] { moneyVideo.OnThisButtoncClick(); });

    auto& close = MakeRoundButton(card, "Close", "x-lg", {410, 280}, 88);
    close.OnClick.Add(page, [&page] { page.SetActive(false); });
    opener.OnClick.Add(page, [&page] { page.SetActive(true); });
    page.SetActive(false);
}
}  // namespace

void BuildRewardPanel(engine::SceneObject& game, engine::SceneObject& canvas) {
    auto& rewards = Fill(game, "Rewards");
    // Comes to -348: the margin of 32, a neighbour 200 wide, a gap of 16 and half of this button.
    // The button spans -448 to -248, leaving the corner to the upgrade button.
    const float staminaX = -32 - 200 - 16 - 100;
    // One button width and a gap further left, at -564, so the button spans -664 to -464.
    const float invincibleX = staminaX - 200 - 16;
    auto& stamina = TopRightButton(rewards, "StaminaBuff", "体力", "lightning-charge-fill", staminaX);
    auto& invincible = TopRightButton(rewards, "InvincibleBuff", "无敌", "shield-fill", invincibleX);
    const Countdown staminaTime =
        CountdownPill(rewards, "StaminaTime", "lightning-charge-fill", colour::Stamina(), staminaX);
    const Countdown invincibleTime =
        CountdownPill(rewards, "InvincibleTime", "shield-fill", colour::Health(), invincibleX);

    // The ticket pill, left of the buffs.
    auto& tickets = Node(rewards, "Tickets", {1, 1}, {1, 1}, {invincibleX - 100 - 16 - 110, Top}, {220, 72});
    CardBox(tickets, colour::Panel(0.86f), 36).RaycastTarget = false;
    IconImage(tickets, "Icon", "film", {-74, 0}, 40, colour::AccentText());
    auto& ticketCount = Words(tickets, "Value", "0", "title", 34, colour::AccentText(), {0, 0}, {80, 60});
    ticketCount.Owner().Add<gp::VideoTicketsTxt>().text = engine::Ref<engine::Text>(ticketCount);
    auto& more = MakeRoundButton(tickets, "More", "plus-lg", {76, 0}, 60);

    // Dialog fills these two in. They are dereferenced below, so the tips and claim dialogs must
    // be made with a pointer passed.
    engine::Text* tipsText = nullptr;
    engine::Text* claimText = nullptr;
    auto& tips = Dialog(canvas, "BuffTips", &tipsText);
    auto& box = Dialog(canvas, "BoxTips", nullptr);
    auto& claim = Dialog(canvas, "ClaimTips", &claimText);

    // The controller is on Rewards, which this function leaves active, and not on one of the
    // dialogs, which are switched off. Its references are set before any button that calls it is
    // made.
    auto& panel = rewards.Add<gp::CPackageUICtl>();
    panel.m_StaMaxBtn = engine::Ref<engine::Button>(stamina);
    panel.m_HPMaxBtn = engine::Ref<engine::Button>(invincible);
    panel.m_StaTxtFather = engine::Ref<engine::SceneObject>(*staminaTime.Holder);
    panel.m_StaText = engine::Ref<engine::Text>(*staminaTime.Text);
    panel.m_HPTxtFather = engine::Ref<engine::SceneObject>(*invincibleTime.Holder);
    panel.m_HPText = engine::Ref<engine::Text>(*invincibleTime.Text);
    panel.m_TipsPanel = engine::Ref<engine::SceneObject>(tips);
    panel.m_TipsText = engine::Ref<engine::Text>(*tipsText);
    panel.m_BoxTipsPanel = engine::Ref<engine::SceneObject>(box);
    panel.m_LingQuTips = engine::Ref<engine::SceneObject>(claim);
    panel.m_TipsTxt = engine::Ref<engine::Text>(*claimText);

    // The buttons are added now that the controller exists. Dialog names its card "Card" and the
    // lookups here are dereferenced directly, so the name must be changed in both places together.
    auto* tipsCard = tips.FindChild("Card");
    MakeButton(*tipsCard, "No", "取消", ButtonStyle::Secondary, {-170, -120}, {300, 104}, "x-circle-fill")
        .OnClick.Add(panel, [&panel] { panel.NoBtnClick(); });
    MakeButton(*tipsCard, "Yes", "确定", ButtonStyle::Primary, {170, -120}, {300, 104}, "check-circle-fill")
        .OnClick.Add(panel, [&panel] { panel.YesBtnClick(); });
    // The chest dialog has the same layout as the buff dialog but its own pair of handlers, so an
    // answer to one is not taken for the other.
    auto* boxCard = box.FindChild("Card");
    MakeButton(*boxCard, "No", "取消", ButtonStyle::Secondary, {-170, -120}, {300, 104}, "x-circle-fill")
        .OnClick.Add(panel, [&panel] { panel.BoxNoBtnClick(); });
    MakeButton(*boxCard, "Yes", "打开", ButtonStyle::Reward, {170, -120}, {300, 104}, "film")
        .OnClick.Add(panel, [&panel] { panel.BoxYesBtnClick(); });
    // The claim dialog has a single centred button and no way to decline, so LingQuClick is the
    // only handler reached from it.
    MakeButton(*claim.FindChild("Card"), "Claim", "领取", ButtonStyle::Primary, {0, -120}, {360, 104},
               "check-circle-fill")
        .OnClick.Add(panel, [&panel] { panel.LingQuClick(); });

    BuildTicketPage(canvas, more);
}

}  // namespace content::publisher
