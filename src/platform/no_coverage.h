#pragma once
// Marks a function whose comparisons a coverage-guided fuzzer should not trace: a walk that
// takes the same path for each of hundreds of thousands of entries tells the fuzzer nothing,
// and tracing every comparison of it costs more than the rest of an input. Nothing in any
// other build.
#if defined(__clang__) && defined(__has_attribute)
#if __has_attribute(no_sanitize)
#define VESPARIN_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#endif
#endif
#ifndef VESPARIN_NO_COVERAGE
#define VESPARIN_NO_COVERAGE
#endif
