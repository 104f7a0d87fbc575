#pragma once
// The small reward buttons around the buff panel: the ticket page (500 gems for one video ticket)
// and its count label, the free-money and free-gems button and the one-time social bonus.

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/core/profile/player_info_manager.h"

namespace engine {
class Text;
}

namespace game::publisher {

class VideoTicketPage final : public engine::Component {
public:
    static constexpr int TicketPrice = 500;
    void BuyVideoTickets();
};

/// Shows the number of video tickets owned, and keeps it current.
class VideoTicketsTxt final : public engine::Component {
public:
    engine::Ref<engine::Text> text;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;
    void ShowCount();
    bool listening = false;
};

/// Gems: the free-gems video; Money: the free-money video granting 20000.
class FreeCrashAndGem final : public engine::Component {
public:
    static constexpr int FreeMoney = 20000;
    core::PlayerInfoType InfoType = core::PlayerInfoType::Money;
    void OnThisButtoncClick();
};

class FollowUs final : public engine::Component {
public:
    engine::Ref<engine::Text> bonusText;
    int bonus = 2000;
    static bool BonusUsed();
    void openVkPage() { Claim(); }
    void openFBPage() { Claim(); }
    void ChangeText();

private:
    void OnStart() override { ChangeText(); }
    void Claim();
};

}  // namespace game::publisher
