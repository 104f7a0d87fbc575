/*
 * Runs web requests on one worker thread and hands the results out on the main thread. Get makes a
 * job and queues it for the worker, or in a main-thread queue when it is bundled or refused. The
 * worker moves each job from Waiting through Fetch to Finished. Deliver, run at the start of a
 * frame, empties both result queues, fills the callers' handles and calls the listeners. The mutex
 * guards Waiting, Finished and InFlight, while Local is used without it.
 */
#include "engine/platform/download.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/platform/address.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A job has one holder at a time, a queue or the code working on it, and moves by unique_ptr. The
// worker writes to this Result and leaves Target's alone, so a caller can read its handle on the
// main thread without a lock.
struct Job {
    std::shared_ptr<Download> Target;
    Ref<Object> Owner;
    bool HasOwner = false;
    std::function<void(const DownloadResult&)> Done;
    DownloadResult Result;
    bool Bundled = false;
    bool Refused = false;
};

struct Transfer {
    std::vector<std::byte>* Body;
    std::size_t MaxBytes;
    bool TooLarge = false;
    const std::atomic<bool>* Stopping;
};

// Appends one chunk to the body. A total of exactly MaxBytes still fits; one byte more sets
// TooLarge, which lets Fetch tell this stop from other write errors.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer->Body->size() + bytes > transfer->MaxBytes) {
        transfer->TooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    auto* first = reinterpret_cast<const std::byte*>(data);
    transfer->Body->insert(transfer->Body->end(), first, first + bytes);
    return bytes;
}

// A non-zero return makes curl abort the transfer, so Stop need not wait for the full timeout.
int CheckStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->Stopping->load() ? 1 : 0;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct Downloads::Worker {
    std::mutex Mutex;
    std::condition_variable Wake;
    std::deque<std::unique_ptr<Job>> Waiting;   // for the thread
    std::deque<std::unique_ptr<Job>> Finished;  // for the main thread
    std::deque<std::unique_ptr<Job>> Local;     // refused and bundled: never leave the main thread
    // Atomic because CheckStop reads it during a transfer without holding Mutex.
    std::atomic<bool> Stopping{false};
    // Counts jobs from Get until Deliver takes them: waiting, being fetched or finished. Jobs in
    // Local are not included.
    std::size_t InFlight = 0;
    DownloadLimits Limits;
    std::thread Thread;

    void Run();
    void Fetch(Job& job);
};

void Downloads::Worker::Run() {
    while (true) {
        std::unique_ptr<Job> job;
        {
            std::unique_lock lock(Mutex);
            Wake.wait(lock, [&] { return Stopping || !Waiting.empty(); });
            // Reached with an empty queue only when stopping. Jobs still waiting at that point are
            // taken first and marked "stopped" without being fetched.
            if (Waiting.empty()) return;
            job = std::move(Waiting.front());
            Waiting.pop_front();
        }
        if (Stopping)
            job->Result.Error = "stopped";
        else
            Fetch(*job);
        std::lock_guard lock(Mutex);
        Finished.push_back(std::move(job));
    }
}

void Downloads::Worker::Fetch(Job& job) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        job.Result.Error = "no transfer handle";
        return;
    }
    Transfer transfer{&job.Result.Body, Limits.MaxBytes, false, &Stopping};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, job.Target->Address().c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // a worker thread must not take signals for timeouts
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(Limits.TimeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Limits.ConnectSeconds * 1000));
    // Lets curl refuse a body whose announced length is too large. WriteBody counts the bytes that
    // arrive, which also covers answers without a length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Limits.MaxBytes));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "KestrelBay/0.1");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CheckStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Curl leaves the progress callback uncalled by default; without this line CheckStop would
    // never run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    CURLcode code = curl_easy_perform(curl);
    // The status must be read before the cleanup frees the handle. It stays 0 when no answer came.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &job.Result.Status);
    curl_easy_cleanup(curl);

    // The size limit is tested first, since stopping in WriteBody also gives a curl error and its
    // general text would hide the reason.
    if (transfer.TooLarge || code == CURLE_FILESIZE_EXCEEDED)
        job.Result.Error = fmt::format("larger than {} bytes", Limits.MaxBytes);
    else if (code != CURLE_OK)
        job.Result.Error = *errorText ? errorText : curl_easy_strerror(code);
    else if (job.Result.Status >= 400)
        job.Result.Error = fmt::format("HTTP {}", job.Result.Status);
    else
        job.Result.Ok = true;
    // Drops partial bodies and the pages sent with HTTP errors, so a failed result carries no
    // data.
    if (!job.Result.Ok) job.Result.Body.clear();
}

Downloads::Downloads(World& world, DownloadLimits limits, BundledReader bundled)
    : world(world), limits(limits), bundled(std::move(bundled)), worker(std::make_unique<Worker>()) {
    GlobalInit();
    // Set before the thread starts, because Fetch reads the limits without a lock.
    worker->Limits = limits;
    worker->Thread = std::thread([w = worker.get()] { w->Run(); });
    world.AddPhase(Phase::BeginFrame, *this, [this] { Deliver(); });
    world.AddPhase(Phase::Shutdown, *this, [this] { Stop(); });
    world.Provide<Downloads>(*this);
}

Downloads::~Downloads() {
    Stop();
    if (World* w = world.Get()) w->Withdraw<Downloads>(*this);
}

// The joinable test makes a second call harmless, as when the shutdown phase and later the
// destructor both stop the worker.
void Downloads::Stop() {
    if (!worker->Thread.joinable()) return;
    {
        std::lock_guard lock(worker->Mutex);
        // Changed under the mutex so the worker cannot miss the wake-up between testing its
        // condition and going to sleep.
        worker->Stopping = true;
    }
    worker->Wake.notify_all();
    worker->Thread.join();
    std::lock_guard lock(worker->Mutex);
    for (auto& job : worker->Waiting) {
        job->Result.Error = "stopped";
        worker->Finished.push_back(std::move(job));
    }
    worker->Waiting.clear();
}

std::shared_ptr<const Download> Downloads::Get(std::string address) { return Get(std::move(address), *this, nullptr); }

std::shared_ptr<const Download> Downloads::Get(std::string address, Object& owner,
                                               std::function<void(const DownloadResult&)> done) {
    auto job = std::make_unique<Job>();
    job->Target = std::make_shared<Download>(std::move(address));
    job->Owner = Ref<Object>(owner);
    // The overload without an owner passes this service itself, which counts as having none.
    job->HasOwner = &owner != this;
    job->Done = std::move(done);
    std::shared_ptr<const Download> handle = job->Target;
    std::string scheme = AddressScheme(job->Target->Address());
    if (scheme == "bundle") {
        job->Bundled = true;
    } else if (scheme != "http" && scheme != "https") {
        job->Refused = true;
        job->Result.Error = fmt::format("unsupported address {:?}", job->Target->Address());
    } else if (!worker->Thread.joinable()) {
        job->Refused = true;
        job->Result.Error = "stopped";
    }
    if (job->Bundled || job->Refused) {
        // Even a refusal known at once is delivered by Deliver, so the handle is not yet done when
        // Get returns.
        worker->Local.push_back(std::move(job));
        return handle;
    }
    {
        std::lock_guard lock(worker->Mutex);
        worker->Waiting.push_back(std::move(job));
        ++worker->InFlight;
    }
    worker->Wake.notify_one();
    return handle;
}

std::size_t Downloads::Pending() const {
    std::lock_guard lock(worker->Mutex);
    return worker->InFlight + worker->Local.size();
}

void Downloads::Deliver() {
    std::deque<std::unique_ptr<Job>> ready;
    // Swapping first means that a listener calling Get for a bundled file adds to a fresh queue,
    // which is delivered at the next frame.
    ready.swap(worker->Local);
    {
        // The lock ends before the listeners run. They may call Get or Pending, which take the
        // same non-recursive mutex.
        std::lock_guard lock(worker->Mutex);
        worker->InFlight -= worker->Finished.size();
        for (auto& job : worker->Finished) ready.push_back(std::move(job));
        worker->Finished.clear();
    }
    for (auto& job : ready) {
        if (job->Bundled) {
            // Cuts the seven characters of "bundle:", so "bundle:a/b.json" is read as "a/b.json".
            std::string path = job->Target->Address().substr(std::string_view("bundle:").size());
            auto bytes = bundled ? bundled(path) : std::nullopt;
            if (!bytes)
                job->Result.Error = fmt::format("no bundled file {:?}", path);
            else if (bytes->size() > limits.MaxBytes)
                job->Result.Error = fmt::format("larger than {} bytes", limits.MaxBytes);
            else {
                job->Result.Ok = true;
                job->Result.Body = std::move(*bytes);
            }
        }
        if (!job->Result.Ok) log::Info("download {} failed: {}", job->Target->Address(), job->Result.Error);
        job->Target->result = std::move(job->Result);
        job->Target->done = true;
        // The handle is already filled in here, so a lost owner costs only the callback. HasOwner
        // tells a job without an owner from one whose owner is gone.
        if (!job->Done || (job->HasOwner && !job->Owner)) continue;
        // One listener's mistake must not lose the other results of this frame.
        try {
            job->Done(job->Target->result);
        } catch (const std::exception& error) {
            log::Error("download {}: its listener threw: {}", job->Target->Address(), error.what());
        }
    }
}

}  // namespace engine
