/*
 * Provides the helpers the sound tests share. ScratchDir makes a temporary folder the working
 * directory for its lifetime, and levelWave and writeBytes build wave files of constant levels.
 * DiskOutput reads the disk driver's raw output incrementally, keeping one 16-bit left-channel
 * sample per frame. Tests mark the frame count, make calls, then poll DiskOutput until the frames
 * they need are on disk.
 */
#include "sound/sound_test_support.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/system.h"
#include "wavegen/wave_file.h"

namespace sledloop::test {

// Changing the working directory affects the whole process, so relative names in every test land
// in the scratch folder.
ScratchDir::ScratchDir()
    : path_(sledloop::testing::makeScratchDir("sledloop-sound")),
      previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(path_);
}

// The error_code overloads keep the destructor from throwing, and the old directory is restored
// before the folder is removed.
ScratchDir::~ScratchDir() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::uint8_t> levelWave(std::span<const std::pair<int, double>> steps) {
    std::vector<std::int16_t> samples;
    for (const auto& [level, seconds] : steps) {
        // Stereo takes two interleaved samples per frame, both at the same level.
        samples.insert(samples.end(), 2 * framesOf(seconds), static_cast<std::int16_t>(level));
    }
    return wave::encodeWave(samples, kRate, 2);
}

void writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void DiskOutput::refresh() {
    std::ifstream file(path_, std::ios::binary);
    if (!file) return;
    // Each call reopens the file and resumes at bytesRead_, so the file may keep growing between
    // calls. A missing file just means there are no frames yet.
    file.seekg(static_cast<std::streamoff>(bytesRead_));
    constexpr std::size_t kFrameBytes = 4;
    std::vector<char> bytes(64 * 1024);
    while (file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) ||
           file.gcount() > 0) {
        // Only whole frames are taken; the rest is read again next time.
        const auto whole = static_cast<std::size_t>(file.gcount()) / kFrameBytes * kFrameBytes;
        for (std::size_t i = 0; i < whole; i += kFrameBytes) {
            const auto lo = static_cast<std::uint8_t>(bytes[i]);
            const auto hi = static_cast<std::uint8_t>(bytes[i + 1]);
            left_.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8))));
        }
        bytesRead_ += whole;
        // For example, 10 bytes give two frames and bytesRead_ grows by 8; the 2 bytes left over
        // are read again once more has arrived.
        if (whole < static_cast<std::size_t>(file.gcount())) break;
    }
}

std::size_t DiskOutput::frames() {
    refresh();
    return left_.size();
}

bool DiskOutput::waitForFrames(std::size_t count, Clock::time_point until) {
    while (left_.size() < count) {
        refresh();
        if (left_.size() >= count) break;
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::string describe(const std::vector<Stretch>& runs) {
    std::ostringstream text;
    for (const Stretch& run : runs) {
        text << (run.level == kUnexplained ? std::string("?") : std::to_string(run.level)) << " x "
             << run.frames << "; ";
    }
    return text.str();
}

}  // namespace sledloop::test
