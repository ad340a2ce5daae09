/*
 * Turns a posted JSON batch into event records and hands them to the store. Handle checks the
 * method, the envelope and the batch size, then ReadEvent checks the events one by one. The
 * helpers throw EventRefusal at the first fault, and Handle answers it with a 400 carrying its
 * message.
 */
#include "server/EventsHandler.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <regex>

namespace bopli::server {

namespace {

using nlohmann::json;

constexpr std::size_t kMaxParameters = 10;
constexpr std::size_t kMaxTextLength = 128;

struct EventRefusal {
    std::string message;
};

const std::regex& NamePattern() {
    // Compiled once, on first use, since building a regex costs far more than matching with it.
    static const std::regex pattern("[A-Za-z0-9_]{1,64}");
    return pattern;
}

const std::regex& IdPattern() {
    static const std::regex pattern("[A-Za-z0-9_.:-]{1,80}");
    return pattern;
}

std::string Text(const json& event, const char* key, const std::regex& pattern) {
    const auto it = event.find(key);
    // The match must cover the whole string, so an empty value or one with a stray space is
    // refused like a missing one.
    if (it == event.end() || !it->is_string() || !std::regex_match(it->get<std::string>(), pattern))
        throw EventRefusal{fmt::format("each event needs a valid \"{}\"", key)};
    return it->get<std::string>();
}

std::string Parameters(const json& event) {
    const auto it = event.find("parameters");
    if (it == event.end())
        return "{}";
    // The limit is repeated as a number in the message, so change both together.
    if (!it->is_object() || it->size() > kMaxParameters)
        throw EventRefusal{"\"parameters\" must be an object of at most 10 values"};
    for (const auto& [key, value] : it->items()) {
        // size() counts bytes: 128 ASCII letters fit, but 65 two-byte letters make 130 and do not.
        const bool text = value.is_string() && value.get<std::string>().size() <= kMaxTextLength;
        // Fractions, booleans, nulls and nested values fail both tests and are refused.
        if (!std::regex_match(key, NamePattern()) || !(text || value.is_number_integer()))
            throw EventRefusal{"each parameter is a name with a short text or an integer"};
    }
    return it->dump();
}

EventRecord ReadEvent(const json& event) {
    if (!event.is_object())
        throw EventRefusal{"each event must be an object"};
    EventRecord record;
    record.id = Text(event, "id", IdPattern());
    record.service = Text(event, "service", NamePattern());
    if (record.service != "analytics" && record.service != "social")
        throw EventRefusal{"\"service\" must be analytics or social"};
    record.name = Text(event, "name", NamePattern());
    const auto time = event.find("time");
    // An integer above the int64 range, such as 2^63, turns negative in the conversion and is
    // refused with the negative times.
    if (time == event.end() || !time->is_number_integer() || time->get<std::int64_t>() < 0)
        throw EventRefusal{"each event needs its \"time\" in milliseconds"};
    record.timeMs = time->get<std::int64_t>();
    record.parameters = Parameters(event);
    return record;
}

}  // namespace

Response EventsHandler::Handle(const Request& request) {
    if (request.method != "POST")
        return RequestHandler::Error(405, "use POST");
    // Malformed JSON gives a discarded value instead of an exception, and so meets the 400 below.
    const json body = json::parse(request.body, nullptr, false);
    const auto events = body.is_object() ? body.find("events") : body.end();
    if (!body.is_object() || events == body.end() || !events->is_array())
        return RequestHandler::Error(400, "the body must be {\"events\": [...]}");
    if (events->size() > kMaxEvents)
        return RequestHandler::Error(413, "at most 100 events at once");
    std::vector<EventRecord> records;
    try {
        for (const json& event : *events)
            records.push_back(ReadEvent(event));
    } catch (const EventRefusal& refusal) {
        return RequestHandler::Error(400, refusal.message);
    }
    // Outside the try block, so a StoreError goes on to the caller instead of becoming a 400.
    const int added = m_store.Add(records);
    // Sending five stored events again answers received 5, stored 0.
    const json data = {{"received", records.size()}, {"stored", added}};
    return Response{200,
                    json{{"status", 1}, {"code", 0}, {"message", "ok"}, {"data", data}}.dump()};
}

}  // namespace bopli::server
