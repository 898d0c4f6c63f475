#include "tests/support/test_server.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "tests/support/temporary_folder.h"

namespace adeda {

struct TestServer::Parts {
    using Answer = std::function<void(httplib::Response&)>;

    void startTls() {
        const std::string certificate = folder / "certificate.pem";
        const std::string key = folder / "key.pem";
        const std::string command =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "
            "/CN=test "
            "-addext subjectAltName=IP:127.0.0.1 -keyout " +
            key + " -out " + certificate + " 2>/dev/null";
        if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
        // OpenSSL looks at this variable when it loads its default trusted certificates, so it has
        // to be set before a client does that.
        setenv("SSL_CERT_FILE", certificate.c_str(), 1);
        server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
    }

    void handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        visits.push_back({request.path, request.target, request.body});
        // Copied so that the lock can go before the answer runs: one from `neverAnswer` would
        // otherwise hold up other requests and `visits` too. An unknown path gives an empty
        // function, which leaves the 404.
        const Answer answer = answers[request.path];
        lock.unlock();
        response.status = 404;
        if (answer) answer(response);
    }

    void set(const std::string& path, Answer answer) {
        const std::lock_guard lock(mutex);
        answers[path] = std::move(answer);
    }

    TemporaryFolder folder;
    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    std::string root;
    std::thread thread;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Visit> visits;
};

TestServer::TestServer(Security security) : parts_(std::make_unique<Parts>()) {
    // A client may close its connection while the server still writes, and by default this signal
    // would then end the whole test process.
    std::signal(SIGPIPE, SIG_IGN);
    if (security == Security::Tls) parts_->startTls();
    httplib::Server& server = *parts_->server;
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        parts_->handle(request, response);
    };
    server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    parts_->root = (security == Security::Tls ? "https://127.0.0.1:" : "http://127.0.0.1:") +
                   std::to_string(server.bind_to_any_port("127.0.0.1"));
    // The port is bound already, so its number is known before the thread starts. The wait below
    // lets the constructor return only once the server runs.
    parts_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    // Has to come first: a `neverAnswer` handler leaves its loop only on this flag, and the join
    // would wait for it.
    parts_->stopping = true;
    parts_->server->stop();
    parts_->thread.join();
}

std::string TestServer::url(const std::string& path) const {
    return parts_->root + path;
}

void TestServer::serve(const std::string& path, const std::string& body, int status) {
    parts_->set(path, [=](httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/octet-stream");
    });
}

void TestServer::redirect(const std::string& path, const std::string& location) {
    parts_->set(path, [=](httplib::Response& response) { response.set_redirect(location); });
}

void TestServer::serveEndlessly(const std::string& path) {
    parts_->set(path, [](httplib::Response& response) {
        response.status = 200;
        response.set_chunked_content_provider("application/octet-stream",
                                              [](std::size_t, httplib::DataSink& sink) {
                                                  // No call declares the end, so chunks of 64 KiB go
                                                  // out until a write fails.
                                                  const std::string chunk(1 << 16, 'x');
                                                  return sink.write(chunk.data(), chunk.size());
                                              });
    });
}

void TestServer::breakOff(const std::string& path, const std::string& body) {
    parts_->set(path, [body](httplib::Response& response) {
        response.status = 200;
        response.set_content_provider(body.size(), "application/octet-stream",
                                      [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          // The second call refuses, which drops the connection.
                                          // For a body of 100 bytes the header promises 100 and 50
                                          // are sent.
                                          if (offset > 0) return false;
                                          return sink.write(body.data(), body.size() / 2);
                                      });
    });
}

void TestServer::neverAnswer(const std::string& path) {
    parts_->set(path, [this](httplib::Response&) {
        while (!parts_->stopping) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
}

std::vector<TestServer::Visit> TestServer::visits(const std::string& pathStart) const {
    const std::lock_guard lock(parts_->mutex);
    std::vector<Visit> found = parts_->visits;
    // A plain prefix match on the path without its query: "/ad" finds "/ads" and "/ad/1.json" as
    // well.
    std::erase_if(found, [&](const Visit& visit) { return !visit.path.starts_with(pathStart); });
    return found;
}

}  // namespace adeda
