#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace adeda {

/// A real web server on loopback. With TLS, it has a certificate of its own that SSL_CERT_FILE then names.
class TestServer {
public:
    enum class Security { Plain, Tls };
    struct Visit {
        std::string path;
        std::string target;  ///< with the query
        std::string body;
    };

    explicit TestServer(Security security = Security::Plain);
    ~TestServer();

    std::string url(const std::string& path = "") const;
    /// Any other path is a 404.
    void serve(const std::string& path, const std::string& body, int status = 200);
    void redirect(const std::string& path, const std::string& location);
    void serveEndlessly(const std::string& path);
    /// Promises the whole body, sends the first half of it and drops the connection.
    void breakOff(const std::string& path, const std::string& body);
    void neverAnswer(const std::string& path);

    /// The requests so far whose paths begin like this.
    std::vector<Visit> visits(const std::string& pathStart) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace adeda
