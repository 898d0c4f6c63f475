// What a script can see of the game; docs/playtest.md lists it.
#pragma once

#include <string>

namespace adeda::playtest {

/// After every frame.
void observeFrame();
/// One line of JSON.
std::string describeState();
/// The JSON of one value, by its dotted path; "null" where there is none.
std::string describeValue(const std::string& path);

/// PATH OP VALUE of a script.
class Condition {
public:
    /// Throws BadScript.
    Condition(std::string path, std::string operation, std::string value);
    bool holds() const;
    std::string whyNot() const;

private:
    std::string path_;
    std::string operation_;
    std::string value_;
};

}  // namespace adeda::playtest
