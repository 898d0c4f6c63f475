// Requests run on a thread of their own; results show between frames.
#pragma once

#include <memory>
#include <string>

namespace adeda::http {

struct Request {
    bool isDone = false;
    std::string error;  ///< empty on success; a status of 400 or more is an error
    std::string body;
};

/// Letting go of a request cancels it.
using RequestPointer = std::shared_ptr<const Request>;

/// Only http and https addresses are fetched or followed. Certificates are checked, against SSL_CERT_FILE
/// when that is set. An answer that is too long or too slow is an error.
RequestPointer get(const std::string& url);
RequestPointer postJson(const std::string& url, std::string json);
/// "file:///" and the path of a file that lies in the data folder or in a folder of it; anything else is an
/// error.
RequestPointer getCacheFile(const std::string& url);

/// For a value in a query.
std::string escaped(const std::string& text);
/// The machine has some network interface that is up.
bool internetReachable();
/// Some request has not finished, or some errand.
bool busy();
/// Work that a client of the network does off the main thread with what it received, such as decoding a
/// picture, counts for `busy` from its start on the main thread to its end on any thread.
void startErrand();
void endErrand();

void install();
/// Gives what is under way a moment to finish.
void shutDown();

}  // namespace adeda::http
