/*
 * Fetches over the network with libcurl on one worker thread and hands the answers to the main
 * thread between frames. send() pairs the caller's Request with a Transfer, keeps the pair in
 * pending and puts the Transfer in the worker's inbox. The worker fills the Transfer's result and
 * sets finished; deliverResults(), run in the loop's input stage, then moves the result into the
 * Request. Neither pending nor worker has a lock, so send(), deliverResults() and shutDown()
 * belong on one thread.
 */
#include "engine/platform/http.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/files.h"
#include "engine/platform/application.h"
#include "engine/scene/loop.h"

namespace adeda::http {
namespace {

constexpr std::size_t kLongestBody = 4 << 20;
constexpr long kConnectSeconds = 5;
constexpr long kTotalSeconds = 15;
constexpr long kMostRedirects = 5;
constexpr std::chrono::milliseconds kGraceAtExit{300};

/// The worker's side of a request. The main thread reads `result` only once `finished` is set.
struct Transfer {
    std::string url;
    std::string json;
    Request result;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> finished = false;
};

// Called by curl on the worker thread for each piece of a body. A return value other than count
// makes curl end the transfer with CURLE_WRITE_ERROR, which finish() turns into the message about
// length.
std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLongestBody) return 0;
    body.append(bytes, count);
    return count;
}

class Worker {
public:
    Worker()
        : multi_((curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init())), thread_([this] { run(); }) {}
    ~Worker() {
        // The flag is set before the wake-up, or the thread could wake, see nothing and poll
        // again. The join comes before the cleanup because run() uses multi_ and drops its
        // remaining handles on the way out.
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
        curl_slist_free_all(jsonHeader_);
    }

    void add(std::shared_ptr<Transfer> transfer) {
        const std::lock_guard lock(inboxLock_);
        inbox_.push_back(std::move(transfer));
        // A wake-up sent while the worker is not polling makes its next poll return at once, so a
        // transfer added just after takeInbox() does not wait.
        curl_multi_wakeup(multi_);
    }

private:
    struct Running {
        CURL* handle;
        std::shared_ptr<Transfer> transfer;
    };

    void run() {
        while (!stopping_) {
            for (auto& transfer : takeInbox()) start(std::move(transfer));
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) finish(*message);
            // finish() only sets a flag, and the handles go here, once the messages have been
            // read: removing a handle invalidates its message.
            dropIf([](const Transfer& transfer) { return transfer.finished || transfer.cancelled; });
            // Sockets and wake-ups end the wait early. Cancelling sends no wake-up, so on an idle
            // connection it can go unnoticed for up to 250 ms.
            curl_multi_poll(multi_, nullptr, 0, 250, nullptr);
        }
        dropIf([](const Transfer&) { return true; });
    }

    std::vector<std::shared_ptr<Transfer>> takeInbox() {
        const std::lock_guard lock(inboxLock_);
        return std::move(inbox_);
    }

    void start(std::shared_ptr<Transfer> transfer) {
        CURL* handle = curl_easy_init();
        curl_easy_setopt(handle, CURLOPT_URL, transfer->url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTotalSeconds);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
        // curl keeps bare pointers to the body here and to json below. The shared pointer in
        // running_ keeps the Transfer alive until its handle is gone, even after the main thread
        // has dropped its own.
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer->result.body);
        if (const char* authorities = std::getenv("SSL_CERT_FILE")) {
            curl_easy_setopt(handle, CURLOPT_CAINFO, authorities);
        }
        if (!transfer->json.empty()) {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer->json.c_str());
            curl_easy_setopt(handle, CURLOPT_HTTPHEADER, jsonHeader_);
        }
        curl_multi_add_handle(multi_, handle);
        running_.push_back({handle, std::move(transfer)});
    }

    void finish(const CURLMsg& message) {
        Transfer& transfer = *std::ranges::find(running_, message.easy_handle, &Running::handle)->transfer;
        long status = 0;
        curl_easy_getinfo(message.easy_handle, CURLINFO_RESPONSE_CODE, &status);
        // curl's own result is judged before the status: a 404 that arrives whole is CURLE_OK for
        // curl and becomes "HTTP status 404", with its body kept.
        if (message.data.result == CURLE_WRITE_ERROR) {
            transfer.result.error = "The answer is too long";
        } else if (message.data.result != CURLE_OK) {
            transfer.result.error = curl_easy_strerror(message.data.result);
        } else if (status >= 400) {
            transfer.result.error = "HTTP status " + std::to_string(status);
        }
        // Set last: from here on the main thread may move the result away, so the worker must not
        // touch it afterwards.
        transfer.finished = true;
    }

    void dropIf(bool (*test)(const Transfer&)) {
        std::erase_if(running_, [&](const Running& running) {
            if (!test(*running.transfer)) return false;
            curl_multi_remove_handle(multi_, running.handle);
            curl_easy_cleanup(running.handle);
            return true;
        });
    }

    CURLM* multi_;
    curl_slist* jsonHeader_ = curl_slist_append(nullptr, "Content-Type: application/json");
    std::vector<Running> running_;
    std::mutex inboxLock_;
    std::vector<std::shared_ptr<Transfer>> inbox_;
    std::atomic<bool> stopping_ = false;
    // Declared last so that it starts after the members run() uses, the inbox and its lock among
    // them, have been built.
    std::thread thread_;
};

struct Pending {
    // Weak, so that the caller's pointers alone decide how long a request lives.
    std::weak_ptr<Request> request;
    std::shared_ptr<Transfer> transfer;
};

std::unique_ptr<Worker> worker;  // made at the first request
std::list<Pending> pending;
std::atomic<int> errands = 0;

RequestPointer failed(std::string error) {
    return std::make_shared<Request>(Request{true, std::move(error)});
}

RequestPointer send(const std::string& url, std::string json) {
    if (!application::isWebUrl(url)) return failed("Not an http or https address");
    const auto request = std::make_shared<Request>();
    const auto transfer = std::make_shared<Transfer>();
    transfer->url = url;
    transfer->json = std::move(json);
    pending.push_back({request, transfer});
    if (!worker) worker = std::make_unique<Worker>();
    worker->add(transfer);
    return request;
}

void deliverResults() {
    std::erase_if(pending, [](const Pending& entry) {
        const std::shared_ptr<Request> request = entry.request.lock();
        entry.transfer->cancelled = !request;
        if (!request) return true;
        if (!entry.transfer->finished) return false;
        *request = std::move(entry.transfer->result);
        // The move overwrites the whole Request, and the result's own isDone is still false, so
        // this has to follow it.
        request->isDone = true;
        return true;
    });
}

// A name, or a folder's name and a name: none of them empty, "." or "..".
bool isCacheFilePath(std::string_view path) {
    constexpr int kMostParts = 2;
    int parts = 0;
    // For "a/b" the parts are "a" and "b", then start is 4, past the size of 3, and the loop ends.
    // For "a/" start becomes 2, equal to the size, which gives an empty part and a refusal;
    // "a/b/c" fails at its third part.
    for (std::size_t start = 0; start <= path.size(); ++parts) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (parts == kMostParts || part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

RequestPointer get(const std::string& url) {
    return send(url, {});
}

RequestPointer postJson(const std::string& url, std::string json) {
    return send(url, std::move(json));
}

RequestPointer getCacheFile(const std::string& url) {
    const std::string folder = "file:///" + application::dataFolder() + '/';
    if (!url.starts_with(folder) || !isCacheFilePath(std::string_view(url).substr(folder.size()))) {
        return failed("Not a file of the data folder");
    }
    const auto bytes = files::read(application::dataFolder() + '/' + url.substr(folder.size()));
    return bytes ? std::make_shared<Request>(Request{true, "", *bytes}) : failed("The file cannot be read");
}

std::string escaped(const std::string& text) {
    char* encoded = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string result = encoded ? encoded : "";
    curl_free(encoded);
    return result;
}

bool internetReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // let the request find out
    bool up = false;
    for (const ifaddrs* next = interfaces; next; next = next->ifa_next)
        up = up || (next->ifa_flags & IFF_UP) != 0;
    freeifaddrs(interfaces);
    return up;
}

bool busy() {
    // An answer the worker has finished still counts until deliverResults() hands it over.
    return !pending.empty() || errands > 0;
}

void startErrand() {
    ++errands;
}

void endErrand() {
    --errands;
}

void install() {
    loop::addSystem(loop::Stage::Input, deliverResults);
}

void shutDown() {
    const auto deadline = std::chrono::steady_clock::now() + kGraceAtExit;
    for (deliverResults(); busy() && std::chrono::steady_clock::now() < deadline; deliverResults()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    pending.clear();
    // Joins the thread, which abandons what is still running; those requests never become done. A
    // later send() would make a new worker.
    worker.reset();
}

}  // namespace adeda::http
