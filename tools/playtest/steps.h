#pragma once

#include <functional>
#include <string>
#include <vector>

namespace adeda::playtest {

class Session;

using Step = std::function<void(Session&)>;

/// From the words of one line. Throws BadScript.
Step makeStep(const std::vector<std::string>& words);

}  // namespace adeda::playtest
