/// @file RandomStream: a sequence of draws kept apart from the level's own.
#pragma once

#include "platform/math/Random.h"

/// A stream of the engine's generator with a state of its own. While a Scope lives, every draw
/// of the global generator continues this stream; when it ends, the stream keeps where it got
/// to and the global generator is back exactly where it was. The zoning's draws go through one,
/// so how many of them a play made never shifts what the level's generation draws.
class RandomStream {
 public:
  explicit RandomStream(int seed) { Reseed(seed); }

  void Reseed(int seed) {
    const platform::Random::State outside = platform::Random::GetState();
    platform::Random::InitState(seed);
    m_State = platform::Random::GetState();
    platform::Random::SetState(outside);
  }

  class Scope {
   public:
    explicit Scope(RandomStream& stream) : m_Stream(stream), m_Outside(platform::Random::GetState()) {
      platform::Random::SetState(m_Stream.m_State);
    }
    ~Scope() {
      m_Stream.m_State = platform::Random::GetState();
      platform::Random::SetState(m_Outside);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RandomStream& m_Stream;
    platform::Random::State m_Outside;
  };

 private:
  platform::Random::State m_State;
};
