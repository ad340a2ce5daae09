#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Result.h"

namespace bopli {

namespace ui {
class Slider;
class Text;
}  // namespace ui

// The first scene: loads the store configuration, fills the progress bar in three seconds and,
// once the asset bundles are ready, opens the first level for a new player or else the home
// scene. A failed boot leaves it showing the reason.
class LoadingScene : public Component {
public:
    static constexpr float kBarSeconds = 3;

    // Set by the scene builder.
    ui::Slider* m_process = nullptr;
    ui::Text* m_message = nullptr;
    std::string m_storeConfig = "config/store";  // encrypted resource of the store JSON

    void Start() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& v) override { v.Field("m_storeConfig", m_storeConfig); }

    void OnProcessUpdate(float progress);
    void OnLoadResourceComplete();
    void OnLoadResourceFailed(std::string message);

    bool failed() const { return m_failed; }

private:
    Routine FillBar();
    Result<std::string> LoadStoreConfig() const;

    RoutineId m_bar = 0;
    bool m_failed = false;
};

}  // namespace bopli
