/*
 * Runs WebRequests against a small local service, in a well-behaved mode and in several failing
 * ones, and tests the picture decoder by itself. A test queues requests with callbacks, then steps
 * the world until nothing is pending, and looks at the response its callback copied out. Frame
 * times are measured along the way, because waiting for the network must not hold up a frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/WebRequests.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlPictureDecoder.h"
#include "tools/appinfo/LocalService.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

class WebRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    // Must be in place before pictures are requested, as WebRequests takes its decoder from
    // outside.
    WebRequests::SetPictureDecoder(DecodePicture);
  }
  /// Steps frames until every request was delivered or `seconds` of wall time passed;
  /// returns the longest frame seen, in milliseconds.
  double Run(WebRequests& web, double seconds) {
    double longest = 0;
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The deadline ends the loop even if a request never completes; the caller's checks on the
    // response then fail instead of the test hanging.
    while (web.pending() > 0 && std::chrono::steady_clock::now() < until) {
      // Only the step is timed; the sleep further down stays out of the measurement.
      auto t0 = std::chrono::steady_clock::now();
      world.Step(1.0 / 60);
      longest = std::max(
          longest,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return longest;
  }
  World world;
};

TEST_F(WebRequestsTest, TextAndPicturesArriveOnTheMainThreadFromTheLocalService) {
  test::LocalService service("normal");
  ASSERT_GT(service.port(), 0);
  auto& web = world.Get<WebRequests>();
  // The callbacks write into these through references, so they must live until Run has returned.
  WebResponse text, picture;
  web.GetText(service.Url("/apps?app_id=x%3Dandroid&_cache=957"), nullptr,
              [&](const WebResponse& r) { text = r; });
  web.GetPicture(service.Url("/pictures/app1.png"), nullptr,
                 [&](const WebResponse& r) { picture = r; });
  Run(web, 10);
  ASSERT_TRUE(text.ok) << text.error;
  EXPECT_NE(text.body.find("\"apps\""), std::string::npos);
  EXPECT_NE(text.body.find(service.Url("/pictures/")), std::string::npos);
  ASSERT_TRUE(picture.ok) << picture.error;
  ASSERT_NE(picture.picture, nullptr);
  EXPECT_EQ(picture.picture->width(), 128);
  // Four bytes per pixel, in tightly packed rows.
  EXPECT_EQ(picture.picture->pixels().size(), 128u * 128 * 4);
  // The tile's centre is its mark's colour, opaque.
  const auto& px = picture.picture->pixels();
  // Row 64, column 64: 64 * 128 + 64 is pixel 8256, which starts at byte 33024.
  size_t centre = (64 * 128 + 64) * 4;
  EXPECT_EQ(px[centre + 3], 255);
  EXPECT_EQ(px[centre + 0], 255);
}

TEST_F(WebRequestsTest, HostileServiceFailsEachRequestOnceWithoutStallingAFrame) {
  struct Case {
    const char* mode;
    const char* path;
    bool picture;
    const char* error;  // part of the failure text
  };
  // The error column is matched as a substring; "imeout" leaves out the first letter so that
  // either capitalisation fits.
  const Case cases[] = {
      {"fail", "/apps", false, "500"},
      {"slow", "/apps", false, "imeout"},
      {"huge", "/apps", false, "larger than"},
      {"truncated", "/pictures/app2.png", true, "cut short"},
      {"normal", "/pictures/missing.png", true, "404"},
      {"normal", "/pictures/..%2Fresponse.json", true, "404"},
  };
  for (const Case& c : cases) {
    test::LocalService service(c.mode);
    ASSERT_GT(service.port(), 0) << c.mode;
    auto& web = world.Get<WebRequests>();
    // Set before the request is made, so that the slow and oversized answers run into these limits
    // well within the ten seconds of Run.
    web.SetLimits({1000, 1500, 1024 * 1024, 3});
    // Counts deliveries, since a failure must be reported exactly once and not, for example, again
    // when the connection closes.
    int calls = 0;
    WebResponse got;
    auto done = [&](const WebResponse& r) {
      ++calls;
      got = r;
    };
    if (c.picture)
      web.GetPicture(service.Url(c.path), nullptr, done);
    else
      web.GetText(service.Url(c.path), nullptr, done);
    double longest = Run(web, 10);
    EXPECT_EQ(calls, 1) << c.mode;
    EXPECT_FALSE(got.ok) << c.mode;
    EXPECT_NE(got.error.find(c.error), std::string::npos) << c.mode << ": " << got.error;
    // Holds for the slow service too, so the waiting has to happen off the main thread.
    EXPECT_LT(longest, 50) << c.mode;
  }
}

TEST_F(WebRequestsTest, AnOwnerDestroyedBeforeTheAnswerIsNeverCalled) {
  test::LocalService service("normal");
  ASSERT_GT(service.port(), 0);
  auto& web = world.Get<WebRequests>();
  Node* owner = world.CreateNode("owner");
  bool called = false;
  web.GetText(service.Url("/apps"), owner, [&](const WebResponse&) { called = true; });
  // Destroyed before the first step, so the answer finds its owner already gone.
  world.DestroyImmediate(owner);
  Run(web, 10);
  // The request is still completed and taken off the count; only its callback is skipped.
  EXPECT_EQ(web.pending(), 0);
  EXPECT_FALSE(called);
}

TEST(PictureDecoding, RefusesWhatIsNoPictureAndHugeDeclaredSizes) {
  // A PNG header that declares 100000 x 100000 pixels: refused before decoding.
  const char header[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0";
  // The header contains zero bytes, so the length is given explicitly, less the literal's own
  // terminator.
  std::string huge(header, sizeof header - 1);
  DecodedPicture out;
  std::string error;
  EXPECT_FALSE(DecodePicture(huge, out, error));
  EXPECT_NE(error.find("refused"), std::string::npos) << error;
  // Cleared so that the next message can only come from the second call.
  error.clear();
  EXPECT_FALSE(DecodePicture("<svg/>", out, error));
  EXPECT_NE(error.find("not a PNG or JPEG"), std::string::npos) << error;
  // Neither refusal may leave pixels behind in the output.
  EXPECT_TRUE(out.rgba.empty());
}

}  // namespace
}  // namespace tt
