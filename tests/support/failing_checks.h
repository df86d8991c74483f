#pragma once

// Included before anything else in every test source (TONVEXA_TEST_COMPILE_OPTIONS): a failing
// check ends the test when its own time is up. Qt's QTRY_* checks, once their time has run out,
// wait twice as long again only to say whether a longer time would have done; a failing
// QTRY_COMPARE_WITH_TIMEOUT(..., 20000) then takes a minute. Here they fail at their time.
//
// Sources without Qt Test (the isolation code) take nothing from here.

#if __has_include(<QtTest/qtestcase.h>) && __has_include(<QtCore/qglobal.h>)
#include <QtTest/qtestcase.h>

#undef QTRY_TIMEOUT_DEBUG_IMPL
#define QTRY_TIMEOUT_DEBUG_IMPL(expr, timeoutValue, step)
#endif
