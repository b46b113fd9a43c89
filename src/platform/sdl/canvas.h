// Drawing on the window's own pixels, only within the part being drawn now:
// boxes, one-pixel lines and frames, pictures, and texts, each text rendered
// once and kept until it changes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/sdl/fonts.h"
#include "platform/sdl/form_layout.h"
#include "platform/sdl/sdl_handles.h"

namespace sledloop::sdl {

enum class Align : std::uint8_t { Left, Center, Right };

// Every text the window shows keeps its own rendering: a label that did
// not change is not rendered again.
enum TextSlot : int {
    LabelTexts = 0,  // one per Label
    PaletteCaptions = kLabelCount,
    Frame5Caption = PaletteCaptions + kFrameCount,
    Frame6Caption,
    Command1Caption,
    // The player's layer over the field.
    PausedSign,
    FastSign,
    ReplaySign,
    StageLine,
    HelpLines,
    TextSlotCount = HelpLines + 24,
};

class Canvas {
  public:
    explicit Canvas(const FontSet& fonts) : fonts_(fonts) {}

    // One rendering of a text.
    struct Text {
        std::string text;
        SurfacePtr surface;
        int w = 0;
        int h = 0;
    };

    // Draws from now on into `target`, which must not be null, and only within `clip`.
    void begin(SDL_Surface* target, const Box& clip);

    void fill(const Box& box, Rgb color);
    void line(int x1, int y1, int x2, int y2, Rgb color);
    void outline(const Box& box, Rgb color);
    // Top-left light, bottom-right dark: raised; swapped: sunken.
    void bevel(const Box& box, Rgb topLeft, Rgb bottomRight);
    void copy(SDL_Surface* picture, const Box& at);
    // The part of a window-sized picture under the clip, at the same place.
    void copyUnderClip(SDL_Surface* whole);
    void text(int slot, FontRole role, Rgb color, const std::string& value, const Box& box,
              Align align);
    // The text as `slot` holds it, rendered anew if it changed; no surface
    // when the text is empty or cannot be rendered.
    const Text& rendered(int slot, FontRole role, Rgb color, const std::string& value);

  private:
    const FontSet& fonts_;
    SDL_Surface* target_ = nullptr;  // the window's pixels; SDL owns them
    Box clip_ = kClient;             // the part being drawn now
    std::array<Text, TextSlotCount> texts_;
};

}  // namespace sledloop::sdl
