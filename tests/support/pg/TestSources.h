#pragma once

#include "support/odbc/TestOdbcSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

// The two real drivers that tests run their cases against.
enum class TestDriver { Sqlite, Postgres };

inline constexpr TestDriver kTestDrivers[] = {TestDriver::Sqlite, TestDriver::Postgres};

void PrintTo(TestDriver driver, std::ostream* out);

// A fresh source of the driver: a SQLite file, or a database of the suite's PostgreSQL server.
std::unique_ptr<TestOdbcSource> MakeTestSource(TestDriver driver);

// Names the cases of INSTANTIATE_TEST_SUITE_P(..., ::testing::ValuesIn(kTestDrivers),
// TestDriverName).
std::string TestDriverName(const ::testing::TestParamInfo<TestDriver>& info);
