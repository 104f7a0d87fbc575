// Downloads: refusals, bundled files, limits and delivery on the main thread. The http cases talk
// to a small server on the loopback address inside this process; nothing needs the network.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/download.h"
#include "engine/platform/frame_loop.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace {

// Answers GET requests from a table of path -> (status, body), one connection at a time.
class LoopbackServer {
public:
    // The port is left at 0, so the system picks a free one and getsockname reads it back for Url.
    // The socket listens before the constructor returns, so a client can connect at once, and the
    // thread starts last because Serve needs the listener.
    explicit LoopbackServer(std::map<std::string, std::pair<int, std::string>> pages) : pages(std::move(pages)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(listener, 8), 0);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { Serve(); });
    }
    // The thread is joined before the listener is closed, since Serve may still be polling or
    // accepting on it.
    ~LoopbackServer() {
        stop = true;
        thread.join();
        close(listener);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    void Serve() {
        while (!stop) {
            pollfd wait{listener, POLLIN, 0};
            // The wait ends after 20 ms even without a connection, so that the loop gets to look
            // at stop again.
            if (poll(&wait, 1, 20) <= 0) continue;
            int client = accept(listener, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            // A request may arrive in several pieces, so reading goes on until the blank line that
            // ends the headers.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t got = recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            // Takes what lies between the first two spaces. In "GET /offer HTTP/1.1" the path
            // starts at 4 and the next space is at 10, which gives the six characters "/offer".
            std::string path = request.substr(4, request.find(' ', 4) - 4);
            auto it = pages.find(path);
            int status = it == pages.end() ? 404 : it->second.first;
            std::string body = it == pages.end() ? "missing" : it->second.second;
            // Paths under /stream give no length, so only the received bytes can tell the size.
            std::string length =
                path.starts_with("/stream") ? "" : "Content-Length: " + std::to_string(body.size()) + "\r\n";
            std::string answer = "HTTP/1.1 " + std::to_string(status) + " X\r\n";
            answer += length;
            // For a 3xx status the page's body serves as the redirect target too.
            if (status / 100 == 3) answer += "Location: " + body + "\r\n";
            answer += "Connection: close\r\n\r\n";
            answer += body;
            // A client that gives up on a large body closes early. Without MSG_NOSIGNAL, writing
            // to that connection could raise SIGPIPE and end the test process.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    // The server thread reads this table without a lock, which works because it does not change
    // once the thread runs.
    std::map<std::string, std::pair<int, std::string>> pages;
    int listener = -1;
    int port = 0;
    // Set by the test's thread and read by the server's, hence atomic.
    std::atomic<bool> stop{false};
    std::thread thread;
};

// Stands in for the bundled files, keyed by the path without "bundle:". Nothing returned means
// there is no such file, and big.bin with its 4096 bytes is over the fixture's limit of 1024.
std::optional<std::vector<std::byte>> Bundle(std::string_view path) {
    auto bytes = [](std::string_view text) {
        auto* first = reinterpret_cast<const std::byte*>(text.data());
        return std::vector<std::byte>(first, first + text.size());
    };
    if (path == "publisher/offer.json") return bytes(R"({"offer": 1})");
    if (path == "big.bin") return std::vector<std::byte>(4096);
    return std::nullopt;
}

// Waits for a download in a routine and notes the frame in which the routine went on.
class Waiter final : public engine::Component {
public:
    std::shared_ptr<const engine::Download> Page;
    std::uint64_t ResumedInFrame = 0;
    void Start(std::shared_ptr<const engine::Download> page) {
        // Page has to be set before the routine starts, since Wait reads it.
        Page = std::move(page);
        StartRoutine(Wait());
    }

private:
    engine::Routine Wait() {
        co_await engine::WaitFor(Page);
        ResumedInFrame = TheWorld().Clocks().FrameCount;
    }
};

class PlatformDownload : public ::testing::Test {
protected:
    // The members are built in the order they are declared, each on the ones before it, and
    // destroyed in reverse, so the downloads go before their world. The small limit lets a body of
    // a few thousand bytes count as too large.
    PlatformDownload() : world(clock), loop(world, clock), downloads(world, {.MaxBytes = 1024}, &Bundle) {
        engine::log::SetConsole(false);
    }
    ~PlatformDownload() override { engine::log::SetConsole(true); }

    // The worker runs on real time; frames go on until it answers.
    void RunUntilDone(const std::shared_ptr<const engine::Download>& d) {
        // A result is delivered inside RunFrame, so sleeping alone would never finish the
        // download. The loop gives up after 1000 frames, at least 5 s of real time.
        for (int i = 0; i < 1000 && !d->Done(); ++i) {
            loop.RunFrame();
            if (!d->Done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(d->Done()) << d->Address();
    }

    engine::SimulatedClock clock;
    engine::World world;
    engine::HeadlessLoop loop;
    engine::Downloads downloads;
};

}  // namespace

TEST_F(PlatformDownload, OtherAddressesAreOrdinaryFailuresDeliveredNextFrame) {
    for (const char* address : {"file:///etc/passwd", "ftp://example.org/x", "gopher://example.org", "ldap://x",
                                "javascript:alert(1)", "", "bundle:no/such/file", "/etc/passwd"}) {
        // Even an address refused outright gives a handle that is not done yet, so callers have
        // one path for success and failure: wait, then read the result.
        auto d = downloads.Get(address);
        EXPECT_FALSE(d->Done()) << address;  // never inside the call
        loop.RunFrame();
        ASSERT_TRUE(d->Done()) << address;
        EXPECT_FALSE(d->Result().Ok) << address;
        EXPECT_FALSE(d->Result().Error.empty()) << address;
        EXPECT_TRUE(d->Result().Body.empty()) << address;
    }
}

TEST_F(PlatformDownload, BundledFileArrivesInTheBeginFramePhaseForARoutine) {
    auto& waiter = world.CreateObject("Waiter").Add<Waiter>();
    loop.RunFrame();
    waiter.Start(downloads.Get("bundle:publisher/offer.json"));
    EXPECT_FALSE(waiter.Page->Done());
    loop.RunFrame();
    ASSERT_TRUE(waiter.Page->Done());
    EXPECT_TRUE(waiter.Page->Result().Ok);
    EXPECT_EQ(waiter.Page->Result().Text(), R"({"offer": 1})");
    // The frame before the request was number 1. Ending at 2 shows that the result came early
    // enough in the frame for the waiting routine to go on in that same frame; a later delivery
    // would have put it in frame 3.
    EXPECT_EQ(waiter.ResumedInFrame, 2u);
}

TEST_F(PlatformDownload, CallbacksRunOnlyWhileTheirOwnerLives) {
    int heard = 0;
    {
        // This owner is gone at the end of the block, before a frame could deliver the result, so
        // its callback must not run.
        engine::Object gone;
        downloads.Get("bundle:publisher/offer.json", gone, [&](const engine::DownloadResult&) { ++heard; });
    }
    engine::Object owner;
    bool ok = false;
    downloads.Get("bundle:publisher/offer.json", owner, [&](const engine::DownloadResult& r) {
        ++heard;
        ok = r.Ok;
    });
    // The download whose owner is gone still counts as pending until the next frame clears it.
    // Only its callback is dropped.
    EXPECT_EQ(downloads.Pending(), 2u);
    loop.RunFrame();
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(downloads.Pending(), 0u);
}

TEST_F(PlatformDownload, HttpAnswersStatusAndSizeLimit) {
    LoopbackServer server({{"/offer", {200, "hello"}},
                           {"/big", {200, std::string(5000, 'x')}},
                           {"/oops", {500, "no"}},
                           {"/stream", {200, std::string(5000, 'y')}},
                           {"/to-file", {302, "file:///etc/passwd"}}});
    // All seven requests are started before the first wait, so they are under way together while
    // the server answers them one by one.
    auto ok = downloads.Get(server.Url("/offer"));
    auto big = downloads.Get(server.Url("/big"));
    auto missing = downloads.Get(server.Url("/nothing"));
    auto broken = downloads.Get(server.Url("/oops"));
    auto streamed = downloads.Get(server.Url("/stream"));
    auto redirected = downloads.Get(server.Url("/to-file"));
    auto tooBigBundle = downloads.Get("bundle:big.bin");
    // The list holds pointers to the handles, and the order of waiting does not matter: frames run
    // for one download also deliver the others.
    for (auto* d : {&ok, &big, &missing, &broken, &streamed, &redirected, &tooBigBundle}) RunUntilDone(*d);

    EXPECT_TRUE(ok->Result().Ok) << ok->Result().Error;
    EXPECT_EQ(ok->Result().Status, 200);
    EXPECT_EQ(ok->Result().Text(), "hello");
    EXPECT_FALSE(big->Result().Ok);
    EXPECT_NE(big->Result().Error.find("larger than 1024 bytes"), std::string::npos) << big->Result().Error;
    // This answer carries no Content-Length, so the limit has to hold for the bytes as they arrive
    // and not only for an announced size.
    EXPECT_NE(streamed->Result().Error.find("larger than 1024 bytes"), std::string::npos) << streamed->Result().Error;
    EXPECT_FALSE(redirected->Result().Ok);  // a redirect may not leave http and https
    EXPECT_TRUE(redirected->Result().Body.empty());
    EXPECT_FALSE(missing->Result().Ok);
    EXPECT_EQ(missing->Result().Error, "HTTP 404");
    EXPECT_EQ(broken->Result().Error, "HTTP 500");
    EXPECT_NE(tooBigBundle->Result().Error.find("larger than"), std::string::npos);
}

TEST_F(PlatformDownload, StoppingFailsWhatIsLeft) {
    downloads.Stop();
    auto d = downloads.Get("http://127.0.0.1:9/never");
    // One frame is enough and no real time has to pass, because after Stop a request fails without
    // waiting for the network.
    loop.RunFrame();
    ASSERT_TRUE(d->Done());
    EXPECT_FALSE(d->Result().Ok);
}

namespace {
// Takes connections and never answers: only a time limit or stopping ends such a download.
class SilentServer {
public:
    SilentServer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // accept is never called, yet clients do connect: the system completes the handshake for
        // connections waiting in the listen queue. The download therefore gets past connecting and
        // hangs waiting for an answer.
        EXPECT_EQ(listen(listener, 8), 0);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(listener); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/offer"; }

private:
    int listener = -1;
    int port = 0;
};

// Adds nothing to Component; it serves as a callback owner that lives and dies with the world.
class Listener final : public engine::Component {};
}  // namespace

TEST(PlatformDownloadLimits, SilentServerTimesOutWithoutHoldingUpFrames) {
    engine::log::SetConsole(false);
    SilentServer server;
    engine::SimulatedClock clock;
    engine::World world(clock);
    engine::HeadlessLoop loop(world, clock);
    engine::Downloads downloads(world, {.TimeoutSeconds = 0.3, .ConnectSeconds = 0.3});
    // A default thread id matches no running thread, so the comparison at the end also fails if
    // the callback never ran.
    std::thread::id heardOn;
    engine::Object owner;
    auto d = downloads.Get(server.Url(), owner,
                           [&](const engine::DownloadResult&) { heardOn = std::this_thread::get_id(); });
    int frames = 0;
    // The frame limit keeps a download that never times out from hanging the test. The sleep lets
    // real time pass for the 0.3 s limit, as the frames themselves run on a simulated clock.
    while (!d->Done() && frames < 2000) {
        loop.RunFrame();
        ++frames;
        if (!d->Done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(d->Done());
    EXPECT_GT(frames, 1);  // the frames went on while the server kept quiet
    EXPECT_FALSE(d->Result().Ok);
    EXPECT_FALSE(d->Result().Error.empty());
    EXPECT_EQ(heardOn, std::this_thread::get_id());  // delivered on the main thread
    engine::log::SetConsole(true);
}

TEST(PlatformDownloadLimits, WorldGoingAwayDuringADownloadIsQuiet) {
    engine::log::SetConsole(false);
    SilentServer server;
    int heard = 0;
    {
        engine::SimulatedClock clock;
        engine::World world(clock);
        engine::HeadlessLoop loop(world, clock);
        // Held by pointer, so that the test chooses the moment the service goes, here while the
        // world still exists.
        auto downloads = std::make_unique<engine::Downloads>(world);
        auto& listener = world.CreateObject("Listener").Add<Listener>();
        auto d = downloads->Get(server.Url(), listener, [&](const engine::DownloadResult&) { ++heard; });
        loop.RunFrames(3);
        EXPECT_FALSE(d->Done());
        world.Quit();  // the listener goes, and the worker stops in the middle of the transfer
        loop.RunFrames(2);
        downloads.reset();
        // The handle is shared and outlives the service. A transfer cut off this way stays not
        // done, and no failure is delivered for it.
        EXPECT_FALSE(d->Done());
    }
    EXPECT_EQ(heard, 0);

    // The service outlives its world: it stops quietly when it goes.
    {
        engine::SimulatedClock clock;
        auto world = std::make_unique<engine::World>(clock);
        auto downloads = std::make_unique<engine::Downloads>(*world);
        // The world itself owns this callback, so the owner is gone once the world is, while the
        // service still has the transfer open.
        auto d = downloads->Get(server.Url(), *world, [&](const engine::DownloadResult&) { ++heard; });
        world->RunFrame(1.0f / 60);
        // This is the reverse of the order above: the world goes first, so the service has to stop
        // its worker without using the world again.
        world.reset();
        downloads.reset();
        EXPECT_FALSE(d->Done());
    }
    EXPECT_EQ(heard, 0);
    engine::log::SetConsole(true);
}
