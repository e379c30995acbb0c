/*
 * Runs picture jobs in two halves: a Make, which may run on a worker thread, returns a Keep, which
 * runs on the thread that calls RunFrame or Finish. A job moves from queued_ through making_ to
 * made_, each time under mutex_, while the halves themselves run unlocked. Without workers,
 * RunFrame does both halves itself. One condition variable, changed_, serves idle workers and
 * callers waiting in Finish.
 */
#include "engine/render/PictureWarmUp.h"

#include <algorithm>

namespace tt {
namespace {

// Workers stop making while this many made jobs wait to be kept: each holds a picture's
// pixels, and the main thread keeps only a few a frame.
constexpr size_t kMadeWaiting = 4;

}  // namespace

PictureWarmUp::PictureWarmUp(int workers) {
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

PictureWarmUp::~PictureWarmUp() {
  {
    // Set under the lock so that a worker about to wait cannot miss the wake-up. A Make already
    // running is finished before its thread joins.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queued_.clear();
  }
  changed_.notify_all();
  for (std::thread& t : threads_) t.join();
}

PictureWarmUp::Ticket PictureWarmUp::Queue(Make make) {
  Ticket ticket;
  {
    std::lock_guard lock(mutex_);
    ticket = next_++;
    queued_.emplace_back(ticket, std::move(make));
  }
  changed_.notify_all();
  return ticket;
}

void PictureWarmUp::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] {
      // Jobs being made count as well, since each will soon be waiting: with 3 made and 1 in the
      // making, no other starts.
      return stopping_ || (!queued_.empty() && made_.size() + making_.size() < kMadeWaiting);
    });
    if (stopping_) return;
    auto [ticket, make] = std::move(queued_.front());
    queued_.pop_front();
    making_.insert(ticket);
    lock.unlock();
    Keep keep = make();
    lock.lock();
    making_.erase(ticket);
    made_.emplace(ticket, std::move(keep));
    changed_.notify_all();
  }
}

bool PictureWarmUp::TakeMade(Keep& keep) {
  {
    std::lock_guard lock(mutex_);
    if (made_.empty()) return false;
    keep = std::move(made_.begin()->second);
    made_.erase(made_.begin());
  }
  // Taking a made job opens a place under kMadeWaiting, which a worker may be waiting for.
  changed_.notify_all();
  return true;
}

bool PictureWarmUp::TakeQueued(Make& make) {
  std::lock_guard lock(mutex_);
  if (queued_.empty()) return false;
  make = std::move(queued_.front().second);
  queued_.pop_front();
  return true;
}

void PictureWarmUp::RunFrame(Budget budget) {
  const auto end = std::chrono::steady_clock::now() + budget;
  bool first = true;
  auto timeLeft = [&] { return first || std::chrono::steady_clock::now() < end; };
  Keep keep;
  // The time is tested before the take, because a job taken but not run would be lost. `first`
  // lets one job through even on a zero budget.
  while (timeLeft() && TakeMade(keep)) {
    keep();
    // What the job made (a picture's pixels, now copied into a texture) goes at once, not
    // when the next job is taken.
    keep = nullptr;
    first = false;
  }
  if (!threads_.empty()) return;
  Make make;
  while (timeLeft() && TakeQueued(make)) {
    make()();
    first = false;
  }
}

void PictureWarmUp::Finish(Ticket ticket) {
  std::unique_lock lock(mutex_);
  auto queued = std::find_if(queued_.begin(), queued_.end(),
                             [&](const auto& job) { return job.first == ticket; });
  // A job no worker has started is done here at once, both halves, rather than waited for.
  if (queued != queued_.end()) {
    Make make = std::move(queued->second);
    queued_.erase(queued);
    lock.unlock();
    make()();
    return;
  }
  changed_.wait(lock, [&] { return !making_.count(ticket); });
  auto made = made_.find(ticket);
  // Not queued, in the making or made: the job was already taken, so there is nothing to do.
  if (made == made_.end()) return;
  Keep keep = std::move(made->second);
  made_.erase(made);
  lock.unlock();
  changed_.notify_all();
  keep();
}

void PictureWarmUp::FinishAll() {
  std::vector<Ticket> tickets;
  {
    std::lock_guard lock(mutex_);
    for (const auto& job : queued_) tickets.push_back(job.first);
    tickets.insert(tickets.end(), making_.begin(), making_.end());
    for (const auto& [ticket, keep] : made_) tickets.push_back(ticket);
  }
  // Finish takes the lock itself, so the tickets are copied first and the lock released.
  for (Ticket t : tickets) Finish(t);
}

size_t PictureWarmUp::pending() const {
  std::lock_guard lock(mutex_);
  return queued_.size() + making_.size() + made_.size();
}

}  // namespace tt
