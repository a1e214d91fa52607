/*
 * Keeps one process-wide record, created on first use, of named calls. MP_StandInCall appends the
 * name, bumps that name's counter and asks the optional script for the result. The other functions
 * read the record, install the script or clear everything, all under the same mutex.
 */
#include "engine/operators/hdr/MP_StandInCalls.h"

#include <map>
#include <mutex>

namespace {

struct SRecord {
    std::mutex mutex;
    std::vector<std::string> calls;
    std::map<std::string, int> counts;
    std::function<int(const std::string&, int, int)> script;
};

SRecord& record()
{
    static SRecord r;
    return r;
}

} // namespace

int MP_StandInCall(const char* name, int defaultResult)
{
    SRecord& r = record();
    std::function<int(const std::string&, int, int)> script;
    int n = 0;
    {
        const std::lock_guard<std::mutex> lock(r.mutex);
        r.calls.emplace_back(name);
        n = r.counts[name]++;
        script = r.script;
    }
    // The script runs on a copy taken under the lock, so it may call these functions itself
    // without deadlock. n is the count before this call, so the first call of a name gets 0.
    return script ? script(name, n, defaultResult) : defaultResult;
}

std::vector<std::string> MP_StandInCalls()
{
    SRecord& r = record();
    const std::lock_guard<std::mutex> lock(r.mutex);
    return r.calls;
}

int MP_StandInCallCount(const char* name)
{
    SRecord& r = record();
    const std::lock_guard<std::mutex> lock(r.mutex);
    const auto it = r.counts.find(name);
    return it == r.counts.end() ? 0 : it->second;
}

void MP_StandInSetScript(std::function<int(const std::string&, int, int)> script)
{
    SRecord& r = record();
    const std::lock_guard<std::mutex> lock(r.mutex);
    r.script = std::move(script);
}

void MP_StandInReset()
{
    SRecord& r = record();
    const std::lock_guard<std::mutex> lock(r.mutex);
    r.calls.clear();
    r.counts.clear();
    r.script = nullptr;
}
