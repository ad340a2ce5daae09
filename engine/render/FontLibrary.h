#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextStyle.h"

namespace bopli {

// Font files by name. kRegularFont ("regular") and kBoldFont ("bold") are found among the
// system fonts (Comfortaa, else DejaVu Sans); their path is empty when neither is installed.
class FontLibrary {
public:
    FontLibrary();

    // Registers a TrueType file under a name; a known name gets the new file.
    FontId Add(std::string_view name, std::string path);
    std::optional<FontId> Find(std::string_view name) const;
    const std::string& path(FontId id) const;
    std::size_t count() const { return m_fonts.size(); }
    // Changes whenever a registered font gets another file.
    int generation() const { return m_generation; }

    // The first of the candidates that exists, or "".
    static std::string FirstExisting(const std::vector<std::string>& candidates);

private:
    struct Font {
        std::string name;
        std::string path;
    };
    std::vector<Font> m_fonts;
    int m_generation = 0;
};

}  // namespace bopli
