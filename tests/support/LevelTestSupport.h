/*
 * Supplies level tests with a component that records what it held when it woke, a builder that
 * makes it available as a prefab, and helpers that write Tiled properties and read level files. A
 * test registers the prefabs, loads a level that uses "Probe", then inspects the probe's fields,
 * its snapshot and the shared lists of names.
 */
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/level/PrefabRegistry.h"

namespace bopli::test {

enum class ProbeKind { First, Second, Third };

// A level object with a field of every kind, which notes what it saw when it woke.
struct Probe : Component {
    bool m_bool = false;
    int m_int = 0;
    float m_float = 0;
    std::string m_string;
    std::string m_sound;
    Vector2 m_pos;
    Vector3 m_offset;
    Color m_tint;
    LayerMask m_mask;
    ProbeKind m_kind = ProbeKind::First;
    std::vector<std::string> m_keys;
    std::vector<std::string> m_names;
    std::vector<Vector2> m_outline;
    std::vector<Vector3> m_path;
    GameObject* m_target = nullptr;
    std::vector<GameObject*> m_targets;

    struct Seen {
        int intValue;
        GameObject* target;
        std::size_t targets;
        std::size_t pathPoints;
    };
    // Shared by all probes and appended to in call order, so a test can compare the order across
    // objects. The names stay until a test clears them.
    static inline std::vector<std::string> awoken;
    static inline std::vector<std::string> started;
    // The -1 differs from the default 0 of m_int: -1 means Awake() has not run, 0 that it ran
    // while m_int was still 0.
    Seen seen{-1, nullptr, 0, 0};

    void Fields(FieldVisitor& v) override {
        v.Field("m_bool", m_bool);
        v.Field("m_int", m_int);
        v.Field("m_float", m_float);
        v.Field("m_string", m_string);
        v.Field("m_sound", m_sound);
        v.Field("m_pos", m_pos);
        v.Field("m_offset", m_offset);
        v.Field("m_tint", m_tint);
        v.Field("m_mask", m_mask);
        v.Field("m_kind", m_kind);
        v.Field("m_keys", m_keys);
        v.Field("m_names", m_names);
        v.Field("m_outline", m_outline);
        v.Field("m_path", m_path);
        v.Field("m_target", m_target);
        v.Field("m_targets", m_targets);
    }
    void Awake() override {
        awoken.push_back(gameObject().name());
        // Copied here so that later changes to the fields cannot hide a value or reference that
        // was not yet set on waking.
        seen = {m_int, m_target, m_targets.size(), m_path.size()};
    }
    void Start() override { started.push_back(gameObject().name()); }
};

inline PrefabBuild BuildProbe(const PrefabContext& context) {
    GameObject& root = context.CreateRoot();
    return {&root, &root.AddComponent<Probe>()};
}

// The game's registry plus the test classes.
inline void RegisterTestPrefabs(PrefabRegistry& registry) {
    RegisterAllPrefabs(registry);
    registry.Register("Probe", BuildProbe);
}

// One entry of a Tiled object's "properties".
inline nlohmann::json Property(std::string name, std::string type, nlohmann::json value) {
    // The JSON library turns a list of string-keyed pairs into an object: Property("m_int", "int",
    // 5) gives {"name": "m_int", "type": "int", "value": 5}.
    return {{"name", name}, {"type", type}, {"value", value}};
}

inline std::string LevelPath(std::string_view name) {
    return std::string(BOPLI_SOURCE_DIR "/tests/data/levels/") + std::string(name);
}

inline std::string ReadLevel(std::string_view name) {
    // A file that cannot be opened yields an empty string, not an error.
    std::ifstream in(LevelPath(name));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace bopli::test
