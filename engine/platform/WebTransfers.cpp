// The desktop's transport: curl on a few worker threads; answers wait for the main thread.
#include <curl/curl.h>

#include "engine/platform/WebRequests.h"

namespace tt {
namespace {

// The most transfers that run at once; further jobs wait in the queue.
constexpr int kWorkers = 3;

// What both curl callbacks see of a running transfer. It lives on Fetch's stack, which is enough
// because curl_easy_perform blocks until the transfer ends.
struct Transfer {
  std::string* body;
  size_t maxBytes;
  const std::atomic<bool>* stopping;
  bool tooLarge = false;
};

// Checks before appending, so the body never grows past the cap: with a cap of 100 and 90 bytes
// held, a chunk of 20 is refused whole.
size_t Append(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (t->body->size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  t->body->append(data, n);
  return n;
}

// A non-zero result makes curl abort, so the destructor's join need not wait out the total
// time-out.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

void InitCurlOnce() {
  static const bool done = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return true;
  }();
  (void)done;
}

}  // namespace

WebRequests::~WebRequests() {
  {
    // Setting the flag under the lock keeps a worker from missing the wake-up between testing its
    // condition and going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& w : workers_) w.join();
  world_.RemoveHook(hook_);
}

void WebRequests::Send(std::unique_ptr<Job> job) {
  InitCurlOnce();
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(job));
    // Threads start with the first requests, one per Send up to the limit, and then stay for later
    // jobs.
    if (workers_.size() < kWorkers) workers_.emplace_back([this] { Work(); });
  }
  wake_.notify_one();
}

void WebRequests::Work() {
  for (;;) {
    std::unique_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (stopping_) return;
      job = std::move(waiting_.front());
      waiting_.pop_front();
    }
    // Runs without the lock, so other workers and the main thread can use the queues during a
    // transfer.
    Fetch(*job, stopping_);
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(job));
  }
}

void WebRequests::Fetch(Job& job, const std::atomic<bool>& stopping) {
  WebResponse& r = job.response;
  CURL* curl = curl_easy_init();
  if (!curl) {
    r.error = "no HTTP client could be made";
    return;
  }
  Transfer transfer{&r.body, job.limits.maxBytes, &stopping};
  curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
  // Only web links: a server must not redirect us to a file or another scheme.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, job.limits.maxRedirects);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.limits.connectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.limits.totalTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  // Curl calls Progress only when its progress reporting is switched on.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  if (job.limits.maxBytes > 0)
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.limits.maxBytes));
  CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.status);
  curl_easy_cleanup(curl);

  // The size test comes first, since a stop by Append would otherwise read as a plain write error.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    r.error = "the answer is larger than " + std::to_string(job.limits.maxBytes) + " bytes";
  else if (code != CURLE_OK)
    r.error = curl_easy_strerror(code);
  Judge(r);
  Decode(job);
}

void WebRequests::Deliver() {
  std::vector<std::unique_ptr<Job>> done;
  {
    std::lock_guard lock(mutex_);
    // Taking the whole list lets callbacks run unlocked; one that makes a new request reaches
    // Send, which locks the same mutex.
    done.swap(finished_);
  }
  for (auto& job : done) {
    --pending_;
    Complete(*job);
  }
}

}  // namespace tt
