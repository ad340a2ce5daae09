/*
 * Keeps named font paths in a growing list and uses the list index as the font id. Entries are
 * appended or given a new path but not removed, so an id stays good for the life of the library.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <filesystem>

namespace bopli {

namespace {
const std::string kFontDir = "/usr/share/fonts/truetype/";
}  // namespace

FontLibrary::FontLibrary() {
    Add("regular", FirstExisting({kFontDir + "comfortaa/Comfortaa-Regular.ttf",
                                  kFontDir + "dejavu/DejaVuSans.ttf"}));
    Add("bold", FirstExisting({kFontDir + "comfortaa/Comfortaa-Bold.ttf",
                               kFontDir + "dejavu/DejaVuSans-Bold.ttf"}));
}

FontId FontLibrary::Add(std::string_view name, std::string path) {
    // A known name keeps its id, and the generation rises only if the path differs.
    if (std::optional<FontId> id = Find(name)) {
        if (m_fonts[*id].path != path) {
            m_fonts[*id].path = std::move(path);
            ++m_generation;
        }
        return *id;
    }
    m_fonts.push_back({std::string(name), std::move(path)});
    return static_cast<FontId>(m_fonts.size() - 1);
}

std::optional<FontId> FontLibrary::Find(std::string_view name) const {
    auto it = std::find_if(m_fonts.begin(), m_fonts.end(),
                           [name](const Font& f) { return f.name == name; });
    if (it == m_fonts.end())
        return std::nullopt;
    return static_cast<FontId>(it - m_fonts.begin());
}

const std::string& FontLibrary::path(FontId id) const {
    // Static because the caller gets a reference that must outlive this call.
    static const std::string kNone;
    return id < m_fonts.size() ? m_fonts[id].path : kNone;
}

std::string FontLibrary::FirstExisting(const std::vector<std::string>& candidates) {
    std::error_code error;
    for (const std::string& path : candidates) {
        // With an error_code a failed lookup yields false instead of throwing, so the search goes
        // on.
        if (std::filesystem::is_regular_file(path, error))
            return path;
    }
    return "";
}

}  // namespace bopli
