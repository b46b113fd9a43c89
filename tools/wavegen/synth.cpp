/*
 * Turns note text into sampled sound. parseTune reads tokens such as "E5:1 G5:0.5 r:1" into Notes
 * on a running beat count. playTune converts beats to seconds and hands each note to play. play
 * renders an oscillator or summed sine partials with glide, vibrato, optional one-pole filters,
 * tremolo and an envelope, then adds the result into a shared Signal that grows as needed. finish
 * comes last: it scales the mixed Signal to a chosen peak, fades both ends and converts it to
 * 16-bit samples.
 */
#include "wavegen/synth.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace sledloop::wave {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rounds off the jumps of the naive saw and square, which would otherwise fold
// back into audible whistles at high notes.
double polyBlep(double phase, double step) {
    // Within one step after the wrap, this returns 2x - x² - 1, which rises from -1 at x = 0 to 0
    // at x = 1. Within one step before the wrap, x runs from -1 to 0 and x² + 2x + 1 rises from 0
    // to 1. Between the two zones it adds nothing.
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double oscillate(Shape shape, double phase, double step) {
    switch (shape) {
        case Shape::Triangle:
            // Runs -1 at phase 0, up to 1 at 0.5 and back to -1, so it has no jump to smooth.
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Shape::Square: {
            const double half = phase < 0.5 ? 1.0 : -1.0;
            // The square is +1 for the first half and -1 for the second. The second polyBlep, fed
            // the phase shifted by 0.5, smooths the drop at the midpoint.
            return half + polyBlep(phase, step) - polyBlep(std::fmod(phase + 0.5, 1.0), step);
        }
        case Shape::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, step);
        case Shape::Sine:
        case Shape::Noise:
            break;
    }
    // Sine and Noise fall back to a plain sine here. play renders those two shapes itself and
    // never reaches this line for them.
    return std::sin(kTwoPi * phase);
}

// A linear congruential generator: the same noise on every machine.
class Noise {
  public:
    explicit Noise(std::uint64_t seed)
        : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
    double next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits, scaled by 2^-52, lie in [0, 2), so the result lies in [-1, 1).
        return static_cast<double>(state_ >> 11) * 0x1.0p-52 - 1.0;
    }

  private:
    std::uint64_t state_;
};

class OnePole {
  public:
    explicit OnePole(double cutoffHz)
        : coefficient_(cutoffHz > 0.0 ? 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate) : 1.0) {}
    double lowPass(double x) { return state_ += coefficient_ * (x - state_); }

  private:
    double coefficient_;
    double state_ = 0.0;
};

int semitoneOf(char letter) {
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            return -1;
    }
}

[[noreturn]] void badToken(std::string_view token) {
    throw std::invalid_argument("bad note in tune: \"" + std::string(token) + "\"");
}

// Expects PITCH:BEATS with BEATS a positive number. "r" marks a rest with key -1. Otherwise the
// pitch is a letter, an optional '#' or 'b', and an octave from 0 to 9. "C#4:0.5" gives key 12 × 5
// + 1 = 61, and "Bb3:1" gives 58. An octave is required, so "B:1" is rejected.
Note parseNote(std::string_view token, double beat) {
    const auto colon = token.find(':');
    if (colon == std::string_view::npos || colon == 0) badToken(token);
    const std::string_view pitch = token.substr(0, colon);
    const std::string_view length = token.substr(colon + 1);
    Note note;
    note.beat = beat;
    const auto [end, error] =
        std::from_chars(length.data(), length.data() + length.size(), note.beats);
    // !(beats > 0) also rejects NaN, which fails every comparison.
    if (error != std::errc() || end != length.data() + length.size() || !(note.beats > 0.0)) {
        badToken(token);
    }
    if (pitch == "r") {
        note.key = -1;
        return note;
    }
    int semitone = semitoneOf(pitch[0]);
    std::size_t at = 1;
    if (at < pitch.size() && (pitch[at] == '#' || pitch[at] == 'b')) {
        semitone += pitch[at] == '#' ? 1 : -1;
        ++at;
    }
    int octave = 0;
    const auto [octaveEnd, octaveError] =
        std::from_chars(pitch.data() + at, pitch.data() + pitch.size(), octave);
    if (semitoneOf(pitch[0]) < 0 || octaveError != std::errc() ||
        octaveEnd != pitch.data() + pitch.size() || octave < 0 || octave > 9) {
        badToken(token);
    }
    note.key = 12 * (octave + 1) + semitone;
    return note;
}

}  // namespace

// Ramps linearly to 1 over attack, then decays exponentially toward sustain with time constant
// decay. After held, it falls linearly from the level reached at held to zero over release. A
// release of zero cuts the sound off at held.
double Envelope::at(double t, double held) const {
    const auto sustained = [this](double u) {
        if (u < attack) return u / attack;
        return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
    };
    if (t <= held) return sustained(t);
    if (release <= 0.0 || t >= held + release) return 0.0;
    return sustained(held) * (1.0 - (t - held) / release);
}

double keyHz(int midiKey) {
    // Equal temperament with key 69 at 440 Hz: key 81 gives 880 Hz, and key 60 gives about 261.6
    // Hz.
    return 440.0 * std::exp2((midiKey - 69) / 12.0);
}

void play(Signal& out, const Instrument& instrument, const NoteEvent& note) {
    const auto first = static_cast<std::size_t>(std::lround(note.start * kSampleRate));
    // The sound lasts the held length plus the release tail. out only grows and is added to, so
    // overlapping notes mix.
    const auto count = static_cast<std::size_t>(
        std::ceil((note.length + instrument.envelope.release) * kSampleRate));
    if (out.size() < first + count) out.resize(first + count, 0.0);

    const double nyquist = kSampleRate / 2.0;
    std::vector<double> phases(instrument.partials.size(), 0.0);
    std::vector<double> damping(instrument.partials.size(), 1.0);
    std::vector<double> dampingStep;
    for (const Partial& partial : instrument.partials) {
        // Each partial's level is multiplied by this factor every sample, giving
        // exp(-partialDamping × ratio × t). Higher partials therefore die away faster.
        dampingStep.push_back(std::exp(-instrument.partialDamping * partial.ratio / kSampleRate));
    }
    // The seed comes from the start sample and the frequency, so the same note always gets the
    // same noise.
    Noise noise(first * 31 + static_cast<std::uint64_t>(note.hz));
    OnePole lowPass(instrument.lowPassHz);
    OnePole highPassBase(instrument.highPassHz);
    double phase = 0.0;
    double vibratoPhase = 0.0;

    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double hz = note.hz;
        if (note.endHz > 0.0 && note.length > 0.0) {
            // An exponential glide that reaches endHz at the end of the held length and stays
            // there through the release. From 392 Hz to 784 Hz over 0.22 s, it is about 554 Hz at
            // 0.11 s.
            hz *= std::pow(note.endHz / note.hz, std::min(t / note.length, 1.0));
        }
        const double wobble = std::sin(kTwoPi * vibratoPhase);
        vibratoPhase += instrument.vibratoHz / kSampleRate;
        vibratoPhase -= std::floor(vibratoPhase);
        // A vibratoDepth of 0.003 swings the pitch by ±0.3%.
        hz *= 1.0 + instrument.vibratoDepth * wobble;
        const double step = hz / kSampleRate;

        double x = 0.0;
        if (instrument.shape == Shape::Noise) {
            x = noise.next();
        } else if (instrument.shape == Shape::Sine) {
            for (std::size_t k = 0; k < phases.size(); ++k) {
                const Partial& partial = instrument.partials[k];
                // A partial at or above half the sample rate is silenced, but its phase and
                // damping keep advancing, so it sounds again if a glide brings it back below.
                if (hz * partial.ratio < nyquist) {
                    x += partial.level * damping[k] * std::sin(kTwoPi * phases[k]);
                }
                phases[k] += step * partial.ratio;
                phases[k] -= std::floor(phases[k]);
                damping[k] *= dampingStep[k];
            }
        } else {
            x = oscillate(instrument.shape, phase, step);
            phase += step;
            phase -= std::floor(phase);
        }
        if (instrument.lowPassHz > 0.0) x = lowPass.lowPass(x);
        // Subtracting a low-passed copy leaves the part above the cutoff, so this acts as a
        // one-pole high-pass.
        if (instrument.highPassHz > 0.0) x -= highPassBase.lowPass(x);

        // Uses the same wobble as the vibrato, so the gain moves between 1 and 1 - tremoloDepth:
        // 0.65 to 1 at a depth of 0.35.
        const double tremolo = 1.0 - instrument.tremoloDepth * (0.5 + 0.5 * wobble);
        out[first + i] +=
            x * instrument.envelope.at(t, note.length) * instrument.gain * note.velocity * tremolo;
    }
}

std::vector<Note> parseTune(std::string_view text, double firstBeat) {
    std::vector<Note> notes;
    double beat = firstBeat;
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \n\t", at);
        if (at == std::string_view::npos) break;
        // A token that runs to the end of the text has no following separator, so npos is clamped
        // to the text's size.
        const std::size_t end = std::min(text.find_first_of(" \n\t", at), text.size());
        const Note note = parseNote(text.substr(at, end - at), beat);
        beat += note.beats;
        // Rests move the beat forward but are left out. "C6:2 r:2" from beat 60 yields one note at
        // beat 60, and the next bar's notes then start at beat 64.
        if (note.key >= 0) notes.push_back(note);
        at = end;
    }
    return notes;
}

void playTune(Signal& out, const Instrument& instrument, std::span<const Note> notes,
              double secondsPerBeat, double gate, double velocity) {
    for (const Note& note : notes) {
        // gate shortens only the held part. At gate 0.3, a one-beat note is held for 30% of a beat
        // before its release.
        play(out, instrument,
             {.start = note.beat * secondsPerBeat,
              .length = note.beats * secondsPerBeat * gate,
              .hz = keyHz(note.key),
              .velocity = velocity});
    }
}

std::vector<std::int16_t> finish(const Signal& signal, double peak, double fadeInSeconds,
                                 double fadeOutSeconds) {
    double loudest = 0.0;
    for (const double x : signal)
        loudest = std::max(loudest, std::abs(x));
    // A silent signal gets a scale of 0 and comes out as zeros. With loudest 2.0 and peak 0.5, the
    // scale is 0.25, so an input of 1.0 becomes round(0.25 × 32767) = 8192.
    const double scale = loudest > 0.0 ? peak / loudest : 0.0;
    const double fadeIn = fadeInSeconds * kSampleRate;
    const double fadeOut = fadeOutSeconds * kSampleRate;
    std::vector<std::int16_t> samples;
    samples.reserve(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        double gain = scale;
        const double fromStart = static_cast<double>(i);
        const double toEnd = static_cast<double>(signal.size() - 1 - i);
        // The linear fades make the first and last samples exactly zero.
        if (fromStart < fadeIn) gain *= fromStart / fadeIn;
        if (toEnd < fadeOut) gain *= toEnd / fadeOut;
        // Clamping to ±32767 keeps the range symmetric and never produces -32768.
        const double value = std::clamp(std::round(signal[i] * gain * 32767.0), -32767.0, 32767.0);
        samples.push_back(static_cast<std::int16_t>(value));
    }
    return samples;
}

}  // namespace sledloop::wave
