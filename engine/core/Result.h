#pragma once

#include <optional>
#include <string>
#include <utility>

namespace bopli {

// A value or the reason there is none. Build a success from the value itself and a failure with
// Result<T>::Failure("why").
template <typename T>
class Result {
public:
    Result(T value) : m_value(std::move(value)) {}

    static Result Failure(std::string error) { return Result(std::nullopt, std::move(error)); }

    bool ok() const { return m_value.has_value(); }

    // Throws std::bad_optional_access on a failure.
    const T& value() const& { return m_value.value(); }
    T& value() & { return m_value.value(); }
    T&& value() && { return std::move(m_value).value(); }

    // Empty on success.
    const std::string& error() const { return m_error; }

private:
    Result(std::nullopt_t, std::string error) : m_error(std::move(error)) {}

    std::optional<T> m_value;
    std::string m_error;
};

}  // namespace bopli
