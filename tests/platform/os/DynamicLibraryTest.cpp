/*
 * Loads a small sample library to check symbol lookup, moving and unloading, then tries paths that
 * must fail. A failure shows as false or null together with a text from ErrorText.
 */
#include "platform/os/DynamicLibrary.h"

#include <gtest/gtest.h>

namespace {

const QString SamplePath = QStringLiteral(SAMPLE_LIBRARY_PATH);

TEST(DynamicLibrary, LoadsByAbsolutePathAndFindsASymbol) {
    DynamicLibrary library(SamplePath);
    ASSERT_TRUE(library.IsLoaded()) << library.ErrorText().toStdString();
    auto answer = library.FunctionPointer<int (*)()>("SampleAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);

    // A move hands the loaded library over: the source reports itself empty and lookups work
    // through the target.
    DynamicLibrary moved = std::move(library);
    EXPECT_FALSE(library.IsLoaded());
    EXPECT_NE(moved.Symbol("SampleAnswer"), nullptr);
    moved.Unload();
    // After Unload a lookup gives null, although the same name was found just before.
    EXPECT_EQ(moved.Symbol("SampleAnswer"), nullptr);
}

TEST(DynamicLibrary, FailuresGiveNullAndAReason) {
    const QString paths[] = {
        QStringLiteral("libsample.so"),                      // relative: refused
        QStringLiteral("/nonexistent/x.so"),                 // missing
        QStringLiteral(BRISEL_SOURCE_DIR "/CMakeLists.txt"), // not a library
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        DynamicLibrary library;
        EXPECT_FALSE(library.Load(path));
        EXPECT_FALSE(library.IsLoaded());
        EXPECT_FALSE(library.ErrorText().isEmpty());
        EXPECT_EQ(library.Symbol("SampleAnswer"), nullptr);
    }

    DynamicLibrary library(SamplePath);
    // A library that did load still gives a reason when a name is not in it.
    EXPECT_EQ(library.Symbol("NoSuchFunction"), nullptr);
    EXPECT_FALSE(library.ErrorText().isEmpty());
}

} // namespace
