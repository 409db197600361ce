// One QApplication for all tests of the windows, named as the program names it.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/QtTestApplication.h"

namespace trelo {

namespace {

class TreloApplication : public testing::Environment {
public:
    void SetUp() override
    {
        ensureQApplication();
        QApplication::setApplicationName("Trelo");
    }
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new TreloApplication);

}  // namespace

}  // namespace trelo
