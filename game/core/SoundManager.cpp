/*
 * Plays clips by name through one registered instance: until Awake has set s_api, the static calls
 * do nothing or return an empty reference or false. Each new play copies the audio template into
 * the active scene, sets the copy's volume from the music or sound switch, and only then starts
 * the clip. The music copy is kept in m_music and the effect copies in m_sounds, so a later mute
 * can reach sounds that are already playing. The switches are read from the preferences in Awake
 * and written back when a change is to be saved.
 */
#include "game/core/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "game/core/AudioHelper.h"
#include "game/core/GameConstant.h"
#include "game/core/MainModel.h"

namespace bopli {

namespace {
float VolumeFor(bool on) {
    return on ? 1.0f : 0.0f;
}
}  // namespace

GameObject& SoundManager::BuildAudioTemplate(Scene& scene, GameObject* parent) {
    GameObject& object = scene.CreateObject("sound", parent);
    auto& source = object.AddComponent<AudioSource>();
    source.SetSpatialBlend(1);
    object.AddComponent<AudioHelper>().m_source = &source;
    return object;
}

void SoundManager::Awake() {
    Engine::Current().scenes().DontDestroyOnLoad(gameObject());
    // The first instance to wake stays registered; a later one leaves s_api alone, and OnDestroy
    // clears it only for the instance that holds it.
    if (!s_api)
        s_api = this;
    // A template assigned before Awake is kept.
    if (!m_audioTemplate)
        m_audioTemplate = BuildAudioTemplate;
    LoadCache();
    m_durationConfig = {{GameConstant::AUDIO_EAT_COIN, 0.1f}};
    m_duration.clear();
    m_sounds.clear();
    Listen(Engine::Current().quitEvent, this, &SoundManager::OnQuit);
}

void SoundManager::OnDestroy() {
    if (s_api == this)
        s_api = nullptr;
}

void SoundManager::OnQuit() {
    MainModel::SaveAllInfo();
}

// Returns the first match and passes over empty entries. An unknown name gives null, which the
// play methods hand on to AudioHelper.
std::shared_ptr<const AudioClip> SoundManager::GetClip(const std::string& clipName) const {
    for (const auto& clip : m_clips) {
        if (clip && clip->name == clipName)
            return clip;
    }
    return nullptr;
}

// Null both for an empty reference and for an object without an AudioSource, so callers test the
// result once.
AudioSource* SoundManager::SourceOf(const ObjectRef& ref) {
    GameObject* object = ref.get();
    return object ? object->GetComponent<AudioSource>() : nullptr;
}

GameObject& SoundManager::Copy() {
    return Engine::Current().activeScene().Instantiate(m_audioTemplate);
}

// Refuses a clip whose last recorded play is more recent than its configured interval. The coin
// clip has 0.1: after a play at 5.00, a request at 5.06 is refused and one at 5.12 passes. Loops,
// clips without an interval and first plays pass.
bool SoundManager::Throttled(const std::string& clipName, bool loop) const {
    if (loop)
        return false;
    auto interval = m_durationConfig.find(clipName);
    auto last = m_duration.find(clipName);
    if (interval == m_durationConfig.end() || last == m_duration.end())
        return false;
    return Time::time() - last->second < interval->second;
}

ObjectRef SoundManager::PlaySound(const std::string& clipName, bool loop, bool music) {
    SoundManager* api = s_api;
    if (!api)
        return {};
    if (music) {
        // While the current copy still has its source, a music request returns that copy and
        // ignores clipName, so changing the track takes a StopMusic first.
        if (!SourceOf(api->m_music)) {
            GameObject& copy = api->Copy();
            api->m_music = &copy;
            // Muted from its first sample when music is off.
            SourceOf(api->m_music)->SetVolume(VolumeFor(api->m_musicOn));
            copy.GetComponent<AudioHelper>()->Play(api->GetClip(clipName), loop);
        }
        return api->m_music;
    }
    if (api->Throttled(clipName, loop))
        return {};
    api->m_duration[clipName] = Time::time();
    GameObject& copy = api->Copy();
    AudioSource* source = copy.GetComponent<AudioSource>();
    source->SetVolume(VolumeFor(api->m_soundOn));
    copy.GetComponent<AudioHelper>()->Play(api->GetClip(clipName), loop);
    api->m_sounds.emplace_back(&copy);
    return &copy;
}

ObjectRef SoundManager::PlaySound3D(const std::string& clipName, float distance, bool loop,
                                    Vector2 position) {
    SoundManager* api = s_api;
    if (!api || api->Throttled(clipName, loop))
        return {};
    GameObject& copy = api->Copy();
    copy.GetComponent<AudioSource>()->SetVolume(VolumeFor(api->m_soundOn));
    copy.GetComponent<AudioHelper>()->Play3D(api->GetClip(clipName), distance, loop, position);
    api->m_sounds.emplace_back(&copy);
    return &copy;
}

// The switch passed in must be m_musicOn or m_soundOn, because LoadCache writes those members. A
// mute without save changes memory only, and the matching unmute restores the stored choice, which
// may itself be off.
void SoundManager::ChangeSwitch(bool& on, bool mute, bool save) {
    if (save) {
        on = !mute;
        SaveCache();
    } else if (mute) {
        on = false;
    } else {
        LoadCache();  // back to what the player chose
    }
}

void SoundManager::PlayClick() {
    PlaySound(GameConstant::AUDIO_CLICK, false, false);
}

void SoundManager::MuteMusic(bool mute, bool save) {
    SoundManager* api = s_api;
    if (!api)
        return;
    api->ChangeSwitch(api->m_musicOn, mute, save);
    if (AudioSource* music = SourceOf(api->m_music))
        music->SetVolume(VolumeFor(api->m_musicOn));
}

void SoundManager::MuteSound(bool mute, bool save) {
    SoundManager* api = s_api;
    if (!api)
        return;
    api->ChangeSwitch(api->m_soundOn, mute, save);
    // Effects whose source has gone are dropped first; the loop below relies on that and uses
    // SourceOf without a null test.
    std::erase_if(api->m_sounds, [](const ObjectRef& ref) { return !SourceOf(ref); });
    for (const ObjectRef& ref : api->m_sounds)
        SourceOf(ref)->SetVolume(VolumeFor(api->m_soundOn));
}

bool SoundManager::IsMusicOn() {
    return s_api && s_api->m_musicOn;
}

bool SoundManager::IsSoundOn() {
    return s_api && s_api->m_soundOn;
}

void SoundManager::StopMusic() {
    if (!s_api)
        return;
    GameObject::Destroy(s_api->m_music.get());
    s_api->m_music = {};
}

// A missing preference counts as on, and a stored value other than 1 counts as off.
void SoundManager::LoadCache() {
    KeyValueStore& prefs = Preferences::Store();
    m_musicOn = prefs.GetInt(GameConstant::PLAYER_PREF_MUSIC, 1) == 1;
    m_soundOn = prefs.GetInt(GameConstant::PLAYER_PREF_SOUND, 1) == 1;
}

void SoundManager::SaveCache() {
    KeyValueStore& prefs = Preferences::Store();
    prefs.SetInt(GameConstant::PLAYER_PREF_MUSIC, m_musicOn ? 1 : 0);
    prefs.SetInt(GameConstant::PLAYER_PREF_SOUND, m_soundOn ? 1 : 0);
    prefs.Save();
}

}  // namespace bopli
