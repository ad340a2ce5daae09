/*
 * Writes the label once at start, using shownNumber if set and MainModel::mapLevel otherwise.
 */
#include "game/objects/ObjectLevel.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/MainModel.h"

namespace bopli {

void ObjectLevel::Start() {
    if (m_text)
        m_text->text = "LEVEL " + std::to_string(shownNumber.value_or(MainModel::mapLevel));
}

}  // namespace bopli
