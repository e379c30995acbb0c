#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Object.h"
#include "engine/platform/PictureDecoder.h"
#include "engine/scene/World.h"

namespace tt {

class Texture;

/// Bounds on one request, so that a slow or hostile server costs nothing but itself.
struct WebLimits {
  long connectTimeoutMs = 3000;
  long totalTimeoutMs = 10000;
  size_t maxBytes = 4 * 1024 * 1024;
  long maxRedirects = 3;
};

/// What a finished request brought. `ok` is a 2xx answer whose body arrived whole (and,
/// for a picture, decoded); otherwise `error` says what went wrong.
struct WebResponse {
  bool ok = false;
  long status = 0;
  std::string url;
  std::string body;
  std::string error;
  std::shared_ptr<Texture> picture;  ///< pictures only
};

/// Web GETs of text and pictures on background threads. Transfers and picture decoding
/// never run on the main thread; completions are handed to their callbacks on the main
/// thread at the start of a frame, and only while the owner given with the request is
/// alive, so a component destroyed meanwhile is never called.
class WebRequests : public WorldService {
 public:
  using Done = std::function<void(const WebResponse&)>;

  explicit WebRequests(World& world);
  ~WebRequests() override;

  void GetText(std::string url, const Object* owner, Done done);
  void GetPicture(std::string url, const Object* owner, Done done);

  void SetLimits(const WebLimits& limits);
  /// Pictures fail with a clear error until a decoder is installed.
  static void SetPictureDecoder(PictureDecoder decoder);

  /// Requests sent and not yet delivered (tests wait on it).
  int pending() const { return pending_; }

 private:
  struct Job {
    std::string url;
    bool picture = false;
    WebLimits limits;
    bool owned = false;
    Ref<const Object> owner;
    Done done;
    WebResponse response;
    DecodedPicture pixels;
  };
  // Shared by both transports (WebRequests.cpp).
  void Queue(std::string url, bool picture, const Object* owner, Done done);
  /// Turns an answer that came whole into an error unless it is 2xx; an error drops the body.
  static void Judge(WebResponse& r);
  /// Decodes a picture's body into the job's pixels, or says why it could not.
  static void Decode(Job& job);
  /// On the main thread: makes the picture's texture and calls back if the owner lives.
  static void Complete(Job& job);

  // Each transport's own (WebTransfers.cpp; web/WebTransfers.cpp in the browser).
  void Send(std::unique_ptr<Job> job);
  void Deliver();
  void Work();
  static void Fetch(Job& job, const std::atomic<bool>& stopping);

  World& world_;
  int hook_ = -1;
  WebLimits limits_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::unique_ptr<Job>> waiting_;
  std::vector<std::unique_ptr<Job>> finished_;
  std::vector<std::thread> workers_;
  std::atomic<bool> stopping_{false};
  int pending_ = 0;
  static inline PictureDecoder decoder_;
};

}  // namespace tt
