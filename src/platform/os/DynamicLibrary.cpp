/*
 * Owns one dlopen handle and keeps the text of the last failure. A null handle means nothing is
 * loaded, and a move leaves the source null, so only one object closes the library. Pointers from
 * Symbol() must not be used after Unload().
 */
#include "platform/os/DynamicLibrary.h"

#include <QDir>
#include <QFile>
#include <dlfcn.h>
#include <utility>

DynamicLibrary::~DynamicLibrary() {
    Unload();
}

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)), m_error(std::move(other.m_error)) {}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
    if (this != &other) {
        Unload();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_error = std::move(other.m_error);
    }
    return *this;
}

bool DynamicLibrary::Load(const QString& absolutePath) {
    Unload();
    m_error.clear();
    if (!QDir::isAbsolutePath(absolutePath)) {
        m_error = QStringLiteral("not an absolute path: ") + absolutePath;
        return false;
    }
    // RTLD_NOW makes an unresolved function fail here instead of at its first call; RTLD_LOCAL
    // keeps the library's symbols out of the lookups of libraries loaded later.
    m_handle = dlopen(QFile::encodeName(absolutePath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        m_error = QString::fromLocal8Bit(dlerror());
    return m_handle != nullptr;
}

void DynamicLibrary::Unload() {
    if (m_handle)
        dlclose(m_handle);
    m_handle = nullptr;
}

void* DynamicLibrary::Symbol(const char* name) const {
    if (!m_handle) {
        m_error = QStringLiteral("no library loaded");
        return nullptr;
    }
    // Clears an older error, so that the text read below belongs to this lookup.
    dlerror();
    void* symbol = dlsym(m_handle, name);
    if (!symbol)
        m_error = QString::fromLocal8Bit(dlerror());
    return symbol;
}
