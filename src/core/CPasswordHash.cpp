/*
 * Hashes and checks passwords with libsodium, working on a UTF-8 copy that is wiped when its scope
 * ends. Make and Verify both initialise the library before using it. SetCurrent gets its hash from
 * Make, stores it, and only then replaces the one in memory.
 */
#include "core/CPasswordHash.h"

#include "core/Settings.h"

#include <sodium.h>

#include <stdexcept>

namespace {

// Wipes the UTF-8 copy of a password when it goes out of scope.
class SecretBytes {
public:
    explicit SecretBytes(const QString& text) : m_bytes(text.toUtf8()) {}
    ~SecretBytes() { sodium_memzero(m_bytes.data(), static_cast<size_t>(m_bytes.size())); }
    // A copy would share the byte array, and data() in the destructor would then detach and wipe a
    // fresh duplicate instead of the password.
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;

    const char* data() const { return m_bytes.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(m_bytes.size()); }

private:
    QByteArray m_bytes;
};

void InitSodium() {
    // Runs once per process, and a failure is remembered, so later calls throw too. sodium_init
    // gives 1 when it was already initialised, hence only a negative result counts as failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error("libsodium could not be initialised");
    }
}

} // namespace

QString CPasswordHash::Make(const QString& password) {
    InitSodium();
    const SecretBytes secret(password);
    char hash[crypto_pwhash_STRBYTES];
    // The resulting text holds its salt and cost limits, which is why Verify needs only the text
    // and the password.
    if (crypto_pwhash_str(hash, secret.data(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return {};
    }
    return QString::fromLatin1(hash);
}

bool CPasswordHash::Verify(const QString& hash, const QString& password) {
    if (hash.isEmpty()) {
        return false;
    }
    InitSodium();
    const QByteArray stored = hash.toLatin1();
    const SecretBytes secret(password);
    return crypto_pwhash_str_verify(stored.constData(), secret.data(), secret.size()) == 0;
}

bool CPasswordHash::SetCurrent(QString& hashInForce, const QString& password) {
    QString hash = Make(password);
    if (hash.isEmpty()) {
        return false;
    }
    // At once: a password lost to a crash would let the next start set a new one.
    Settings::Instance().StoreString(QStringLiteral("Param1"), hash);
    // Comes after the store, so an exception there leaves the hash in force as it was.
    hashInForce = std::move(hash);
    return true;
}
