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

constexpr int kEffectChannel = 0;
constexpr int kMusicChannel = 1;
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

// Only RIFF/WAVE reaches the mixer's loader, which would otherwise try its
// other decoders (AIFF, VOC, then the music ones) on whatever the file holds.
std::shared_ptr<Mix_Chunk> loadWave(const std::string& file) {
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (source == nullptr) return nullptr;
    // Measured on what is read: the file may have changed since it was looked at.
    const Sint64 size = SDL_RWsize(source);
    if (size < 0 || static_cast<std::uintmax_t>(size) > kMaxWaveBytes) {
        SDL_RWclose(source);
        return nullptr;
    }
    std::array<char, 12> header{};
    const bool riffWave = SDL_RWread(source, header.data(), 1, header.size()) == header.size() &&
                          std::memcmp(header.data(), "RIFF", 4) == 0 &&
                          std::memcmp(header.data() + 8, "WAVE", 4) == 0 &&
                          SDL_RWseek(source, 0, RW_SEEK_SET) == 0;
    if (!riffWave) {
        SDL_RWclose(source);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (chunk == nullptr) return nullptr;
    return {chunk, freeChunk};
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
    Mix_AllocateChannels(2);
    // A wave whose data ends early is refused rather than played in part, like
    // any other broken file.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    mixerTaken = true;
    return std::unique_ptr<MixerSound>(new MixerSound(true, std::move(folders), log));
}

MixerSound::~MixerSound() {
    if (!audible_) return;
    Mix_HaltChannel(-1);
    effect_.reset();
    music_.reset();
    waves_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerTaken = false;
}

std::shared_ptr<Mix_Chunk> MixerSound::wave(std::string_view name) {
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
    if (path.empty() || !fs::is_regular_file(path, error)) return nullptr;
    const FileStamp stamp{fs::file_size(path, error), fs::last_write_time(path, error)};
    if (error) return nullptr;
    const std::u8string utf8 = path.u8string();
    const std::string file(utf8.begin(), utf8.end());
    auto found = waves_.find(file);
    if (found != waves_.end() && found->second.stamp == stamp) return found->second.chunk;
    if (found == waves_.end()) {
        // The game has six names; anything beyond is a caller gone astray.
        if (waves_.size() >= kMaxCachedWaves) waves_.clear();
        found = waves_.emplace(file, CachedWave{}).first;
    }
    // A failed load is remembered too, so a broken file is not read again on every call.
    if (stamp.size > kMaxWaveBytes) {
        *log_ << "sledloop: " << file << " is larger than " << (kMaxWaveBytes >> 20)
              << " MiB; that sound stays silent\n";
        found->second = {stamp, nullptr};
        return nullptr;
    }
    found->second = {stamp, loadWave(file)};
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
        if (music_ && parsed->file == musicFile_) Mix_HaltChannel(kMusicChannel);
        return;
    }
    // Opened once: while it stays open, the music is not read again.
    if (!music_ || parsed->file != musicFile_) {
        auto chunk = wave(parsed->file);
        if (!chunk) return;
        Mix_HaltChannel(kMusicChannel);
        music_ = std::move(chunk);
        musicFile_ = parsed->file;
    }
    if (Mix_Playing(kMusicChannel) == 0) {
        Mix_PlayChannel(kMusicChannel, music_.get(), 0);
        // Started while the game is held: it waits with the rest.
        if (musicPaused_) Mix_Pause(kMusicChannel);
    }
}

void MixerSound::setMuted(bool muted) {
    muted_ = muted;
    if (audible_) Mix_Volume(-1, muted ? 0 : MIX_MAX_VOLUME);
}

void MixerSound::setMusicPaused(bool paused) {
    musicPaused_ = paused;
    if (!audible_) return;
    if (paused) {
        Mix_Pause(kMusicChannel);
    } else {
        Mix_Resume(kMusicChannel);
    }
}

}  // namespace sledloop
