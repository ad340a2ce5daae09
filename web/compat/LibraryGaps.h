// What the emscripten package's libc++ lacks of the C++20 library the code uses, included in
// every source of the web build: floating-point std::from_chars and the range forms of find and
// count.
#pragma once

#ifdef __cplusplus

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>
#include <system_error>

namespace std {

namespace bopli_gaps {

// strtod on a bounded copy; the C locale is the only one the page has.
template <class T>
from_chars_result FloatFromChars(const char* first, const char* last, T& value) {
    const std::string text(first, last);
    // from_chars takes no leading whitespace, no '+' and no hexadecimal prefix.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
        text.find_first_of("xX") != std::string::npos)
        return {first, errc::invalid_argument};
    errno = 0;
    char* end = nullptr;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE ||
        (std::isfinite(parsed) && std::fabs(parsed) > double(numeric_limits<T>::max())))
        return {stop, errc::result_out_of_range};
    value = static_cast<T>(parsed);
    return {stop, errc{}};
}

}  // namespace bopli_gaps

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return bopli_gaps::FloatFromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return bopli_gaps::FloatFromChars(first, last, value);
}

namespace ranges {

struct FindFunction {
    template <class Range, class T>
    auto operator()(Range&& range, const T& value) const {
        return std::find(std::begin(range), std::end(range), value);
    }
};
struct CountFunction {
    template <class Range, class T>
    auto operator()(Range&& range, const T& value) const {
        return std::count(std::begin(range), std::end(range), value);
    }
};
inline constexpr FindFunction find;
inline constexpr CountFunction count;

}  // namespace ranges

}  // namespace std

#endif
