#include "env/TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One QApplication for the whole test program, made after the process got its own
// configuration folder, so nothing Qt writes there reaches the user's.
class QtTestApplication : public testing::Environment {
public:
    void SetUp() override {
        m_environment = std::make_unique<TestEnvironment>();
        static int argc = 1;
        static char name[] = "script_tests";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QApplication>(argc, argv);
    }

    void TearDown() override {
        m_application.reset();
        m_environment.reset();
    }

private:
    std::unique_ptr<TestEnvironment> m_environment;
    std::unique_ptr<QApplication> m_application;
};

const testing::Environment* const application =
    testing::AddGlobalTestEnvironment(new QtTestApplication);

} // namespace
