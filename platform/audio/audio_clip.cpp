/*
 * Turns the bytes of a WAV file into mono 16-bit samples and back. LoadClip looks in a cache held
 * by the world context, reads the asset on a miss and passes its text to ParseWav, which walks the
 * chunks, then checks the format and only then mixes the channels down. A clip enters the cache
 * only after it has parsed.
 */
#include "audio/audio_clip.h"

#include <cstring>
#include <map>

#include "engine/core/log.h"
#include "engine/core/world_context.h"
#include "engine/io/resources.h"

namespace audio {

namespace {

// Builds the value from the highest byte down, so the bytes 44 AC 00 00 give 0xAC44, or 44100. The
// unsigned cast keeps a byte above 0x7f from sign-extending over the others. The caller makes sure
// that four bytes lie at `at`.
uint32_t ReadU32(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return v;
}
uint16_t ReadU16(const std::string& bytes, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                                 (static_cast<uint8_t>(bytes[at + 1]) << 8));
}
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

AudioClipRef Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return nullptr;
}

struct ClipCache {
    std::map<std::string, AudioClipRef> clips;
};

}  // namespace

AudioClipRef ParseWav(const std::string& name, const std::string& bytes, std::string* error) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return Fail(error, "not a RIFF WAVE file");
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    const char* data = nullptr;
    size_t dataSize = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps `body` within the bytes, so this subtraction cannot wrap, while
        // adding a huge size to an offset might on a 32-bit size_t.
        if (size > bytes.size() - body) return Fail(error, "a chunk runs past the end");
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16) {
            format = ReadU16(bytes, body);
            channels = ReadU16(bytes, body + 2);
            rate = ReadU32(bytes, body + 4);
            bits = ReadU16(bytes, body + 14);
        } else if (bytes.compare(at, 4, "data") == 0) {
            data = bytes.data() + body;
            dataSize = size;
        }
        // Chunks start on even offsets: a 5-byte body is followed by one pad byte, so the next
        // header is 8 + 5 + 1 bytes on.
        at = body + size + (size & 1);
    }
    // Also catches a file without a usable fmt chunk, for which `format` is still 0.
    if (format != 1) return Fail(error, "not PCM");
    if (channels == 0 || rate == 0 || rate > 192000)
        return Fail(error, "bad channel count or rate");
    if (bits != 8 && bits != 16) return Fail(error, "not 8 or 16 bits per sample");
    if (!data) return Fail(error, "no data chunk");

    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->frequency = static_cast<int>(rate);
    const size_t bytesPerFrame = static_cast<size_t>(channels) * (bits / 8);
    // The checks above keep the divisor from being 0. An incomplete last frame is dropped: 10
    // bytes at 4 per frame give 2 frames.
    const size_t frames = dataSize / bytesPerFrame;
    clip->samples.resize(frames);
    for (size_t f = 0; f < frames; ++f) {
        int sum = 0;
        for (size_t c = 0; c < channels; ++c) {
            const char* s = data + f * bytesPerFrame + c * (bits / 8);
            if (bits == 16) {
                int16_t v;
                std::memcpy(&v, s, 2);
                sum += v;
            } else {
                // 8-bit samples are unsigned around 128, so 128 becomes 0, 0 becomes -32768 and
                // 255 becomes 32512.
                sum += (static_cast<uint8_t>(*s) - 128) * 256;
            }
        }
        clip->samples[f] = static_cast<int16_t>(sum / static_cast<int>(channels));
    }
    return clip;
}

std::string EncodeWav(const std::vector<int16_t>& samples, int frequency) {
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out its own first 8 bytes of the 44-byte header: 3 samples give a
    // dataSize of 6, 42 here and a file of 50 bytes.
    PutU32(out, 36 + dataSize);
    out += "WAVEfmt ";
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<uint32_t>(frequency));
    PutU32(out, static_cast<uint32_t>(frequency) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out += "data";
    PutU32(out, dataSize);
    for (int16_t s : samples)
        PutU16(out, static_cast<uint16_t>(s));
    return out;
}

AudioClipRef LoadClip(const std::string& name) {
    auto& cache = engine::WorldContext::Get<ClipCache>().clips;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto file = engine::Resources::LoadText("audio/" + name + ".wav");
    // Neither failure is cached, so a later call tries the file again and logs again.
    if (!file) {
        engine::Log::ErrorF("Audio clip {} not found", name);
        return nullptr;
    }
    std::string error;
    auto clip = ParseWav(name, file->text, &error);
    if (!clip) {
        engine::Log::ErrorF("Audio clip {} is not usable: {}", name, error);
        return nullptr;
    }
    cache[name] = clip;
    return clip;
}

}  // namespace audio
