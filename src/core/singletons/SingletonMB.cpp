/*
 * Keeps the address of each used singleton type's quitting flag, so one call can set or clear them
 * all; a mutex guards the list, since types may be first used on different threads.
 */
#include "core/singletons/SingletonMB.h"

#include "platform/log/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

std::vector<bool*>& QuittingFlags() {
  // Made on first use, so a type tracked during static initialisation finds the list already
  // built.
  static std::vector<bool*> flags;
  return flags;
}

std::mutex& FlagsLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

void SingletonRegistry::Track(bool& quittingFlag) {
  std::lock_guard<std::mutex> lock(FlagsLock());
  // The flag must outlive the list; SingletonMB passes a static member.
  QuittingFlags().push_back(&quittingFlag);
}

void SingletonRegistry::MarkQuitting() {
  std::lock_guard<std::mutex> lock(FlagsLock());
  for (bool* flag : QuittingFlags()) *flag = true;
}

void SingletonRegistry::ResetQuitting() {
  std::lock_guard<std::mutex> lock(FlagsLock());
  for (bool* flag : QuittingFlags()) *flag = false;
}

void SingletonRegistry::WarnSeveral(const std::type_info& type) {
  platform::Log::Warning("Il y a plusieurs managers du meme type sur la scène : {}", TypeName(type));
}

std::string SingletonRegistry::TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates with malloc, so the result is released with free. "10FSMManager"
  // becomes "FSMManager"; on failure the raw name is returned.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}
