#include "tools/bake/fingerprints.h"

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace adeda::bake {
namespace {

// What a header declares may be defined in any source of its folder. Game code never runs in the bake, so
// only its headers count; and the recipes at the top of content/ are not part of recipe.h.
bool standsForItsFolder(const std::string& folder) {
    return folder.starts_with("content/") || folder.starts_with("tools/") || folder.starts_with("engine/");
}

std::vector<std::string> includesOf(const std::string& source) {
    constexpr std::string_view kInclude = "#include \"";
    std::vector<std::string> includes;
    for (const std::string& line : text::split(source, '\n')) {
        if (line.starts_with(kInclude)) includes.push_back(text::split(line, '"')[1]);
    }
    return includes;
}

}  // namespace

std::uint64_t Fingerprints::of(const std::string& recipeFile) {
    std::set<std::string> reached;
    gather(recipeFile.substr(recipeFile.rfind("content/")), reached);
    gather("content/recipe.cpp", reached);
    std::uint64_t fingerprint = 0;
    for (const std::string& file : reached) fingerprint = fingerprint * 0x100000001B3 + read(file).hash;
    return fingerprint;
}

void Fingerprints::gather(const std::string& file, std::set<std::string>& reached) {
    if (!reached.insert(file).second) return;
    for (const std::string& next : read(file).reaches) gather(next, reached);
}

const Fingerprints::Source& Fingerprints::read(const std::string& file) {
    const auto [entry, isNew] = sources_.try_emplace(file);
    Source& source = entry->second;
    if (!isNew) return source;
    const std::string contents = files::read(sourceFolder_ + '/' + file).value_or("");
    source = {std::hash<std::string>{}(contents), includesOf(contents)};
    const std::string folder = file.substr(0, file.rfind('/'));
    if (file.ends_with(".h") && standsForItsFolder(folder)) {
        for (const std::string& sibling : files::list(sourceFolder_ + '/' + folder)) {
            if (sibling.ends_with(".cpp")) source.reaches.push_back(folder + '/' + sibling);
        }
    }
    return source;
}

}  // namespace adeda::bake
