#include "platform/sdl/audio/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cstring>
#include <optional>
#include <system_error>

#include "platform/sdl/audio/music_command.h"
#include "platform/sdl/audio/quiet_device.h"

namespace sledloop {

namespace {

constexpr int kEffectChannel = 0;  // the music plays on the mixer's own music stream
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;  // 23 ms: short enough for an effect to sound at its event
constexpr std::size_t kMaxCachedWaves = 16;
// The game's own waves are a few MB at most; anything far larger is no sound
// of the game and is never read whole into memory.
constexpr std::uintmax_t kMaxWaveBytes = std::uintmax_t{64} << 20;

// SDL_mixer is one per process; a second MixerSound would close it under the first.
bool mixerTaken = false;

void freeChunk(Mix_Chunk* chunk) {
    Mix_FreeChunk(chunk);
}

std::uint32_t littleEndian(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
           (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// A wave whose samples are all in the file: the music is read as it plays,
// and one that ends early is refused before, as the effects are.
bool samplesWhole(SDL_RWops* source, Sint64 size) {
    Sint64 at = 12;
    unsigned char header[8];
    while (at + 8 <= size) {
        if (SDL_RWseek(source, at, RW_SEEK_SET) != at || SDL_RWread(source, header, 1, 8) != 8)
            return false;
        const std::uint32_t length = littleEndian(header + 4);
        if (std::memcmp(header, "data", 4) == 0)
            return at + 8 + static_cast<Sint64>(length) <= size;
        at += 8 + static_cast<Sint64>(length) + (length & 1);
    }
    return false;
}

// Only RIFF/WAVE reaches the mixer's loaders, which would otherwise try their
// other decoders (AIFF, VOC, then the music ones) on whatever the file holds.
// The source, closed when it is none, no larger than kMaxWaveBytes.
SDL_RWops* openWave(const std::string& file, Sint64& size) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (source == nullptr) return nullptr;
    // Measured on what is read: the file may have changed since it was looked at.
    size = SDL_RWsize(source);
    std::array<char, 12> header{};
    const bool riffWave = size >= 0 && static_cast<std::uintmax_t>(size) <= kMaxWaveBytes &&
                          SDL_RWread(source, header.data(), 1, header.size()) == header.size() &&
                          std::memcmp(header.data(), "RIFF", 4) == 0 &&
                          std::memcmp(header.data() + 8, "WAVE", 4) == 0;
    if (!riffWave) {
        SDL_RWclose(source);
        return nullptr;
    }
    return source;
}

std::shared_ptr<Mix_Chunk> loadWave(const std::string& file) {
    Sint64 size = 0;
    SDL_RWops* source = openWave(file, size);
    if (source == nullptr) return nullptr;
    if (SDL_RWseek(source, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(source);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (chunk == nullptr) return nullptr;
    return {chunk, freeChunk};
}

// Opened, not read: the mixer reads the music from its file as it plays.
std::shared_ptr<void> openMusic(const std::string& file) {
    Sint64 size = 0;
    SDL_RWops* source = openWave(file, size);
    if (source == nullptr) return nullptr;
    if (!samplesWhole(source, size) || SDL_RWseek(source, 0, RW_SEEK_SET) != 0) {
        SDL_RWclose(source);
        return nullptr;
    }
    Mix_Music* music = Mix_LoadMUSType_RW(source, MUS_WAV, 1);  // closes the source either way
    if (music == nullptr) return nullptr;
    return {music, [](void* m) { Mix_FreeMusic(static_cast<Mix_Music*>(m)); }};
}

}  // namespace

std::unique_ptr<MixerSound> MixerSound::open(std::ostream& log,
                                             std::vector<std::filesystem::path> folders) {
    const auto silent = [&log](std::string_view reason) {
        log << "sledloop: no sound: " << (reason.empty() ? "unknown reason" : reason) << '\n';
        return std::unique_ptr<MixerSound>(new MixerSound(false, {}, log));
    };
    if (mixerTaken) return silent("the mixer is already in use");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
    const bool opened = [] {
        const QuietDevice quiet;
        return Mix_OpenAudioDevice(
                   kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr,
                   SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0;
    }();
    if (!opened) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent(reason);
    }
    Mix_AllocateChannels(1);
    // A wave whose data ends early is refused rather than played in part, like
    // any other broken file.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    mixerTaken = true;
    return std::unique_ptr<MixerSound>(new MixerSound(true, std::move(folders), log));
}

MixerSound::~MixerSound() {
    if (!audible_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    effect_.reset();
    music_.reset();
    waves_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerTaken = false;
}

std::optional<MixerSound::Located> MixerSound::locate(std::string_view name) {
    namespace fs = std::filesystem;
    // SDL takes file names in UTF-8 on every system.
    const fs::path bare(std::u8string(name.begin(), name.end()));
    std::error_code error;
    fs::path path;
    for (const fs::path& folder : folders_) {
        path = folder / bare;
        if (fs::exists(path, error)) break;
        path.clear();
    }
    if (path.empty() || !fs::is_regular_file(path, error)) return std::nullopt;
    const FileStamp stamp{fs::file_size(path, error), fs::last_write_time(path, error)};
    if (error) return std::nullopt;
    const std::u8string utf8 = path.u8string();
    return Located{std::string(utf8.begin(), utf8.end()), stamp};
}

bool MixerSound::tooLarge(const Located& found) {
    if (found.stamp.size <= kMaxWaveBytes) return false;
    // Once for a file, whether played as an effect or as the music.
    if (saidTooLarge_ && saidTooLarge_->file == found.file && saidTooLarge_->stamp == found.stamp)
        return true;
    saidTooLarge_ = found;
    *log_ << "sledloop: " << found.file << " is larger than " << (kMaxWaveBytes >> 20)
          << " MiB; that sound stays silent\n";
    return true;
}

std::shared_ptr<Mix_Chunk> MixerSound::wave(std::string_view name) {
    const std::optional<Located> located = locate(name);
    if (!located) return nullptr;
    auto found = waves_.find(located->file);
    if (found != waves_.end() && found->second.stamp == located->stamp) return found->second.chunk;
    if (found == waves_.end()) {
        // The game has six names; anything beyond is a caller gone astray.
        if (waves_.size() >= kMaxCachedWaves) waves_.clear();
        found = waves_.emplace(located->file, CachedWave{}).first;
    }
    // A failed load is remembered too, so a broken file is not read again on every call.
    found->second = {located->stamp, tooLarge(*located) ? nullptr : loadWave(located->file)};
    return found->second.chunk;
}

void MixerSound::playEffect(std::string_view file) {
    if (!audible_ || !isBareFileName(file)) return;
    auto chunk = wave(file);
    // Playing on the busy channel cuts the effect that is still sounding.
    if (chunk && Mix_PlayChannel(kEffectChannel, chunk.get(), 0) == kEffectChannel) {
        effect_ = std::move(chunk);
    }
}

void MixerSound::sendMusicCommand(std::string_view command) {
    if (!audible_) return;
    const auto parsed = parseMusicCommand(command);
    if (!parsed) return;
    if (parsed->verb == MusicVerb::Stop) {
        if (music_ && parsed->file == musicFile_) Mix_HaltMusic();
        return;
    }
    // Opened once: while it stays open, the music is not opened again.
    if (!music_ || parsed->file != musicFile_) {
        const std::optional<Located> located = locate(parsed->file);
        if (!located) return;
        // A file that did not open is not tried again until it changes.
        if (failedMusic_ && failedMusic_->file == located->file &&
            failedMusic_->stamp == located->stamp)
            return;
        std::shared_ptr<void> music = tooLarge(*located) ? nullptr : openMusic(located->file);
        if (!music) {
            failedMusic_ = located;
            return;
        }
        failedMusic_.reset();
        Mix_HaltMusic();
        music_ = std::move(music);
        musicFile_ = parsed->file;
    }
    if (Mix_PlayingMusic() == 0) {
        Mix_PlayMusic(static_cast<Mix_Music*>(music_.get()), 0);
        // Started while the game is held: it waits with the rest.
        if (musicPaused_) Mix_PauseMusic();
    }
}

void MixerSound::setMuted(bool muted) {
    muted_ = muted;
    if (!audible_) return;
    Mix_Volume(-1, muted ? 0 : MIX_MAX_VOLUME);
    Mix_VolumeMusic(muted ? 0 : MIX_MAX_VOLUME);
}

void MixerSound::setMusicPaused(bool paused) {
    musicPaused_ = paused;
    if (!audible_) return;
    if (paused) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

}  // namespace sledloop
