#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/base/handle.h"

namespace adeda {

class SceneObject;

using MessageArgument = std::variant<std::monostate, bool, int, float, std::string, Handle<SceneObject>>;

/// Whether a message that nothing answers is an error worth logging.
enum class Receiver { Required, Optional };

/// A call by name. A component lists the names it answers, each with a typed method:
///
///     void onMessage(Message& m) override { m.answer("setCar", this, &Garage::setCar); }
///
/// A method without a parameter takes the message whatever its argument; any other needs that type.
class Message {
public:
    Message(std::string_view name, const MessageArgument& argument) : name_(name), argument_(argument) {}

    template <class Self, class Owner, class Result>
    void answer(std::string_view name, Self* self, Result (Owner::*method)()) {
        if (name != name_) return;
        answered_ = true;
        (self->*method)();
    }

    template <class Self, class Owner, class Result, class Parameter>
    void answer(std::string_view name, Self* self, Result (Owner::*method)(Parameter)) {
        using Plain = std::remove_cvref_t<Parameter>;
        using Held = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
        const Held* value = std::get_if<Held>(&argument_);
        if (name != name_ || !value) return;
        answered_ = true;
        (self->*method)(*value);
    }

    bool answered() const { return answered_; }

private:
    std::string_view name_;
    const MessageArgument& argument_;
    bool answered_ = false;
};

}  // namespace adeda
