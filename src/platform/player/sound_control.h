// What the player's layer asks of the speakers beside the game's two sound
// calls: all sound off and on again, and the music held during a pause.
#pragma once

namespace sledloop {

class SoundControl {
  public:
    virtual ~SoundControl() = default;
    // Silences the effects and the music, which go on unheard; back on,
    // they are heard where they are.
    virtual void setMuted(bool muted) = 0;
    // Holds the music where it is; an effect already playing ends normally.
    virtual void setMusicPaused(bool paused) = 0;
};

}  // namespace sledloop
