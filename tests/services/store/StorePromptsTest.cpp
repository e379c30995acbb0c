#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/AlertDialog.h"
#include "engine/platform/Device.h"
#include "engine/platform/LinkLog.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "services/store/AppInfoAnswer.h"
#include "services/store/Estimate.h"
#include "services/store/GrownUpGate.h"
#include "services/store/MyAlert.h"
#include "services/store/recommendApp.h"
#include "tests/engine/ui/UiFixture.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

// Reports a single preferred locale that a test can change; the preference path is of no use here
// and stays empty.
class FixedLocale : public PlatformBackend {
 public:
  std::string locale = "en-GB";
  std::string PrefPath(const std::string&, const std::string&) override { return {}; }
  std::vector<std::string> PreferredLocales() override { return {locale}; }
};

/// Stands in for the native dialog: keeps what was shown and lets the test tap.
class TapDialog : public AlertDialog {
 public:
  std::vector<std::string> shown;
  // Kept beyond Show, so a test can tap a button later, or tap several times on one dialog.
  std::function<void(int)> onButton;
  void Show(const std::vector<std::string>& strings, std::function<void(int)> cb) override {
    shown = strings;
    onButton = std::move(cb);
  }
};

/// A town with settings, a device language, recorded links and a tappable dialog.
class StorePrompts : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetConsole(false);
    // One file a test process: CTest runs the cases of this fixture side by side.
    settingsFile =
        fs::temp_directory_path() / ("tt_store_settings_" + std::to_string(getpid()) + ".json");
    std::ofstream(settingsFile) << R"({"store_id": "example.town", "other_store_app_id": "12345",
      "other_store_review_link": "https://store.example/review?id=", "grown_up_gate": "on"})";
    // Without these settings there is neither a store id for the links nor a gate to test, so a
    // failed load stops the test here.
    ASSERT_TRUE(settings.LoadDefaults(settingsFile));
    settings.MakeCurrent();
    LinkOpener::SetCurrent(&links);
    AlertDialog::SetCurrent(&dialog);
  }
  // The current link opener and dialog are members of this fixture. They must be unregistered
  // before it goes away, or the static pointers would dangle into the next test.
  void TearDown() override {
    LinkOpener::SetCurrent(nullptr);
    AlertDialog::SetCurrent(nullptr);
    // A test may have stored a lambda that refers to its own local variables.
    MyAlert::CallBack = nullptr;
    fs::remove(settingsFile);
  }
  // Sets the locale before building the device, so that the device finds the new language from its
  // construction on. A second call would replace the previous device.
  void Language(const std::string& locale) {
    platform.locale = locale;
    device = std::make_unique<Device>(&platform, &settings);
    device->MakeCurrent();
  }
  /// Taps the gate's keys for the numbers it asks, in order.
  void Answer(GrownUpGate* gate) {
    for (int n : gate->asked()) gate->Press(n);
  }
  /// Screen centre of keypad key `n` (1..9) on the 1920 x 1080 fixture screen.
  static Vec2 KeyAt(int n) {
    // Three keys to a row, with y falling from row to row: key 1 is at (740, 690), key 5 at (960,
    // 520) and key 9 at (1180, 350).
    return {740.0f + 220.0f * ((n - 1) % 3), 690.0f - 170.0f * ((n - 1) / 3)};
  }
  void Tap(Vec2 at) {
    ui.Pointer(at, true);
    ui.Pointer(at, false);
    // Takes the pointer away so that the next tap starts from a clean state.
    ui.NoPointer();
  }

  fs::path settingsFile;
  Settings settings;
  FixedLocale platform;
  std::unique_ptr<Device> device;
  LinkLog links;
  TapDialog dialog;
  // Declared last and thus destroyed first: the world and its nodes go while the settings, device,
  // links and dialog still exist.
  test::UiFixture ui;
};

TEST_F(StorePrompts, RatingPromptSpeaksTheDeviceLanguageAndReviewsOpenOnlyBehindTheGate) {
  Language("zh-CN");
  auto* estimate = ui.world.CreateNode("Rate")->AddComponent<Estimate>();
  ui.Frame();
  estimate->OnClick();
  ASSERT_EQ(dialog.shown.size(), 4u);
  EXPECT_EQ(dialog.shown[0], "请给个好评吧");
  EXPECT_EQ(dialog.shown[3], "给好评");

  // Button -2 leads to the market page, whose link is built around the store_id setting.
  dialog.onButton(-2);
  // The gate is looked up only after a frame has run.
  ui.Frame();
  GrownUpGate* gate = GrownUpGate::Showing();
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(links.opened.empty()) << "nothing opens before a grown-up answers";
  Answer(gate);
  ASSERT_EQ(links.opened.size(), 1u);
  EXPECT_EQ(links.opened[0].link, "market://details?id=example.town&showAllReviews=true");

  // Button 1 is the other store's write-review page; any other button opens nothing.
  dialog.onButton(1);
  ui.Frame();
  Answer(GrownUpGate::Showing());
  // The count includes the first link, as the recorder is not cleared in between. The new link is
  // the review address from the settings with the app id 12345 appended.
  ASSERT_EQ(links.opened.size(), 2u);
  EXPECT_EQ(links.opened[1].link, "https://store.example/review?id=12345");
  dialog.onButton(0);
  ui.Frame();
  // No gate appears either, so the button is dropped before the gate is asked for.
  EXPECT_EQ(GrownUpGate::Showing(), nullptr);
  EXPECT_EQ(links.opened.size(), 2u);
}

TEST_F(StorePrompts, EnglishTextsAndTheHandlerHeldWhenTheDialogWasShown) {
  Language("en-US");
  auto* estimate = ui.world.CreateNode("Rate")->AddComponent<Estimate>();
  ui.Frame();
  estimate->OnClick();
  EXPECT_EQ(dialog.shown[0], "Rate this game");
  EXPECT_EQ(dialog.shown[2], "Remind Me Later");
  int late = 0;
  // The dialog holds the handler that was in place at the time of Show, so this later one must
  // stay at zero calls.
  MyAlert::CallBack = [&late](int) { ++late; };  // set after the dialog was shown
  LogCapture log;
  dialog.onButton(7);
  EXPECT_EQ(late, 0);
  EXPECT_TRUE(log.Contains("Button tapped: 7"));
}

TEST_F(StorePrompts, AlertNeedsThreeStringsAndAPlatformDialog) {
  Language("en-US");
  MyAlert* alert = MyAlert::GetInstance();
  ASSERT_NE(alert, nullptr);
  LogCapture log;
  // Refused for its length while a dialog is still registered; the dialog must not see the two
  // strings.
  alert->ShowAlertDialog({"a", "b"});
  EXPECT_TRUE(log.Contains("AlertView requires at least 3 strings", LogLevel::Error));
  AlertDialog::SetCurrent(nullptr);
  alert->ShowAlertDialog({"a", "b", "c"});
  EXPECT_TRUE(log.Contains("AlertView not supported on this platform", LogLevel::Warning));
  // The missing dialog counts as a warning, so the error total stays at the one from the short
  // list.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(dialog.shown.empty());
}

TEST_F(StorePrompts, GateOpensOnlyForTheRightNumbersInOrder) {
  Language("en-US");
  struct Case {
    const char* what;
    std::vector<int> presses;  // indices into asked(); -1 = a number not asked next; 9 = cancel
    bool opens;
  };
  const Case cases[] = {
      {"right order", {0, 1, 2}, true},
      {"wrong order", {1, 0, 2}, false},
      {"a wrong number", {0, -1, 2}, false},
      {"cancel half way", {0, 9}, false},
  };
  for (const Case& c : cases) {
    // The recorder lives as long as the fixture, so each case starts it afresh to be able to
    // expect exactly one link or none.
    links.opened.clear();
    GrownUpGate::OpenUrl("https://example.org/page");
    GrownUpGate* gate = GrownUpGate::Showing();
    ASSERT_NE(gate, nullptr) << c.what;
    GrownUpGate::OpenUrl("https://example.org/second");  // ignored while a gate is up
    EXPECT_EQ(GrownUpGate::Showing(), gate);
    // A copy, so that the numbers stay readable however the gate behaves during the presses.
    auto asked = gate->asked();
    for (int p : c.presses) {
      // Wrong numbers or a cancel may close the gate before all presses are made, and the pointer
      // must not be used after that.
      if (!GrownUpGate::Showing()) break;
      if (p == 9) {
        gate->Cancel();
      } else if (p < 0) {
        // Finds the smallest number that differs from the second one asked, the position where the
        // table has its -1. If 1 is asked there the result is 2, otherwise it is 1.
        int wrong = 1;
        while (wrong == asked[1]) ++wrong;
        gate->Press(wrong);
      } else {
        gate->Press(asked[p]);
      }
    }
    ui.Frame();
    EXPECT_EQ(GrownUpGate::Showing(), nullptr) << c.what;
    // In the passing case the link must be the first one requested, which shows that the second
    // request was neither queued nor swapped in.
    ASSERT_EQ(links.opened.size(), c.opens ? 1u : 0u) << c.what;
    if (c.opens) {
      EXPECT_EQ(links.opened[0].link, "https://example.org/page");
    }
  }
}

TEST_F(StorePrompts, GateIsPlayedWithTapsOnItsKeypadAndNamesNumbersInWords) {
  Language("en-US");
  GrownUpGate::OpenUrl("https://example.org/page");
  ui.Frame();
  GrownUpGate* gate = GrownUpGate::Showing();
  ASSERT_NE(gate, nullptr);
  // The question names the numbers in words, never as digits a child could match.
  EXPECT_EQ(gate->question().find_first_of("0123456789"), std::string::npos) << gate->question();
  // Goes through pointer events at screen positions instead of calling Press, so the layout of the
  // keypad is tested too.
  for (int n : gate->asked()) Tap(KeyAt(n));
  ASSERT_EQ(links.opened.size(), 1u);
  EXPECT_EQ(GrownUpGate::Showing(), nullptr);
}

TEST_F(StorePrompts, GateSwitchedOffLetsLinksThroughAtOnce) {
  Language("en-US");
  // Overrides the "on" that SetUp loaded from the file.
  ASSERT_TRUE(settings.Set("grown_up_gate", "off", "test"));
  GrownUpGate::OpenInStoreApp("market://details?id=example.town", "com.huawei.appmarket");
  EXPECT_EQ(GrownUpGate::Showing(), nullptr);
  // The link is there without a frame in between, together with the package of the store app that
  // should handle it.
  ASSERT_EQ(links.opened.size(), 1u);
  EXPECT_EQ(links.opened[0].storePackage, "com.huawei.appmarket");
}

TEST_F(StorePrompts, SlotShowsIconAndBadgeTogetherOnceBothArrived) {
  Language("en-US");
  Node* slot = ui.AddImage("slot", {300, 200}, {160, 160});
  auto* image = slot->GetComponent<Image>();
  // A dim, see-through colour, so that the later change to opaque white can be told apart from an
  // untouched image.
  image->color = Color{0.5f, 0.5f, 0.5f, 0.3f};
  Node* badge = ui.AddImage("badge", {300, 200}, {10, 10}, slot);
  badge->SetActive(false);
  auto* app = slot->AddComponent<recommendApp>();
  ui.Frame();
  // Two by two pixels of four bytes each make the 16 bytes.
  auto icon = CreateSprite(Texture::FromPixels(2, 2, std::vector<uint8_t>(16, 255)), {0, 0});
  auto more =
      CreateSprite(Texture::FromPixels(48, 40, std::vector<uint8_t>(48 * 40 * 4, 255)), {0, 0});
  // Sprites are handed over by plain assignment, as if downloads finished at different times; the
  // component notices them on the next frame.
  app->sprite = icon;
  app->Link = "market://details?id=example.other";
  ui.Frame();
  EXPECT_EQ(image->sprite, nullptr) << "the icon alone keeps the content's look";
  EXPECT_FALSE(badge->activeSelf());
  app->moreApp = more;
  ui.Frame();
  EXPECT_EQ(image->sprite, icon);
  EXPECT_EQ(image->color, (Color{1, 1, 1, 1}));
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(badge->GetComponent<Image>()->sprite, more);
  // The 48 x 40 picture is scaled by 10/48 to fit the 10 x 10 box: the width stays 10 and the
  // height becomes about 8.33, which keeps its proportions.
  EXPECT_NEAR(badge->rect()->sizeDelta().x, 10, 1e-4f) << "fitted into the content's box";
  EXPECT_NEAR(badge->rect()->sizeDelta().y, 10 * 40.0f / 48, 1e-4f);
  EXPECT_EQ(app->count, 1);

  Tap({300, 200});
  ASSERT_NE(GrownUpGate::Showing(), nullptr);
  Answer(GrownUpGate::Showing());
  ASSERT_EQ(links.opened.size(), 1u);
  EXPECT_EQ(links.opened[0].link, "market://details?id=example.other");
}

TEST(MoreAppsRequest, CacheStampTabletTestAndQuery) {
  // Hour, minute and second are joined without leading zeros, so 9, 5 and 7 give "957"; the date
  // and the last field play no part.
  EXPECT_EQ(MoreApps::CacheStamp({2026, 12, 23, 9, 5, 7, 3}), "957");
  EXPECT_EQ(MoreApps::CacheStamp({2026, 12, 23, 0, 0, 0, 3}), "000");
  EXPECT_EQ(MoreApps::CacheStamp({2026, 12, 23, 23, 59, 59, 3}), "235959");

  struct Screen {
    int w, h;
    const char* model;
    bool pad;
  };
  // Either the shape or the model decides. 2048 x 1536 has a ratio of 1.33 and counts as a tablet,
  // while 1.5 and 2.17 do not. At 1920 x 1080 the model "PAD-X1" counts despite the blanks around
  // it, but "ipad" does not.
  for (const Screen& s : {Screen{2048, 1536, "desktop", true}, Screen{2340, 1080, "desktop", false},
                          Screen{1920, 1080, "  PAD-X1 ", true}, Screen{1920, 1080, "ipad", false},
                          Screen{1500, 1000, "phone", false}})
    EXPECT_EQ(MoreApps::IsPad(s.w, s.h, s.model), s.pad) << s.w << "x" << s.h << " " << s.model;

  // App id and platform form a single query value, so the equals sign between them is escaped as
  // %3D.
  EXPECT_EQ(MoreApps::InfoUrl("http://127.0.0.1:9/apps", "example.town", "android", "957"),
            "http://127.0.0.1:9/apps?app_id=example.town%3Dandroid&_cache=957");
  // An address that already has a query is continued with "&", and an "&" inside the id becomes
  // %26 so that it cannot split the value.
  EXPECT_EQ(MoreApps::InfoUrl("http://h/apps?v=2", "a&b", "android", "1"),
            "http://h/apps?v=2&app_id=a%26b%3Dandroid&_cache=1");
}

TEST(MoreAppsRequest, AnswersParseWithMissingFieldsEmpty) {
  struct Case {
    const char* text;
    bool parses;
    size_t apps;
    const char* base;
  };
  // Wrong types inside an object are tolerated: fields fall back to empty, an odd entry still
  // counts as an app, and an "apps" that is no array gives none. Only a root that is no object, or
  // text that is not complete JSON, fails.
  const Case cases[] = {
      {R"({"baseUrl":"http://x/","more":"m.png","apps":[{"icon":"a.png","link":"L"}]})", true, 1,
       "http://x/"},
      {R"({"apps":[{"icon":5},"odd",{"link":"L2"}]})", true, 3, ""},
      {R"({"baseUrl":7,"apps":{}})", true, 0, ""},
      {R"([1,2])", false, 0, ""},
      {R"({"baseUrl": "http://)", false, 0, ""},
      {"", false, 0, ""},
  };
  for (const Case& c : cases) {
    std::string error;
    auto d = AppInfoAnswer::Parse(c.text, error);
    ASSERT_EQ(d.has_value(), c.parses) << c.text;
    if (!d) {
      // A failed parse has to say why.
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(d->apps.size(), c.apps) << c.text;
    EXPECT_EQ(d->baseUrl, c.base) << c.text;
  }
  std::string error;
  auto d = AppInfoAnswer::Parse(R"({"apps":[{"icon":5},"odd",{"link":"L2"}]})", error);
  EXPECT_EQ(d->apps[0].icon, "");
  // The odd entry in the middle keeps its place, so the third app stays at index 2.
  EXPECT_EQ(d->apps[2].link, "L2");
}

}  // namespace
}  // namespace tt
