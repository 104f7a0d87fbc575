#pragma once
// Downloads of text and pictures that never hold up a frame. Requests go to one worker thread
// (libcurl); results come back on the main thread during the begin-frame phase, so game code only
// ever sees a finished download between hooks. A routine waits for one with
//
//     auto page = downloads.Get("https://example.org/offer.json");
//     co_await WaitFor(page);
//     if (page->Result().Ok) Show(page->Result().Text());
//
// Addresses: http:// and https:// (certificates checked, redirects only to those two), and
// "bundle:PATH" for a file under resources/ (the default publisher addresses are bundled). Any
// other address, a timeout, an answer of 400 or more, or a body beyond the size limit is an
// ordinary failed download: Ok false and a reason in Error. Failures are never thrown.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class World;

struct DownloadResult {
    bool Ok = false;
    long Status = 0;    ///< The HTTP status; 0 for bundled files and for failures before an answer.
    std::string Error;  ///< Why it failed; empty when Ok.
    std::vector<std::byte> Body;
    std::string Text() const { return {reinterpret_cast<const char*>(Body.data()), Body.size()}; }
};

/// One request. Shared between the caller and the service; Done turns true on the main thread.
class Download {
public:
    explicit Download(std::string address) : address(std::move(address)) {}
    bool Done() const { return done; }
    /// Empty until Done.
    const DownloadResult& Result() const { return result; }
    const std::string& Address() const { return address; }

private:
    friend class Downloads;
    std::string address;
    DownloadResult result;
    bool done = false;
};

struct DownloadLimits {
    double TimeoutSeconds = 30;  ///< The whole transfer.
    double ConnectSeconds = 10;
    std::size_t MaxBytes = 16u << 20;
};

/// Reads a bundled file by its path under resources/; nullopt when there is none.
using BundledReader = std::function<std::optional<std::vector<std::byte>>(std::string_view path)>;
/// The game's reader: engine::resources::Bytes.
std::optional<std::vector<std::byte>> ReadBundledResource(std::string_view path);

class Downloads final : public Object {
public:
    /// Provides itself to the world (world.Service<Downloads>()) and joins the begin-frame phase.
    /// Made after the world; quitting the world stops the worker. Outliving the world is harmless:
    /// nothing is delivered any more.
    explicit Downloads(World& world, DownloadLimits limits = {}, BundledReader bundled = &ReadBundledResource);
    ~Downloads() override;

    std::shared_ptr<const Download> Get(std::string address);
    /// The same, and `done` runs on the main thread when it finishes, unless `owner` is gone.
    std::shared_ptr<const Download> Get(std::string address, Object& owner,
                                        std::function<void(const DownloadResult&)> done);

    /// Requests not yet delivered.
    std::size_t Pending() const;
    /// Stops the worker; unfinished downloads are delivered as failed at the next frame.
    void Stop();

private:
    struct Worker;
    void Deliver();

    Ref<World> world;  // none once the world is gone
    DownloadLimits limits;
    BundledReader bundled;
    std::unique_ptr<Worker> worker;
};

/// A routine wait that ends in the frame in which `download` is done.
inline Until WaitFor(std::shared_ptr<const Download> download) {
    return Until{[download = std::move(download)] { return !download || download->Done(); }};
}

}  // namespace engine
