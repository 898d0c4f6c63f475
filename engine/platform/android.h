#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace adeda {

/// The way to code on the app's Android side. No failure there crosses it: a result is then empty.
class AndroidVm {
public:
    /// An object or class of the other side.
    struct Reference {
        long id = 0;
        bool operator==(const Reference&) const = default;
    };
    using Value = std::variant<int, std::string, Reference>;

    /// The class whose static field "currentActivity" holds the app's activity.
    static constexpr const char* kPlayerClass = "com.quillmoor.adeda.Player";
    /// Null on a platform without Android.
    static inline std::unique_ptr<AndroidVm> current;

    virtual ~AndroidVm() = default;
    /// Negative on failure.
    virtual int attachCurrentThread() = 0;
    virtual std::optional<Reference> findClass(const std::string& name) = 0;
    virtual std::optional<Reference> staticField(const std::string& className, const std::string& field) = 0;
    virtual std::optional<Value> callStatic(Reference onClass, const std::string& method,
                                            const std::vector<Value>& arguments) = 0;
};

}  // namespace adeda
