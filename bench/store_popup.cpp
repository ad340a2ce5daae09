// The store popup's costs on the coin-skin tab of 79 items, as the shipped store has:
//   store_item_frame_us  a frame in which the tab makes one more item (it makes one a frame)
//   store_all_items_ms   making all 79 items in one go, the stall the tab avoids
//   store_draw_us        layout and drawing one frame of the open tab (NullRenderBackend)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchFigures.h"
#include "engine/core/Engine.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/core/MainController.h"
#include "game/core/MainModel.h"
#include "game/store/PopupStore.h"
#include "game/store/StoreCoinSkinItem.h"
#include "game/store/StoreTabs.h"
#include "game/store/StoreUiBuilder.h"
#include "game/ui/UiBuilder.h"

namespace {

using namespace bopli;
using Clock = std::chrono::steady_clock;

constexpr int kItems = 79;

// Builds the config as JSON text. A comma goes before each entry but the first, so the list
// parses. Prices rise by 250: i = 0 gives price 500 for skin 1, i = 78 gives 20000 for skin 79.
std::string CoinSkins() {
    std::string list;
    for (int i = 0; i < kItems; ++i)
        list += (i ? "," : "") + std::string("{\"price\": ") + std::to_string(500 + 250 * i) +
                ", \"skin\": " + std::to_string(i + 1) + ", \"coin_ads\": 500}";
    return "{\"coin_skins\": [" + list + "]}";
}

// An engine with the store popup open on its coin-skin tab.
struct OpenStore {
    // The order matters: the in-memory store is in place before the model is reset, and the config
    // is loaded before Init is handed MainModel::storeConfig. The tab is switched on last, after
    // the three frames, so no frame has run with it selected when a benchmark takes over.
    OpenStore() {
        Preferences::Use(KeyValueStore::InMemory());
        MainModel::ResetToDefaults();
        MainModel::LoadConfig(CoinSkins());
        engine.System<RenderSystem>().SetBackend(std::make_unique<NullRenderBackend>());
        Scene& scene = engine.activeScene();
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<ui::Canvas>().scaleMode = ui::CanvasScaleMode::MatchWidthOrHeight;
        UiBuilder b(scene);
        store = &StoreUiBuilder::BuildPopupStore(b, root);
        store->Init(MainModel::storeConfig);
        store->gameObject().SetActive(true);
        engine.RunFrames(3);
        store->m_toggles[PopupStore::CoinSkins]->SetIsOn(true);
    }

    Engine engine;
    PopupStore* store = nullptr;
};

// The clock is read before the caller's push_back runs, so growing the sample vector is not timed.
// Callers that want microseconds multiply by 1000.
double Ms(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// g_itemFrame and g_draw hold microseconds, g_allItems milliseconds.
std::vector<double> g_itemFrame, g_allItems, g_draw;

// Each iteration opens a new store, since a tab already filled has no items left to make. It runs
// 2 + 20 = 22 frames, well under the 79 items, and 10 iterations give 200 samples.
void BM_ItemFrame(benchmark::State& state) {
    for (auto _ : state) {
        OpenStore open;
        open.engine.RunFrames(2);
        for (int i = 0; i < 20; ++i) {
            const auto start = Clock::now();
            open.engine.RunFrames(1);
            g_itemFrame.push_back(Ms(start) * 1000);
        }
    }
}
BENCHMARK(BM_ItemFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_AllItems(benchmark::State& state) {
    for (auto _ : state) {
        OpenStore open;
        GameObject& content = *open.store->m_tabCoinSkins->m_content;
        // Parsed before the clock starts, so the sample covers only creating, activating and
        // initialising the items.
        const StoreConfig config = StoreConfig::Parse(MainModel::storeConfig);
        const auto start = Clock::now();
        for (const CoinSkinConfig& entry : config.coin_skins) {
            GameObject& item =
                open.engine.activeScene().Instantiate(StoreUiBuilder::BuildCoinItem, &content);
            item.SetActive(true);
            item.GetComponent<StoreCoinSkinItem>()->Init(entry, false, false);
        }
        g_allItems.push_back(Ms(start));
    }
}
BENCHMARK(BM_AllItems)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_Draw(benchmark::State& state) {
    OpenStore open;
    // At one item a frame, 81 frames are enough to make all 79 before drawing is timed.
    open.engine.RunFrames(kItems + 2);
    auto& render = open.engine.System<RenderSystem>();
    for (auto _ : state) {
        const auto start = Clock::now();
        // Render is called directly, not through RunFrames, which keeps the rest of the engine's
        // frame out of the sample.
        render.Render();
        g_draw.push_back(Ms(start) * 1000);
    }
}
BENCHMARK(BM_Draw)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Medians keep a few slow samples from shifting a figure.
    std::printf("FIGURE store_item_frame_us %.1f us\n", Median(g_itemFrame));
    std::printf("FIGURE store_all_items_ms %.2f ms\n", Median(g_allItems));
    std::printf("FIGURE store_draw_us %.1f us\n", Median(g_draw));
    return 0;
}
