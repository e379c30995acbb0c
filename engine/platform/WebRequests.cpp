// What both transports share: the requests as the game makes them, how an answer is judged
// and decoded, and how it reaches its caller. The transport itself is WebTransfers.cpp (curl
// on worker threads) or web/WebTransfers.cpp (the page's fetch).
#include "engine/platform/WebRequests.h"

#include "engine/render/Texture.h"

namespace tt {

WebRequests::WebRequests(World& world) : world_(world) {
  hook_ = world_.AddHook(Phase::Input, [this] { Deliver(); });
}

void WebRequests::SetLimits(const WebLimits& limits) { limits_ = limits; }

void WebRequests::SetPictureDecoder(PictureDecoder decoder) { decoder_ = std::move(decoder); }

void WebRequests::GetText(std::string url, const Object* owner, Done done) {
  Queue(std::move(url), false, owner, std::move(done));
}

void WebRequests::GetPicture(std::string url, const Object* owner, Done done) {
  Queue(std::move(url), true, owner, std::move(done));
}

void WebRequests::Queue(std::string url, bool picture, const Object* owner, Done done) {
  auto job = std::make_unique<Job>();
  job->url = std::move(url);
  job->picture = picture;
  job->limits = limits_;
  job->owned = owner != nullptr;
  job->owner = owner;
  job->done = std::move(done);
  job->response.url = job->url;
  ++pending_;
  Send(std::move(job));
}

void WebRequests::Judge(WebResponse& r) {
  if (r.error.empty() && (r.status < 200 || r.status >= 300))
    r.error = "the server answered " + std::to_string(r.status);
  if (!r.error.empty()) r.body.clear();
}

void WebRequests::Decode(Job& job) {
  WebResponse& r = job.response;
  if (!r.error.empty() || !job.picture) return;
  if (!decoder_)
    r.error = "no picture decoder";
  else if (!decoder_(r.body, job.pixels, r.error) && r.error.empty())
    r.error = "not a picture";
  r.body.clear();
}

void WebRequests::Complete(Job& job) {
  WebResponse& r = job.response;
  r.ok = r.error.empty();
  if (r.ok && job.picture)
    r.picture =
        Texture::FromPixels(job.pixels.width, job.pixels.height, std::move(job.pixels.rgba));
  if (job.owned && !job.owner) return;
  if (job.done) job.done(r);
}

}  // namespace tt
