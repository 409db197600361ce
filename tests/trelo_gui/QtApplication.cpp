// One QApplication for all tests of the windows.
#include <gtest/gtest.h>

#include <QApplication>

namespace trelo {

namespace {

class QtApplication : public testing::Environment {
public:
    void SetUp() override
    {
        // QApplication keeps the argc and argv it is given, so they are static and outlive app_.
        static int argc = 1;
        static char name[] = "trelo_gui_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        QApplication::setApplicationName("Trelo");
    }
    // The application is destroyed once, after every test has run.
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace

}  // namespace trelo
