// Fuzz target for the envelope of the remote configuration's answer (GET /config): an optional
// first line "NNN" is the HTTP status (200 without it), the rest the body. Values arrive only
// as the object under "data" of a JSON object sent with 200, and whatever arrives is copied
// into the model without harm.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/support/Fuzzing.h"
#include "game/core/MainModel.h"
#include "game/services/RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace bopli;
    using fuzz::Check;
    std::string_view input = fuzz::AsText(data, size);
    long status = 200;
    if (input.size() >= 4 && input[3] == '\n' &&
        input.substr(0, 3).find_first_not_of("0123456789") == std::string_view::npos) {
        status = std::stol(std::string(input.substr(0, 3)));
        input.remove_prefix(4);
    }
    const std::string body(input);
    std::optional<nlohmann::json> values = RemoteConfigService::ParseAnswer(status, body);
    Check(!values || status == 200, "only an answer with status 200 carries values");
    Check(!values || values->is_object(), "the values are an object");

    MainModel::ResetToDefaults();
    const auto service = std::make_shared<RemoteConfigService>();
    service->SetDefaults(RemoteConfig::Defaults());
    if (values)
        service->Receive(std::move(*values));
    bool activated = false;
    service->Activate([&](bool any) { activated = any; });
    Check(activated == (RemoteConfigService::ParseAnswer(status, body).has_value()),
          "values are activated exactly when they arrived");
    RemoteConfig::CopyValues(*service);
    if (!activated)
        Check(MainModel::trackingAtLevel == 101 && MainModel::forcePlayBegin,
              "without values the defaults hold");
    return 0;
}
