// SPDX-License-Identifier: MIT
#include "storage/TextDigest.h"

#include <QCryptographicHash>

#include <cstring>

TextDigest TextDigest::of(const QString &text)
{
    // Of the UTF-16 itself: digests are kept in memory only, never in a file.
    const QByteArrayView utf16(reinterpret_cast<const char *>(text.constData()), text.size() * sizeof(QChar));
    const QByteArray hash = QCryptographicHash::hash(utf16, QCryptographicHash::Blake2s_128);
    TextDigest digest;
    std::memcpy(&digest.high, hash.constData(), sizeof digest.high);
    std::memcpy(&digest.low, hash.constData() + sizeof digest.high, sizeof digest.low);
    return digest;
}
