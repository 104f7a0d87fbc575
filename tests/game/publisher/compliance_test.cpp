// The compliance screens: the legal texts fetched over HTTP from a loopback server (and from the
// bundled files of the default settings), downloads that fail, hang or are too big, downloaded
// pictures and links as outside input, the settings file and the publication notice.

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/base/error.h"
#include "engine/platform/download.h"
#include "engine/store/resources.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/text/text.h"
#include "game/publisher/compliance/about_ui.h"
#include "game/publisher/compliance/channel_manager.h"
#include "game/publisher/compliance/compliance_screens.h"
#include "game/publisher/compliance/picture_decoder.h"
#include "game/publisher/compliance/publisher_settings.h"
#include "tests/game/publisher/loopback_server.h"
#include "tests/game/publisher/publisher_fixture.h"

using namespace game::publisher;
using publisher_test::FakePlugin;
using publisher_test::LoopbackServer;

// SplitLegalText counts characters, not bytes: the upper box gets the first half and the lower box
// starts one character before that half ends, so the two overlap by one.
TEST(PublisherLegalText, TheTwoHalvesShareOneCharacter) {
    struct Case {
        const char* Text;
        const char* Upper;
        const char* Lower;
    };
    // Ten digits give a half of 5: the upper text is indices 0 to 4 and the lower starts at index
    // 4. Two characters give a half of 1, so the lower text starts at index 0 and holds both.
    const std::vector<Case> cases = {
        {"0123456789", "01234", "456789"},
        {"", "", ""},
        {"a", "", "a"},  // no half to share: the lower box starts at the beginning
        {"ab", "a", "ab"},
        {"甲乙丙丁", "甲乙", "乙丙丁"},  // characters, never cut through one
    };
    for (const auto& c : cases) {
        const auto [upper, lower] = SplitLegalText(c.Text);
        EXPECT_EQ(upper, c.Upper) << c.Text;
        EXPECT_EQ(lower, c.Lower) << c.Text;
    }
}

TEST(PublisherSettingsFile, TheBundledFileNamesOurFirmAndBundledTexts) {
    const auto& settings = Settings();
    EXPECT_TRUE(settings.AboutAddress.starts_with("bundle:")) << "no network by default";
    EXPECT_TRUE(settings.SecondAboutAddress.starts_with("bundle:"));
    // An assert, because with no firms the loop below would pass without checking anything and
    // Firms.back() further down would be undefined.
    ASSERT_FALSE(settings.Firms.empty());
    for (const auto& firm : settings.Firms)
        for (const char* file : {"yhxy", "yszc"}) {
            // The resource lookup takes the path without the "bundle:" scheme. Nothing is put
            // between address and folder, so the address must end with its own slash.
            const std::string path =
                settings.AboutAddress.substr(std::string_view("bundle:").size()) + firm.Folder + "/" + file + ".txt";
            const std::string* text = engine::resources::Text(path);
            ASSERT_NE(text, nullptr) << path;
            EXPECT_NE(text->find("设备"), std::string::npos) << path << " says where the data stays";
        }
    // The folder is looked up from a company's display name. The match is not plain equality: the
    // short 远帆网络 here and the longer 远帆网络科技有限公司 in the about page test both lead to "yuanfan".
    EXPECT_EQ(settings.FolderOf("青岚互动科技有限公司"), "qinglan");
    EXPECT_EQ(settings.FolderOf("远帆网络"), "yuanfan");
    // The last firm in the file doubles as the default, so reordering the list changes where
    // unknown companies end up.
    EXPECT_EQ(settings.FolderOf("无名公司"), settings.Firms.back().Folder) << "no match takes the last";
    EXPECT_EQ(settings.FolderOf(settings.BuiltInFirm), "qinglan");
}

TEST(PublisherSettingsFile, ABadFileSaysWhereItIsWrong) {
    struct Case {
        const char* Text;
        const char* Said;
    };
    // Each row pairs a faulty file with the part its message must name; list entries are counted
    // from zero. An empty firm list is refused, which keeps the fall back to the last firm
    // possible, and so is a folder that climbs out with "..", since folders become part of a path.
    const std::vector<Case> cases = {
        {R"({"firms": []})", "firms"},
        {R"({"firms": [{"name": "甲", "folder": "../up"}]})", "firms[0]: \"folder\""},
        {R"({"firms": [{"folder": "a"}]})", "firms[0]: \"name\""},
        {R"({"serviceLine": 5})", "\"serviceLine\""},
        {R"({"fallbackChannel": {"CPID": 1}})", "fallbackChannel: \"CPID\""},
        {R"(not json)", "publisher.json"},
    };
    for (const auto& c : cases) {
        try {
            ParsePublisherSettings(c.Text, "publisher.json");
            // Reached when the parser accepts the text. It records a failure without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << c.Text << " was taken";
        } catch (const engine::Error& error) {
            const std::string said = error.what();
            EXPECT_NE(said.find("publisher.json"), std::string::npos) << said;
            EXPECT_NE(said.find(c.Said), std::string::npos) << said;
        }
    }
    const auto read = ParsePublisherSettings(R"({"serviceLine": "客服", "firms": [{"name": "甲", "folder": "jia"}]})",
                                             "publisher.json");
    EXPECT_EQ(read.ServiceLine, "客服");
    // With a single firm, an unknown name such as 乙 falls to that firm's folder.
    EXPECT_EQ(read.FolderOf("乙"), "jia");
    EXPECT_EQ(read.FallbackChannel.CPID, PublisherSettings{}.FallbackChannel.CPID) << "unnamed fields keep defaults";
}

TEST(PublisherPictures, OnlyPicturesOfASaneSizeBecomeSprites) {
    const auto logo = engine::resources::Bytes("publisher/logo.png");
    ASSERT_TRUE(logo);
    const auto sprite = DecodePicture(*logo, "logo");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Width, 256);
    // Four bytes a pixel with no padding between rows: 256 * 256 * 4 = 262144.
    EXPECT_EQ(sprite->Rgba.size(), 256u * 256u * 4u);

    const auto bytes = [](std::string_view text) {
        std::vector<std::byte> out(text.size());
        // An empty view or vector may hand out a null pointer, and memcpy must not be given one
        // even for zero bytes.
        if (!text.empty()) std::memcpy(out.data(), text.data(), text.size());
        return out;
    };
    // A PNG header claiming 100000 x 100000 pixels: refused before any pixel is made.
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0\0\0\0\0", 33);
    // Four kinds of bad input: nothing at all, a web page sent in place of a picture, the
    // oversized header, and a real picture cut after 100 bytes, which must give null and not a
    // partly filled sprite. The header string is built with an explicit length of 33 because it
    // contains zero bytes that would otherwise end it early.
    for (const auto& bad : {bytes(""), bytes("<html>not found</html>"), bytes(huge),
                            std::vector<std::byte>(logo->begin(), logo->begin() + 100)})
        EXPECT_EQ(DecodePicture(bad), nullptr);
}

TEST(PublisherLinks, ADownloadedAddressOpensOnlyAsAWebAddressAndNeverThroughAShell) {
    // The opener writes the arguments it was given, one to a line.
    const auto folder = std::filesystem::temp_directory_path() / ("kestrel-opener-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto heard = folder / "heard.txt";
    const auto opener = folder / "opener.sh";
    {
        // The inner block closes the script before it is used: the text is flushed, and Linux
        // refuses to execute a file that is still open for writing.
        std::ofstream script(opener);
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << heard.string() << "'; done\n";
    }
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const auto openedWith = [&](std::string_view text) -> std::string {
        // The script appends to its file, so without this removal the address from an earlier call
        // would be read back as the answer to this one.
        std::filesystem::remove(heard);
        if (!OpenDownloadedLink(text, opener.c_str())) return "(refused)";
        // The opener is a process of its own, so its file turns up some time after the call
        // returns; the wait is bounded at 200 * 10 ms, or 2 seconds.
        for (int i = 0; i < 200 && !std::filesystem::exists(heard); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(heard);
        std::string line;
        std::getline(in, line);
        return line;
    };
    EXPECT_EQ(openedWith("  https://example.org/channel\r\n"), "https://example.org/channel") << "trimmed";
    // A shell would replace the $(...) part with the output of the command, so getting the same
    // text back shows that none expanded it.
    EXPECT_EQ(openedWith("http://example.org/a?b=$(touch%20x)"), "http://example.org/a?b=$(touch%20x)")
        << "handed over as it is, not run";
    // Schemes other than http and https are refused, as is an address with no scheme. Whitespace
    // is trimmed at the ends, but a space or line break inside refuses the whole address; it is
    // not cut at that point.
    for (const char* refused :
         {"", "   ", "javascript:alert(1)", "file:///etc/passwd", "example.org", "https://example.org/a b",
          "https://example.org/\n; rm -rf /tmp/x", "ftp://example.org"})
        EXPECT_EQ(openedWith(refused), "(refused)") << refused;
    std::filesystem::remove_all(folder);
}

namespace {
class AboutPage : public publisher_test::PublisherFixture {
protected:
    AboutPage() {
        plugin = std::make_shared<FakePlugin>();
        bridge = &Install(plugin);
        Frames();
    }
    // Built by each test and not by the constructor, so that a test can choose its own time and
    // size limits before it loads a page.
    void Downloads(engine::DownloadLimits limits = {}) {
        downloads = std::make_unique<engine::Downloads>(world, limits);
    }
    AboutUI& Page() {
        auto& object = world.CreateObject("About");
        // The object is switched off before the component is added, so the component cannot start
        // with unlinked text boxes. The caller activates the page once this returns.
        object.SetActive(false);
        auto& about = object.Add<AboutUI>();
        using Slot = std::pair<engine::Ref<engine::Text>*, const char*>;
        // Each slot holds the address of a reference inside the component, so the assignment in
        // the loop body fills the component's own fields.
        for (const auto& [text, name] :
             {Slot{&about.companyName, "Company"}, Slot{&about.xy, "Xy"}, Slot{&about.xyBottom, "XyBottom"},
              Slot{&about.zc, "Zc"}, Slot{&about.zcBottom, "ZcBottom"}})
            *text = engine::Ref<engine::Text>(object.AddChild(name).Add<engine::Text>());
        about.m_Phone = engine::Ref<engine::SceneObject>(object.AddChild("Phone"));
        return about;
    }
    template <class Done>
    void FramesUntil(Done done, double seconds = 10) {
        // Real time is used because the loopback server answers in real time. Running out of time
        // is not reported, so callers must check the outcome themselves afterwards.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::shared_ptr<FakePlugin> plugin;
    QuendaCallSDK* bridge = nullptr;
    // Members of this class are destroyed before those of its base, so the downloads go away while
    // the world they were given still exists.
    std::unique_ptr<engine::Downloads> downloads;
};
}  // namespace

TEST_F(AboutPage, BothLegalTextsComeOverHttpFromTheFirmsFolder) {
    LoopbackServer server(
        {{"/apk/rawnew/qinglan/yhxy.txt", "0123456789"}, {"/apk/rawnew/qinglan/yszc.txt", "甲乙丙丁"}});
    Downloads();
    auto& about = Page();
    about.Owner().SetActive(true);
    Frames();
    about.Load(server.Url("/apk/rawnew/"), "qinglan");
    // The two texts are separate downloads, so the wait covers a box from each before anything is
    // compared.
    FramesUntil([&] { return !about.zc->Content().empty() && !about.xy->Content().empty(); });
    EXPECT_EQ(about.xy->Content(), "01234");
    EXPECT_EQ(about.xyBottom->Content(), "456789");
    EXPECT_EQ(about.zc->Content(), "甲乙");
    EXPECT_EQ(about.zcBottom->Content(), "乙丙丁");
    EXPECT_EQ(server.Requests(), 2);

    // A text that is not there (404) leaves what the boxes held.
    about.Load(server.Url("/apk/rawnew/"), "nobody");
    // The count goes from 2 to 4, one request for each missing text. It shows that both reached
    // the server, and the pending count shows that they have ended; neither tells enough alone.
    FramesUntil([&] { return server.Requests() == 4 && downloads->Pending() == 0; });
    Frames(2);
    EXPECT_EQ(about.xy->Content(), "01234");
}

TEST_F(AboutPage, HungAndHugeDownloadsFailAndTheGameGoesOn) {
    LoopbackServer hung({}, true);
    Downloads({.TimeoutSeconds = 0.4, .ConnectSeconds = 0.4, .MaxBytes = 64});
    auto& about = Page();
    about.Owner().SetActive(true);
    Frames();
    // A marker text, so that a failed download that cleared or overwrote the box would show.
    about.xy->SetText("before");
    about.Load(hung.Url("/apk/rawnew/"), "qinglan");
    const auto started = std::chrono::steady_clock::now();
    int frames = 0;
    FramesUntil([&] {
        // Counts checks of the condition, which is tested before each frame: a count above 3 means
        // that at least three frames ran while the downloads were hanging.
        ++frames;
        return downloads->Pending() == 0;
    });
    EXPECT_EQ(downloads->Pending(), 0u) << "the hung downloads timed out";
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_GT(frames, 3) << "frames went on meanwhile";
    EXPECT_EQ(about.xy->Content(), "before");

    LoopbackServer huge({{"/apk/rawnew/qinglan/yhxy.txt", std::string(1000, 'x')}});
    about.Load(huge.Url("/apk/rawnew/"), "qinglan");
    // The 1000 byte text exceeds the limit of 64. The second text is not on this server, yet its
    // request counts too, hence 2.
    FramesUntil([&] { return huge.Requests() == 2 && downloads->Pending() == 0; });
    Frames(2);
    EXPECT_EQ(about.xy->Content(), "before") << "beyond the size limit: not shown";
}

TEST_F(AboutPage, TheNamedCompanyChoosesTheBundledTextsAndThePhone) {
    Downloads();
    plugin->Answers["100"] = "1";
    auto& unnamed = Page();
    unnamed.Owner().SetActive(true);
    Frames(3);
    EXPECT_EQ(unnamed.companyName->Content(), "公司名称：") << "the prefix alone while no name was sent";
    EXPECT_TRUE(unnamed.m_Phone->ActiveSelf());
    EXPECT_EQ(downloads->Pending(), 0u) << "and no texts asked for";
    EXPECT_TRUE(unnamed.xy->Content().empty());

    plugin->Send("GetCompanyName", "远帆网络科技有限公司");
    Frames();
    // The answer to "100" is changed before the second page exists, because a page takes the
    // company name and this answer when it starts.
    plugin->Answers["100"] = "2";
    auto& named = Page();
    named.Owner().SetActive(true);
    FramesUntil([&] { return !named.zcBottom->Content().empty(); });
    EXPECT_EQ(named.companyName->Content(), "公司名称：远帆网络科技有限公司");
    EXPECT_EQ(named.company, "yuanfan");
    EXPECT_NE(named.xy->Content().find("用户协议"), std::string::npos);
    EXPECT_NE(named.zcBottom->Content().find("联系我们"), std::string::npos);
    EXPECT_FALSE(named.m_Phone->ActiveSelf()) << "the about page's phone wants \"1\"";

    // The label shows the line for "2" or "3".
    for (const auto& [answer, shown] :
         std::vector<std::pair<const char*, bool>>{{"1", false}, {"2", true}, {"3", true}}) {
        // Set before the label's object is made, so a new Kefu starts with this answer in each
        // round. When the line is not wanted, the label holds a single space, not an empty string.
        plugin->Answers["100"] = answer;
        auto& object = world.CreateObject("Service");
        auto& label = object.Add<engine::Text>();
        object.Add<Kefu>()._text = engine::Ref<engine::Text>(label);
        Frames();
        EXPECT_EQ(label.Content(), shown ? Settings().ServiceLine : " ") << answer;
    }
}

TEST_F(AboutPage, TheNoticeListsTheRightsHolderAndNumbersOneToALine) {
    Downloads();
    auto& channel = ChannelManager::Instance();
    EXPECT_EQ(&ChannelManager::Instance(), &channel) << "one service";
    EXPECT_EQ(channel.GetCopyright(), "") << "no record yet";
    plugin->Answers.clear();
    // A reference to the shared current record, so these writes are what GetCopyright reads next.
    auto& record = ChannelManager::m_CurChannelCfg();
    record.ZZQR = "青岚互动科技有限公司";
    // An empty field is skipped along with its line break, so the notice has three lines and no
    // blank one.
    record.RZDJNum = "";
    record.SPWH = "国新出审〔2026〕0417号";
    record.CBWH = "ISBN 978-7-0000-0417-1";
    EXPECT_EQ(channel.GetCopyright(), "青岚互动科技有限公司\n国新出审〔2026〕0417号\nISBN 978-7-0000-0417-1");

    // A plugin record naming bundled files: the age rating and its badge arrive.
    AppConfig sent;
    sent.AGEURL = "bundle:publisher/age.json";
    sent.LOGOURL = "bundle:publisher/age.json";  // not a picture: the logo stays empty
    sent.GAMENAME = "红隼湾";
    plugin->Answers.clear();
    QuendaCallSDK::SetTransport(nullptr);  // the plugin fails: the fallback record has no addresses
    channel.Init();
    EXPECT_EQ(ChannelManager::m_CurChannelCfg().CPID, Settings().FallbackChannel.CPID);
    // Assigned after Init, which fills the same record with the fallback and would overwrite these
    // addresses.
    ChannelManager::m_CurChannelCfg() = sent;
    channel.DownLoadAgeInfo();
    channel.DownLoadSprite();
    FramesUntil([&] { return channel.m_CurAgeCfg.has_value() && downloads->Pending() == 0; });
    ASSERT_TRUE(channel.m_CurAgeCfg);
    EXPECT_EQ(channel.m_CurAgeCfg->data.age, 12);
    EXPECT_FALSE(channel.GetAgeInfo().empty());
    EXPECT_NE(channel.GetAgeTex(), nullptr);
    // The file itself arrives, but its bytes are JSON and do not decode as a picture, so no logo
    // is set.
    EXPECT_EQ(channel.GetGameLoGo(), nullptr);
    EXPECT_EQ(channel.GetGameName(), "红隼湾");
    // Empty text, a list in place of an object, a missing age, an age given as a string and cut
    // off JSON must each throw, not yield a record with a default age.
    for (const char* bad : {"", "[]", R"({"data":{}})", R"({"data":{"age":"12"}})", "{"})
        EXPECT_THROW(AgeConfig::Parse(bad), engine::Error) << bad;
}
