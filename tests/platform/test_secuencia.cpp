// The sequence of zero-filled numbers: the next number keeps the width, and the last number a
// width holds, or a text that is not a number, is refused instead of wrapped or guessed.

#include "Secuencia.h"

#include <gtest/gtest.h>

namespace {

TEST(Secuencia, ElSiguienteConservaElAncho)
{
    const std::pair<const char *, const char *> casos[] = {
        {"0001", "0002"},         {"0009", "0010"}, {"0099", "0100"}, {"7", "8"},
        {"00000123", "00000124"}, {"1299", "1300"}, {"0000", "0001"}};
    for (const auto &[texto, siguiente] : casos) {
        const auto s = Secuencia::Sequence(QString::fromLatin1(texto));
        ASSERT_TRUE(s.has_value()) << texto;
        EXPECT_EQ(*s, QString::fromLatin1(siguiente)) << texto;
    }
}

TEST(Secuencia, ElUltimoDelAnchoOUnTextoQueNoEsNumeroSeRechazan)
{
    for (const char *texto : {"9999", "99999999", "9", "", "12a4", " 123", "-001", "12.5"})
        EXPECT_FALSE(Secuencia::Sequence(QString::fromLatin1(texto)).has_value()) << texto;
}

} // namespace
