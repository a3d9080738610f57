#pragma once
// Assertions of diagnostic builds: a failed one is reported with its source file and line, and the
// program runs on, as it did when the framework's report was dismissed. Release builds test nothing.

void AfxAssertFailedLine(const char* lpszFileName, int nLine);

#ifdef NDEBUG
#define ASSERT(f) ((void)0)
#else
#define ASSERT(f) ((f) ? (void)0 : AfxAssertFailedLine(__FILE__, __LINE__))
#endif

// A trace line for the developer (standard error in diagnostic builds); users never see it.
void AfxTrace(const char* lpszText);
#ifdef NDEBUG
#define TRACE0(sz) ((void)0)
#else
#define TRACE0(sz) AfxTrace(sz)
#endif
