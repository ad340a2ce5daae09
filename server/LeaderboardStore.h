#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "server/LeaderboardTypes.h"

namespace bopli::server {

// A failure of the storage itself (disk, connection), as opposed to a request it refuses.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the users and their values live. Ranks order by value, largest first; equal values
// rank by who reached the value first. Every operation is safe to call from several threads;
// a write that returns has been committed. Failures of the storage throw StoreError.
class LeaderboardStore {
public:
    virtual ~LeaderboardStore() = default;

    virtual std::optional<User> FindUser(const std::string& id) = 0;
    // Adds a user with zero values. False when the id or the name is taken.
    virtual bool CreateUser(const User& user) = 0;
    // False when there is no such user.
    virtual bool UpdateCriteria(const std::string& id, const Criteria& criteria) = 0;
    // The first `count` rows, ranked from 1.
    virtual std::vector<RankRow> Top(Ordering ordering, int count) = 0;
    // The user's own row with its true rank; none for an unknown id.
    virtual std::optional<RankRow> Rank(const std::string& id, Ordering ordering) = 0;

    // Rank without holding a thread while the storage answers: `done` gets the row or the
    // failure, on a thread of the store's. Only stores that say so do it without a thread.
    using RankDone = std::function<void(std::optional<RankRow> row, std::exception_ptr error)>;
    virtual bool RanksWithoutThread() const { return false; }
    virtual void RankAsync(const std::string& id, Ordering ordering, RankDone done) {
        std::optional<RankRow> row;
        try {
            row = Rank(id, ordering);
        } catch (...) {
            return done(std::nullopt, std::current_exception());
        }
        done(std::move(row), nullptr);
    }

    // Whether the storage answers now.
    virtual bool Ping() { return true; }

    // The top rows and the user's own row; none for an unknown id.
    std::optional<Standing> List(const std::string& id, Ordering ordering, int count) {
        std::optional<RankRow> own = Rank(id, ordering);
        if (!own)
            return std::nullopt;
        return Standing{Top(ordering, count), std::move(*own)};
    }
};

}  // namespace bopli::server
