#pragma once
// One QApplication for the whole test program, made on first use (never while tests are only
// being listed, when there may be no display platform), living until the program ends.
#include <QApplication>

inline void ensureQApplication()
{
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr)
        new QApplication(argc, argv);
}
