#pragma once
// StandInPlugin: the publisher's plugin as the desktop plays it, so the game runs its advertising
// paths without a device. Modes:
//   quiet  (default) rewarded videos are offered as a short placeholder card; nothing else shows.
//   full   every placement shows as a plain labelled placeholder card.
//   absent the class is missing: every call fails and no message is ever sent.
//
// It never answers inside a call: every message is queued and handed out by TakeMessages in a
// later frame, on real time, so answers arrive across scene loads and while the game is paused.
// Synchronous queries never cause messages. Every call is logged ("stand-in" lines in the game's
// log) and kept in Calls() for checks.
//
// The cards it shows are plain records (Cards()); StandInScreen draws them and presses their
// buttons through Press. Main thread only.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "game/publisher/plugin_transport.h"

namespace game::publisher {

enum class StandInMode { Quiet, Full, Absent };

/// "quiet", "full" or "absent"; nullopt for anything else.
std::optional<StandInMode> ParseStandInMode(std::string_view text);
const char* NameOf(StandInMode mode);

/// One call the game made, as the plugin saw it.
struct StandInCall {
    std::string Method;
    std::vector<std::string> Args;
};

enum class StandInCardKind { Video, Interstitial, Splash, Banner, Native, Icon, Board, MoreGames, Details };

/// A placeholder on screen.
struct StandInCard {
    int Id = 0;
    StandInCardKind Kind = StandInCardKind::Video;
    std::string Code;
    std::string Label;
    /// Pixels from the screen's top left (native adverts); none: the card's own place.
    std::optional<engine::Vec4> Rect;  ///< x, y, width, height
    /// A native advert's information button, in the same pixels; none when the game sent none.
    std::optional<engine::Vec4> InfoButton;
    float Alpha = 1;
};

enum class StandInButton { Finish, Skip, Close };

class StandInPlugin final : public PluginTransport {
public:
    /// `receiver`: the name of the bridge's scene object, to which messages are addressed.
    explicit StandInPlugin(StandInMode mode, std::string receiver);

    bool FindClass(std::string_view classPath) override;
    void CallStatic(std::string_view method, std::span<const std::string> args) override;
    std::string CallStaticString(std::string_view method, std::span<const std::string> args) override;
    void TakeMessages(std::vector<PluginMessage>& into) override;

    StandInMode Mode() const { return mode; }
    const std::vector<StandInCall>& Calls() const { return calls; }
    /// Answer "800" with "802|0" instead of "801|0". A developer key turns it over.
    bool FailInit = false;
    /// Seconds of real time between a command and its answer.
    double AnswerDelay = 0.25;
    /// What "800" announces through GetCompanyName.
    std::string CompanyName = "青岚互动";

    const std::vector<StandInCard>& Cards() const { return cards; }
    /// Raised whenever the cards change, so a screen can tell it must redraw.
    std::uint64_t CardsVersion() const { return cardsVersion; }
    /// A button of a card: a video finished to the end grants (its code + "|0"), a skipped one
    /// grants nothing; an interstitial's close always sends its close answer.
    void Press(int cardId, StandInButton button);

    /// Messages a developer may send by hand.
    void SendUnasked(std::string method, std::string text = {});

    /// Messages queued and not yet handed out.
    std::size_t Pending() const { return queue.size(); }

private:
    struct Queued {
        PluginMessage Message;
        double Due = 0;
        std::uint64_t Frame = 0;
    };
    void Log(std::string_view method, std::span<const std::string> args);
    std::string Query(std::string_view code) const;
    void Command(std::string_view code, std::string_view a1, std::string_view a2);
    void StateQuery(std::string_view id);
    void Send(std::string method, std::string text, double delay);
    int ShowCard(StandInCardKind kind, std::string code, std::string label, std::optional<engine::Vec4> rect = {},
                 float alpha = 1);
    void RemoveCards(StandInCardKind kind);

    StandInMode mode;
    std::string receiver;
    std::vector<StandInCall> calls;
    std::deque<Queued> queue;
    std::vector<StandInCard> cards;
    std::uint64_t cardsVersion = 0;
    int nextCardId = 1;
    bool sawMenu = false;
    bool sentBoard = false;
};

}  // namespace game::publisher
