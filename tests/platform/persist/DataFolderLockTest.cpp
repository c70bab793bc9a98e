/// @file The data folder's lock: one holder at a time, even within one process.
#include "platform/persist/DataFolderLock.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <utility>

#include "TempFolder.h"

namespace platform {
namespace {

TEST(DataFolderLockTest, ASecondHolderIsTurnedAwayUntilTheFirstLetsGo) {
  TempFolder folder;
  DataFolderLock first = DataFolderLock::Take(folder.Path());
  // Stops the test here on failure, as the conflict checked below means nothing unless the first
  // lock is held.
  ASSERT_EQ(first.GetState(), DataFolderLock::State::HELD) << first.Problem();
  EXPECT_TRUE(folder.Has(DataFolderLock::c_FileName));
  EXPECT_EQ(folder.Read(DataFolderLock::c_FileName), std::to_string(::getpid()) + "\n")
      << "the holder names itself";

  // flock belongs to the open file, so a second open in this very process conflicts, as a
  // second game process would.
  const DataFolderLock second = DataFolderLock::Take(folder.Path());
  EXPECT_EQ(second.GetState(), DataFolderLock::State::IN_USE);
  EXPECT_FALSE(second.Held());
  EXPECT_EQ(second.HolderPid(), ::getpid()) << "the one turned away can name the holder";

  // `second` is still alive at this point, so the success of `third` also shows that a refused
  // attempt does not block later ones.
  first.Release();
  EXPECT_FALSE(first.Held());
  const DataFolderLock third = DataFolderLock::Take(folder.Path());
  EXPECT_TRUE(third.Held()) << "once given up, the lock can be taken again";
  EXPECT_TRUE(folder.Has(DataFolderLock::c_FileName)) << "the lock file is never removed";
}

TEST(DataFolderLockTest, TheLockMovesWithTheObjectAndEndsWithIt) {
  TempFolder folder;
  {
    DataFolderLock taken = DataFolderLock::Take(folder.Path());
    DataFolderLock moved = std::move(taken);
    EXPECT_TRUE(moved.Held());
    EXPECT_FALSE(taken.Held());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
    // The temporary tries the lock while `moved` has it, which shows that the move handed the lock
    // over without dropping it.
    EXPECT_EQ(DataFolderLock::Take(folder.Path()).GetState(), DataFolderLock::State::IN_USE);
  }
  // Leaving the block destroys `moved` and then the emptied `taken`; after both, the lock must be
  // free.
  EXPECT_TRUE(DataFolderLock::Take(folder.Path()).Held()) << "destruction gives the lock up";
}

TEST(DataFolderLockTest, AMissingFolderIsCreated) {
  TempFolder folder;
  const DataFolderLock lock = DataFolderLock::Take(folder / "a/b");
  EXPECT_TRUE(lock.Held()) << lock.Problem();
  // The name is spelled out instead of using c_FileName, so a change to the constant shows up
  // here.
  EXPECT_TRUE(folder.Has("a/b/.lock"));
}

TEST(DataFolderLockTest, AFileInTheFolderPlaceCannotBeLocked) {
  TempFolder folder;
  folder.Write("plain", "not a folder");
  // Two different failures are covered. Here the path itself exists but is a plain file, and the
  // message is matched whole.
  const DataFolderLock lock = DataFolderLock::Take(folder / "plain");
  EXPECT_EQ(lock.GetState(), DataFolderLock::State::FAILED);
  EXPECT_EQ(lock.Problem(), "it is not a folder");
  EXPECT_EQ(folder.Read("plain"), "not a folder") << "the file is left as it was";

  // Here a plain file stands where the parent should be, so making the folder fails; only part of
  // the message is matched.
  const DataFolderLock below = DataFolderLock::Take(folder / "plain/data");
  EXPECT_EQ(below.GetState(), DataFolderLock::State::FAILED);
  EXPECT_NE(below.Problem().find("cannot be created"), std::string::npos) << below.Problem();
}

}  // namespace
}  // namespace platform
