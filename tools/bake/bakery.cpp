/*
 * Runs the recipes whose results are out of date, each in a forked child process, and then writes
 * the index of what all recipes have made. A recipe is skipped when the record of its last run
 * still matches its source and the files it made are intact. Children hand back their results
 * through record files, since memory is not shared after the fork, and their success through the
 * exit status. The parent logs failures, and a single logged error makes the whole run fail.
 */
#include "tools/bake/bakery.h"

#include <chrono>
#include <cstring>
#include <map>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "content/recipe_book.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "tools/bake/fingerprints.h"

namespace adeda::bake {
namespace {

using content::Recipe;
using storage::Kind;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kFirstScene = "scene_Main";

/// What is remembered of a recipe's last run.
struct Record {
    std::uint64_t fingerprint = 0;
    content::RecipeResults results;

    void storedFields(Fields& f) { f(fingerprint, results); }
};

std::vector<std::string> filesOf(const storage::Index& index) {
    std::vector<std::string> names;
    names.reserve(index.scenes.size() + index.templates.size() + index.assets.size());
    for (const std::string& name : index.scenes) names.push_back(storage::fileName(Kind::Scene, name));
    for (const std::string& name : index.templates) names.push_back(storage::fileName(Kind::Template, name));
    for (const std::string& name : index.assets) names.push_back(storage::fileName(Kind::Asset, name));
    return names;
}

void append(std::vector<std::string>& list, const std::vector<std::string>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

class Bakery {
public:
    explicit Bakery(const Options& options) : options_(options), fingerprints_(options.sourceFolder) {}

    bool run() {
        std::vector<Recipe> due = content::allRecipes();
        std::erase_if(due, [this](const Recipe& recipe) { return !options_.everything && isFresh(recipe); });
        dueCount_ = due.size();
        for (const Recipe& recipe : due) {
            // `hardware_concurrency` may return 0 when the number is unknown, hence the minimum of
            // one job.
            if (jobs_.size() >= std::max(1u, std::thread::hardware_concurrency())) finishOne();
            start(recipe);
        }
        while (!jobs_.empty()) finishOne();
        if (log::errorCount() == 0) writeIndex();
        // Counted again, because `writeIndex` logs errors of its own.
        return log::errorCount() == 0;
    }

private:
    struct Job {
        const char* name;
        Clock::time_point started;
    };

    std::string recordPath(const Recipe& recipe) const {
        return options_.outputFolder + ".records/" + recipe.name;
    }

    std::optional<Record> readRecord(const Recipe& recipe) const {
        try {
            const std::string payload = storage::readFile(recordPath(recipe));
            Record record;
            FieldReader{payload}(record);
            return record;
        } catch (const DataError&) {
            // A missing or unreadable record is no error; it just makes the recipe due.
            return std::nullopt;
        }
    }

    bool isIntact(const std::string& file) const {
        try {
            storage::verifyFile(options_.outputFolder + '/' + file);
            return true;
        } catch (const DataError&) {
            return false;
        }
    }

    bool isFresh(const Recipe& recipe) {
        const std::optional<Record> record = readRecord(recipe);
        return record && record->fingerprint == fingerprints_.of(recipe.sourceFile) &&
               std::ranges::all_of(filesOf(record->results.made),
                                   [this](auto& file) { return isIntact(file); });
    }

    void start(const Recipe& recipe) {
        const std::uint64_t fingerprint = fingerprints_.of(recipe.sourceFile);
        // The old record goes first, so that a recipe which fails or dies leaves none behind and
        // is due again next time.
        files::remove(recordPath(recipe));
        // Text still buffered here would be copied into the child and come out twice, as both
        // processes flush it.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) cook(recipe, fingerprint);
        if (child < 0)
            return log::error("Recipe {} cannot be started: {}", recipe.name, std::strerror(errno));
        jobs_[child] = {recipe.name, Clock::now()};
    }

    [[noreturn]] void cook(const Recipe& recipe, std::uint64_t fingerprint) const {
        int status = 0;
        try {
            Record record{fingerprint, content::runRecipe(recipe, options_.outputFolder)};
            FieldWriter writer;
            writer(record);
            // Written last, so a new record appears only for a recipe that ran to its end.
            storage::writeFile(recordPath(recipe), writer.data);
        } catch (const std::exception& error) {
            // This counts in the child's copy of the log, so the parent has to learn of the
            // failure from the status.
            log::error("Recipe {}: {}", recipe.name, error.what());
            status = 1;
        }
        std::fflush(nullptr);
        // `_exit` leaves out the exit handlers and static destructors inherited from the parent.
        // It does not flush stdio either, hence the call before it.
        _exit(status);
    }

    void finishOne() {
        int status = 0;
        // Waits for whichever child ends next. A pid that is not in `jobs_`, or -1 when there is
        // no child, extracts nothing.
        const auto job = jobs_.extract(wait(&status));
        if (!job) return;
        const auto [name, started] = job.mapped();
        // Asked first, since the status of a killed child is nonzero too and would be reported as
        // a plain failure.
        if (WIFSIGNALED(status)) return log::error("Recipe {} died: {}", name, strsignal(WTERMSIG(status)));
        if (status != 0) return log::error("Recipe {} failed", name);
        const std::chrono::duration<double> took = Clock::now() - started;
        fmt::print("  baked {} of {}: {} ({:.1f} s)\n", ++doneCount_, dueCount_, name, took.count());
    }

    void writeIndex() const {
        storage::Index index;
        std::map<std::string, const char*> makers;
        std::map<std::string, const char*> users;
        // Goes through all recipes, as the skipped ones belong in the index too; their results
        // come from the records of earlier runs.
        for (const Recipe& recipe : content::allRecipes()) {
            const content::RecipeResults results = readRecord(recipe).value_or(Record{}).results;
            append(index.scenes, results.made.scenes);
            append(index.templates, results.made.templates);
            append(index.assets, results.made.assets);
            for (const std::string& file : results.filesNeeded) users[file] = recipe.name;
            for (const std::string& file : filesOf(results.made)) {
                // `emplace` keeps the first maker, so both names can be reported.
                const auto [maker, isFirst] = makers.emplace(file, recipe.name);
                if (!isFirst) log::error("Recipes {} and {} both make {}", maker->second, recipe.name, file);
            }
        }
        // Checked after the loop, because a file may be needed by an earlier recipe than the one
        // that makes it.
        for (const auto& [file, user] : users) {
            if (!makers.contains(file)) log::error("Recipe {} needs {}, which no recipe makes", user, file);
        }
        // Brings the first scene to the front and keeps the order of the rest.
        std::ranges::stable_partition(index.scenes,
                                      [](const std::string& name) { return name == kFirstScene; });
        storage::writeIndex(options_.outputFolder, index);
    }

    Options options_;
    Fingerprints fingerprints_;
    std::map<pid_t, Job> jobs_;
    std::size_t dueCount_ = 0;
    std::size_t doneCount_ = 0;
};

}  // namespace

bool run(const Options& options) {
    return Bakery(options).run();
}

}  // namespace adeda::bake
