/*
 * Sends log messages to an optional observer and, through spdlog, to stderr. Write and Fatal both
 * go through Emit, which calls the observer before it applies the level, so an observer also gets
 * messages that stderr drops.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <mutex>

#include "engine/core/Time.h"

namespace Engine {
namespace {
LogLevel g_level = LogLevel::Info;
Log::Observer g_observer;
std::mutex g_observerMutex;
// Mirrors whether g_observer is set, so Wanted can ask without taking the mutex.
std::atomic<bool> g_hasObserver{false};

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = std::make_shared<spdlog::logger>("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        l->set_pattern("%v");
        // Opens spdlog's own filter fully, leaving the threshold to g_level.
        l->set_level(spdlog::level::trace);
        return l;
    }();
    return *logger;
}
}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }

// Matches exact lower-case names; for other text `out` keeps its value.
bool Log::ParseLevel(const std::string& text, LogLevel& out) {
    if (text == "info") out = LogLevel::Info;
    else if (text == "error") out = LogLevel::Error;
    else if (text == "off") out = LogLevel::Off;
    else return false;
    return true;
}

void Log::Write(LogLevel level, const std::string& message) { Emit(level, message, false); }

// Reaches stderr even at Off, and returns to the caller.
void Log::Fatal(const std::string& message) { Emit(LogLevel::Error, message, true); }

void Log::Emit(LogLevel level, const std::string& message, bool always) {
    {
        // Held during the callback: an observer that logs or calls SetObserver would lock this
        // non-recursive mutex twice.
        std::lock_guard lock(g_observerMutex);
        if (g_observer) g_observer(level, message);
    }
    if (!always && (level < g_level || g_level == LogLevel::Off)) return;
    const char* tag = level == LogLevel::Error ? "error" : "info";
    Logger().log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::info, "[{}] [{} ms] {}", tag,
                 Time::GameTimeMs(), message);
}

// True at any level while an observer is set, as Emit passes it every message.
bool Log::Wanted(LogLevel level) {
    if (g_hasObserver.load(std::memory_order_acquire)) return true;
    return !(level < g_level || g_level == LogLevel::Off);
}

void Log::SetObserver(Observer observer) {
    std::lock_guard lock(g_observerMutex);
    g_observer = std::move(observer);
    g_hasObserver.store(static_cast<bool>(g_observer), std::memory_order_release);
}

}  // namespace Engine
