// Hands every window operation and sound call to a recording and to the real
// window and speakers: the window's own trace, written as the replay tool
// writes it.
#pragma once

#include "game/ports.h"
#include "platform/null/recording_ports.h"

namespace sledloop::testing {

// Each window call goes first to the recording and then to the real window; sound calls go to the
// recording and then to the speakers.
class TeePorts final : public WindowOps, public SoundCalls {
  public:
    // Holds references only, so the recording, the window and the sound object must outlive this
    // object.
    TeePorts(RecordingPorts& trace, WindowOps& window, SoundCalls& sound)
        : trace_(trace), window_(window), sound_(sound) {}

    void clear() override { both(&WindowOps::clear); }
    void paint(Tile tile, int x, int y) override { both(&WindowOps::paint, tile, x, y); }
    void moveSprite(int slot, int left, int top) override {
        both(&WindowOps::moveSprite, slot, left, top);
    }
    void showSprite(int slot) override { both(&WindowOps::showSprite, slot); }
    void hideSprite(int slot) override { both(&WindowOps::hideSprite, slot); }
    void setSpritePicture(int slot, SpriteSource source) override {
        both(&WindowOps::setSpritePicture, slot, source);
    }
    void setLabelText(Label label, std::string_view text) override {
        both(&WindowOps::setLabelText, label, text);
    }
    void showBanner() override { both(&WindowOps::showBanner); }
    void hideBanner() override { both(&WindowOps::hideBanner); }
    void hideTitle() override { both(&WindowOps::hideTitle); }
    void setFrameColor(Frame frame, Rgb color) override {
        both(&WindowOps::setFrameColor, frame, color);
    }
    void setTimerInterval(TimerId timer, int ms) override {
        // Timer intervals are forwarded too, so the trace shows them even though they draw
        // nothing.
        both(&WindowOps::setTimerInterval, timer, ms);
    }

    void playEffect(std::string_view file) override {
        // The recording is written before the sound plays, the same order as for window calls.
        trace_.playEffect(file);
        sound_.playEffect(file);
    }
    void sendMusicCommand(std::string_view command) override {
        trace_.sendMusicCommand(command);
        sound_.sendMusicCommand(command);
    }

  private:
    // Calls the same member pointer on both targets, the recording first. Casting trace_ to
    // WindowOps& selects RecordingPorts' WindowOps base, so a pointer to a WindowOps member
    // applies to it. The arguments are taken by value and passed to both calls unchanged.
    template <typename... Params, typename... Args>
    void both(void (WindowOps::*op)(Params...), Args... args) {
        (static_cast<WindowOps&>(trace_).*op)(args...);
        (window_.*op)(args...);
    }

    RecordingPorts& trace_;
    WindowOps& window_;
    SoundCalls& sound_;
};

}  // namespace sledloop::testing
