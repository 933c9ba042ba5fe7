/*
 * Seals texts with libsodium's secretbox under a key kept in a file, and opens them again.
 * Protecting reads the key, or makes it when the file is absent, then encodes nonce,
 * authentication tag and ciphertext as one base64 block behind the prefix. Unprotecting takes that
 * block apart but does not make a key, since a new one could not open what an earlier one sealed.
 * Both go through SodiumReady before they touch the key, and the Key object wipes its bytes on
 * every way out.
 */
#include "platform/settings/ProtectedString.h"

#include "platform/settings/ConfigFolder.h"

#include <QByteArray>
#include <QFile>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Prefix = QStringLiteral("protected:");

class Key {
public:
    ~Key() { sodium_memzero(bytes.data(), bytes.size()); }
    std::array<unsigned char, crypto_secretbox_KEYBYTES> bytes{};
};

QByteArray KeyPath() {
    return QFile::encodeName(ConfigFolder() + QStringLiteral("/brisel.key"));
}

enum class KeyFile { Read, Missing, Unusable };

// Only a regular file of our own counts: a key planted by someone else would let them read
// what we store.
KeyFile ReadKey(Key& key) {
    // With O_NOFOLLOW a symbolic link fails with ELOOP, not ENOENT, so it counts as Unusable and
    // no new key is attempted.
    const int fd = ::open(KeyPath().constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? KeyFile::Missing : KeyFile::Unusable;
    struct stat info {};
    // fstat looks at the open descriptor, so the checks hold for the very file that is read below,
    // even if the path is replaced meanwhile.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
              info.st_size == static_cast<off_t>(key.bytes.size());
    // A key file found with mode 0644, say, is narrowed to 0600 before use; if that fails the key
    // is refused.
    if (ok && (info.st_mode & 077) != 0)
        ok = ::fchmod(fd, 0600) == 0;
    ok = ok &&
         ::read(fd, key.bytes.data(), key.bytes.size()) == static_cast<ssize_t>(key.bytes.size());
    ::close(fd);
    return ok ? KeyFile::Read : KeyFile::Unusable;
}

bool MakeKey(Key& key) {
    if (!EnsureConfigFolder())
        return false;
    crypto_secretbox_keygen(key.bytes.data());
    // O_EXCL lets only one process create the file: the loser fails here and leaves the winner's
    // key untouched.
    const int fd =
        ::open(KeyPath().constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok =
        ::write(fd, key.bytes.data(), key.bytes.size()) == static_cast<ssize_t>(key.bytes.size()) &&
        ::fsync(fd) == 0;
    ::close(fd);
    // A partly written key would fail the size check in ReadKey from then on and block the making
    // of a new one, so it is removed.
    if (!ok)
        ::unlink(KeyPath().constData());
    return ok;
}

bool ReadOrMakeKey(Key& key) {
    const KeyFile found = ReadKey(key);
    // An Unusable key is not replaced, because values sealed with it would be lost.
    if (found != KeyFile::Missing)
        return found == KeyFile::Read;
    // Another process may make the key between our read and our create.
    return MakeKey(key) || ReadKey(key) == KeyFile::Read;
}

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

bool IsProtectedString(const QString& stored) {
    return stored.startsWith(Prefix);
}

std::optional<QString> ProtectString(const QString& plain) {
    Key key;
    if (!SodiumReady() || !ReadOrMakeKey(key))
        return std::nullopt;
    const QByteArray message = plain.toUtf8();
    // Layout: 24 bytes of nonce, 16 of tag, then the ciphertext. A text of 5 UTF-8 bytes gives 45
    // bytes, or 60 base64 characters.
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(),
                      '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.constData()),
                          message.size(), nonce, key.bytes.data());
    return Prefix + QString::fromLatin1(sealed.toBase64());
}

std::optional<QString> UnprotectString(const QString& stored) {
    if (!IsProtectedString(stored))
        return stored;
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(Prefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    Key key;
    // The size check keeps the subtraction below from going negative; exactly 40 bytes is valid
    // and stands for an empty text.
    if (!decoded || decoded.decoded.size() < overhead || !SodiumReady() ||
        ReadKey(key) != KeyFile::Read)
        return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(decoded.decoded.constData());
    QByteArray message(decoded.decoded.size() - overhead, '\0');
    // The tag is verified as part of opening: altered data or another key gives a non-zero result
    // and no text.
    if (crypto_secretbox_open_easy(
            reinterpret_cast<unsigned char*>(message.data()), nonce + crypto_secretbox_NONCEBYTES,
            decoded.decoded.size() - crypto_secretbox_NONCEBYTES, nonce, key.bytes.data()) != 0)
        return std::nullopt;
    return QString::fromUtf8(message);
}
