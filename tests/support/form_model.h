// The window's controls and drawing surface as values: what a screen shows
// after a sequence of window operations, to compare two screens whole.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "game/ports.h"
#include "state/game_state.h"

namespace sledloop::testing {

// A screen as plain values: each WindowOps call is recorded into the public fields below, and
// operator== compares two screens field by field.
class FormModel final : public WindowOps {
  public:
    // One roster slot's position, visibility and picture; the defaulted equality compares all
    // four, so two screens differ as soon as one slot does.
    struct Sprite {
        int left = 0, top = 0;
        bool shown = false;
        SpriteSource picture = SpriteSource::santa0;
        friend bool operator==(const Sprite&, const Sprite&) = default;
    };
    // One paint call as it was made, kept in call order.
    struct Paint {
        Tile tile;
        int x, y;
        friend bool operator==(const Paint&, const Paint&) = default;
    };

    // As the window opens.
    void reopen() {
        // Puts every field back to its initial value, so the title shows again and the banner is
        // hidden.
        surface.clear();
        sprites = {};
        labels = {};
        frames = {};
        banner = false;
        title = true;
    }

    // Empties the painted surface only; sprites, labels, frames, banner and title are left as they
    // are.
    void clear() override { surface.clear(); }
    void paint(Tile tile, int x, int y) override { surface.push_back({tile, x, y}); }
    void moveSprite(int slot, int left, int top) override {
        // A call for a slot that inRoster rejects changes nothing.
        if (inRoster(slot)) std::tie(sprites[slot].left, sprites[slot].top) = std::pair{left, top};
    }
    void showSprite(int slot) override {
        if (inRoster(slot)) sprites[slot].shown = true;
    }
    void hideSprite(int slot) override {
        if (inRoster(slot)) sprites[slot].shown = false;
    }
    void setSpritePicture(int slot, SpriteSource source) override {
        if (inRoster(slot)) sprites[slot].picture = source;
    }
    void setLabelText(Label label, std::string_view text) override {
        labels[static_cast<int>(label)] = text;
    }
    void showBanner() override { banner = true; }
    void hideBanner() override { banner = false; }
    void hideTitle() override { title = false; }
    void setFrameColor(Frame frame, Rgb color) override { frames[static_cast<int>(frame)] = color; }
    // Ignored, so timer intervals never make two screens differ.
    void setTimerInterval(TimerId, int) override {}

    friend bool operator==(const FormModel& a, const FormModel& b) {
        // The surface is compared as a sequence, so the same tiles painted in another order count
        // as a different screen.
        return a.surface == b.surface && a.sprites == b.sprites && a.labels == b.labels &&
               a.frames == b.frames && a.banner == b.banner && a.title == b.title;
    }

    // The drawing surface: what was painted since it was last cleared, in order.
    std::vector<Paint> surface;
    std::array<Sprite, kRosterSlots> sprites{};
    std::array<std::string, kLabelCount> labels{};
    std::array<Rgb, kFrameCount> frames{};
    bool banner = false;
    bool title = true;
};

}  // namespace sledloop::testing
