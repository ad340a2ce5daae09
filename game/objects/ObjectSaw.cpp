/*
 * Starts the path on the blade's transform instead of its own; without a blade no path starts.
 */
#include "game/objects/ObjectSaw.h"

#include "engine/core/GameObject.h"

namespace bopli {

void ObjectSaw::Fields(FieldVisitor& v) {
    PathFields(v);
    v.Field("m_healthReduce", m_healthReduce);
}

void ObjectSaw::Start() {
    if (m_saw)
        StartPath(m_saw->transform());
}

}  // namespace bopli
