// SPDX-License-Identifier: MIT
// The main of a window test: QTEST_MAIN's, with the program's own application, which prepares at start
// what the windows rely on (the stand-in faces, the window role for screen readers).
#pragma once

#include <QApplication>
#include <QTest>

#include "ui/forms/fonts.h"
#include "ui/toolkit/program.h"

// The results are checked with "." for a decimal separator, whatever the locale of the caller: under CTest
// and run by hand alike, LC_ALL is set before anything reads it. A test of the regional separator keeps the
// caller's (ULMERO_TEST_MAIN_IN_CALLERS_LOCALE).
#define ULMERO_TEST_MAIN(TestObject) ULMERO_TEST_MAIN_AFTER(TestObject, qputenv("LC_ALL", "C.UTF-8"))
#define ULMERO_TEST_MAIN_IN_CALLERS_LOCALE(TestObject) ULMERO_TEST_MAIN_AFTER(TestObject, )

#define ULMERO_TEST_MAIN_AFTER(TestObject, prepare)                                                                    \
    int main(int argc, char* argv[]) {                                                                                 \
        prepare;                                                                                                       \
        ulmero::toolkit::Application application(argc, argv, ULMERO_APP_ID, ulmero::forms::kFontStandIns);             \
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);                                                             \
        QTEST_DISABLE_KEYPAD_NAVIGATION                                                                                \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
