#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace adeda::bake {

/// Tells whether a recipe could give other results than last time, from the sources that it reaches.
class Fingerprints {
public:
    explicit Fingerprints(std::string sourceFolder) : sourceFolder_(std::move(sourceFolder)) {}

    /// `recipeFile` is the recipe's __FILE__.
    std::uint64_t of(const std::string& recipeFile);

private:
    struct Source {
        std::uint64_t hash = 0;
        std::vector<std::string> reaches;
    };

    const Source& read(const std::string& file);
    void gather(const std::string& file, std::set<std::string>& reached);

    std::string sourceFolder_;
    std::map<std::string, Source> sources_;
};

}  // namespace adeda::bake
