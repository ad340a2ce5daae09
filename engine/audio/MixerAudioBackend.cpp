/*
 * Plays voices on SDL_mixer channels and asks the mixer which are still sounding. TryOpen sets up
 * the device, LoadClip turns files into chunks, and Start ties a voice to a free channel in two
 * tables, m_voices and m_channelVoices, which have to agree. A voice that ends by itself keeps its
 * channel until Update or a later Start releases it.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace bopli {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

// SDL_mixer's device and channels are global to the process, so a second backend would share them
// and then close them under the first.
bool s_open = false;

int MixerVolume(float volume) {
    // Rounds to the nearest of SDL_mixer's 0..128 steps: 0.3 gives 38.4, so 38.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::TryOpen(std::string* whyNot) {
    auto fail = [&](std::string reason) {
        if (whyNot)
            *whyNot = std::move(reason);
        return nullptr;
    };
    if (s_open)
        return fail("the mixer is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        return fail(SDL_GetError());
    // A compressed clip ends where its "fact" chunk says, not with what pads its last block
    // (EncodeImaAdpcmWav).
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) < 0) {
        // Copied before the subsystem shuts down, since later SDL calls can overwrite the error
        // text.
        std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(std::move(reason));
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // The device may settle on another rate or layout than requested, and LoadClip's lengths
    // depend on the real one.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    s_open = true;
    return std::unique_ptr<MixerAudioBackend>(
        new MixerAudioBackend(frequency, channels, SDL_AUDIO_BITSIZE(format) / 8));
}

MixerAudioBackend::MixerAudioBackend(int frequency, int outputChannels, int bytesPerSample)
    : m_frequency(frequency),
      m_bytesPerFrame(outputChannels * bytesPerSample),
      m_channelVoices(kChannels, 0) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels halt before the voices let go of chunks the mixer may still be reading.
    Mix_HaltChannel(-1);
    m_voices.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s_open = false;
}

Result<AudioClip> MixerAudioBackend::LoadClip(const std::filesystem::path& path) const {
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (!chunk)
        return Result<AudioClip>::Failure(fmt::format("{}: {}", path.string(), Mix_GetError()));
    // Loaded chunks are already in the output format: at 44100 Hz, 16-bit stereo, 176400 bytes are
    // 44100 frames, or 1 second.
    const float length = static_cast<float>(chunk->alen / m_bytesPerFrame) / m_frequency;
    return AudioClip{path.stem().string(), length, std::shared_ptr<void>(chunk, [](void* c) {
                         Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
                     })};
}

int MixerAudioBackend::FreeChannel() const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (m_channelVoices[channel] == 0)
            return channel;
    }
    return -1;
}

void MixerAudioBackend::Start(AudioVoice voice, const AudioClip& clip, bool loop, float volume) {
    // A voice started again gives up its old channel first; otherwise its new entry would replace
    // the old one and leave that channel marked busy.
    Stop(voice);
    auto* chunk = static_cast<Mix_Chunk*>(clip.samples.get());
    if (!chunk) {
        Log::Warning("audio: clip '{}' was not loaded for playing", clip.name);
        return;
    }
    ReleaseFinished();
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("audio: all {} channels are busy; '{}' does not play", kChannels, clip.name);
        return;
    }
    // Set before playing, since a channel keeps the volume of its previous voice.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("audio: cannot play '{}': {}", clip.name, Mix_GetError());
        return;
    }
    m_channelVoices[channel] = voice;
    m_voices[voice] = {channel, SDL_GetTicks64(), clip.length, loop, clip.samples};
}

void MixerAudioBackend::Release(std::map<AudioVoice, Voice>::iterator voice) {
    // Reads the channel number from the entry, so the erase comes last; that also drops the
    // voice's hold on the chunk.
    m_channelVoices[voice->second.channel] = 0;
    m_voices.erase(voice);
}

void MixerAudioBackend::Stop(AudioVoice voice) {
    auto it = m_voices.find(voice);
    if (it == m_voices.end())
        return;
    Mix_HaltChannel(it->second.channel);
    Release(it);
}

void MixerAudioBackend::SetVolume(AudioVoice voice, float volume) {
    auto it = m_voices.find(voice);
    if (it != m_voices.end())
        Mix_Volume(it->second.channel, MixerVolume(volume));
}

VoiceStatus MixerAudioBackend::Status(AudioVoice voice) const {
    auto it = m_voices.find(voice);
    if (it == m_voices.end() || !Mix_Playing(it->second.channel))
        return {};
    const Voice& v = it->second;
    const float elapsed = static_cast<float>(SDL_GetTicks64() - v.startTicks) / 1000;
    // 2.5 s into a 1 s clip reads 0.5 when looping and 1 otherwise; a looping clip of length 0
    // never reaches fmod.
    const float time =
        v.loop && v.length > 0 ? std::fmod(elapsed, v.length) : std::min(elapsed, v.length);
    return {true, time};
}

void MixerAudioBackend::ReleaseFinished() {
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        // Taken first because Release erases the entry and invalidates its iterator.
        auto next = std::next(it);
        if (!Mix_Playing(it->second.channel))
            Release(it);
        it = next;
    }
}

void MixerAudioBackend::Update(Vector3) {
    ReleaseFinished();
}

}  // namespace bopli
