// A label's text, through markup, wrapping and layout, in the game's own font.
#include "engine/uikit/markup.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/resources.h"
#include "engine/uikit/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace adeda;
    // Mounted and loaded once, on the first input. The comma runs the mount first, because the
    // font is loaded from the mounted folder.
    static const Ref<Font> font =
        (resources::mount(Runtime::defaultBakedFolder()), resources::load<Font>("ui/font_text"));
    const std::string_view text(data, size);
    withoutMarkup(text, font->symbols);
    for (const auto overflow : {Label::Overflow::Spill, Label::Overflow::Shrink, Label::Overflow::Wrap}) {
        // The width follows from the input's length, from 0 to 300 in steps of 50: 9 bytes give
        // 100.
        layOutText(text,
                   {font.get(), 24, {static_cast<float>(size % 7) * 50, 60}, {0.5f, 0.5f}, overflow, 1});
    }
    return 0;
}
