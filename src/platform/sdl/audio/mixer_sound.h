// The game's two sound calls on SDL2_mixer. Effects have a mixer channel and
// the music the mixer's music stream, so they never cut each other; SDL's
// audio thread does the mixing and no call waits for it. Effects are read
// whole; the music is read from its file as it plays.
//
// The window opens it once and lets it go before SDL_Quit():
//
//     auto sound = sledloop::MixerSound::open();  // silent when there is no device
//     ...pass *sound wherever a SoundCalls& is wanted...
//     sound.reset();
#pragma once

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ports.h"
#include "platform/player/sound_control.h"

struct Mix_Chunk;

namespace sledloop {

class MixerSound final : public SoundCalls, public SoundControl {
  public:
    // Opens SDL's audio subsystem and the mixer. When that fails (no device, or
    // another MixerSound holds the mixer) the object is a silent sink and `log`
    // gets one line that says why. A sound is looked up by its bare name in
    // `folders`, in order, the first that holds it winning; an empty path is
    // the working directory at the time the sound is played. A wave over
    // 64 MiB stays silent, with one line to `log`, which must outlive the
    // object.
    static std::unique_ptr<MixerSound> open(std::ostream& log = std::cerr,
                                            std::vector<std::filesystem::path> folders = {{}});

    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    // False for the silent sink.
    bool audible() const { return audible_; }

    void playEffect(std::string_view file) override;
    void sendMusicCommand(std::string_view command) override;

    void setMuted(bool muted) override;
    void setMusicPaused(bool paused) override;
    bool muted() const { return muted_; }
    bool musicPaused() const { return musicPaused_; }

  private:
    // Tells a file's versions apart: a player may swap a sound while the game runs.
    struct FileStamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    struct CachedWave {
        FileStamp stamp;
        std::shared_ptr<Mix_Chunk> chunk;  // null: this version does not play
    };

    // A sound's file, found in the folders.
    struct Located {
        std::string file;  // UTF-8
        FileStamp stamp;
    };

    MixerSound(bool audible, std::vector<std::filesystem::path> folders, std::ostream& log)
        : audible_(audible), folders_(std::move(folders)), log_(&log) {}
    std::optional<Located> locate(std::string_view name);
    // Over the size limit: said, and not to be read.
    bool tooLarge(const Located& found);
    std::shared_ptr<Mix_Chunk> wave(std::string_view name);

    bool audible_;
    std::vector<std::filesystem::path> folders_;
    std::ostream* log_;  // one line for a wave too large to play
    std::map<std::string, CachedWave, std::less<>> waves_;
    // Kept alive for as long as they may sound, whatever happens to the cache.
    std::shared_ptr<Mix_Chunk> effect_;
    std::shared_ptr<void> music_;  // a Mix_Music, open on its file
    std::string musicFile_;
    std::optional<Located> failedMusic_;
    std::optional<Located> saidTooLarge_;
    bool muted_ = false;
    bool musicPaused_ = false;
};

}  // namespace sledloop
