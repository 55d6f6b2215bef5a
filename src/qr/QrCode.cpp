#include "qr/QrCode.h"

#include <qrencode.h>

#include <memory>

std::optional<QrCode> QrCode::encode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char *>(bytes.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        return std::nullopt;
    // Bit 0 of each of the library's bytes is the module's colour; the others say what the module is for.
    QByteArray modules(qsizetype(code->width) * code->width, '\0');
    for (qsizetype i = 0; i < modules.size(); ++i)
        modules[i] = char(code->data[i] & 1);
    return QrCode(code->version, code->width, modules);
}

QrCode::QrCode(int version, int size, QByteArray modules)
    : m_version(version)
    , m_size(size)
    , m_modules(std::move(modules))
{
}
