/*
 * Carries encrypted resource texts through decryption and Base64 decoding to parsed bundles and
 * portraits, in coroutines that can overlap. At boot LoadBundleAsync starts one DecodeBundle per
 * kind, and these meet again in the counter m_loadCount, which starts BuildBundle. The flag
 * m_failed ties the boot routines together: each tests it after a wait, so one failure ends them
 * all. Scene opening and level lookup read the finished bundles and find nothing before these are
 * set. Portraits take a path of their own, with a cache, and their errors are logged without
 * stopping the boot.
 */
#include "game/core/GameAssetManager.h"

#include <fmt/format.h>

#include <array>

#include "engine/assets/Png.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/crypto/Base64.h"
#include "engine/ui/Image.h"
#include "game/core/BallAssets.h"
#include "game/core/GameUtils.h"
#include "game/core/Settings.h"

namespace bopli {

namespace {

// Even a failure of the ball's files is raised only after this wait, so a listener that subscribes
// during it still hears failedEvent.
constexpr float kBootDelaySeconds = 0.1f;
// The order of loading and building. Each kind listed here needs a case in BytesOf and BundleOf,
// whose pointers the loops use without a null test, and the limit in DecodeBundleComplete must
// match the length.
constexpr std::array kBundleKinds = {GameAssetManager::kBundleSceneMain,
                                     GameAssetManager::kBundleSceneLevel,
                                     GameAssetManager::kBundleLevels};

// The pass phrase of the encrypted resources: a setting defaulting to the build's.
const std::string& PassPhrase() {
    return Settings::Current().passPhrase;
}

// Turns the callback form of DecryptString into a value that a routine can co_await: the completer
// fills the result returned here.
AsyncResult<Result<std::string>> Decrypt(const std::string& text) {
    AsyncResult<Result<std::string>> result;
    GameUtils::DecryptString(text, PassPhrase(), GameUtils::kResourceKeySize, result.Completer());
    return result;
}

// Skin 3 gives "avatars/avatar-3.png". In spite of the ending, LoadAvatar reads the resource as
// encrypted text; the PNG bytes appear only after decryption and Base64 decoding.
std::string AvatarPath(int skin) {
    return "avatars/avatar-" + std::to_string(skin) + ".png";
}

void Show(ui::Image& image, std::shared_ptr<const Sprite> sprite, bool nativeSize) {
    image.sprite = std::move(sprite);
    if (nativeSize)
        image.SetNativeSize();
}

}  // namespace

void GameAssetManager::Awake() {
    // The first manager to wake keeps the pointer; a later one leaves it alone, and OnDestroy
    // clears it only for its holder.
    if (!api)
        api = this;
    m_avatars.clear();
    Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

void GameAssetManager::Start() {
    StartRoutine(LoadBundleAsync());
}

void GameAssetManager::OnDestroy() {
    if (api == this)
        api = nullptr;
}

std::string GameAssetManager::BundlePath(int typeBundle) {
    switch (typeBundle) {
        case kBundleSceneMain:
            return "bundles/scene-main";
        case kBundleSceneLevel:
            return "bundles/scene-level";
        case kBundleLevels:
            return "bundles/levels";
    }
    // No path but a readable name for messages: kind 7 gives "bundle of kind 7".
    return fmt::format("bundle of kind {}", typeBundle);
}

std::vector<uint8_t>* GameAssetManager::BytesOf(int typeBundle) {
    switch (typeBundle) {
        case kBundleSceneMain:
            return &m_seceneMain;
        case kBundleSceneLevel:
            return &m_sceneLevel;
        case kBundleLevels:
            return &m_levels;
    }
    return nullptr;
}

// Two levels of "none": a null pointer means an unknown kind, an empty optional a bundle that is
// not built yet. GetSceneData tests both.
std::optional<AssetBundle>* GameAssetManager::BundleOf(int typeBundle) {
    switch (typeBundle) {
        case kBundleSceneMain:
            return &m_bundleSceneMain;
        case kBundleSceneLevel:
            return &m_bundleSceneLevel;
        case kBundleLevels:
            return &m_bundleLevel;
    }
    return nullptr;
}

Routine GameAssetManager::LoadBundleAsync() {
    co_await WaitForSeconds{kBootDelaySeconds};
    m_loadCount = 0;
    // Fail is public, so a resource read elsewhere may have stopped the boot during the wait.
    if (m_failed)
        co_return;
    // The ball's files are small; without them no level can be played.
    Result<BallAssets> ball = BallAssets::LoadResources();
    if (!ball.ok()) {
        Fail(ball.error());
        co_return;
    }
    BallAssets::Shared() = std::move(ball).value();
    ResourceLoader& loader = Engine::Current().System<ResourceLoader>();
    for (int type : kBundleKinds) {
        const std::string path = BundlePath(type);
        Result<std::string> text = co_await loader.LoadTextAsync(path);
        // The decoding of an earlier bundle may have failed while this text was loading; that
        // failure is already reported.
        if (m_failed)
            co_return;
        if (!text.ok()) {
            Fail(path, text.error());
            co_return;
        }
        // Runs on by itself, so that the next resource loads while this one decrypts.
        StartRoutine(DecodeBundle(std::move(text).value(), type));
    }
}

Routine GameAssetManager::DecodeBundle(std::string text, int typeBundle) {
    auto decrypting = Decrypt(text);
    // The encrypted text is not kept through the wait, so Decrypt must not go on reading the
    // string once it has returned.
    text = {};
    const Result<std::string> plain = co_await decrypting;
    // Fail has already released the byte arrays; storing this one now would fill its field again.
    if (m_failed)
        co_return;
    const std::string resource = BundlePath(typeBundle);
    if (!plain.ok()) {
        Fail(resource, plain.error());
        co_return;
    }
    auto bytes = crypto::Base64::Decode(plain.value());
    if (!bytes.ok()) {
        Fail(resource, "decrypted text is not Base64: " + bytes.error());
        co_return;
    }
    if (std::vector<uint8_t>* field = BytesOf(typeBundle))
        *field = std::move(bytes).value();
    DecodeBundleComplete();
}

// Decryptions may finish in any order, so they are counted, not identified: the first two calls
// only count and the third starts the build. A bundle that fails returns before this call.
void GameAssetManager::DecodeBundleComplete() {
    m_loadCount += 1;
    if (m_loadCount > 2)
        StartRoutine(BuildBundle());
}

Routine GameAssetManager::BuildBundle() {
    // Each byte array goes to the parser and is freed with it.
    for (int type : kBundleKinds) {
        auto bundle = co_await AssetBundle::LoadFromMemoryAsync(std::exchange(*BytesOf(type), {}));
        if (m_failed)
            co_return;
        // A parse error and a failed check end in the same optional, so the bundle is stored only
        // when neither occurred.
        std::optional<std::string> problem =
            bundle.ok() ? CheckBundle(type, bundle.value()) : bundle.error();
        if (problem) {
            Fail(BundlePath(type), *problem);
            co_return;
        }
        *BundleOf(type) = std::move(bundle).value();
    }
    completeEvent.Raise();
}

std::optional<std::string> GameAssetManager::CheckBundle(int typeBundle,
                                                         const AssetBundle& bundle) {
    if (typeBundle == kBundleLevels)
        return std::nullopt;
    if (bundle.scenePaths().empty())
        return "the bundle holds no scene";
    // FirstSceneName later opens this same first scene, so a missing registration shows up at boot
    // and not at the first switch.
    const std::string scene = bundle.sceneNames().front();
    if (!Engine::Current().scenes().HasScene(scene))
        return fmt::format("scene '{}' is not registered", scene);
    return std::nullopt;
}

void GameAssetManager::Fail(const std::string& resource, const std::string& reason) {
    Fail(resource + ": " + reason);
}

void GameAssetManager::Fail(const std::string& message) {
    if (m_failed)
        return;
    // Set before the event is raised, so a listener that calls Fail again returns at once and only
    // the first reason is reported.
    m_failed = true;
    ReleaseBytes();
    Log::Error("boot stopped: {}", message);
    failedEvent.Raise(message);
}

void GameAssetManager::ReleaseBytes() {
    for (int type : kBundleKinds)
        *BytesOf(type) = {};
}

void GameAssetManager::SetBundles(AssetBundle sceneMain, AssetBundle sceneLevel,
                                  AssetBundle levels) {
    m_bundleSceneMain = std::move(sceneMain);
    m_bundleSceneLevel = std::move(sceneLevel);
    m_bundleLevel = std::move(levels);
}

std::optional<std::string> GameAssetManager::FirstSceneName(
    const std::optional<AssetBundle>& bundle) {
    if (!bundle || bundle->scenePaths().empty())
        return std::nullopt;
    return bundle->sceneNames().front();
}

void GameAssetManager::OpenSceneMain(bool isAsync) {
    StartRoutine(LoadSceneMain(isAsync));
}

Routine GameAssetManager::LoadSceneMain(bool isAsync) {
    // The switch waits for the next frame, so the caller can finish its work in the old scene
    // first.
    co_await NextFrame{};
    std::optional<std::string> name = FirstSceneName(m_bundleSceneMain);
    if (!name)
        co_return;
    SceneManager& scenes = Engine::Current().scenes();
    if (!isAsync) {
        scenes.LoadScene(*name);
        co_return;
    }
    auto load = scenes.LoadSceneAsync(*name);
    // Holds the loaded scene back until the loop below has reported 1.
    load->allowSceneActivation = false;
    while (!load->isDone) {
        // Maps load progress 0 to 0.9 onto 0.8 to 1: 0.45 gives 0.9, and 0.9 gives 1.
        updateEvent.Raise(load->progress * 0.2f / 0.9f + 0.8f);
        if (load->progress >= 0.9f) {
            updateEvent.Raise(1.0f);
            load->allowSceneActivation = true;
        }
        co_await NextFrame{};
    }
}

void GameAssetManager::OpenSceneLevel(bool loading) {
    // Runs beside the switch and not ahead of it: the level scene is requested on the next frame
    // while the values go on for half a second.
    if (loading)
        StartRoutine(ReportProgress(0.8f, 1.0f, 0.5f));
    StartRoutine(LoadSceneLevel());
}

Routine GameAssetManager::ReportProgress(float from, float to, float seconds) {
    const float start = Time::time();
    // Time is read from the clock, so the steps follow the frame rate: from 0.8 to 1 in 0.5
    // seconds, t = 0.25 raises 0.9. Zero seconds skips the loop and its division.
    for (float t = 0; t < seconds; t = Time::time() - start) {
        updateEvent.Raise(Lerp(from, to, t / seconds));
        co_await NextFrame{};
    }
    // The loop ends before t reaches the full time, so the exact end value is raised here.
    updateEvent.Raise(to);
}

Routine GameAssetManager::LoadSceneLevel() {
    co_await NextFrame{};
    if (std::optional<std::string> name = FirstSceneName(m_bundleSceneLevel))
        Engine::Current().scenes().LoadScene(*name);
}

const std::string* GameAssetManager::GetLevel(const std::string& levelName) const {
    return m_bundleLevel ? m_bundleLevel->GetAsset("level-" + levelName) : nullptr;
}

std::vector<std::string> GameAssetManager::LevelNames() const {
    constexpr std::string_view kPrefix = "level-";
    std::vector<std::string> names;
    if (m_bundleLevel) {
        for (const auto& [name, text] : m_bundleLevel->assets()) {
            // The prefix is cut off, so "level-12" is listed as "12", the form GetLevel expects.
            // Other assets are skipped.
            if (name.starts_with(kPrefix))
                names.push_back(name.substr(kPrefix.size()));
        }
    }
    return names;
}

const std::string* GameAssetManager::GetSceneData(int typeBundle) const {
    const std::optional<AssetBundle>* bundle = BundleOf(typeBundle);
    return bundle && *bundle ? (*bundle)->GetAsset("scene-data") : nullptr;
}

void GameAssetManager::GetAvatar(int skin, ui::Image& image, bool nativeSize) {
    if (auto cached = m_avatars.find(skin); cached != m_avatars.end()) {
        Show(image, cached->second, nativeSize);
        return;
    }
    // Nothing marks a load as under way: two early requests for one skin both decode, and
    // LoadAvatar keeps the first result.
    StartRoutine(LoadAvatar(skin, &image, nativeSize));
}

// The image is held by reference object because it may be gone after the waits; the portrait is
// cached even then.
Routine GameAssetManager::LoadAvatar(int skin, ComponentRef<ui::Image> image, bool nativeSize) {
    const std::string path = AvatarPath(skin);
    const Result<std::string> text =
        co_await Engine::Current().System<ResourceLoader>().LoadTextAsync(path);
    if (!text.ok()) {
        Log::Error("portrait {}: {}", path, text.error());
        co_return;
    }
    const Result<std::string> plain = co_await Decrypt(text.value());
    auto sprite = plain.ok() ? DecodeAvatar(plain.value())
                             : Result<std::shared_ptr<const Sprite>>::Failure(plain.error());
    if (!sprite.ok()) {
        Log::Error("portrait {}: {}", path, sprite.error());
        co_return;
    }
    // A request for the same portrait may have finished first: show the one cached.
    const auto& cached = m_avatars.try_emplace(skin, std::move(sprite).value()).first->second;
    if (ui::Image* target = image.get())
        Show(*target, cached, nativeSize);
}

Result<std::shared_ptr<const Sprite>> GameAssetManager::DecodeAvatar(const std::string& text) {
    using R = Result<std::shared_ptr<const Sprite>>;
    const auto png = crypto::Base64::Decode(text);
    if (!png.ok())
        return R::Failure("decrypted text is not Base64: " + png.error());
    auto image = DecodePng(png.value());
    if (!image.ok())
        return R::Failure(image.error());
    auto texture = std::make_shared<const Image>(std::move(image).value());
    Sprite sprite;
    // Read the size before the texture is moved into the sprite below. A 128 by 64 picture gives
    // the rect {0, 0, 128, 64}, and at one pixel per unit the same size in units.
    sprite.rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    sprite.pivot = {0, 0};
    sprite.pixelsPerUnit = 1;
    sprite.image = std::move(texture);
    return std::make_shared<const Sprite>(std::move(sprite));
}

}  // namespace bopli
