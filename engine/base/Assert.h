#pragma once

// Two error paths. Bad or missing content is logged (Log::Error) and the game goes on
// with a safe default. A broken promise between parts of the program is TT_ASSERT: it
// stops at once, where the promise was broken, with the condition and a reason.
//
//   TT_ASSERT(index < size, "the caller checks the index");
//
// On in debug and test builds (the build defines TOYTOWN_ASSERTS); a shipped build
// compiles the check away, condition and reason unevaluated.

#ifndef TOYTOWN_ASSERTS
#ifdef NDEBUG
#define TOYTOWN_ASSERTS 0
#else
#define TOYTOWN_ASSERTS 1
#endif
#endif

namespace tt {
/// Logs the failed condition with its place and reason, then aborts.
[[noreturn]] void AssertFailed(const char* condition, const char* file, int line,
                               const char* reason);
}  // namespace tt

#if TOYTOWN_ASSERTS
#define TT_ASSERT(condition, reason) \
  ((condition) ? (void)0 : ::tt::AssertFailed(#condition, __FILE__, __LINE__, (reason)))
#else
#define TT_ASSERT(condition, reason) ((void)sizeof(!(condition)))
#endif
