#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Scene.h"

namespace bopli {

class AudioSource;

// Starts music and sound effects by clip name. At most one music track plays; effects are
// flat or placed in the level. Volume is 1 while a switch is on and 0 while it is off.
class SoundManager : public Component {
public:
    static inline SoundManager* s_api = nullptr;

    Prefab m_audioTemplate;  // an object with an AudioSource and an AudioHelper
    std::vector<std::shared_ptr<const AudioClip>> m_clips;

    static ObjectRef PlaySound(const std::string& clipName, bool loop, bool music);
    static ObjectRef PlaySound3D(const std::string& clipName, float distance, bool loop,
                                 Vector2 position);
    // What every button plays first.
    static void PlayClick();
    static void MuteMusic(bool mute, bool save);
    static void MuteSound(bool mute, bool save);
    static bool IsMusicOn();
    static bool IsSoundOn();
    static void StopMusic();

    std::shared_ptr<const AudioClip> GetClip(const std::string& clipName) const;
    void LoadCache();
    void SaveCache();

    void Awake() override;
    void OnDestroy() override;

    // The default audio template: a 2D/3D source with linear roll-off.
    static GameObject& BuildAudioTemplate(Scene& scene, GameObject* parent);

private:
    bool Throttled(const std::string& clipName, bool loop) const;
    void ChangeSwitch(bool& on, bool mute, bool save);
    GameObject& Copy();
    void OnQuit();
    static AudioSource* SourceOf(const ObjectRef& ref);

    ObjectRef m_music;
    std::vector<ObjectRef> m_sounds;
    bool m_musicOn = true;
    bool m_soundOn = true;
    std::map<std::string, float> m_durationConfig;
    std::map<std::string, float> m_duration;
};

}  // namespace bopli
