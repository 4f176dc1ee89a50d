#pragma once
// Operator passwords: stored as Argon2id hashes; a value in the older scrambled form is still
// accepted once and then replaced by a hash.
#include <QString>

namespace tk {

QString hashPassword(const QString& password);
bool isPasswordHash(const QString& stored);
// True when `typed` is the password that `stored` holds, in either stored form.
bool passwordMatches(const QString& stored, const QString& typed);

}  // namespace tk
