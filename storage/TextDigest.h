// SPDX-License-Identifier: MIT
#pragma once

#include <QHashFunctions>
#include <QString>

// A text known by a digest of it (BLAKE2s, 128 bits) where keeping the text itself would cost
// too much memory. Two different texts share a digest with a chance of about one in 2^128, and
// no one can choose a text whose digest is that of another given one.
struct TextDigest {
    quint64 high = 0;
    quint64 low = 0;

    static TextDigest of(const QString &text);
    friend bool operator==(const TextDigest &, const TextDigest &) = default;
};

inline size_t qHash(const TextDigest &digest, size_t seed = 0) noexcept
{
    return qHash(digest.low, seed);
}
