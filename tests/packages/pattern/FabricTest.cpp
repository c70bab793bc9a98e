/// @file The service and view-model pattern: registration, readiness, binding, focus, disposal.
#include "packages/support/PackagesFixture.h"

#include "packages/pattern/CanvasView.h"
#include "packages/pattern/Fabric.h"
#include "packages/pattern/FabricFacade.h"
#include "packages/pattern/FabricPatch.h"
#include "packages/pattern/FabricPatchKinds.h"
#include "packages/pattern/FabricTailor.h"
#include "platform/ui/tree/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace packagestest {
namespace {

using Korvan::Pattern::CanvasView;
using Korvan::Pattern::Fabric;
using Korvan::Pattern::FabricFacade;
using Korvan::Pattern::FabricPatch;
using Korvan::Pattern::FabricRetailer;
using Korvan::Pattern::FabricTailor;
using Korvan::Pattern::Service;
using Korvan::Pattern::ViewModel;
using Korvan::Pattern::Visibility;

// One list shared by the test classes, so that entries from services, view models and views can be
// compared in a single order. It outlives a test, so the fixture clears it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

/// Ready as soon as it is initialised, unless told to wait.
class ShelfViewModel : public ViewModel {
 public:
  // Static because a patch creates the view model itself and leaves the test no object to
  // configure. It is read during initialisation, so set it before the patch is attached.
  static inline bool s_WaitForData = false;
  // Opens the protected completion call to the tests, which also call it twice to check that the
  // repeat is harmless.
  void MakeReady() { OnInitializationComplete(); }
  platform::Signal<> poked;

 protected:
  void InitializeViewModel() override {
    if (!s_WaitForData) OnInitializationComplete();
  }
  void DisposeManaged() override { Journal().push_back("dispose shelf"); }
};

// A second view-model class, ready at once. It shows that a service ignores classes it does not
// await, and it marks the order of disposal.
class LedgerViewModel : public ViewModel {
 protected:
  void InitializeViewModel() override { OnInitializationComplete(); }
  void DisposeManaged() override { Journal().push_back("dispose ledger"); }
};

// Awaits one ShelfViewModel and counts what the pattern calls on it, so the tests can tell
// completion, frame updates and pauses apart.
class ShelfService : public Service<ShelfViewModel> {
 public:
  int completions = 0;
  int updates = 0;
  std::vector<bool> pauses;
  void Update() override { ++updates; }
  void Paused(bool isPause) override { pauses.push_back(isPause); }
  // Can be non-null before the view model is ready; only completion tells that it may be used.
  ShelfViewModel* Shelf() const { return viewModel; }

 protected:
  void OnInitializationComplete() override {
    ++completions;
    Journal().push_back("shelf service complete");
  }
  // The entry is written before the base runs its own disposal, which this override would
  // otherwise skip.
  void DisposeManaged() override {
    Journal().push_back("dispose shelf service");
    Service::DisposeManaged();
  }
};

/// Awaits nothing.
class ClockService : public Service<> {
 protected:
  // With no view model to wait for there is nothing to look up, so completion does not depend on
  // any later registration.
  void OnInitialize(FabricRetailer&) override {}
  void OnInitializationComplete() override { Journal().push_back("clock service complete"); }
};

// Adds the shelf before the ledger; the view models are later disposed in that same order.
class ShelfPatch : public FabricPatch {
 protected:
  void FillCollections() override {
    Add(std::make_shared<ShelfViewModel>());
    Add(std::make_shared<LedgerViewModel>());
    Add(std::make_shared<ShelfService>());
  }
};

class ClockPatch : public FabricPatch {
 protected:
  void FillCollections() override { Add(std::make_shared<ClockService>()); }
};

/// A screen over the shelf that writes what happens to it.
class ShelfView : public CanvasView {
 public:
  int readyCount = 0;
  int pokes = 0;
  // Tells whether readiness came before m_Initializing was lowered, that is, while the view was
  // still starting up.
  bool readyDuringInitialize = false;

 protected:
  // The flag goes up before the wait begins, because a view model that is already ready can lead
  // to OnViewModelsReady straight away.
  void OnInitialization(FabricRetailer&) override {
    m_Initializing = true;
    WaitViewModel(m_Shelf);
  }
  void OnViewModelsReady() override {
    ++readyCount;
    readyDuringInitialize = m_Initializing;
    // Keep ties the subscription to the view's life, so disposing the view ends it and pokes stops
    // counting.
    if (m_Shelf != nullptr) Keep(m_Shelf->poked.Subscribe([this] { ++pokes; }));
  }
  void DisposeManaged() override { Journal().push_back("dispose " + gameObject().GetName()); }

 public:
  void Awake() override { m_Initializing = false; }
  // The flag is lowered only after the base Start has returned, so readiness reached inside that
  // call is still seen as early.
  void Start() override {
    CanvasView::Start();
    m_Initializing = false;
  }

 private:
  ShelfViewModel* m_Shelf = nullptr;
  bool m_Initializing = false;
};

class FabricTest : public PackagesFixture {
 protected:
  // The journal, the wait flag and the patch kinds are all global and would carry over from the
  // test before. With ShelfPatch as the only kind added, Launch registers just the shelf, the
  // ledger and their service.
  void SetUp() override {
    PackagesFixture::SetUp();
    Journal().clear();
    ShelfViewModel::s_WaitForData = false;
    Korvan::Pattern::FabricPatchKinds::Reset();
    Korvan::Pattern::FabricPatchKinds::Add<ShelfPatch>();
    // The database holds no configurations, so nothing but the pattern itself is at work.
    UseAssets({{"Meta/Database", {{"type", "MetaDatabase"}, {"version", 1}, {"configs", nlohmann::json::array()}}}});
  }

  // The view is not bound yet on return; callers run a frame first when they need it in the
  // fabric.
  ShelfView* MakeView(const std::string& name) {
    platform::SceneObject* object = platform::SceneManager::CreateObject(name);
    return object->AddComponent<ShelfView>();
  }
};

TEST_F(FabricTest, AServiceAwaitingNothingCompletesBeforeItIsAnnounced) {
  // A fabric of the test's own, used without Launch, so only what is attached here can write to
  // the journal.
  Fabric fabric;
  platform::SignalToken added = fabric.Retailer().serviceAdded.Subscribe(
      [](FabricRetailer&, Service<>&) { Journal().push_back("service added"); });
  fabric.AttachPatch(FabricPatch::Create<ClockPatch>());
  // With nothing to await, the service completes while it is being registered, so whoever hears
  // serviceAdded gets a service that is already complete.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"clock service complete", "service added"}));
}

TEST_F(FabricTest, AServiceWaitsUntilItsViewModelIsReadyAndCompletesOnce) {
  ShelfViewModel::s_WaitForData = true;
  Fabric fabric;
  fabric.AttachPatch(FabricPatch::Create<ShelfPatch>());
  auto* service = fabric.Retailer().GetService<ShelfService>();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->completions, 0);
  // The pointer to the shelf is already set while one view model is still awaited, so a non-null
  // pointer is no sign of readiness.
  EXPECT_EQ(service->AwaitedViewModelCount(), 1);
  EXPECT_EQ(service->Shelf(), fabric.Retailer().GetViewModel<ShelfViewModel>()) << "found, though not ready";
  service->Shelf()->MakeReady();
  // The repeat must neither complete the service again nor take the awaited count below 0.
  service->Shelf()->MakeReady();
  EXPECT_EQ(service->completions, 1);
  EXPECT_EQ(service->AwaitedViewModelCount(), 0);
}

TEST_F(FabricTest, AServiceTakesAViewModelRegisteredAfterIt) {
  Fabric fabric;
  auto service = std::make_shared<ShelfService>();
  // Nothing is registered yet, so the service has to stay open to later arrivals instead of giving
  // up on its first look.
  fabric.Retailer().AddService(service);
  EXPECT_EQ(service->completions, 0);
  // The ledger is ready at once but is not the class awaited, so it must not lower the count.
  fabric.Retailer().AddViewModel(std::make_shared<LedgerViewModel>());
  EXPECT_EQ(service->completions, 0) << "another class does not count";
  fabric.Retailer().AddViewModel(std::make_shared<ShelfViewModel>());
  EXPECT_EQ(service->completions, 1);
  EXPECT_NE(service->Shelf(), nullptr);
}

TEST_F(FabricTest, ASecondPatchOrViewModelOfAClassIsIgnoredAndTheFirstStays) {
  Fabric fabric;
  EXPECT_TRUE(fabric.AttachPatch(FabricPatch::Create<ShelfPatch>()));
  Korvan::Pattern::ViewModel* first = fabric.Retailer().GetViewModel<ShelfViewModel>();
  // The patch is refused as a whole, so its service and view models do not replace the ones in
  // use.
  EXPECT_FALSE(fabric.AttachPatch(FabricPatch::Create<ShelfPatch>()));
  fabric.Retailer().AddViewModel(std::make_shared<ShelfViewModel>());
  EXPECT_EQ(fabric.Patches().size(), 1u);
  // The shelf and the ledger of the first patch; the two later shelves are not added.
  EXPECT_EQ(fabric.Retailer().ViewModels().size(), 2u);
  // The same object stays registered, so pointers handed out earlier remain right.
  EXPECT_EQ(fabric.Retailer().GetViewModel<ShelfViewModel>(), first);
  EXPECT_EQ(fabric.Retailer().GetService<ClockService>(), nullptr) << "a class not registered gives none";
}

TEST_F(FabricTest, DetachingAPatchDisposesItsServicesThenItsViewModels) {
  Fabric fabric;
  const auto patch = FabricPatch::Create<ShelfPatch>();
  fabric.AttachPatch(patch);
  // Attaching has already written the service's completion; clearing leaves only the disposals to
  // compare.
  Journal().clear();
  // The argument is another instance of the class, yet the patch attached above is the one
  // removed.
  EXPECT_TRUE(fabric.DettachPatch(*FabricPatch::Create<ShelfPatch>())) << "found by class";
  // Services go first, so a service can still reach its view model while it is being disposed.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"dispose shelf service", "dispose shelf", "dispose ledger"}));
  EXPECT_TRUE(fabric.Retailer().ViewModels().empty());
  EXPECT_TRUE(patch->ViewModels().empty()) << "the patch is cleared";
  EXPECT_FALSE(fabric.DettachPatch(*patch));
}

TEST_F(FabricTest, StartUpCallbacksRunInOrderAtTheEndOfInitialisationAndAtOnceAfter) {
  // Callbacks given before the start-up are kept, not run, which is why the journal is still empty
  // before Launch.
  FabricTailor::SubscribeOnInitFinishedEvent([] { Journal().push_back("first"); });
  FabricTailor::SubscribeOnInitFinishedEvent([] { Journal().push_back("second"); });
  EXPECT_TRUE(Journal().empty());
  Launch();
  // Services that are ready at start-up complete before the first callback, so a callback can use
  // them.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"shelf service complete", "first", "second"}));
  // Once the start-up is over, the callback runs inside the subscribing call itself.
  FabricTailor::SubscribeOnInitFinishedEvent([] { Journal().push_back("late"); });
  EXPECT_EQ(Journal().back(), "late");
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "first"), 1) << "kept callbacks run once";
}

TEST_F(FabricTest, AViewWhoseViewModelsAreReadyIsReadyInsideInitialize) {
  Launch();
  ShelfView* view = MakeView("Shelf");
  RunFrames(1);
  ASSERT_TRUE(FabricFacade::GetFabric().HasView(*view));
  EXPECT_EQ(view->readyCount, 1);
  EXPECT_TRUE(view->readyDuringInitialize);
  // Readiness does not show a view: it stays hidden until SetVisibility asks for it.
  EXPECT_EQ(view->GetVisibility(), Visibility::Hidden);
  EXPECT_FALSE(view->gameObject().activeSelf()) << "hidden views start inactive";
}

TEST_F(FabricTest, ServicesRunOnlyWhileTheAppHasFocus) {
  Launch();
  auto* service = FabricFacade::Retailer().GetService<ShelfService>();
  ASSERT_NE(service, nullptr);
  EXPECT_TRUE(service->IsRunning()) << "a headless run counts as focused";
  RunFrames(3);
  // Three frames give three updates; the other one came during Launch.
  EXPECT_EQ(service->updates, 4);
  m_Tailor.Get()->OnApplicationFocus(false);
  RunFrames(3);
  EXPECT_EQ(service->updates, 4);
  m_Tailor.Get()->OnApplicationFocus(true);
  RunFrames(1);
  EXPECT_EQ(service->updates, 5);
  // The first false comes from the start of the service, before any change of focus; then follow
  // the loss and the return.
  EXPECT_EQ(service->pauses, (std::vector<bool>{false, true, false}));
}

TEST_F(FabricTest, DisposingTheFabricDisposesEveryBoundViewInOrder) {
  Launch();
  MakeView("View A");
  MakeView("View B");
  MakeView("View C");
  RunFrames(1);
  ASSERT_EQ(FabricFacade::GetFabric().Views().size(), 3u);
  Journal().clear();
  FabricFacade::Dispose();
  // Views go last, in the order they were bound, so a view's own disposal must not count on its
  // view models still being usable.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"dispose shelf service", "dispose shelf", "dispose ledger",
                                                 "dispose View A", "dispose View B", "dispose View C"}));
  EXPECT_TRUE(FabricFacade::GetFabric().Views().empty());
}

TEST_F(FabricTest, ADisposedViewHearsNothingMore) {
  Launch();
  ShelfView* view = MakeView("Shelf");
  RunFrames(1);
  auto* shelf = Find<ShelfViewModel>();
  shelf->poked.Invoke();
  EXPECT_EQ(view->pokes, 1);
  // Disposing is not destroying: the component is still there, so its counter can be read
  // afterwards.
  view->Dispose();
  shelf->poked.Invoke();
  EXPECT_EQ(view->pokes, 1);
  EXPECT_FALSE(FabricFacade::GetFabric().HasView(*view)) << "disposal unbinds";
  view->Dispose();
  // The capital S comes from the object's name; the view model writes "dispose shelf", which this
  // does not count.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "dispose Shelf"), 1) << "twice does nothing";
}

TEST_F(FabricTest, AViewDestroyedBeforeStartUpIsNeverBound) {
  // Puts the fabric back to before its start-up, so the view can only wait for it rather than
  // bind.
  FabricFacade::Reset();
  ShelfView* view = MakeView("Early");
  RunFrames(1);  // subscribed to the start-up, which has not happened
  platform::Destroy(view->gameObject());
  // Lets the destruction take effect before Launch calls those who wait for the start-up.
  RunFrames(1);
  Launch();
  EXPECT_TRUE(FabricFacade::GetFabric().Views().empty());
}

/// Fades run on the time service's timer: a tick every 0.1 s, the end in the frame that
/// reaches the duration.
class CanvasViewFadeTest : public FabricTest {
 protected:
  // Listening begins only after the view has been bound and left hidden, so m_Changes holds just
  // what the test itself causes.
  void SetUp() override {
    FabricTest::SetUp();
    Launch();
    m_View = MakeView("Faded");
    RunFrames(1);
    m_Changes.clear();
    m_Token = m_View->visibilityChanged.Subscribe([this](Visibility v) { m_Changes.push_back(v); });
  }
  platform::ui::CanvasGroup& Group() { return *m_View->GetCanvasGroup(); }

  ShelfView* m_View = nullptr;
  std::vector<Visibility> m_Changes;
  platform::SignalToken m_Token;
};

TEST_F(CanvasViewFadeTest, AFadeInStepsEveryTenthOfASecondAndEndsVisible) {
  m_View->SetVisibility(true);
  // The object is active and blocks input from the first moment of the fade, while its alpha is
  // still 0.
  EXPECT_TRUE(m_View->gameObject().activeSelf());
  EXPECT_TRUE(Group().m_BlocksRaycasts);
  struct Step {
    int frames;
    float alpha;
    Visibility visibility;
  };
  // 60 frames a second; a 1 s fade.
  for (const Step& step : {Step{5, 0.0f, Visibility::FadingIn}, Step{1, 0.1f, Visibility::FadingIn},
                           Step{3, 0.1f, Visibility::FadingIn}, Step{3, 0.2f, Visibility::FadingIn},
                           Step{47, 0.9f, Visibility::FadingIn}, Step{1, 1.0f, Visibility::Visible}}) {
    // The frames add up to 5, 6, 9, 12, 59 and 60, with a tick every 6. Alpha therefore holds
    // between ticks: frame 59 still shows 0.9 from the tick at frame 54, and frame 60 ends the
    // fade.
    RunFrames(step.frames);
    EXPECT_NEAR(Group().GetAlpha(), step.alpha, 2e-3f);
    EXPECT_EQ(m_View->GetVisibility(), step.visibility);
  }
  EXPECT_EQ(m_Changes, (std::vector<Visibility>{Visibility::FadingIn, Visibility::Visible}));
}

TEST_F(CanvasViewFadeTest, ShowingDuringAFadeOutJumpsToHiddenThenFadesInOverTheWholeDuration) {
  // A duration of 0 shows the view at once, which gives the fade out a fully visible start without
  // running frames.
  m_View->fadingDuration = 0.0f;
  m_View->SetVisibility(true);
  m_View->fadingDuration = 1.0f;
  m_View->SetVisibility(false);
  // Half a second is five ticks, so alpha has come down from 1 to 0.5.
  RunFrames(30);
  EXPECT_NEAR(Group().GetAlpha(), 0.5f, 2e-3f);
  m_Changes.clear();
  m_View->SetVisibility(true);
  // The running fade out is completed first, so listeners hear Hidden before FadingIn, and alpha
  // starts again from 0 rather than 0.5. That is why all 60 frames are needed below.
  EXPECT_EQ(m_Changes, (std::vector<Visibility>{Visibility::Hidden, Visibility::FadingIn}));
  EXPECT_EQ(m_View->GetFadeInfo().source, 0.0f) << "from the end of the fade out";
  RunFrames(59);
  EXPECT_EQ(m_View->GetVisibility(), Visibility::FadingIn);
  RunFrames(1);
  EXPECT_EQ(m_View->GetVisibility(), Visibility::Visible);
}

TEST_F(CanvasViewFadeTest, AskingForWhereTheViewAlreadyIsDoesNothing) {
  m_View->SetVisibility(false);  // hidden and inactive already
  EXPECT_TRUE(m_Changes.empty());
  EXPECT_FALSE(m_View->IsFading());
  m_View->fadingDuration = 0.0f;
  m_View->SetVisibility(true);
  m_Changes.clear();
  m_View->SetVisibility(true);  // active, no fade running
  EXPECT_TRUE(m_Changes.empty());
  m_View->fadingDuration = 1.0f;
  m_View->SetVisibility(false);
  // Asking again for the direction already under way must not restart the fade, so FadingOut is
  // reported once.
  m_View->SetVisibility(false);  // the same way as the running fade
  EXPECT_EQ(m_Changes, (std::vector<Visibility>{Visibility::FadingOut}));
  // Input is let through as soon as the fade out begins, not when it ends.
  EXPECT_FALSE(Group().m_BlocksRaycasts);
}

TEST_F(CanvasViewFadeTest, AFadeOfADestroyedViewDoesNothing) {
  platform::Destroy(m_View->gameObject());
  // No frame has run since Destroy, so the view itself must refuse; otherwise FadingIn would be
  // recorded here.
  m_View->SetVisibility(true);
  EXPECT_TRUE(m_Changes.empty());
}

}  // namespace
}  // namespace packagestest
