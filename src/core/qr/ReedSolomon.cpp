/*
 * Computes the Reed-Solomon error correction codewords of a QR block. A lookup-table field object
 * supplies GF(256) multiplication. From it, `generator()` builds the divisor polynomial for the
 * requested count. `remainder()` divides the data by that polynomial, and the remainder's
 * coefficients are the codewords.
 */
#include "core/qr/ReedSolomon.h"

#include <QList>

#include <array>

namespace {

struct Field
{
    std::array<quint8, 256> exp{};
    std::array<quint8, 256> log{};

    Field()
    {
        int value = 1;
        // Fills both tables by doubling from 1, so that exp[p] is 2 to the power p and log inverts
        // it; log[0] is never set, which is why multiply() tests for zero.
        for (int power = 0; power < 255; ++power) {
            exp[power] = quint8(value);
            log[value] = quint8(power);
            value <<= 1;
            // Doubling past a byte reduces by the field's polynomial: 0x80 doubled is 0x100, and
            // XOR with 0x11D gives 0x1D.
            if (value & 0x100)
                value ^= 0x11D;
        }
        exp[255] = exp[0];
    }

    quint8 multiply(quint8 a, quint8 b) const
    {
        if (a == 0 || b == 0)
            return 0;
        // A product is the power sum taken modulo 255, the order of the multiplicative group; for
        // example, log[2] + log[2] = 2 gives exp[2] = 4.
        return exp[(log[a] + log[b]) % 255];
    }
};

const Field &field()
{
    static const Field gf;
    return gf;
}

// The coefficients of (x - a^0)(x - a^1)...(x - a^(count-1)) below the leading one, highest first.
QList<quint8> generator(int count)
{
    QList<quint8> coefficients(count, 0);
    coefficients[count - 1] = 1;
    quint8 root = 1;
    // Multiplies in one factor (x - root) per pass, and root doubles from 1. For count 2 the list
    // goes [0,1], then [1,1], then [3,2], which is x^2 + 3x + 2.
    for (int factor = 0; factor < count; ++factor) {
        for (int i = 0; i < count; ++i) {
            coefficients[i] = field().multiply(coefficients[i], root);
            if (i + 1 < count)
                coefficients[i] ^= coefficients[i + 1];
        }
        root = field().multiply(root, 2);
    }
    return coefficients;
}

} // namespace

QByteArray ReedSolomon::remainder(const QByteArray &data, int count)
{
    const QList<quint8> divisor = generator(count);
    QList<quint8> rest(count, 0);
    // Long division as a shift register: each byte, XORed with the leading remainder term, scales
    // the divisor into the shifted remainder. Count must be at least 1, since `generator()` and
    // `rest.front()` both need an element; empty data gives count zero bytes.
    for (const char byte : data) {
        const quint8 factor = quint8(byte) ^ rest.front();
        rest.removeFirst();
        rest.append(0);
        for (int i = 0; i < count; ++i)
            rest[i] ^= field().multiply(divisor[i], factor);
    }
    QByteArray codewords(count, '\0');
    for (int i = 0; i < count; ++i)
        codewords[i] = char(rest[i]);
    return codewords;
}
