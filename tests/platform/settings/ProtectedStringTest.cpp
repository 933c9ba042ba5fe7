/*
 * Checks that a protected setting reads back as it was, does not show its text, and is refused
 * when it was altered or its key changed. A stored value is "protected:" followed by base64, and
 * the key lies in a file of its own in the settings folder. Each test has its own environment, so
 * the key is made by the first ProtectString call or put there by the test.
 */
#include "platform/settings/ProtectedString.h"

#include "support/env/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class ProtectedStringTest : public ::testing::Test {
protected:
    TestEnvironment env;
    QString keyPath() const { return env.settingsFolder() + "/brisel.key"; }
};

TEST_F(ProtectedStringTest, RoundTripHidesTheTextAndMakesAPrivateKey) {
    const QString plain = QString::fromUtf16(u"Driver=X;UID=ana;PWD=Šifra;");
    const auto stored = ProtectString(plain);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(IsProtectedString(*stored));
    // Only pieces that random bytes cannot hold by chance, as a short one such as "PWD" in base64
    // now and then does: in base64 nothing but "=" follows an "=".
    EXPECT_FALSE(stored->contains("UID=ana")) << stored->toStdString();
    // "protected:" is ten characters long, so mid(10) leaves the base64 part.
    const QByteArray sealed = QByteArray::fromBase64(stored->mid(10).toLatin1());
    EXPECT_FALSE(sealed.contains(QString::fromUtf16(u"PWD=Šifra").toUtf8()));
    EXPECT_NE(ProtectString(plain), stored); // a fresh nonce each time
    EXPECT_EQ(UnprotectString(*stored), plain);

    EXPECT_EQ(QFileInfo(keyPath()).size(), 32);
    EXPECT_EQ(TestEnvironment::FileMode(keyPath()), 0600);
}

TEST_F(ProtectedStringTest, PlainValuesReadAsTheyStand) {
    // Without the prefix a value is handed back unchanged, the empty one too.
    EXPECT_EQ(UnprotectString("DSN=old;PWD=x"), "DSN=old;PWD=x");
    EXPECT_EQ(UnprotectString(""), "");
    // Reading never makes a key.
    EXPECT_FALSE(QFileInfo::exists(keyPath()));
}

TEST_F(ProtectedStringTest, UnreadableProtectedValuesGiveNothing) {
    const auto stored = ProtectString("secret");
    ASSERT_TRUE(stored.has_value());
    QByteArray sealed = QByteArray::fromBase64(stored->mid(10).toLatin1());
    // One flipped bit in the last byte must make the whole value unreadable, not just change its
    // text.
    sealed[sealed.size() - 1] = char(sealed[sealed.size() - 1] ^ 1);
    EXPECT_FALSE(UnprotectString("protected:" + sealed.toBase64()).has_value());
    EXPECT_FALSE(UnprotectString("protected:").has_value());
    EXPECT_FALSE(UnprotectString("protected:not base64!").has_value());

    // Another key (the file lost or replaced) cannot open it.
    ASSERT_TRUE(QFile::remove(keyPath()));
    // This call makes a new key file, so the old value fails on a wrong key and not on a missing
    // one.
    ASSERT_TRUE(ProtectString("other").has_value());
    EXPECT_FALSE(UnprotectString(*stored).has_value());
}

TEST_F(ProtectedStringTest, RefusesAKeyThatIsALinkOrOfTheWrongSize) {
    ASSERT_TRUE(QDir().mkpath(env.settingsFolder()));
    const QString elsewhere = env.root() + "/planted.key";
    QFile planted(elsewhere);
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    // The planted key has the right size, 32 bytes, so the link is the one thing left to refuse it
    // for.
    planted.write(QByteArray(32, 'k'));
    planted.close();
    ASSERT_EQ(::symlink(QFile::encodeName(elsewhere).constData(),
                        QFile::encodeName(keyPath()).constData()),
              0);
    EXPECT_FALSE(ProtectString("secret").has_value());

    // Removes the link and not its target, which is copied further down.
    ASSERT_TRUE(QFile::remove(keyPath()));
    QFile shortKey(keyPath());
    ASSERT_TRUE(shortKey.open(QIODevice::WriteOnly));
    shortKey.write("short");
    shortKey.close();
    EXPECT_FALSE(ProtectString("secret").has_value());

    if (::geteuid() == 0) {
        // QFile::copy does not overwrite, so the short key has to go first. The copy has the right
        // size and is no link, which leaves its owner as the reason for the refusal.
        ASSERT_TRUE(QFile::remove(keyPath()));
        ASSERT_TRUE(QFile::copy(elsewhere, keyPath()));
        ASSERT_EQ(::chown(QFile::encodeName(keyPath()).constData(), 65534, 65534), 0);
        EXPECT_FALSE(ProtectString("secret").has_value()) << "a key of another user was used";
    }
}

} // namespace
