// The browser's form of WebRequests: the page's own fetch, which has no threads to wait on.
// The limits are kept in script: the connect time-out runs until the answer's headers come,
// the total one until its last byte, and a body past the size cap is cut off as it streams.
#include <emscripten.h>

#include <unordered_map>

#include "engine/platform/WebRequests.h"

namespace tt {
namespace {

/// Requests in flight by id, so that an answer after its WebRequests is gone finds nothing.
struct InFlight {
  WebRequests* owner;
  std::function<void(long status, std::string body, std::string error)> finish;
};
std::unordered_map<int, InFlight>& Flights() {
  static std::unordered_map<int, InFlight> flights;
  return flights;
}
int g_nextId = 1;

// clang-format off
EM_JS(void, tt_fetch_start, (int id, const char* url, int connectMs, int totalMs, double maxBytes), {
  const control = new AbortController();
  let why = "";
  const stop = (reason) => { why = why || reason; control.abort(); };
  const connect = setTimeout(() => stop("no answer within " + connectMs + " ms"), connectMs);
  const total = setTimeout(() => stop("the answer took longer than " + totalMs + " ms"), totalMs);
  const tooLarge = "the answer is larger than " + maxBytes + " bytes";
  Module.ttFetches = Module.ttFetches || {};
  Module.ttFetches[id] = () => stop("cancelled");
  const finish = (status, bytes, error) => {
    clearTimeout(connect);
    clearTimeout(total);
    delete Module.ttFetches[id];
    const size = bytes ? bytes.length : 0;
    const data = _malloc(Math.max(1, size));
    if (bytes) HEAPU8.set(bytes, data);
    const text = allocateUTF8(error);
    _tt_fetch_done(id, status, data, size, text);
    _free(text);
    _free(data);
  };
  fetch(UTF8ToString(url), {signal: control.signal, cache: "no-store", credentials: "omit"})
    .then(async (response) => {
      clearTimeout(connect);
      if (Number(response.headers.get("Content-Length") || 0) > maxBytes) throw new Error(tooLarge);
      const reader = response.body.getReader();
      const parts = [];
      let length = 0;
      for (;;) {
        const {done, value} = await reader.read();
        if (done) break;
        length += value.length;
        if (length > maxBytes) { stop(tooLarge); throw new Error(tooLarge); }
        parts.push(value);
      }
      const bytes = new Uint8Array(length);
      let at = 0;
      for (const part of parts) { bytes.set(part, at); at += part.length; }
      finish(response.status, bytes, "");
    })
    .catch((e) => finish(0, null, why || (e && e.message) || String(e)));
});

EM_JS(void, tt_fetch_cancel, (int id), {
  if (Module.ttFetches && Module.ttFetches[id]) Module.ttFetches[id]();
});
// clang-format on

bool IsWebLink(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tt_fetch_done(int id, int status, const char* data, int size,
                                                   const char* error) {
  auto it = Flights().find(id);
  if (it == Flights().end()) return;
  auto finish = std::move(it->second.finish);
  Flights().erase(it);
  finish(status, std::string(data, size), error);
}

WebRequests::~WebRequests() {
  for (auto it = Flights().begin(); it != Flights().end();) {
    if (it->second.owner != this) {
      ++it;
      continue;
    }
    tt_fetch_cancel(it->first);
    it = Flights().erase(it);
  }
  world_.RemoveHook(hook_);
}

void WebRequests::Send(std::unique_ptr<Job> job) {
  // Only web links: the page's fetch would also read data: and blob: addresses.
  if (!IsWebLink(job->url)) {
    job->response.error = "not a web link";
    finished_.push_back(std::move(job));
    return;
  }
  int id = g_nextId++;
  Job* raw = job.get();
  waiting_.push_back(std::move(job));
  Flights()[id] = {this, [this, raw](long status, std::string body, std::string error) {
                     auto it = std::find_if(waiting_.begin(), waiting_.end(),
                                            [raw](const auto& j) { return j.get() == raw; });
                     std::unique_ptr<Job> job = std::move(*it);
                     waiting_.erase(it);
                     WebResponse& r = job->response;
                     r.status = status;
                     r.error = std::move(error);
                     r.body = std::move(body);
                     Judge(r);
                     finished_.push_back(std::move(job));
                   }};
  tt_fetch_start(id, raw->url.c_str(), static_cast<int>(raw->limits.connectTimeoutMs),
                 static_cast<int>(raw->limits.totalTimeoutMs),
                 static_cast<double>(raw->limits.maxBytes));
}

void WebRequests::Deliver() {
  std::vector<std::unique_ptr<Job>> done;
  done.swap(finished_);
  for (auto& job : done) {
    --pending_;
    Decode(*job);  // the page has no threads to decode on
    Complete(*job);
  }
}

}  // namespace tt
