#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace tt {

/// Pictures made ahead of the frames that draw them. A job has two halves: making (the
/// slow part, such as rasterising; it must be safe off the main thread) and keeping
/// (such as making a texture of the result; on the main thread only). Jobs are made by
/// worker threads, or, with none, on the main thread in slices of a time budget per
/// frame, for platforms without threads; either way they are kept in RunFrame's slices.
class PictureWarmUp {
 public:
  using Keep = std::function<void()>;
  using Make = std::function<Keep()>;
  using Ticket = uint64_t;
  using Budget = std::chrono::steady_clock::duration;

  explicit PictureWarmUp(int workers);
  /// Stops the workers after the jobs they are making; the rest are dropped unkept.
  ~PictureWarmUp();
  PictureWarmUp(const PictureWarmUp&) = delete;
  PictureWarmUp& operator=(const PictureWarmUp&) = delete;

  /// Main thread. Jobs are made in the order they were queued.
  Ticket Queue(Make make);
  /// Main thread, once a frame: keeps made jobs (and, without workers, makes queued ones
  /// first) until `budget` is spent; at least one job whenever one is ready.
  void RunFrame(Budget budget);
  /// Main thread: the job made (here, unless a worker has begun it) and kept now; nothing
  /// for a ticket already kept.
  void Finish(Ticket ticket);
  /// Main thread: every job queued so far made and kept.
  void FinishAll();
  /// Jobs queued and not yet kept.
  size_t pending() const;
  int workers() const { return static_cast<int>(threads_.size()); }

 private:
  void Work();
  /// Takes one made job's keep, or the first queued job to make here; false when neither.
  bool TakeMade(Keep& keep);
  bool TakeQueued(Make& make);

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<Ticket, Make>> queued_;
  std::set<Ticket> making_;
  std::map<Ticket, Keep> made_;
  Ticket next_ = 1;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tt
