#pragma once

namespace adeda::playtest {

class Session;

/// Random touches, keys and pad buttons for that long: anything but quitting. The session's seed decides
/// them.
void runMonkey(Session& session, double seconds);

}  // namespace adeda::playtest
