#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bopli {

struct AnimationEventData {
    std::string name;
    float time = 0;  // seconds from the animation's start
};

struct AnimationData {
    std::string name;
    float duration = 0;
    bool loop = false;                       // the authored loop mode
    std::vector<AnimationEventData> events;  // by time
};

struct SkeletonDataResult;

// The animations and skins of one skeleton, as loaded from content JSON (see
// SkeletonData.cpp for the format). Immutable once loaded; shared by every instance.
class SkeletonData {
public:
    SkeletonData(std::string name, std::vector<AnimationData> animations,
                 std::vector<std::string> skins);

    // Data with no animations and no skins: what an instance without data plays.
    static const std::shared_ptr<const SkeletonData>& Empty();

    static SkeletonDataResult Parse(std::string_view json, std::string name);
    // Named after the file's stem: content/skeletons/ball.json is "ball".
    static SkeletonDataResult Load(const std::string& path);

    const std::string& name() const { return m_name; }
    const std::vector<AnimationData>& animations() const { return m_animations; }
    const std::vector<std::string>& skins() const { return m_skins; }

    const AnimationData* FindAnimation(std::string_view name) const;
    const std::string* FindSkin(std::string_view name) const;

private:
    static SkeletonDataResult Read(std::string_view text, const std::string& name,
                                   std::string_view source);

    std::string m_name;
    std::vector<AnimationData> m_animations;
    std::vector<std::string> m_skins;
};

struct SkeletonDataResult {
    std::shared_ptr<const SkeletonData> data;
    std::string error;  // "source: message"

    explicit operator bool() const { return data != nullptr; }
};

}  // namespace bopli
