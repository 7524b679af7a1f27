// Synthesises the game's sound clips and its two looping music tracks as mono 16-bit WAV files:
//
//     lumo_clip_synth [folder]    (default: content/assets/audio)
//
// Every clip is made from sine, triangle and noise voices under short envelopes; the output is the
// same on every run.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "audio/audio_clip.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

Samples Silence(double seconds) {
    return Samples(static_cast<size_t>(seconds * kRate), 0.0);
}

// A repeatable noise source in [-1, 1].
struct Noise {
    uint32_t state;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
};

double Triangle(double phase) {
    const double x = phase - std::floor(phase);
    return 4.0 * std::abs(x - 0.5) - 1.0;
}

// A tone at `start` whose frequency moves from f0 to f1, under an attack and an exponential decay.
void Tone(Samples& out, double start, double seconds, double f0, double f1, double gain,
          double attack, double decay, bool triangle = false) {
    double phase = 0;
    const auto first = static_cast<size_t>(start * kRate);
    const auto count = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 + (f1 - f0) * (t / seconds);
        phase += f / kRate;
        const double env =
            std::min(1.0, t / attack) * std::exp(-t / decay) * std::min(1.0, (seconds - t) / 0.005);
        const double v = triangle ? Triangle(phase) : std::sin(2 * kPi * phase);
        out[first + i] += gain * env * v;
    }
}

// Noise through a one-pole low-pass whose cut-off follows `cutoff(t)`, under `envelope(t)`.
void FilteredNoise(Samples& out, double seconds, const std::function<double(double)>& cutoff,
                   const std::function<double(double)>& envelope, double gain, uint32_t seed) {
    Noise noise{seed};
    double low = 0;
    for (size_t i = 0; i < static_cast<size_t>(seconds * kRate) && i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double a = 1.0 - std::exp(-2 * kPi * cutoff(t) / kRate);
        low += a * (noise.Next() - low);
        out[i] += gain * envelope(t) * low;
    }
}

Samples Click(double f, double seconds) {
    Samples s = Silence(seconds);
    Tone(s, 0, seconds, f, f * 0.7, 0.6, 0.001, seconds / 4);
    FilteredNoise(
        s, 0.01, [](double) { return 4000.0; }, [](double t) { return 1.0 - t / 0.01; }, 0.3,
        static_cast<uint32_t>(f));
    return s;
}

Samples Buzz() {
    Samples s = Silence(0.18);
    for (int h = 1; h <= 7; h += 2)
        Tone(s, 0, 0.18, 140.0 * h, 140.0 * h, 0.22 / h, 0.01, 0.12);
    return s;
}

Samples Blip(double f0, double f1) {
    Samples s = Silence(0.14);
    Tone(s, 0, 0.14, f0, f1, 0.45, 0.004, 0.08);
    return s;
}

Samples Whoosh() {
    const double length = 0.4;
    Samples s = Silence(length);
    FilteredNoise(
        s, length, [](double t) { return 300.0 + 3000.0 * std::sin(kPi * t / 0.4); },
        [](double t) { return std::sin(kPi * t / 0.4); }, 0.9, 7);
    return s;
}

Samples Sparkle() {
    const double length = 0.7;
    Samples s = Silence(length);
    Noise pick{11};
    for (int i = 0; i < 14; ++i) {
        const double at = (pick.Next() + 1) * 0.5 * (length - 0.15);
        const double f = 2500.0 + (pick.Next() + 1) * 1500.0;
        Tone(s, at, 0.15, f, f, 0.18, 0.001, 0.04);
    }
    return s;
}

Samples Chime() {
    const double length = 0.9;
    Samples s = Silence(length);
    const double notes[] = {784.0, 988.0, 1175.0, 1568.0};  // G5 B5 D6 G6
    for (int i = 0; i < 4; ++i)
        Tone(s, i * 0.07, length - i * 0.07, notes[i], notes[i], 0.22, 0.003, 0.3);
    return s;
}

double NoteHz(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A loop of `bars` bars of four beats: the melody (one note per half beat, -100 a rest) over a
// bass note per beat; the last note ends before the loop's end so that the seam is clean.
Samples Track(double bpm, const std::vector<int>& melody, const std::vector<int>& bass) {
    const double beat = 60.0 / bpm;
    const double length = beat * static_cast<double>(bass.size());
    Samples s = Silence(length);
    for (size_t i = 0; i < melody.size(); ++i) {
        if (melody[i] == -100) continue;
        const double f = NoteHz(melody[i]);
        Tone(s, static_cast<double>(i) * beat / 2, beat / 2 * 0.95, f, f, 0.22, 0.01, beat / 2,
             true);
    }
    for (size_t i = 0; i < bass.size(); ++i) {
        const double f = NoteHz(bass[i]);
        Tone(s, static_cast<double>(i) * beat, beat * 0.9, f, f, 0.25, 0.01, beat * 0.6);
    }
    return s;
}

std::vector<int16_t> ToPcm(const Samples& s) {
    std::vector<int16_t> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(s[i], -1.0, 1.0) * 32767.0));
    return pcm;
}

bool Write(const std::filesystem::path& folder, const std::string& name, const Samples& s) {
    const auto path = folder / (name + ".wav");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << audio::EncodeWav(ToPcm(s), kRate);
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s  %.2f s\n", path.c_str(), static_cast<double>(s.size()) / kRate);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "content/assets/audio";
    std::filesystem::create_directories(folder);
    // Semitones from A4 (C5 = 3, E5 = 7, G5 = 10; C3 = -21); -100 is a rest.
    const std::vector<int> menuMelody = {3, 7, 10, 7, 12, 10, 7, -100, 5, 8, 12, 10, 7, 5, 3, -100};
    const std::vector<int> menuBass = {-21, -21, -16, -16, -28, -28, -23, -23};
    const std::vector<int> playMelody = {0, 3, 7, 3, 10, 7, 3, 7, -2, 2, 5, 2, 8, 5, 2, -100};
    const std::vector<int> playBass = {-24, -24, -17, -17, -26, -26, -19, -19};
    const bool ok = Write(folder, "ButtonDown", Click(700, 0.05)) &&
                    Write(folder, "ButtonUp", Click(950, 0.04)) &&
                    Write(folder, "ButtonTap", Click(1300, 0.06)) &&
                    Write(folder, "ButtonInactive", Buzz()) &&
                    Write(folder, "ButtonEnabled", Blip(600, 1200)) &&
                    Write(folder, "ButtonDisabled", Blip(1200, 600)) &&
                    Write(folder, "PopupAppear", Whoosh()) &&
                    Write(folder, "Confetti", Sparkle()) && Write(folder, "LumoReach", Chime()) &&
                    Write(folder, "Menu", Track(112, menuMelody, menuBass)) &&
                    Write(folder, "GamePlay", Track(150, playMelody, playBass));
    return ok ? 0 : 1;
}
