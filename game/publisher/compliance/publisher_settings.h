#pragma once
// The publisher's settings, one file: resources/publisher/publisher.json. It names the download
// addresses of the legal texts, the table of publishing firms (a name to look for in the company
// name the plugin sends, and the folder of that firm's texts), the firm of the second about page,
// the customer-service line and the channel record used when the plugin has none.
//
// The defaults name our own invented firm and point at the texts bundled with the game
// ("bundle:" addresses), so a default game opens no network connection. A bad file is logged with
// the file, entry and field, and the defaults stay.

#include <string>
#include <string_view>
#include <vector>

#include "game/publisher/records.h"

namespace game::publisher {

struct PublisherFirm {
    std::string Name;    ///< Looked for inside the company name.
    std::string Folder;  ///< The folder of its legal texts under the download address.
};

struct PublisherSettings {
    /// The about page's download address; the firm's folder and "/yhxy.txt" or "/yszc.txt" follow.
    std::string AboutAddress = "bundle:publisher/raw/";
    /// The second about page's download address (the texts shown whole).
    std::string SecondAboutAddress = "bundle:publisher/raw/";
    /// In matching order; a name that matches none takes the last.
    std::vector<PublisherFirm> Firms{{"青岚互动", "qinglan"}, {"远帆网络", "yuanfan"}};
    /// The full company name the second about page announces.
    std::string BuiltInFirm = "青岚互动科技有限公司";
    std::string ServiceLine = "客服邮箱：service@kestrel-bay.example";
    /// The channel record when the plugin cannot give one.
    AppConfig FallbackChannel = BuiltInAppConfig();

    /// The folder of the first firm whose name `companyName` contains, else the last one's.
    std::string FolderOf(std::string_view companyName) const;
};

/// Reads settings from JSON text; throws engine::Error naming `file`, the entry and the field.
PublisherSettings ParsePublisherSettings(std::string_view text, std::string_view file);
/// The game's settings: read once from the bundled file, defaults when it is missing or bad.
const PublisherSettings& Settings();

}  // namespace game::publisher
