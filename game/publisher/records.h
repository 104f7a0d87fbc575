#pragma once
// The JSON records exchanged with the publisher's plugin. Every field is text unless stated; the
// plugin's records are read leniently (absent fields stay empty, numbers are taken as their text,
// unknown fields are ignored), and a text that is not a JSON object is an engine::json::Error.

#include <string>
#include <string_view>
#include <vector>

namespace game::publisher {

/// The asynchronous state answer to getAndRe (ThreadGetState).
struct Data {
    std::string id;            ///< The code asked.
    std::string state;         ///< "1" or "3": available; "0": not.
    std::string timeInterval;  ///< Seconds, as decimal text.
    std::string totalClickTime;
    std::string act;
    static Data Parse(std::string_view text);
};

/// A native advertisement's picture announcement (GetImageBytes).
struct ImageMessage {
    std::string id;
    std::string title;
    std::string message;
    std::string image;  ///< Address of the picture.
    std::string adRPB;
    static ImageMessage Parse(std::string_view text);
};

/// The on-screen rectangle of a native advertisement, in pixels from the screen's top left.
struct PosJson {
    float width = 0;
    float height = 0;
    float x = 0;
    float y = 0;
    float alpha = 1;
    std::string scene_name;
    std::string ToJson() const;
};

/// The rectangle of a native advertisement's information button.
struct ButtonPosJson {
    float btn_width = 0;
    float btn_height = 0;
    float btn_x = 0;
    float btn_y = 0;
    float btn_alpha = 1;
    std::string btn_name;    ///< The name of the button's picture.
    std::string scene_name;  ///< Never filled; goes out empty.
    std::string ToJson() const;
};

/// The channel record of QndCallIOSBackAppIdCpId, written in this order.
struct AppConfig {
    std::string CPID;
    std::string APPID;
    std::string OAID;
    std::string AGEURL;
    std::string GAMENAME;
    std::string LOGOURL;
    std::string ZZQR;
    std::string RZDJNum;
    std::string CBDW;
    std::string SPWH;
    std::string CBWH;
    static AppConfig Parse(std::string_view text);
    std::string ToJson() const;
};

/// The channel record built into the game, for a plugin that cannot say its own: CPID and APPID
/// (four digits each) and OAID (sixteen hexadecimal characters); the other fields empty.
AppConfig BuiltInAppConfig();

// An advertisement configuration that the game neither fills nor reads; kept as a record type
// for the plugin's side of the exchange.
struct IDSItem {
    std::string ID, AP, EF, FR, BV;
};

struct ADItem {
    std::string ID, AD, FS, PB, SP, BW, NT, ACL, ALSF, ECCT, ECL, EBH, EBW;
    std::vector<IDSItem> IDS;
    std::string DF, TI, TCT, RDI, BSP, BWP, BHP, IND, SOS, SOT, SOSXS, SWAPXS, FAKEXS, REALXS, FAKEXP;
};

struct CONF {
    std::string AD, FAKEX, FAKEXN, FAKEXSS, InOneSS, ISBE, LCP, RDILD, REALX, SOSX, SWAPX;
};

struct AdConfig {
    struct CONF CONF;
    std::vector<ADItem> ADList;
};

}  // namespace game::publisher
