#pragma once

#include <QString>

// A shared library loaded by absolute path, unloaded with the object. Failures give a null
// result and an error text, never a crash.
class DynamicLibrary {
public:
    DynamicLibrary() = default;
    explicit DynamicLibrary(const QString& absolutePath) { Load(absolutePath); }
    ~DynamicLibrary();
    DynamicLibrary(DynamicLibrary&& other) noexcept;
    DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    // Unloads what was loaded before. A relative path is refused, so the loader's search path
    // never decides which code runs.
    bool Load(const QString& absolutePath);
    void Unload();
    bool IsLoaded() const { return m_handle != nullptr; }

    // Null when nothing is loaded or the symbol is missing.
    void* Symbol(const char* name) const;
    template <class Function> Function FunctionPointer(const char* name) const {
        return reinterpret_cast<Function>(Symbol(name));
    }

    // Why the last Load or Symbol failed.
    const QString& ErrorText() const { return m_error; }

private:
    void* m_handle = nullptr;
    mutable QString m_error;
};
