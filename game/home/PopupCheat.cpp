/*
 * Parses the typed text strictly, saves the level derived from it and reloads the active scene;
 * text that fails to parse leaves the popup open and nothing saved.
 */
#include "game/home/PopupCheat.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "game/core/MainModel.h"
#include "game/core/SoundManager.h"

namespace bopli {

std::optional<int> PopupCheat::ParseMapLevel(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check refuses "12a"; a
    // number too large for int comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

void PopupCheat::OkOnclick() {
    SoundManager::PlayClick();
    const std::optional<int> level = m_input ? ParseMapLevel(m_input->text()) : std::nullopt;
    if (!level)
        return;
    // The value passed is one less than the number typed: 5 passes 4, and 0 passes -1.
    MainModel::SaveMapLevel(*level - 1);
    gameObject().SetActive(false);
    SceneManager& scenes = Engine::Current().scenes();
    scenes.LoadScene(Engine::Current().activeScene().name());
}

void PopupCheat::CloseOnlick() {
    SoundManager::PlayClick();
    gameObject().SetActive(false);
}

}  // namespace bopli
