/*
 * Tests a queue of picture jobs that come in two halves: a make step that may run on a worker
 * thread, and the keep step it returns, which has to run on the main thread. Log supplies such
 * jobs and records the thread and order of both halves. With it the tests check which job comes
 * first, how far workers may run ahead, and what becomes of jobs still waiting when the queue is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/PictureWarmUp.h"

namespace tt {
namespace {

using namespace std::chrono_literals;

// A job that records which thread made it and which kept it.
struct Log {
  std::thread::id main = std::this_thread::get_id();
  std::vector<int> kept;
  // Atomic because workers raise it while the main thread reads it. The other records have no lock
  // and rely on keep steps staying on the main thread.
  std::atomic<int> madeOffMain{0};
  bool keptOffMain = false;

  PictureWarmUp::Make Job(int n) {
    return [this, n]() -> PictureWarmUp::Keep {
      if (std::this_thread::get_id() != main) ++madeOffMain;
      return [this, n] {
        keptOffMain = keptOffMain || std::this_thread::get_id() != main;
        kept.push_back(n);
      };
    };
  }
};

TEST(PictureWarmUp, WorkersMakeOffTheMainThreadAndEveryJobIsKeptOnIt) {
  for (int workers : {0, 1, 2}) {
    SCOPED_TRACE(workers);
    Log log;
    PictureWarmUp warm(workers);
    std::vector<PictureWarmUp::Ticket> tickets;
    for (int i = 0; i < 6; ++i) tickets.push_back(warm.Queue(log.Job(i)));
    if (workers > 0) {
      auto until = std::chrono::steady_clock::now() + 10s;
      // Without this wait the main thread could make all six jobs itself before a worker wakes,
      // and the check that workers made some would fail by chance. The deadline keeps a stuck
      // worker from hanging the test.
      while (log.madeOffMain == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    }
    // The one a draw needs now comes first, whoever was making what.
    warm.Finish(tickets[4]);
    ASSERT_FALSE(log.kept.empty());
    EXPECT_EQ(log.kept.back(), 4);
    warm.FinishAll();
    EXPECT_EQ(log.kept.size(), 6u);
    EXPECT_EQ(warm.pending(), 0u);
    EXPECT_FALSE(log.keptOffMain);
    if (workers > 0)
      EXPECT_GT(log.madeOffMain.load(), 0) << "the workers made some";
    else
      EXPECT_EQ(log.madeOffMain.load(), 0);
    warm.Finish(tickets[4]);  // kept already: nothing again
    EXPECT_EQ(log.kept.size(), 6u);
  }
}

TEST(PictureWarmUp, WithoutWorkersEachFrameMakesASliceInOrder) {
  Log log;
  PictureWarmUp warm(0);
  for (int i = 0; i < 3; ++i) warm.Queue(log.Job(i));
  warm.RunFrame(0ms);  // a budget already spent still makes one
  EXPECT_EQ(log.kept, std::vector<int>{0});
  warm.RunFrame(0ms);
  EXPECT_EQ(log.kept, (std::vector<int>{0, 1}));
  warm.RunFrame(1s);
  EXPECT_EQ(log.kept, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(warm.pending(), 0u);
}

TEST(PictureWarmUp, WorkersHoldOnlyAFewMadePicturesTheMainThreadHasNotKept) {
  Log log;
  PictureWarmUp warm(2);
  for (int i = 0; i < 20; ++i) warm.Queue(log.Job(i));
  std::this_thread::sleep_for(100ms);
  EXPECT_LE(log.madeOffMain.load(), 4) << "each made one holds a picture's pixels";
  warm.RunFrame(1s);
  warm.FinishAll();
  EXPECT_EQ(log.kept.size(), 20u);
}

TEST(PictureWarmUp, JobsLeftAtTheEndAreDroppedUnkeptAndFreeWhatTheyHold) {
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> watch = held;
  bool kept = false;
  {
    PictureWarmUp warm(1);
    for (int i = 0; i < 50; ++i)
      warm.Queue([held, &kept]() -> PictureWarmUp::Keep {
        std::this_thread::sleep_for(1ms);
        return [held, &kept] { kept = true; };
      });
    // From here only the jobs and their keep steps own the int, so watch expires only if
    // destroying the queue frees them all.
    held.reset();
  }
  EXPECT_FALSE(kept);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace tt
