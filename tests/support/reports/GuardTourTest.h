#pragma once

#include "core/Terms.h"
#include "reports/ReportJob.h"
#include "support/db/TestDatabase.h"
#include "support/env/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

// Tests over the guard tour's database (made once for the suite), each with the project's
// stylesheets in a program folder of its own.
class GuardTourTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    // The tour's two days, or every date, with every category, unit and reader, through the
    // stylesheet.
    ReportJob Job(const QString& stylesheet, bool allDates = false,
                  const QString& title = "Tour") const;

    static const Terms TermsInUse;
    static std::unique_ptr<TestDatabase> s_database;
    TestEnvironment m_env;
    QString m_rpt; // the stylesheets' folder, ending with "/"
};
