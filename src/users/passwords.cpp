/*
 * Hashes passwords with libsodium and checks typed ones against either stored form, told apart by
 * the hash prefix.
 */
#include "users/passwords.h"

#include "core/scramble.h"

#include <sodium.h>

#include <stdexcept>

namespace tk {

namespace {
void ensureSodium() {
    // Runs once per process; sodium_init returns 1 when the library was already initialised, so
    // only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}
}  // namespace

QString hashPassword(const QString& password) {
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    // The text is zero-terminated ASCII that carries its own salt and cost settings, so verifying
    // needs nothing else stored.
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString& stored) {
    return stored.startsWith(QStringLiteral("$argon2"));
}

bool passwordMatches(const QString& stored, const QString& typed) {
    if (isPasswordHash(stored)) {
        ensureSodium();
        const QByteArray hash = stored.toLatin1();
        const QByteArray utf8 = typed.toUtf8();
        return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                        static_cast<unsigned long long>(utf8.size())) == 0;
    }
    // The scrambled form is reversible: it is unscrambled and compared exactly, letter case
    // included.
    return BukaAcakPassword(stored) == typed;
}

}  // namespace tk
