#pragma once
// Helpers shared by the fuzz targets: carving typed values out of the fuzzer's
// bytes, and a check that aborts (so libFuzzer keeps the input) with a message.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);               \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    { }

    bool empty() const { return m_pos >= m_size; }

    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    // A fixed-size value from the next bytes, zero-filled when the input runs out.
    template <typename T> T value()
    {
        unsigned char raw[sizeof(T)] = {};
        for (unsigned char &b : raw)
            b = byte();
        T out;
        std::memcpy(&out, raw, sizeof out);
        return out;
    }

    // The bytes up to the next `separator` (or the end) as UTF-8 text.
    QString text(std::uint8_t separator)
    {
        const std::size_t start = m_pos;
        while (m_pos < m_size && m_data[m_pos] != separator)
            ++m_pos;
        const QString out
            = QString::fromUtf8(reinterpret_cast<const char *>(m_data + start), qsizetype(m_pos - start));
        if (m_pos < m_size)
            ++m_pos; // the separator
        return out;
    }

    // Everything left as UTF-8 text.
    QString rest()
    {
        const std::size_t start = m_pos;
        m_pos = m_size;
        return QString::fromUtf8(reinterpret_cast<const char *>(m_data + start), qsizetype(m_size - start));
    }

private:
    const std::uint8_t *m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_pos = 0;
};
