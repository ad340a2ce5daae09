// bopli-server: the leaderboard of the game over HTTPS.
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <iostream>
#include <thread>

#include "server/ConfigHandler.h"
#include "server/EventReport.h"
#include "server/EventsHandler.h"
#include "server/HttpServer.h"
#include "server/SelfSignedCertificate.h"
#include "server/ServerLog.h"
#include "server/StoreFactory.h"
#include "server/StoreProbe.h"

using namespace bopli::server;

namespace {

// The configured pair, or a self-signed pair in the data directory, made at first start.
void ChooseCertificate(ServerSettings& settings) {
    // One configured path is enough to skip the self-signed pair; the two settings then stay as
    // given.
    if (!settings.certificateFile.empty() || !settings.keyFile.empty())
        return;
    settings.certificateFile = settings.dataDirectory / "certificate.pem";
    settings.keyFile = settings.dataDirectory / "key.pem";
    // A certificate is of use only with its own key, so an earlier pair is kept only when both
    // files are there. If either is missing, a new pair is made.
    if (std::filesystem::exists(settings.certificateFile) &&
        std::filesystem::exists(settings.keyFile))
        return;
    WriteSelfSignedCertificate(settings.certificateFile, settings.keyFile);
    ServerLog::Info(
        "no certificate configured: made a self-signed one for localhost at {} "
        "(give the game this file as its CA file)",
        settings.certificateFile.string());
}

// Main blocks this set and the watcher thread waits on it, so both must use the same one. A signal
// that was waited for but not blocked could end the process by its default action; one blocked but
// not waited for would stay pending.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

// Stops the server on SIGINT or SIGTERM, which main blocks before any thread starts.
std::thread StopOnSignal(HttpServer& server) {
    // The set is copied into the thread, but the server is held by reference, so the caller has to
    // join the thread before the server is destroyed.
    return std::thread([signals = StopSignals(), &server] {
        int received = 0;
        // Takes one signal, after which the thread ends. Both signals stay blocked, so a second
        // Ctrl-C during the shutdown does not cut it short.
        sigwait(&signals, &received);
        ServerLog::Info("stopping on signal {}", received);
        server.Stop();
    });
}

// Each open connection takes a descriptor: allow as many as the system lets this process have.
void RaiseDescriptorLimit() {
    rlimit limit{};
    // A process may raise its soft limit up to the hard one without privileges, for example from
    // 1024 to 4096. A failure of either call is ignored, and the server runs with the limit it
    // has.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Half the cores, kept within 1 to 4: 6 cores give 3 and 16 give 4. An unknown core count is
// reported as 0, which the clamp turns into 1.
int DefaultIoThreads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4);
}

// Fractions of a second survive, while those of a millisecond are cut off: 0.25 gives 250 ms and
// 1.2345 gives 1234 ms.
std::chrono::milliseconds Milliseconds(double seconds) {
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

// Builds the server from parts that are handed references to earlier ones, so the order of
// declaration is also the order of lifetimes: the HTTP server goes first and the store last.
// Settings are taken by mutable reference because the certificate paths may be filled in here.
int Serve(ServerSettings& settings) {
    RaiseDescriptorLimit();
    // Must come first, as the certificate, config.json and events.db are placed in this folder. A
    // folder that already exists is no error.
    std::filesystem::create_directories(settings.dataDirectory);
    if (!settings.plainHttp)
        ChooseCertificate(settings);
    std::unique_ptr<LeaderboardStore> store = OpenStore(settings);
    RateLimiter rateLimiter(settings.ratePerSecond, settings.rateBurst);
    RequestHandler handler(*store,
                           HandlerLimits{.packages = settings.packages,
                                         .topCount = settings.topCount,
                                         .maxBodyBytes = settings.maxBodyBytes,
                                         .topRowsMaxAgeSeconds = settings.topRowsMaxAgeSeconds},
                           rateLimiter);
    ConfigHandler config(settings.dataDirectory / "config.json");
    // The route keeps a reference to `config`, which therefore has to live as long as requests can
    // arrive. The same holds for `eventsHandler` below.
    handler.AddRoute("/config",
                     [&config](const Request& request) { return config.Handle(request); });
    EventStore events(settings.dataDirectory / "events.db");
    EventsHandler eventsHandler(events);
    handler.AddRoute("/events", [&eventsHandler](const Request& request) {
        return eventsHandler.Handle(request);
    });
    StoreProbe probe(*store, handler, std::chrono::seconds(1));
    HttpServer server(
        handler,
        HttpOptions{.tls = !settings.plainHttp,
                    .certificateFile = settings.certificateFile,
                    .keyFile = settings.keyFile,
                    .ioThreads = settings.ioThreads > 0 ? settings.ioThreads : DefaultIoThreads(),
                    .workerThreads = settings.threads,
                    .limits = {.maxBodyBytes = settings.maxBodyBytes},
                    .idleTimeout = Milliseconds(settings.idleTimeoutSeconds),
                    .requestTimeout = Milliseconds(settings.requestTimeoutSeconds),
                    .corsOrigins = settings.corsOrigins,
                    .accessLog = settings.accessLog});
    // With port 0 the system picks a free port, so the log line below prints the returned number
    // and not the setting.
    const int port = server.Bind(settings.bindAddress, settings.port);
    // Started after Bind, so that an exception from Bind unwinds without a joinable thread, whose
    // destructor would call std::terminate. A signal that came earlier is still pending and is
    // picked up by the thread.
    std::thread signalWatcher = StopOnSignal(server);
    ServerLog::Info("listening on {}://{}:{} (storage: {})", settings.plainHttp ? "http" : "https",
                    settings.bindAddress, port, DescribeStore(settings));
    server.Listen();
    // The thread calls Stop on `server`, so it has to end before that object goes out of scope.
    signalWatcher.join();
    return 0;
}

}  // namespace

// Settings are layered: defaults, then the JSON file, then the environment, then the flags, each
// overriding the one before. A failure in the file or the environment exits with 2, an exception
// while serving or reporting with 1.
int main(int argc, char** argv) {
    const sigset_t stopSignals = StopSignals();
    // New threads inherit the signal mask, so this has to run before anything here can start one.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    ServerSettings settings;
    settings.dataDirectory = ServerSettings::DefaultDataDirectory();
    std::filesystem::path settingsFile;
    CLI::App app("bopli-server: the leaderboard of the game");
    app.add_option("--settings", settingsFile, "JSON settings file (read before the flags)");
    // A first pass over the command line that looks just for --settings and lets the other
    // arguments by. The file must be read before the real parse, or its values would overwrite the
    // flags.
    CLI::App probe;
    probe.allow_extras();
    probe.set_help_flag();  // --help is for the full command line below
    probe.add_option("--settings", settingsFile);
    try {
        probe.parse(argc, argv);
        if (!settingsFile.empty())
            settings.ReadFile(settingsFile);
        settings.ReadEnvironment();
    } catch (const std::exception& error) {
        ServerLog::Error("{}", error.what());
        return 2;
    }
    // The options write straight into `settings`, so a flag that is not given leaves the value
    // from the file or the environment.
    app.add_option("--data-dir", settings.dataDirectory, "database, certificate and key folder");
    app.add_option("--bind", settings.bindAddress, "address to listen on");
    app.add_option("--port", settings.port, "port to listen on (0: a free one)")
        ->check(CLI::Range(0, 65535));
    app.add_flag("--plain-http", settings.plainHttp, "serve plain HTTP instead of HTTPS");
    app.add_option("--cert", settings.certificateFile, "certificate file (PEM)");
    app.add_option("--key", settings.keyFile, "private key file (PEM)");
    app.add_option("--storage", settings.storage, "sqlite or redis");
    app.add_option("--redis-host", settings.redisHost);
    app.add_option("--redis-port", settings.redisPort);
    app.add_option("--top", settings.topCount, "rows in a list");
    app.add_option("--top-max-age", settings.topRowsMaxAgeSeconds,
                   "seconds the shared top rows of a list may be stale");
    app.add_option("--rate", settings.ratePerSecond, "requests a second per client (0: no limit)");
    app.add_option("--burst", settings.rateBurst, "requests at once per client");
    app.add_option("--threads", settings.threads, "threads that run requests reaching the store");
    app.add_option("--io-threads", settings.ioThreads,
                   "event loops serving the connections (0: half the cores, at most 4)");
    app.add_option("--idle-timeout", settings.idleTimeoutSeconds,
                   "seconds a connection may wait for its next request");
    app.add_option("--request-timeout", settings.requestTimeoutSeconds,
                   "seconds a request has to arrive whole");
    app.add_option("--cors-origin", settings.corsOrigins,
                   "a web origin that may call the server from a browser (repeatable)");
    // The leading "!" makes this a negative flag: giving it sets accessLog to false.
    app.add_flag("!--no-access-log", settings.accessLog, "no line per request");
    app.add_option("--package", settings.packages, "package names served (replaces the list)");
    std::string day = TodayUtc();
    CLI::App* report = app.add_subcommand("report", "print a day's analytics events and exit");
    report->add_option("--day", day, "the day, YYYY-MM-DD in UTC (default: today)");
    // On a bad command line, and also for --help, this macro prints its text and returns from
    // main.
    CLI11_PARSE(app, argc, argv);
    try {
        if (report->parsed()) {
            // The same database the /events route uses, so the report needs the same data
            // directory as the server.
            EventStore events(settings.dataDirectory / "events.db");
            return PrintDailyReport(events, day, std::cout) ? 0 : 2;
        }
        return Serve(settings);
    } catch (const std::exception& error) {
        ServerLog::Error("{}", error.what());
        return 1;
    }
}
